// SPDX-License-Identifier: GPL-3.0-or-later
// A drag with the potential window open: each move of the pointer moves the
// electron (held apart from the others), solves the potential exactly and
// repaints both maps at 200%, as the program does for every mouse move. It
// must stay within a frame of 30 per second (33 ms). The widgets are shown on
// the offscreen platform unless QT_QPA_PLATFORM names another.
#ifdef IONOSCAPE_HAVE_DESKTOP_VIEWS
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "bench/BenchApplication.h"
#include "core/model/ChargeEdit.h"
#include "core/model/ChargeSystem.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/PotentialView.h"

namespace {

constexpr int kZoom = 2;
// The pointer circles the centre, two region units (a coarse cell) a move,
// so every move asks for a new solution.
constexpr double kCircleRadius = 60.0;
constexpr double kStepAlong = 2.0;

void BM_DragMoveSolveAndPaint(benchmark::State& state) {
    EnsureBenchApplication();
    auto system = std::make_unique<CChargeSystem>(20270102u);
    system->m_pSettings->SetElectronCount(static_cast<int>(state.range(0)));
    system->GenerateCharges();
    CElectronChargesView charges(*system);
    CPotentialView potential(*system);
    for (CMapView* view : {static_cast<CMapView*>(&charges), static_cast<CMapView*>(&potential)}) {
        view->SetZoom(kZoom);
        view->resize(view->SquareRect().size());
        view->show();
    }
    charges.SetSelectedElectron(0);
    potential.SetExact(true);
    double angle = 0.0;
    for (auto _ : state) {
        angle += kStepAlong / kCircleRadius;
        MoveElectron(*system, 0, 101.0 + kCircleRadius * std::cos(angle), 101.0 + kCircleRadius * std::sin(angle));
        PublishExactPotential(*system);
        potential.repaint();
        charges.repaint();
    }
}
// The time of an iteration is the time of a move.
BENCHMARK(BM_DragMoveSolveAndPaint)->Arg(9)->Arg(128)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
