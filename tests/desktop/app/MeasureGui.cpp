// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the desktop program for the release notes: start-up time to the
// first painted window, processor time while idle, annealing steps and frames
// per second, potential frames per second, and the longest time the event
// loop was kept from answering input. Not a test: figures depend on the machine.
//
//   QT_QPA_PLATFORM=offscreen build/bin/ionoscape-measure
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

#include "desktop/app/ChargeApp.h"
#include "desktop/app/CommandIds.h"
#include "desktop/app/Globals.h"
#include "desktop/app/MainFrame.h"
#include "core/model/ChargeSystem.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/PotentialView.h"

static double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Runs the event loop until done() or the limit; returns the seconds taken and
// the longest gap between two firings of a 1 ms probe timer, less its period.
struct Run {
    double seconds = 0;
    double longestBlockMs = 0;
};
template <class Done>
static Run RunLoop(Done done, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    Run run;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QEventLoop loop;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        run.longestBlockMs = std::max(run.longestBlockMs, double(now - last) * 1e-6 - 1.0);
        last = now;
        if (done() || clock.elapsed() > limitMs) loop.quit();
    });
    probe.start();
    loop.exec();
    run.seconds = double(clock.nsecsElapsed()) * 1e-9;
    return run;
}

static void Measure(CChargeApp& app, const char* label, int electrons, int trials, bool animate) {
    CChargeSystem& system = app.System();
    app.Action(ID_FILE_NEW)->trigger();
    system.m_pSettings->SetElectronCount(electrons);
    system.m_pSettings->SetAnnealing(0.85f, trials, 10);
    system.m_pSettings->m_bAnimateRelaxation = animate;
    app.Action(ID_SIMULATION_GENERATE)->trigger();

    const int steps0 = system.m_nAnnealSteps;
    const int paints0 = g_pChargesView->PaintCount();
    app.Action(ID_SIMULATION_ANNEAL)->trigger();
    const Run anneal = RunLoop([&] { return system.m_bAnnealDone != 0; }, 60000);
    const int steps = system.m_nAnnealSteps - steps0;
    const int frames = g_pChargesView->PaintCount() - paints0;
    std::printf("%s, annealing: %d steps in %.2f s: %.1f steps/s, %.1f frames/s, longest block %.1f ms%s\n", label,
                steps, anneal.seconds, steps / anneal.seconds, frames / anneal.seconds, anneal.longestBlockMs,
                system.m_bAnnealDone ? "" : " (did not settle)");

    app.Action(ID_SIMULATION_POTENTIAL)->trigger();
    app.MainFrame()->repaint();
    const int relax0 = app.RelaxRedrawCount();
    const int potentialPaints0 = g_pPotentialView->PaintCount();
    const Run relax = RunLoop([&] { return system.m_bRelaxDone != 0; }, 60000);
    const int relaxSteps = app.RelaxRedrawCount() - relax0;
    const int potentialFrames = g_pPotentialView->PaintCount() - potentialPaints0;
    std::printf(
        "%s, relaxation (animate %s): %d steps in %.2f s: %.1f steps/s, %.1f frames/s, longest block %.1f ms%s\n",
        label, animate ? "on" : "off", relaxSteps, relax.seconds, relaxSteps / relax.seconds,
        potentialFrames / relax.seconds, relax.longestBlockMs, system.m_bRelaxDone ? "" : " (did not converge)");
    app.Action(ID_SIMULATION_STOP)->trigger();
}

// An animated relaxation of the annealed default charges, to convergence at
// each method, timed by the driver's own pacing clock.
static void MeasureAnimatedConvergence(CChargeApp& app, float tolerance) {
    CChargeSystem& system = app.System();
    for (int method = 0; method < 3; ++method) {
        system.m_pSettings->m_bAnimateRelaxation = 1;
        system.m_pSettings->SetRelaxation(method, 50, tolerance);
        app.Action(ID_SIMULATION_POTENTIAL)->trigger();
        const std::int64_t start = app.PacingNow();
        const int steps0 = app.RelaxRedrawCount();
        const int paints0 = g_pPotentialView->PaintCount();
        const Run run = RunLoop([&] { return system.m_bRelaxDone != 0; }, 60000);
        std::printf(
            "animated relaxation, method %d, tolerance %g: %d steps, %d frames, converged after %.2f s "
            "(driver's clock), longest block %.1f ms%s\n",
            method, double(tolerance), app.RelaxRedrawCount() - steps0, g_pPotentialView->PaintCount() - paints0,
            double(app.PacingNow() - start) * 1e-9, run.longestBlockMs,
            system.m_bRelaxDone ? "" : " (did not converge)");
    }
}

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("IonoscapeMeasure"));
    CChargeApp app;
    if (!app.InitInstance({QStringLiteral("ionoscape")})) return 1;
    while (!g_pChargesView || g_pChargesView->PaintCount() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("start-up to the first painted window: %.1f ms (platform %s)\n", sinceStart.nsecsElapsed() * 1e-6,
                qPrintable(QGuiApplication::platformName()));

    const double cpu0 = CpuSeconds();
    const std::int64_t ticks0 = app.Ticks();
    // A loop of our own: quitting the application would close its windows.
    QEventLoop idle;
    QTimer::singleShot(10000, &idle, &QEventLoop::quit);
    idle.exec();
    std::printf("idle for 10 s: %lld driver ticks, %.3f s of processor time\n",
                static_cast<long long>(app.Ticks() - ticks0), CpuSeconds() - cpu0);

    // Defaults: nine annealed electrons, then animated relaxations.
    app.Action(ID_FILE_NEW)->trigger();
    app.Action(ID_SIMULATION_ANNEAL)->trigger();
    RunLoop([&] { return app.System().m_bAnnealDone != 0; }, 60000);
    MeasureAnimatedConvergence(app, 0.0005f);
    MeasureAnimatedConvergence(app, 1e-6f);

    Measure(app, "defaults (9 electrons, 50 trials)", 9, 50, true);
    Measure(app, "defaults (9 electrons, 50 trials)", 9, 50, false);
    Measure(app, "128 electrons, 1000 trials", 128, 1000, true);
    Measure(app, "128 electrons, 1000 trials", 128, 1000, false);
    return 0;
}
