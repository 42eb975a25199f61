// SPDX-License-Identifier: GPL-3.0-or-later
// The method lab's pictures in docs/: the error map of a Jacobi relaxation
// partway (the rough error gone, the smooth error left) and the omega curve.
// A tool, not a test: ionoscape-lab-screenshots OUT_FOLDER, on a screen of
// 1280 x 900 (scripts/lab-screenshots.sh runs it under Xvfb and openbox).
#include <QAction>
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/OmegaCurveRun.h"
#include "desktop/views/OmegaCurveChart.h"
#include "tests/desktop/app/ScreenshotSteps.h"

using namespace ScreenshotSteps;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    SetUpApplication();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));

    CChargeApp app(20261218u);
    if (!app.InitInstance({QStringLiteral("ionoscape")})) return 1;
    CMainFrame* frame = app.MainFrame();
    CChargeSystem& system = app.System();

    // Annealed charges, relaxed by Jacobi for 300 steps: the error map at 200%
    // with its legend shows the smooth error Jacobi leaves.
    Anneal(app);
    system.m_pSettings->SetRelaxation(0, 50, 1e-7f);
    Trigger(app, ID_VIEW_SHOWERROR);
    Trigger(app, ID_VIEW_LEGEND);
    Trigger(app, ID_VIEW_ZOOM200);
    Trigger(app, ID_SIMULATION_POTENTIAL);
    RunUntil(app, [&] { return app.RelaxStepsThisRun() >= 300 || system.m_bRelaxDone; });
    Trigger(app, ID_SIMULATION_STOP);
    BringForward(*frame, QStringLiteral("Potential Energy"));
    QCoreApplication::processEvents();
    if (!Save(frame, out.filePath(QStringLiteral("error-map.png")))) return 1;

    // The omega curve of the same charges, to a tolerance of 1e-6.
    system.m_pSettings->SetRelaxation(2, 50, 1e-6f);
    Trigger(app, ID_SIMULATION_OMEGACURVE);
    COmegaCurveRun& curve = app.RunOf<COmegaCurveRun>();
    RunUntil(app, [&] { return !curve.IsPending(); });
    QCoreApplication::processEvents();
    return Save(curve.Chart(), out.filePath(QStringLiteral("omega-curve.png"))) ? 0 : 1;
}
