// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/AnnealingChart.h"

#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "desktop/views/PlotCurve.h"
#include "desktop/views/PlotScale.h"
#include "desktop/views/StepChart.h"

namespace {

using StepChart::CurvePen;

// Touches the axis only where something differs, so a flush that leaves the range alone causes no
// needless axis update.
void SetRange(QValueAxis& axis, const PlotScale::LinearRange& range) {
    if (axis.min() != range.min || axis.max() != range.max) axis.setRange(range.min, range.max);
    if (axis.tickCount() != range.tickCount) axis.setTickCount(range.tickCount);
}

}  // namespace

// The axes are created without a parent and pass to the chart when added; the curves come last
// because they are built on all three axes.
CAnnealingChart::CAnnealingChart(QWidget* parent)
    : QChartView(parent), m_pStepAxis(new QValueAxis), m_pEnergyAxis(new QValueAxis), m_pRatesAxis(new QValueAxis) {
    StepChart::PrepareView(*this, Qt::AlignBottom);
    QChart* plot = chart();
    StepChart::AddStepAxis(*plot, *m_pStepAxis);
    m_pEnergyAxis->setTitleText(tr("Energy"));
    plot->addAxis(m_pEnergyAxis, Qt::AlignLeft);
    m_pRatesAxis->setTitleText(tr("Temperature, acceptance ratio"));
    m_pRatesAxis->setRange(0.0, 1.0);
    plot->addAxis(m_pRatesAxis, Qt::AlignRight);
    MakeCurves();
}

// Defined here, where CPlotCurve is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
CAnnealingChart::~CAnnealingChart() = default;

// Replaces all four curves with empty ones. The separate reset loop matters: a plain assignment
// would build the new curve before destroying the old one.
void CAnnealingChart::MakeCurves() {
    QChart& plot = *chart();
    for (auto& curve : m_curves) curve.reset();  // their series leave the chart first
    m_curves[Energy] = std::make_unique<CPlotCurve>(plot, *m_pStepAxis, *m_pEnergyAxis, EnergyName(),
                                                    CurvePen(QColor(0x00, 0x72, 0xB2), 1.5));
    m_curves[BestEnergy] = std::make_unique<CPlotCurve>(plot, *m_pStepAxis, *m_pEnergyAxis, BestEnergyName(),
                                                        CurvePen(QColor(0x00, 0x30, 0x60), 2.0, Qt::DashLine));
    m_curves[Temperature] = std::make_unique<CPlotCurve>(plot, *m_pStepAxis, *m_pRatesAxis, TemperatureName(),
                                                         CurvePen(QColor(0xD5, 0x5E, 0x00), 1.5));
    m_curves[AcceptanceRatio] = std::make_unique<CPlotCurve>(plot, *m_pStepAxis, *m_pRatesAxis, AcceptanceRatioName(),
                                                             CurvePen(QColor(0x00, 0x9E, 0x73), 1.5));
}

void CAnnealingChart::BeginAnnealing() {
    MakeCurves();
    // Fresh curves may have nothing pending, so this flag is what gets the next Flush past its
    // early return to refit the axes.
    m_bRefit = true;
}

void CAnnealingChart::AddStep(int step, double energy, double bestEnergy, double temperature, double acceptanceRatio) {
    const double x = step;
    // The order must match the Curve enum, since the index picks the curve.
    const double values[CurveCount] = {energy, bestEnergy, temperature, acceptanceRatio};
    for (int c = 0; c < CurveCount; ++c) {
        // Each value is tested alone: an infinite energy is left out while the same step's
        // temperature and ratio still get their points.
        if (std::isfinite(values[c])) m_curves[c]->Append(x, values[c]);
    }
}

bool CAnnealingChart::HasPending() const {
    return m_bRefit || std::any_of(m_curves.begin(), m_curves.end(), [](const auto& c) { return c->HasPending(); });
}

void CAnnealingChart::Flush() {
    if (!HasPending()) return;
    for (auto& curve : m_curves) curve->Flush();
    FitAxes();
    m_bRefit = false;
}

void CAnnealingChart::FitAxes() {
    double lastStep = 0.0;
    for (const auto& curve : m_curves) {
        if (!curve->IsEmpty()) lastStep = std::max(lastStep, curve->MaxX());
    }
    StepChart::FitStepAxis(*m_pStepAxis, lastStep);

    // Energies: just the span they cover; they lie far from 0 (hundreds with
    // charged walls) and fall by little in the end.
    bool haveEnergy = false;
    // Placeholders until the first curve with points replaces them. Taking the minimum with 0
    // instead would stretch energies of 250 to 300 into an axis from 0.
    double low = 0.0;
    double high = 0.0;
    for (Curve c : {Energy, BestEnergy}) {
        const CPlotCurve& curve = *m_curves[c];
        if (curve.IsEmpty()) continue;
        low = haveEnergy ? std::min(low, curve.MinY()) : curve.MinY();
        high = haveEnergy ? std::max(high, curve.MaxY()) : curve.MaxY();
        haveEnergy = true;
    }
    // Without any energy point the axis keeps its previous range.
    if (haveEnergy) SetRange(*m_pEnergyAxis, PlotScale::NiceLinearRange(low, high));

    // The acceptance ratio lies in 0 to 1 and the temperature starts at 2 at
    // most and falls: both are read from 0.
    double rateLow = 0.0;
    // Data can only widen this span: a highest temperature of 1.6 gives 0 to 1.6, while values
    // below 1 leave it at 0 to 1.
    double rateHigh = 1.0;
    for (Curve c : {Temperature, AcceptanceRatio}) {
        const CPlotCurve& curve = *m_curves[c];
        if (curve.IsEmpty()) continue;
        rateLow = std::min(rateLow, curve.MinY());
        rateHigh = std::max(rateHigh, curve.MaxY());
    }
    // A value on the range's top (a constant temperature of 1 or 2, a ratio
    // of 1) would be drawn on the frame, where it cannot be seen: one more
    // tick above it.
    PlotScale::LinearRange rates = PlotScale::NiceLinearRange(rateLow, rateHigh);
    if (rateHigh >= rates.max) {
        // Adds one tick interval, so the spacing stays the same: 0 to 1 with 6 ticks has intervals
        // of 0.2 and becomes 0 to 1.2 with 7 ticks.
        rates.max += (rates.max - rates.min) / (rates.tickCount - 1);
        ++rates.tickCount;
    }
    SetRange(*m_pRatesAxis, rates);
}

// AddStep only queues points, so any that are still waiting when the page is shown are drawn here.
void CAnnealingChart::showEvent(QShowEvent* event) {
    QChartView::showEvent(event);
    Flush();
}
