// SPDX-License-Identifier: GPL-3.0-or-later
// What the three windows show, read back through grab().
#include <QAction>
#include <QChart>
#include <QDockWidget>
#include <QLegend>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/desktop/AppFixture.h"
#include "desktop/app/CommandIds.h"
#include "desktop/app/Globals.h"
#include "desktop/views/ConvergencePanel.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/FieldView.h"
#include "core/display/Palette.h"
#include "desktop/views/PotentialView.h"
#include "render/MapPicture.h"

// Triggers the app's commands and checks the colours that the charges, potential and field views
// then paint, along with their window places and sizes. Each test gets a new app from init(),
// reaches the views through globals such as g_pChargesView, grabs one with Picture() and reads it
// by logical coordinates with Pixel(). Before a picture is compared, a computation is either
// stopped or driven to its end by calling OnIdle() until m_bRelaxDone is set. Some tests set
// g_bPotentialValid by hand instead, to open the field window without a full relaxation.
static const QRgb kBlue = qRgb(0, 0, 255);
static const QRgb kWhite = qRgb(255, 255, 255);
static const QRgb kBlack = qRgb(0, 0, 0);

class ViewsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeApp> app;

    CChargeSystem& System() { return app->System(); }
    // RGB32 makes pixel() return full alpha, as qRgb() does, so the two can be compared directly.
    // The conversion keeps the device pixel ratio, which Pixel() needs.
    static QImage Picture(QWidget* view) { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The colour of logical pixel (x, y). On a high-density screen it covers a
    // block of device pixels, which must all hold that colour: a smoothed
    // scaling would blend neighbours into the block's edges.
    static QRgb Pixel(const QImage& picture, int x, int y) {
        // At ratio 2, logical pixel (30, 150) is the block of device pixels 60 to 61 by 300 to
        // 301. At ratio 1 the loops look at a single pixel.
        const int ratio = qRound(picture.devicePixelRatio());
        const QRgb colour = picture.pixel(x * ratio, y * ratio);
        for (int dy = 0; dy < ratio; ++dy)
            for (int dx = 0; dx < ratio; ++dx)
                if (picture.pixel(x * ratio + dx, y * ratio + dy) != colour) return kBlended;
        return colour;
    }
    // Its alpha is 0, while pixels of an RGB32 picture read back with alpha 255, so a blended
    // block never matches an expected qRgb() colour.
    static constexpr QRgb kBlended = 0x00123456;  // no opaque colour

    // The potential window open with nothing computing, so the grid stays as set.
    CPotentialView* OpenPotentialAtRest() {
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        // Showing the potential also starts its relaxation, which later idle calls would carry on,
        // writing over values a test puts in the grid.
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        return g_pPotentialView;
    }

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void init() {
        app = AppFixture::Start();
        QVERIFY(app);
    }
    void cleanup() { app.reset(); }

    void electronsAreWhiteDotsAtTruncatedPositions() {
        CChargeSystem& system = System();
        system.m_pSettings->SetElectronCount(3);
        const float xs[] = {57.9f, 20.2f, 150.0f, 100.0f};
        const float ys[] = {100.0f, 30.7f, 180.99f, 100.0f};
        for (int i = 0; i < 4; ++i) {
            system.m_x[i] = xs[i];
            system.m_y[i] = ys[i];
        }
        g_pChargesView->Refresh();  // as the commands do after changing the charges
        const QImage picture = Picture(g_pChargesView);
        for (int i = 0; i < 3; ++i) {
            const int x = int(xs[i]), y = int(ys[i]);
            QCOMPARE(Pixel(picture, x, y), kWhite);
            QCOMPARE(Pixel(picture, x - 3, y), kWhite);
            QCOMPARE(Pixel(picture, x + 3, y), kWhite);
            QCOMPARE(Pixel(picture, x + 6, y), kBlue);
            QCOMPARE(Pixel(picture, x, y - 6), kBlue);
        }
        // Only the settings' count is drawn.
        QCOMPARE(Pixel(picture, 100, 100), kBlue);
        QCOMPARE(g_pChargesView->m_nCharges, 3);
    }

    void areaBeyondTheSquareHasOneFixedColour_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QRgb>("beyond");
        // The ids are cast because the column is declared int, and QtTest needs the streamed type
        // to match the column's type exactly.
        QTest::newRow("electron charges: blue") << int(ID_FILE_NEW) << kBlue;
        QTest::newRow("potential: black") << int(ID_SIMULATION_POTENTIAL) << kBlack;
        QTest::newRow("field: black") << int(ID_SIMULATION_FIELD) << kBlack;
    }
    void areaBeyondTheSquareHasOneFixedColour() {
        QFETCH(int, command);
        QFETCH(QRgb, beyond);
        // Marking the potential valid and refreshing the commands lets the field row open its
        // window without a finished relaxation.
        g_bPotentialValid = 1;
        app->RefreshCommandState();
        AppFixture::Trigger(*app, command);
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        // subWindowList() is in creation order by default, so last() is the newest window.
        QMdiSubWindow* window = app->MainFrame()->MdiArea()->subWindowList().last();
        // The square covers pixels 0 to 201. A 320 pixel frame leaves a client area beyond 250 on
        // both sides, so the three probes below fall right of the square, under it and past its
        // corner.
        window->resize(320, 320);
        const QImage picture = Picture(window->widget());
        const QSize size = picture.deviceIndependentSize().toSize();
        QVERIFY(size.width() > 250 && size.height() > 250);
        QCOMPARE(Pixel(picture, size.width() - 1, 10), beyond);
        QCOMPARE(Pixel(picture, 10, size.height() - 1), beyond);
        QCOMPARE(Pixel(picture, 250, 250), beyond);
    }

    void potentialIsDrawnInTheChosenPalette_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<float>("value");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QRgb>("zero");  // the colour of the rest of the grid
        QTest::newRow("gray 0.5") << int(ID_PALETTE_GRAYSCALE) << 0.5f << qRgb(125, 125, 125) << kBlack;
        QTest::newRow("gray electron cell") << int(ID_PALETTE_GRAYSCALE) << 1.0f << qRgb(250, 250, 250) << kBlack;
        QTest::newRow("gray wall at 2.0 wraps") << int(ID_PALETTE_GRAYSCALE) << 2.0f << qRgb(244, 244, 244) << kBlack;
        QTest::newRow("inverse electron cell") << int(ID_PALETTE_GRAYSCALEINVERSE) << 1.0f << qRgb(5, 5, 5) << kWhite;
        QTest::newRow("radioactive 1.0") << int(ID_PALETTE_RADIOACTIVE) << 1.0f << qRgb(255, 80, 0) << qRgb(70, 160, 0);
        QTest::newRow("radioactive 2.0") << int(ID_PALETTE_RADIOACTIVE) << 2.0f << qRgb(255, 74, 0) << qRgb(70, 160, 0);
        QTest::newRow("spectrum 1.0") << int(ID_PALETTE_SPECTRUM) << 1.0f << qRgb(255, 255, 37) << kBlue;
        QTest::newRow("spectrum 2.0") << int(ID_PALETTE_SPECTRUM) << 2.0f << kWhite << kBlue;
        QTest::newRow("earth 1.0") << int(ID_PALETTE_EARTH) << 1.0f << qRgb(0, 250, 0) << qRgb(0, 0, 200);
        QTest::newRow("earth 2.0: unpainted") << int(ID_PALETTE_EARTH) << 2.0f << kBlack << qRgb(0, 0, 200);
    }
    void potentialIsDrawnInTheChosenPalette() {
        QFETCH(int, command);
        QFETCH(float, value);
        QFETCH(QRgb, colour);
        QFETCH(QRgb, zero);
        CPotentialView* view = OpenPotentialAtRest();
        float* grid = System().m_fineGrid;
        std::fill(grid, grid + kFineCells, 0.0f);
        // Element i * 202 + j is pixel x = i, y = j.
        grid[30 * kFineSide + 150] = value;
        view->Refresh();  // as a step driver does after changing the grid
        AppFixture::Trigger(*app, command);
        const QImage picture = Picture(view);
        QCOMPARE(Pixel(picture, 30, 150), colour);
        QCOMPARE(Pixel(picture, 150, 30), zero);
    }

    void fieldIsGrayWithABlackFrame() {
        AppFixture::Trigger(*app, ID_PALETTE_SPECTRUM);  // the field ignores the palette
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        // Idle calls are made by hand until the relaxation reports its end. The tick limit turns
        // one that never ends into a failed check instead of a hang.
        for (int tick = 0; tick < 100000 && !System().m_bRelaxDone; ++tick) app->OnIdle();
        QVERIFY(g_bPotentialValid);
        AppFixture::Trigger(*app, ID_SIMULATION_FIELD);
        QMdiSubWindow* window = AppFixture::WindowTitled(*app, QStringLiteral("Energy Field"));
        QVERIFY(window);
        QCOMPARE(window->geometry(), QRect(0, 230, 230, 230));
        const QImage picture = Picture(g_pFieldView);
        // An all-black picture would pass both the frame and the gray checks, so at least one
        // lighter pixel is required as well.
        bool anyLight = false;
        for (int k = 0; k < kFineSide; ++k) {
            QCOMPARE(Pixel(picture, k, 0), kBlack);
            QCOMPARE(Pixel(picture, k, kFineSide - 1), kBlack);
            QCOMPARE(Pixel(picture, 0, k), kBlack);
            QCOMPARE(Pixel(picture, kFineSide - 1, k), kBlack);
            for (int j = 1; j < kFineSide - 1; ++j) {
                const QRgb pixel = Pixel(picture, k, j);
                QVERIFY(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel));
                anyLight = anyLight || qRed(pixel) > 0;
            }
        }
        QVERIFY(anyLight);
    }

    // A field map computed for an earlier arrangement keeps what it was drawn
    // from: while a new potential is computed its arrows stay those of the
    // potential the field came from, under the band that says it is stale.
    void aStaleFieldMapKeepsTheArrowsOfItsPotential() {
        const auto relax = [this] {
            AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
            for (int tick = 0; tick < 100000 && !System().m_bRelaxDone; ++tick) app->OnIdle();
            QVERIFY(System().m_bRelaxDone);
        };
        AppFixture::Trigger(*app, ID_VIEW_FIELDARROWS);
        relax();
        AppFixture::Trigger(*app, ID_SIMULATION_FIELD);
        QVERIFY(g_pFieldView && g_pFieldView->PictureOptions().arrows);
        const QImage before = Picture(g_pFieldView);
        const std::vector<float> potential(System().m_fineGrid, System().m_fineGrid + kFineCells);

        AppFixture::Trigger(*app, ID_SIMULATION_GENERATE);
        relax();
        QVERIFY(!std::equal(potential.begin(), potential.end(), System().m_fineGrid));
        QVERIFY(g_pFieldView->IsStale());
        const QImage after = Picture(g_pFieldView);
        const int band = g_pFieldView->fontMetrics().height() * 2 + 8;
        for (int y = band; y < kFineSide; ++y)
            for (int x = 0; x < kFineSide; ++x) QCOMPARE(Pixel(after, x, y), Pixel(before, x, y));
    }

    // One check item draws the arrows on the potential and the field maps,
    // so they cross the equipotentials on one picture, and its prompt says so.
    void fieldArrowsDrawOnThePotentialAndTheFieldMaps() {
        CPotentialView* potential = OpenPotentialAtRest();
        g_bPotentialValid = 1;
        app->RefreshCommandState();
        AppFixture::Trigger(*app, ID_SIMULATION_FIELD);
        QVERIFY(g_pFieldView);
        AppFixture::Trigger(*app, ID_VIEW_EQUIPOTENTIALS);
        QVERIFY(!potential->PictureOptions().arrows && !g_pFieldView->PictureOptions().arrows);
        AppFixture::Trigger(*app, ID_VIEW_FIELDARROWS);
        QVERIFY(potential->PictureOptions().arrows);
        QVERIFY(potential->PictureOptions().contourSpacing > 0.0);
        QVERIFY(g_pFieldView->PictureOptions().arrows);
        QVERIFY(app->Action(ID_VIEW_FIELDARROWS)->statusTip().contains(QStringLiteral("potential and field maps")));
    }

    // View > Field Lines, off at first, draws the lines of force on the
    // potential and the field maps and nothing on the charges.
    void fieldLinesDrawOnThePotentialAndTheFieldMaps() {
        CPotentialView* potential = OpenPotentialAtRest();
        g_bPotentialValid = 1;
        app->RefreshCommandState();
        AppFixture::Trigger(*app, ID_SIMULATION_FIELD);
        QVERIFY(g_pFieldView && g_pChargesView);
        QVERIFY(!app->Action(ID_VIEW_FIELDLINES)->isChecked());
        QVERIFY(!potential->PictureOptions().fieldLines && !g_pFieldView->PictureOptions().fieldLines);
        AppFixture::Trigger(*app, ID_VIEW_FIELDLINES);
        QVERIFY(app->Action(ID_VIEW_FIELDLINES)->isChecked());
        QVERIFY(potential->PictureOptions().fieldLines);
        QVERIFY(g_pFieldView->PictureOptions().fieldLines);
        QVERIFY(!g_pChargesView->PictureOptions().fieldLines);
        AppFixture::Trigger(*app, ID_VIEW_FIELDLINES);
        QVERIFY(!potential->PictureOptions().fieldLines && !g_pFieldView->PictureOptions().fieldLines);
    }

    // At 200% every cell is a crisp 2 x 2 block: the picture is the 100% one
    // with every pixel doubled, and each frame shows exactly the zoomed square
    // at twice its place.
    void zoomDoublesEveryPixelAndEveryPlace() {
        CPotentialView* potential = OpenPotentialAtRest();
        g_bPotentialValid = 1;
        app->RefreshCommandState();
        AppFixture::Trigger(*app, ID_SIMULATION_FIELD);
        AppFixture::Trigger(*app, ID_PALETTE_SPECTRUM);
        const QImage charges100 = Picture(g_pChargesView);
        const QImage potential100 = Picture(potential);
        AppFixture::Trigger(*app, ID_VIEW_ZOOM200);
        QCOMPARE(app->Zoom(), 2);
        const QPoint places[] = {QPoint(0, 0), QPoint(460, 0), QPoint(0, 460)};
        const QList<QMdiSubWindow*> windows = AppFixture::Windows(*app);
        QCOMPARE(windows.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(windows[i]->pos(), places[i]);
            QCOMPARE(windows[i]->widget()->size(), QSize(404, 404));
        }
        for (const auto& [before, view] : {std::pair{charges100, static_cast<QWidget*>(g_pChargesView)},
                                           std::pair{potential100, static_cast<QWidget*>(potential)}}) {
            const QImage zoomed = Picture(view);
            for (int y = 0; y < 202; y += 7)
                for (int x = 0; x < 202; x += 3) {
                    const QRgb colour = Pixel(before, x, y);
                    QCOMPARE(Pixel(zoomed, 2 * x, 2 * y), colour);
                    QCOMPARE(Pixel(zoomed, 2 * x + 1, 2 * y + 1), colour);
                }
        }
        // The main window grew to hold the frames, or, frame and borders
        // included, to the screen's width.
        const QRect area = app->MainFrame()->MdiArea()->viewport()->rect();
        QVERIFY(area.width() >= 460 + 404 ||
                app->MainFrame()->frameGeometry().width() >= app->MainFrame()->screen()->availableGeometry().width());

        AppFixture::Trigger(*app, ID_VIEW_ZOOM100);  // back to the places and sizes of the start
        QCOMPARE(windows[1]->geometry(), QRect(230, 0, 210, 230));
        QCOMPARE(windows[2]->geometry(), QRect(0, 230, 230, 230));
    }

    void zoomKeysStepThroughTheSizes() {
        // Shortcuts are matched only in the active window, so keys sent earlier would do nothing.
        QVERIFY(QTest::qWaitForWindowActive(app->MainFrame()));
        QTest::keyClick(app->MainFrame(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(app->Zoom(), 2);
        QVERIFY(app->Action(ID_VIEW_ZOOM200)->isChecked());
        // From 2, four more presses go to 3 and 4 and then stay at 4, the largest size.
        for (int i = 0; i < 4; ++i) QTest::keyClick(app->MainFrame(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(app->Zoom(), 4);
        QTest::keyClick(app->MainFrame(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(app->Zoom(), 3);
        QTest::keyClick(app->MainFrame(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(app->Zoom(), int(CChargeApp::kZoomFit));
        QTest::keyClick(app->MainFrame(), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(app->Zoom(), 1);
        QCOMPARE(g_pChargesView->size(), QSize(202, 202));
    }

    // At Fit the square fills the window's client area, keeping its aspect.
    void fitFillsTheMaximisedWindow() {
        AppFixture::Trigger(*app, ID_VIEW_ZOOMFIT);
        QMdiSubWindow* window = AppFixture::Windows(*app).at(0);
        window->showMaximized();
        // Lets the pending layout and resize events run, so that the view's size below is the
        // maximised one.
        QCoreApplication::processEvents();
        const QSize client = g_pChargesView->size();
        const int side = std::min(client.width(), client.height());
        // Shows that the square really grew past its 100% size. Otherwise the checks below could
        // pass without any scaling.
        QVERIFY(side > 202);
        QCOMPARE(g_pChargesView->SquareRect().size(), QSize(side, side));
        // A corner of the region maps to the corner of the square.
        const QPointF far =
            g_pChargesView->RegionAt(QPointF(g_pChargesView->SquareRect().bottomRight()) + QPointF(1, 1));
        QVERIFY(std::abs(far.x() - 202.0) < 1e-6 && std::abs(far.y() - 202.0) < 1e-6);
    }

    // Fit in a frame that is not maximised, with the legend on, still draws
    // every cell: a pixel a cell at least, and the frame grows to show the
    // map and the strip whole. Columns of alternate value show as 202 runs.
    void fitWithTheLegendNeverDropsCells() {
        CPotentialView* potential = OpenPotentialAtRest();
        for (int x = 0; x < kFineSide; ++x)
            for (int y = 0; y < kFineSide; ++y) System().m_fineGrid[x * kFineSide + y] = x % 2 ? 1.0f : 0.0f;
        potential->Refresh();
        AppFixture::Trigger(*app, ID_VIEW_LEGEND);
        AppFixture::Trigger(*app, ID_VIEW_ZOOMFIT);
        QCoreApplication::processEvents();
        QVERIFY(!potential->parentWidget()->isMaximized());
        QVERIFY2(potential->PictureOptions().zoom >= 1.0,
                 qPrintable(QString::number(potential->PictureOptions().zoom)));
        QCOMPARE(potential->size().expandedTo(MapPicture::LayoutOf(potential->PictureOptions()).size),
                 potential->size());
        const QImage picture = Picture(potential);
        int runs = 0;
        bool light = false;
        for (int x = 0; x < potential->SquareRect().width(); ++x) {
            const bool here = qGray(Pixel(picture, x, 100)) > 128;
            runs += x == 0 || here != light;
            light = here;
        }
        QCOMPARE(runs, kFineSide);
    }

    // After the charges change, the maps of the old potential say so until
    // they are computed again: the potential's with the next relaxation that
    // draws, the field's with the next Calculate Field.
    void mapsOfEarlierChargesSaySoUntilComputedAgain_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("File New") << int(ID_FILE_NEW);
        QTest::newRow("Generate New Charges") << int(ID_SIMULATION_GENERATE);
        QTest::newRow("Restore Minimum") << int(ID_SIMULATION_RESTOREMINIMUM);
        QTest::newRow("Anneal") << int(ID_SIMULATION_ANNEAL);
    }
    void mapsOfEarlierChargesSaySoUntilComputedAgain() {
        QFETCH(int, command);
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        for (int tick = 0; tick < 100000 && !System().m_bRelaxDone; ++tick) app->OnIdle();
        AppFixture::Trigger(*app, ID_SIMULATION_FIELD);
        // These pointers are used again after the later commands, so the test relies on both
        // windows staying open throughout.
        CPotentialView* potential = g_pPotentialView;
        CFieldView* field = g_pFieldView;
        QVERIFY(potential && field && !potential->IsStale() && !field->IsStale());
        // Taken while the map is up to date, as the reference for the stale picture.
        const QImage fresh = Picture(potential);

        AppFixture::Trigger(*app, command);
        // Ends anything the command started, such as an anneal, so the maps are looked at before a
        // new computation can refresh them.
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        QVERIFY(potential->IsStale() && field->IsStale());
        // The field is derived from the potential, so it cannot be computed again until a new
        // relaxation has run.
        QVERIFY(!app->Action(ID_SIMULATION_FIELD)->isEnabled());
        // The band darkens the top of the picture; the rest is unchanged.
        const QImage stale = Picture(potential);
        // A pixel that was already black cannot get darker, so that case is let through here. The
        // next check still demands that it changed.
        QVERIFY(qGray(Pixel(stale, 5, 2)) < qGray(Pixel(fresh, 5, 2)) || Pixel(fresh, 5, 2) == kBlack);
        QVERIFY(Pixel(stale, 5, 2) != Pixel(fresh, 5, 2));
        // (101, 150) lies well below the band, so an equal colour shows that the old map is kept,
        // not cleared.
        QCOMPARE(Pixel(stale, 101, 150), Pixel(fresh, 101, 150));

        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        // This depends on the command above having reset m_bRelaxDone after the first relaxation.
        // If it were still set, the loop would end at once.
        for (int tick = 0; tick < 100000 && !System().m_bRelaxDone; ++tick) app->OnIdle();
        QVERIFY(!potential->IsStale());
        // A new potential does not refresh the field map, which stays stale until its own command
        // runs.
        QVERIFY(field->IsStale());
        AppFixture::Trigger(*app, ID_SIMULATION_FIELD);
        QVERIFY(!field->IsStale());
    }

    // The Convergence dock opens wide enough for both pages to show their
    // legends and their axes' labels whole; a width the user gives it is
    // kept when it is closed and opened again.
    void theConvergenceDockShowsItsPlotsWholeAndKeepsItsWidth() {
        CMainFrame* frame = app->MainFrame();
        if (frame->screen()->availableGeometry().width() < 800)
            QSKIP("a screen narrower than the dock beside a map (800 pixels at twice the density)");
        frame->resize(1280, 800);
        CChargeSystem& system = System();
        AppFixture::Trigger(*app, ID_VIEW_CONVERGENCE);
        QDockWidget* dock = frame->ConvergenceDock();
        QCoreApplication::processEvents();
        QVERIFY(dock->isVisible());
        CConvergencePanel* panel = frame->ConvergencePanel();
        QVERIFY2(dock->width() >= panel->sizeHint().width(), qPrintable(QString::number(dock->width())));
        qWarning() << dock->width() << frame->size() << panel->sizeHint() << frame->screen()->availableGeometry();

        for (int method = 0; method < 3; ++method) {
            system.m_pSettings->SetRelaxation(method, 50, 1e-4f);
            AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
            while (!system.m_bRelaxDone) app->OnIdle();
        }
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        for (int tick = 0; tick < 30; ++tick) app->OnIdle();
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        for (CConvergencePanel::Page page :
             {CConvergencePanel::Page::Convergence, CConvergencePanel::Page::Annealing}) {
            panel->ShowPage(page);
            panel->Flush();
            QCoreApplication::processEvents();
            QChart* chart =
                page == CConvergencePanel::Page::Convergence ? panel->ConvergenceChart() : panel->AnnealingChart();
            // A legend given less than it asks for cuts its texts short.
            const QSizeF wanted = chart->legend()->effectiveSizeHint(Qt::PreferredSize);
            QTRY_VERIFY2_WITH_TIMEOUT(chart->legend()->geometry().width() + 0.5 >= wanted.width(),
                                      qPrintable(QStringLiteral("legend %1 of %2 in a chart %3 wide")
                                                     .arg(chart->legend()->geometry().width())
                                                     .arg(wanted.width())
                                                     .arg(chart->size().width())),
                                      2000);
            // Six step labels such as "2000" side by side, not "…".
            const QFontMetrics metrics(chart->axes(Qt::Horizontal).first()->labelsFont());
            QVERIFY2(chart->plotArea().width() >= 6 * metrics.horizontalAdvance(QStringLiteral("20000")),
                     qPrintable(QString::number(chart->plotArea().width())));
        }

        // The user's width stays while the program runs. Narrower, since the
        // dock opens as wide as the frame leaves it on a small screen.
        const int opened = dock->width();
        frame->resizeDocks({dock}, {opened - 60}, Qt::Horizontal);
        QCoreApplication::processEvents();
        const int chosen = dock->width();
        QVERIFY(chosen < opened - 40);
        AppFixture::Trigger(*app, ID_VIEW_CONVERGENCE);
        QCoreApplication::processEvents();
        QVERIFY(!dock->isVisible());
        AppFixture::Trigger(*app, ID_VIEW_CONVERGENCE);
        QCoreApplication::processEvents();
        QCOMPARE(dock->width(), chosen);
    }
};

QTEST_MAIN(ViewsTest)
#include "ViewsTest.moc"
