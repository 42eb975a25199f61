// SPDX-License-Identifier: GPL-3.0-or-later
// What the convergence panel costs the step loop. The widgets need a
// QApplication; it is made on the offscreen platform (unless QT_QPA_PLATFORM
// names another), so the benchmarks run without a display.
#ifdef IONOSCAPE_HAVE_DESKTOP_VIEWS
#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "desktop/views/ConvergencePanel.h"

namespace {

// A relaxation as long as the slowest method's run to 1e-9 (about 3200
// steps), restarted so the lists stay that long; the restart (dropping the
// last run's lists) is counted in, spread over its steps.
constexpr int kRunSteps = 3200;

void BM_PanelHiddenAddRelaxationStep(benchmark::State& state) {
    EnsureBenchApplication();
    CConvergencePanel panel;  // never shown
    int step = kRunSteps;
    double change = 0.1;
    for (auto _ : state) {
        if (step == kRunSteps) {
            panel.BeginRelaxation(RelaxMethod::Normal, 5e-4f, 1);
            step = 0;
            change = 0.1;
        }
        ++step;
        change *= 0.995;
        panel.AddRelaxationStep(step, change, 5.0 * change, 2.0 * change);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PanelHiddenAddRelaxationStep);

void BM_PanelHiddenAddAnnealingStep(benchmark::State& state) {
    EnsureBenchApplication();
    CConvergencePanel panel;
    int step = kRunSteps;
    for (auto _ : state) {
        if (step == kRunSteps) {
            panel.BeginAnnealing();
            step = 0;
        }
        ++step;
        panel.AddAnnealingStep(step, 600.0 - step * 0.01, 590.0, 2.0 * 0.999, 0.5);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PanelHiddenAddAnnealingStep);

// Opening the panel on a finished relaxation of range(0) steps: the curves
// are built from the kept lists in one go and the chart is drawn.
void BM_PanelShowAfterHiddenRelaxation(benchmark::State& state) {
    EnsureBenchApplication();
    const int steps = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto panel = std::make_unique<CConvergencePanel>();
        panel->resize(480, 360);
        panel->BeginRelaxation(RelaxMethod::Normal, 5e-4f, 1);
        double change = 0.1;
        for (int step = 1; step <= steps; ++step, change *= 0.995)
            panel->AddRelaxationStep(step, change, 5.0 * change, 2.0 * change);
        state.ResumeTiming();
        panel->show();
        QImage picture = panel->grab().toImage();
        benchmark::DoNotOptimize(picture.constBits());
        state.PauseTiming();
        panel.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PanelShowAfterHiddenRelaxation)->Arg(200)->Arg(3200)->Unit(benchmark::kMillisecond);

// A shown panel in the live loop: a frame of range(0) steps, then the flush
// the frame's timer would make, and the chart drawn. The run restarts when
// it is as long as the slowest method's.
void BM_PanelShownFrame(benchmark::State& state) {
    EnsureBenchApplication();
    const int stepsPerFrame = static_cast<int>(state.range(0));
    CConvergencePanel panel;
    panel.resize(480, 360);
    panel.show();
    int step = kRunSteps;
    double change = 0.1;
    for (auto _ : state) {
        if (step + stepsPerFrame > kRunSteps) {
            panel.BeginRelaxation(RelaxMethod::Normal, 5e-4f, 1);
            step = 0;
            change = 0.1;
        }
        for (int s = 0; s < stepsPerFrame; ++s, change *= 0.995)
            panel.AddRelaxationStep(++step, change, 5.0 * change, 2.0 * change);
        panel.Flush();
        QImage picture = panel.grab().toImage();
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_PanelShownFrame)->Arg(1)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
