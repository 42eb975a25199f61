// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and its frames on a real X screen with a window manager,
// whose title bar and borders lie outside the window: zooming keeps the
// whole window on the screen and brings it back to its size, and the frames
// keep their places however the area was scrolled.
#include <QDockWidget>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>

#include "desktop/app/WindowTable.h"
#include "tests/desktop/AppFixture.h"

namespace {

QString Describe(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

}  // namespace

class WindowGeometryTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeApp> app;

    CMainFrame* Frame() const { return app->MainFrame(); }

    // The window manager answers a resize or a move a little later.
    static void LetTheWindowManagerAnswer() { QTest::qWait(400); }

    // All three windows, the potential and field computed.
    void OpenAllThree() {
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        while (!app->System().m_bRelaxDone) app->OnIdle();
        AppFixture::Trigger(*app, ID_SIMULATION_FIELD);
        QCOMPARE(AppFixture::Windows(*app).size(), 3);
        LetTheWindowManagerAnswer();
    }

    void Zoom(int command) {
        AppFixture::Trigger(*app, command);
        LetTheWindowManagerAnswer();
    }

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void init() {
        app = AppFixture::Start();
        QVERIFY(app);
        // The decorations are known once the window manager has framed the window.
        QTRY_VERIFY_WITH_TIMEOUT(Frame()->frameGeometry().top() < Frame()->geometry().top(), 5000);
    }
    void cleanup() { app.reset(); }

    // At every zoom the window, title bar and borders included, stays within
    // the screen's available area, so the status bar stays in sight; back at
    // 100% it has its size of before again.
    void theWholeWindowStaysOnTheScreen_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("200%") << int(ID_VIEW_ZOOM200);
        QTest::newRow("300%") << int(ID_VIEW_ZOOM300);
        QTest::newRow("400%") << int(ID_VIEW_ZOOM400);
    }
    void theWholeWindowStaysOnTheScreen() {
        QFETCH(int, command);
        OpenAllThree();
        const QSize before = Frame()->size();
        const QRect available = Frame()->screen()->availableGeometry();
        Zoom(command);
        const QRect outer = Frame()->frameGeometry();
        QVERIFY2(available.contains(outer),
                 qPrintable(QStringLiteral("window %1 on screen %2").arg(Describe(outer), Describe(available))));
        QVERIFY2(Frame()->size().height() > before.height() || Frame()->size().width() > before.width(),
                 "the window grew toward the frames");
        Zoom(ID_VIEW_ZOOM100);
        QCOMPARE(Frame()->size(), before);
        QVERIFY(available.contains(Frame()->frameGeometry()));
    }

    // Opening the Convergence dock makes room for it beside the frames, on
    // the screen; closing it gives the room back.
    void theDockGetsRoomBesideTheFrames() {
        OpenAllThree();
        const QSize before = Frame()->size();
        AppFixture::Trigger(*app, ID_VIEW_CONVERGENCE);
        LetTheWindowManagerAnswer();
        QVERIFY(Frame()->ConvergenceDock()->isVisible());
        QVERIFY(Frame()->screen()->availableGeometry().contains(Frame()->frameGeometry()));
        // The potential frame's right edge, 230 + 210, stays in sight.
        QVERIFY2(Frame()->MdiArea()->viewport()->width() >= 440,
                 qPrintable(QString::number(Frame()->MdiArea()->viewport()->width())));
        AppFixture::Trigger(*app, ID_VIEW_CONVERGENCE);
        LetTheWindowManagerAnswer();
        QCOMPARE(Frame()->size(), before);
    }

    // Zooming out after the area was scrolled puts every frame at its place
    // from the area's origin, not from the scrolled view.
    void framesKeepTheirPlacesAfterScrolling_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("zoom");
        QTest::newRow("400% to 100%") << int(ID_VIEW_ZOOM400) << int(ID_VIEW_ZOOM100) << 1;
        QTest::newRow("300% to 100%") << int(ID_VIEW_ZOOM300) << int(ID_VIEW_ZOOM100) << 1;
        QTest::newRow("400% to 200%") << int(ID_VIEW_ZOOM400) << int(ID_VIEW_ZOOM200) << 2;
    }
    void framesKeepTheirPlacesAfterScrolling() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, zoom);
        OpenAllThree();
        Zoom(from);
        QMdiArea* area = Frame()->MdiArea();
        QVERIFY2(area->verticalScrollBar()->maximum() > 0, "the frames are larger than the window");
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        QCoreApplication::processEvents();
        Zoom(to);

        const QPoint scrolled(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
        const std::span<const WindowSpec> specs = WindowSpecs();
        QList<QRect> placed;
        for (const WindowSpec& spec : specs) {
            QMdiSubWindow* window = AppFixture::WindowTitled(*app, QString::fromUtf8(spec.caption));
            QVERIFY(window);
            const QRect place = window->geometry().translated(scrolled);
            QCOMPARE(place.topLeft(), spec.geometry.topLeft() * zoom);
            placed << place;
        }
        for (int i = 0; i < placed.size(); ++i)
            for (int j = i + 1; j < placed.size(); ++j)
                QVERIFY2(!placed[i].intersects(placed[j]),
                         qPrintable(Describe(placed[i]) + QStringLiteral(" overlaps ") + Describe(placed[j])));
        if (zoom == 1) QCOMPARE(scrolled, QPoint(0, 0));  // everything fits: nothing is left scrolled
    }

    // A window opened while the area is scrolled goes to its place from the
    // origin too.
    void aWindowOpenedWhileScrolledGoesToItsPlace() {
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        while (!app->System().m_bRelaxDone) app->OnIdle();
        Zoom(ID_VIEW_ZOOM400);
        QMdiArea* area = Frame()->MdiArea();
        if (area->horizontalScrollBar()->maximum() == 0 && area->verticalScrollBar()->maximum() == 0)
            QSKIP("the two frames fit on this screen at 400%: nothing to scroll");
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        AppFixture::Trigger(*app, ID_SIMULATION_FIELD);
        LetTheWindowManagerAnswer();
        const QPoint scrolled(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
        QMdiSubWindow* field = AppFixture::WindowTitled(*app, QStringLiteral("Energy Field"));
        QVERIFY(field);
        QCOMPARE(field->pos() + scrolled, QPoint(0, 230 * 4));
        QMdiSubWindow* charges = AppFixture::WindowTitled(*app, QStringLiteral("Electron Charges"));
        QCOMPARE(charges->pos() + scrolled, QPoint(0, 0));
    }
};

QTEST_MAIN(WindowGeometryTest)
#include "WindowGeometryTest.moc"
