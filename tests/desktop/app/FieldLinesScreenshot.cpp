// SPDX-License-Identifier: GPL-3.0-or-later
// docs/projector-field-lines.png: the potential map as a class sees it on a
// projector, the main window maximised on a 1920 x 1080 screen and the map
// maximised in it at Fit, nine annealed electrons, legend (with the arrow
// key), equipotentials every 0.05, arrows and field lines on. A tool, not a
// test: ionoscape-field-lines-screenshot OUT_FOLDER under a virtual X server
// with a window manager (scripts/field-lines-screenshot.sh).
#include <QApplication>
#include <QDir>
#include <QThread>

#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "tests/desktop/app/ScreenshotSteps.h"

using namespace ScreenshotSteps;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    SetUpApplication();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));

    CChargeApp app(20270102u);
    if (!app.InitInstance({QStringLiteral("ionoscape")})) return 1;
    CMainFrame* frame = app.MainFrame();
    CChargeSystem& system = app.System();
    system.m_pSettings->ApplyNewDefaults(9);
    Trigger(app, ID_SIMULATION_GENERATE);
    Anneal(app);
    Polish(app);
    system.m_pSettings->SetRelaxation(2, 50, 1e-6f);
    Relax(app);
    Trigger(app, ID_PALETTE_VIRIDIS);
    Trigger(app, ID_VIEW_LEGEND);
    Trigger(app, ID_VIEW_SPACING005);
    Trigger(app, ID_VIEW_EQUIPOTENTIALS);
    Trigger(app, ID_VIEW_FIELDARROWS);
    Trigger(app, ID_VIEW_FIELDLINES);
    Trigger(app, ID_VIEW_ZOOMFIT);
    frame->showMaximized();
    BringForward(*frame, QStringLiteral("Potential Energy"), true);
    // The window manager maximises the frame in its own time.
    for (int k = 0; k < 40; ++k) {
        QCoreApplication::processEvents();
        QThread::msleep(25);
    }
    return Save(frame, out.filePath(QStringLiteral("projector-field-lines.png"))) ? 0 : 1;
}
