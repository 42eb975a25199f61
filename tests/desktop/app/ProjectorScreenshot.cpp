// SPDX-License-Identifier: GPL-3.0-or-later
// docs/projector-readout.png: the program as a class sees it on a projector,
// the main window maximised on 1920 x 1080, the potential map at Fit with its
// legend, equipotentials, field arrows and field lines, three pins and the
// large readout beside the pointer. A tool, not a test: ionoscape-projector-screenshot OUT.png, under
// a window manager on such a screen (scripts/projector-screenshot.sh).
#include <QApplication>
#include <QMouseEvent>

#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/app/MainFrame.h"
#include "desktop/views/PotentialView.h"
#include "tests/desktop/app/ScreenshotSteps.h"

using namespace ScreenshotSteps;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    SetUpApplication();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/projector-readout.png");

    CChargeApp app(20261218u);
    if (!app.InitInstance({QStringLiteral("ionoscape")})) return 1;
    CMainFrame* frame = app.MainFrame();
    frame->showMaximized();
    CChargeSystem& system = app.System();

    Anneal(app);
    system.m_pSettings->SetRelaxation(2, 50, 1e-6f);
    Relax(app);
    Trigger(app, ID_PALETTE_VIRIDIS);
    Trigger(app, ID_VIEW_LEGEND);
    Trigger(app, ID_VIEW_EQUIPOTENTIALS);
    Trigger(app, ID_VIEW_FIELDARROWS);
    Trigger(app, ID_VIEW_FIELDLINES);
    Trigger(app, ID_VIEW_ZOOMFIT);
    Trigger(app, ID_VIEW_READOUT);
    BringForward(*frame, QStringLiteral("Potential Energy"), true);
    for (int k = 0; k < 20; ++k) QCoreApplication::processEvents();
    CPotentialView* view = g_pPotentialView;
    const double zoom = view->PictureOptions().zoom;
    app.OnMapClicked(QPointF(40, 40));
    app.OnMapClicked(QPointF(101, 160));
    app.OnMapClicked(QPointF(165, 70));
    const QPointF place(120.0, 95.0);
    QMouseEvent move(QEvent::MouseMove, place * zoom, view->mapToGlobal(place * zoom), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    for (int k = 0; k < 20; ++k) QCoreApplication::processEvents();
    std::printf("zoom %.2f, readout text %d px\n", zoom, view->ReadoutPixelSize());
    return Save(frame, out) ? 0 : 1;
}
