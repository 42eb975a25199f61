// SPDX-License-Identifier: GPL-3.0-or-later
// Endless annealing with the plot open: the desktop program, offscreen, with
// automatic cooling off (so the electrons never settle) and the Convergence
// dock on its Annealing page, stepped tick after tick as fast as it goes.
// It reports the resident memory's growth a step and what that comes to over
// an hour at one step a frame (60 a second), and fails above 20 MiB an hour.
//
//   ionoscape-soak-anneal [--steps N] [--closed]
//     --steps N  annealing steps (default 216000: an hour at 60 a second)
//     --closed   keep the dock closed (the points queue up) and open it
//                only at the end, reporting what drawing them then adds
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/views/ConvergencePanel.h"
#include "tests/desktop/common/ScriptedPrompts.h"
#include "tests/soak/ResidentMemory.h"

namespace {

constexpr double kStepsAnHour = 60.0 * 3600.0;
constexpr double kBoundMiBAnHour = 20.0;
// Steps before the first reading: the curves fill their full-detail part and
// Qt's caches settle.
constexpr long kWarmUpSteps = 10000;

double MiB(long kib) { return static_cast<double>(kib) / 1024.0; }

}  // namespace

int main(int argc, char** argv) {
    long steps = static_cast<long>(kStepsAnHour);
    bool closed = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--steps") == 0 && i + 1 < argc) {
            char* end = nullptr;
            steps = std::strtol(argv[++i], &end, 10);
            if (*end || steps <= kWarmUpSteps) {
                std::fprintf(stderr, "ionoscape-soak-anneal: --steps needs a number above %ld\n", kWarmUpSteps);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--closed") == 0) {
            closed = true;
        } else {
            std::fprintf(stderr, "usage: ionoscape-soak-anneal [--steps N] [--closed]\n");
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("IonoscapeSoak"));
    QCoreApplication::setApplicationName(QStringLiteral("ionoscape-soak-anneal"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    ScriptedPrompts prompts;
    auto app = std::make_unique<CChargeApp>(20261218u);
    if (!app->InitInstance({QStringLiteral("ionoscape")})) {
        std::fprintf(stderr, "ionoscape-soak-anneal: FAILED: the program did not start\n");
        return 1;
    }
    CChargeSystem& system = app->System();
    system.m_pSettings->m_bAutoCooling = 0;
    // Shown once either way, so what Qt sets up for a chart on screen the
    // first time counts before the first reading, not as growth.
    app->Action(ID_VIEW_CONVERGENCE)->trigger();
    QCoreApplication::processEvents();
    if (closed) app->Action(ID_VIEW_CONVERGENCE)->trigger();
    app->MainFrame()->ConvergencePanel()->ShowPage(CConvergencePanel::Page::Annealing);
    app->Action(ID_SIMULATION_ANNEAL)->trigger();

    QElapsedTimer clock;
    clock.start();
    long warmKiB = -1;
    for (long step = 1; step <= steps; ++step) {
        const int before = system.m_nAnnealSteps;
        while (system.m_nAnnealSteps == before) {
            app->OnIdle();
            if (system.m_bAnnealDone) {
                std::fprintf(stderr, "ionoscape-soak-anneal: FAILED: the annealing settled at step %ld\n", step);
                return 1;
            }
        }
        QCoreApplication::processEvents();  // the plot's frame timer draws what came
        if (step == kWarmUpSteps) warmKiB = ResidentKiB();
        if (step % 50000 == 0) {
            std::printf("  step %7ld, %6.1f s: RSS %.1f MiB\n", step, clock.elapsed() / 1000.0, MiB(ResidentKiB()));
            std::fflush(stdout);
        }
    }
    const long endKiB = ResidentKiB();
    if (closed) {
        // What opening costs once: the chart items for the points kept.
        app->Action(ID_VIEW_CONVERGENCE)->trigger();
        app->MainFrame()->ConvergencePanel()->Flush();
        QCoreApplication::processEvents();
        std::printf("ionoscape-soak-anneal: opening the dock after %ld steps added %+.1f MiB\n", steps,
                    MiB(ResidentKiB() - endKiB));
    }
    if (warmKiB < 0 || endKiB < 0) {
        std::fprintf(stderr, "ionoscape-soak-anneal: FAILED: no VmRSS in /proc/self/status\n");
        return 1;
    }
    const double measured = static_cast<double>(steps - kWarmUpSteps);
    const double kibAStep = static_cast<double>(endKiB - warmKiB) / measured;
    const double mibAnHour = kibAStep * kStepsAnHour / 1024.0;
    std::printf(
        "ionoscape-soak-anneal: %ld steps in %.1f s, dock %s; RSS after %ld steps %.1f MiB, at the end %.1f MiB\n",
        steps, clock.elapsed() / 1000.0, closed ? "closed" : "open", kWarmUpSteps, MiB(warmKiB), MiB(endKiB));
    std::printf(
        "ionoscape-soak-anneal: growth %+.2f MiB over %.0f steps, %.3f KiB a step: %+.1f MiB an hour at 60 "
        "steps a second (bound %.0f)\n",
        MiB(endKiB - warmKiB), measured, kibAStep, mibAnHour, kBoundMiBAnHour);
    if (mibAnHour > kBoundMiBAnHour) {
        std::fprintf(stderr, "ionoscape-soak-anneal: FAILED: more than %.0f MiB an hour\n", kBoundMiBAnHour);
        return 1;
    }
    std::printf("ionoscape-soak-anneal: passed\n");
    return 0;
}
