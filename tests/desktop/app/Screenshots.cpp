// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures in docs/: the program as a teacher leaves it before a lesson,
// and the plots after relaxing one arrangement with each method. A tool, not
// a test: ionoscape-screenshots OUT_FOLDER, on a screen of 1280 x 800 or more
// (scripts/screenshots.sh runs it under a virtual X server).
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <cstdio>

#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/app/MainFrame.h"
#include "desktop/views/ConvergencePanel.h"
#include "desktop/views/PotentialView.h"
#include "render/MapPicture.h"
#include "tests/desktop/app/ScreenshotSteps.h"

using namespace ScreenshotSteps;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    SetUpApplication();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));

    CChargeApp app(20261218u);
    if (!app.InitInstance({QStringLiteral("ionoscape")})) return 1;
    CMainFrame* frame = app.MainFrame();
    frame->resize(1280, 800);
    CChargeSystem& system = app.System();

    // A lesson's map: annealed charges, the potential in Viridis with its
    // legend and equipotentials, maximised to fill a projector, the probe
    // reading a place and two pins.
    Anneal(app);
    Polish(app);
    system.m_pSettings->SetRelaxation(2, 50, 1e-6f);
    Relax(app);
    Trigger(app, ID_PALETTE_VIRIDIS);
    Trigger(app, ID_VIEW_LEGEND);
    Trigger(app, ID_VIEW_EQUIPOTENTIALS);
    Trigger(app, ID_VIEW_ZOOMFIT);
    BringForward(*frame, QStringLiteral("Potential Energy"), true);
    QCoreApplication::processEvents();
    CPotentialView* view = g_pPotentialView;
    const double zoom = view->PictureOptions().zoom;
    app.OnMapClicked(QPointF(101, 101));
    app.OnMapClicked(QPointF(101, 20));
    const QPointF place(150.0, 120.0);
    QMouseEvent move(QEvent::MouseMove, place * zoom, view->mapToGlobal(place * zoom), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    QCoreApplication::processEvents();
    if (!Save(frame, out.filePath(QStringLiteral("instruments.png")))) return 1;
    MapPicture::Options handout = view->PictureOptions();
    handout.zoom = 2;
    handout.caption = QStringLiteral("the handout: Export Picture at 200%");
    const QImage picture = MapPicture::Render(view->Data(), handout);
    std::printf("%s %s\n", picture.save(out.filePath(QStringLiteral("handout.png"))) ? "wrote" : "could not write",
                qPrintable(out.filePath(QStringLiteral("handout.png"))));
    app.ClearPins();

    // The plots: one arrangement relaxed with each method to 1e-6, the
    // earlier methods faded beside the last.
    for (QMdiSubWindow* window : frame->MdiArea()->subWindowList()) window->showNormal();
    Trigger(app, ID_VIEW_ZOOM100);
    Trigger(app, ID_VIEW_LEGEND);
    Trigger(app, ID_VIEW_EQUIPOTENTIALS);
    Trigger(app, ID_VIEW_CONVERGENCE);
    frame->ConvergencePanel()->ShowPage(CConvergencePanel::Page::Convergence);
    for (int method = 0; method < 3; ++method) {
        system.m_pSettings->SetRelaxation(method, 50, 1e-6f);
        Relax(app);
    }
    frame->ConvergencePanel()->Flush();
    QCoreApplication::processEvents();
    return Save(frame, out.filePath(QStringLiteral("convergence.png"))) ? 0 : 1;
}
