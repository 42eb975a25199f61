// SPDX-License-Identifier: GPL-3.0-or-later
// One animated frame of a map window, as the step drivers make it: new data
// arrives, the view copies it and prepares its picture, and the picture is
// painted at once (RefreshNow). The window is the one a lesson shows: legend
// on, equipotentials at 0.05 over the potential, arrows over the field, at
// 400% (the client area the picture's own size) and at Fit in a maximised
// window on a 1920 x 1080 screen (a client area of about 1900 x 1000, the
// map about 1000 pixels square). The budget is 8 ms a frame, with every
// overlay on as well.
//
// The widgets need a QApplication; it is made on the offscreen platform
// (unless QT_QPA_PLATFORM names another), so the benchmarks run without a
// display.
#ifdef IONOSCAPE_HAVE_DESKTOP_VIEWS
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchApplication.h"
#include "core/field/Probe.h"
#include "core/model/ChargeSystem.h"
#include "desktop/views/FieldView.h"
#include "desktop/views/PotentialView.h"

namespace {

// A converged potential and its field for the electrons, the same every
// run; relaxed once per count.
const CChargeSystem& Relaxed(int electrons) {
    static std::unique_ptr<CChargeSystem> systems[2];
    std::unique_ptr<CChargeSystem>& s = systems[electrons > 9 ? 1 : 0];
    if (!s) {
        s = std::make_unique<CChargeSystem>(7u);
        s->m_pSettings->ApplyNewDefaults(electrons);
        s->GenerateCharges();
        s->m_bRelaxDone = 0;
        for (int k = 0; k < 20000 && !s->m_bRelaxDone; ++k) s->RelaxStep();
        s->CalculateField();
    }
    return *s;
}

constexpr QSize kMaximisedClient(1900, 1000);

// Animated frames of one map with what is drawn over it, in the view a
// window gives it. Arguments: the map (0 potential, 1 field), the zoom (4:
// 400%, 0: Fit), the electrons.
void MeasureFrames(benchmark::State& state, MapPicture::Options options) {
    EnsureBenchApplication();
    const bool field = state.range(0) == 1;
    const int zoom = static_cast<int>(state.range(1));
    const CChargeSystem& system = Relaxed(static_cast<int>(state.range(2)));
    std::unique_ptr<CMapView> view;
    if (field)
        view = std::make_unique<CFieldView>(system);
    else
        view = std::make_unique<CPotentialView>(system);
    options.legend = true;
    options.contourSpacing = field ? 0.0 : 0.05;
    if (field) options.fieldStrength = FieldStrengthMaximum(system.m_fineGrid);
    view->SetPictureOptions(options);
    view->SetZoom(zoom);
    view->resize(zoom == 0 ? kMaximisedClient : MapPicture::LayoutOf(view->PictureOptions()).size);
    view->show();
    QApplication::processEvents();
    for (auto _ : state) view->RefreshNow();
    state.counters["zoom"] = view->PictureOptions().zoom;
}

// A lesson's window: legend, equipotentials at 0.05 over the potential,
// arrows over the field.
void BM_MapFrame(benchmark::State& state) {
    MapPicture::Options options;
    options.arrows = state.range(0) == 1;
    MeasureFrames(state, options);
}
BENCHMARK(BM_MapFrame)
    ->ArgNames({"field", "zoom", "electrons"})
    ->ArgsProduct({{0, 1}, {4, 0}, {9, 128}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same frame with every overlay on both maps: legend (with the arrow
// key), equipotentials at 0.05 over the potential, arrows, field lines and
// eight pins.
void BM_MapFrameEveryOverlay(benchmark::State& state) {
    MapPicture::Options options;
    options.arrows = true;
    options.fieldLines = true;
    for (int k = 0; k < 8; ++k) options.pins.push_back(QPointF(20.0 + 22.0 * k, 30.0 + 18.0 * k));
    MeasureFrames(state, options);
}
BENCHMARK(BM_MapFrameEveryOverlay)
    ->ArgNames({"field", "zoom", "electrons"})
    ->ArgsProduct({{0, 1}, {4, 0}, {9, 128}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
#endif
