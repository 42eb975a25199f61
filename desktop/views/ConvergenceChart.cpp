// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/ConvergenceChart.h"
#include "desktop/common/Vocabulary.h"

#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>

#include "desktop/views/PlotCurve.h"
#include "desktop/views/PlotScale.h"
#include "desktop/views/StepChart.h"

namespace {

// Each method keeps one colour on every picture, so a faded earlier curve is
// known by its colour; the quantity is told by the line style. Colours from
// the Okabe-Ito set, which stays distinct under the common colour-vision
// deficiencies; a method added to the list needs one here.
QColor MethodColor(RelaxMethod method) {
    switch (method) {
    case RelaxMethod::DirectSor: return QColor(0xD5, 0x5E, 0x00);          // vermillion
    case RelaxMethod::Normal: return QColor(0x00, 0x72, 0xB2);             // blue
    case RelaxMethod::Directional: return QColor(0x00, 0x9E, 0x73);        // bluish green
    case RelaxMethod::RedBlack: return QColor(0x56, 0xB4, 0xE9);           // sky blue
    case RelaxMethod::ConjugateGradient: return QColor(0xE6, 0x9F, 0x00);  // orange
    case RelaxMethod::MultigridCg: return QColor(0x00, 0x00, 0x00);        // black
    case RelaxMethod::Multigrid: return QColor(0xCC, 0x79, 0xA7);          // reddish purple
    }
    return QColor(0xCC, 0x79, 0xA7);  // reddish purple
}

constexpr std::array<Qt::PenStyle, 3> kQuantityStyles = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};

// The live relaxation is drawn opaque and wide; earlier ones thinner and
// faded, yet strong enough that a dotted faded curve still reads.
QPen CurvePen(QColor color, Qt::PenStyle style, bool live) {
    if (!live) color.setAlpha(120);
    return StepChart::CurvePen(color, live ? 2.5 : 1.5, style);
}

}  // namespace

// One relaxation's three curves: mean change, largest error, mean error.
struct CConvergenceChart::Run {
    Run(QChart& chart, QAbstractAxis& x, QAbstractAxis& y, const QString& name, QColor color)
        : name(name),
          color(color),
          meanChange(chart, x, y, MeanChangeName(name), CurvePen(color, kQuantityStyles[0], true)),
          largestError(chart, x, y, LargestErrorName(name), CurvePen(color, kQuantityStyles[1], true)),
          meanError(chart, x, y, MeanErrorName(name), CurvePen(color, kQuantityStyles[2], true)) {}

    ~Run() {
        if (!finishupMarks) return;
        finishupMarks->chart()->removeSeries(finishupMarks);
        delete finishupMarks;
    }

    std::array<CPlotCurve*, 3> Curves() { return {&meanChange, &largestError, &meanError}; }
    void Fade() {
        for (std::size_t q = 0; q < 3; ++q) Curves()[q]->SetPen(CurvePen(color, kQuantityStyles[q], false));
        live = false;
        if (finishupMarks) finishupMarks->setColor(MarkColor());
    }
    QColor MarkColor() const {
        QColor mark = color;
        if (!live) mark.setAlpha(120);
        return mark;
    }

    QString name;  // the method's display name, with its factor
    QColor color;
    bool live = true;
    CPlotCurve meanChange;
    CPlotCurve largestError;
    CPlotCurve meanError;
    // The finish-up sweeps after the last step (none: an empty name): the
    // errors they left, drawn as marks at that step once the chart flushes.
    QString finishupName;
    QList<QPointF> finishup;
    QScatterSeries* finishupMarks = nullptr;  // owned by the chart
};

CConvergenceChart::CConvergenceChart(QWidget* parent)
    : QChartView(parent), m_pStepAxis(new QValueAxis), m_pValueAxis(new QLogValueAxis) {
    // Up to ten entries with long names: a column beside the plot shows them
    // whole, where a row below it would cut them short.
    StepChart::PrepareView(*this, Qt::AlignRight);
    QChart* plot = chart();
    // Each entry shows its line, so a style reads as the quantity it draws.
    plot->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    StepChart::AddStepAxis(*plot, *m_pStepAxis);
    // Methods are compared on equal work: a step of the plain methods is one
    // double sweep, a multigrid cycle or a preconditioned iteration several.
    m_pStepAxis->setTitleText(WorkAxisTitle());

    m_pValueAxis->setBase(10.0);
    m_pValueAxis->setLabelFormat(QStringLiteral("%.0e"));
    m_pValueAxis->setTitleText(ValueAxisTitle());
    setToolTip(FloorNote() + QLatin1Char('\n') + WorkNote());
    m_pValueAxis->setRange(1e-4, 1.0);
    plot->addAxis(m_pValueAxis, Qt::AlignLeft);
}

CConvergenceChart::~CConvergenceChart() { ClearRuns(); }

QString CConvergenceChart::MeanChangeName(const QString& method) { return tr("%1: mean change").arg(method); }
QString CConvergenceChart::LargestErrorName(const QString& method) { return tr("%1: largest error").arg(method); }
QString CConvergenceChart::MeanErrorName(const QString& method) { return tr("%1: mean error").arg(method); }
QString CConvergenceChart::QuantityName(int quantity) {
    switch (quantity) {
    case 0: return tr("mean change");
    case 1: return tr("largest error");
    default: return tr("mean error");
    }
}
QString CConvergenceChart::ValueAxisTitle() { return tr("mean change and error"); }
QString CConvergenceChart::WorkAxisTitle() { return tr("Work (double sweeps)"); }
QString CConvergenceChart::WorkNote() {
    return tr(
        "A step of Jacobi, Gauss-Seidel, SOR, red-black SOR or conjugate gradient is one double sweep; "
        "a multigrid V(2,2) cycle costs three, a multigrid-preconditioned CG iteration four.");
}
QString CConvergenceChart::FloorNote() { return tr("0 is drawn at %L1").arg(PlotScale::kLogFloor, 0, 'g'); }
QString CConvergenceChart::ToleranceName(float tolerance) {
    return tr("Tolerance %L1").arg(static_cast<double>(tolerance), 0, 'g', 3);
}
QString CConvergenceChart::FinishupName(const QString& method, int sweeps) {
    return tr("%L1: after %L2 finish-up sweeps").arg(method).arg(sweeps);
}

void CConvergenceChart::ClearRuns() {
    m_runs.clear();
    delete m_pFinishupKey;
    m_pFinishupKey = nullptr;
}

void CConvergenceChart::BeginRelaxation(RelaxMethod method, float tolerance, std::uint64_t sourceKey, double omega) {
    const QString name = MethodDisplayName(method, omega);
    if (m_runs.empty() || sourceKey != m_nSourceKey) {
        ClearRuns();
    } else {
        std::erase_if(m_runs, [&](const std::unique_ptr<Run>& run) { return run->name == name; });
        if (!m_runs.empty()) m_runs.back()->Fade();
    }
    m_nSourceKey = sourceKey;
    m_fTolerance = tolerance;
    m_runs.push_back(std::make_unique<Run>(*chart(), *m_pStepAxis, *m_pValueAxis, name, MethodColor(method)));
    m_bRefit = true;  // the tolerance may have changed, and curves may be gone
}

void CConvergenceChart::AddStep(int step, double meanChange, std::optional<double> largestError,
                                std::optional<double> meanError) {
    if (m_runs.empty()) return;
    Run& run = *m_runs.back();
    const double x = step;
    if (const auto y = PlotScale::OnLogAxis(meanChange)) run.meanChange.Append(x, *y);
    if (largestError) {
        if (const auto y = PlotScale::OnLogAxis(*largestError)) run.largestError.Append(x, *y);
    }
    if (meanError) {
        if (const auto y = PlotScale::OnLogAxis(*meanError)) run.meanError.Append(x, *y);
    }
}

void CConvergenceChart::AddFinishup(int step, int sweeps, double largestError, double meanError) {
    if (m_runs.empty()) return;
    Run& run = *m_runs.back();
    run.finishupName = FinishupName(run.name, sweeps);
    run.finishup.clear();
    for (const double error : {largestError, meanError})
        if (const auto y = PlotScale::OnLogAxis(error)) run.finishup.append(QPointF(step, *y));
    m_bRefit = true;
}

bool CConvergenceChart::HasPending() const {
    if (m_bRefit) return true;
    for (const auto& run : m_runs) {
        for (CPlotCurve* curve : run->Curves()) {
            if (curve->HasPending()) return true;
        }
    }
    return false;
}

void CConvergenceChart::Flush() {
    if (!HasPending()) return;
    if (!m_pTolerance) {
        // The tolerance comes first in the legend, before the curves.
        m_pTolerance = new QLineSeries;
        m_pTolerance->setPen(StepChart::CurvePen(QColor(0x40, 0x40, 0x40), 1.0, Qt::DashDotLine));
        chart()->addSeries(m_pTolerance);
        m_pTolerance->attachAxis(m_pStepAxis);
        m_pTolerance->attachAxis(m_pValueAxis);
    }
    m_pTolerance->setName(ToleranceName(m_fTolerance));
    if (!m_pQuantityKey[0]) MakeQuantityKey();
    for (const auto& run : m_runs) {
        for (CPlotCurve* curve : run->Curves()) curve->Flush();
        ShowInLegendByMethod(*run);
        FlushFinishup(*run);
    }
    FitAxes();
    m_bRefit = false;
}

// The key of the line styles: one entry a quantity, in a neutral colour and
// without points, after the tolerance and before the methods.
void CConvergenceChart::MakeQuantityKey() {
    for (std::size_t q = 0; q < m_pQuantityKey.size(); ++q) {
        auto* key = new QLineSeries;
        key->setName(QuantityName(int(q)));
        key->setPen(StepChart::CurvePen(QColor(0x40, 0x40, 0x40), 2.0, kQuantityStyles[q]));
        chart()->addSeries(key);
        key->attachAxis(m_pStepAxis);
        key->attachAxis(m_pValueAxis);
        m_pQuantityKey[q] = key;
    }
}

// A method has one legend entry, its name beside its colour: the mean
// change's line; the styles of its other two curves are told by the key.
void CConvergenceChart::ShowInLegendByMethod(Run& run) {
    QLegend* legend = chart()->legend();
    if (QLineSeries* series = run.meanChange.Series())
        for (QLegendMarker* marker : legend->markers(series)) marker->setLabel(run.name);
    // A hidden entry still counts toward the legend's width by its text, so
    // it takes the method's short name too (an empty one would mean the
    // curve's own).
    for (CPlotCurve* curve : {&run.largestError, &run.meanError})
        if (QLineSeries* series = curve->Series())
            for (QLegendMarker* marker : legend->markers(series)) {
                marker->setLabel(run.name);
                marker->setVisible(false);
            }
}

void CConvergenceChart::FlushFinishup(Run& run) {
    if (run.finishup.isEmpty()) return;
    if (!run.finishupMarks) {
        run.finishupMarks = new QScatterSeries;
        run.finishupMarks->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
        run.finishupMarks->setMarkerSize(9.0);
        run.finishupMarks->setBorderColor(Qt::transparent);
        run.finishupMarks->setColor(run.MarkColor());
        chart()->addSeries(run.finishupMarks);
        run.finishupMarks->attachAxis(m_pStepAxis);
        run.finishupMarks->attachAxis(m_pValueAxis);
    }
    run.finishupMarks->setName(run.finishupName);
    if (run.finishupMarks->points() != run.finishup) run.finishupMarks->replace(run.finishup);
    // One legend entry tells the marks of every method, as the key tells the
    // line styles, so the legend keeps to the dock's width.
    // A hidden entry still counts toward the legend's width by its text, so it
    // takes the method's short name.
    for (QLegendMarker* marker : chart()->legend()->markers(run.finishupMarks)) {
        marker->setLabel(run.name);
        marker->setVisible(false);
    }
    if (!m_pFinishupKey) {
        m_pFinishupKey = new QScatterSeries;
        m_pFinishupKey->setName(tr("after finish-up"));
        m_pFinishupKey->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
        m_pFinishupKey->setMarkerSize(9.0);
        m_pFinishupKey->setBorderColor(Qt::transparent);
        m_pFinishupKey->setColor(QColor(0x40, 0x40, 0x40));
        chart()->addSeries(m_pFinishupKey);
        m_pFinishupKey->attachAxis(m_pStepAxis);
        m_pFinishupKey->attachAxis(m_pValueAxis);
    }
}

void CConvergenceChart::FitAxes() {
    const double tolerance = PlotScale::OnLogAxis(m_fTolerance).value_or(PlotScale::kLogFloor);
    double lastStep = 0.0;
    double low = tolerance;
    double high = tolerance;
    for (const auto& run : m_runs) {
        for (CPlotCurve* curve : run->Curves()) {
            if (curve->IsEmpty()) continue;
            lastStep = std::max(lastStep, curve->MaxX());
            low = std::min(low, curve->MinY());
            high = std::max(high, curve->MaxY());
        }
        for (const QPointF& mark : run->finishup) {
            low = std::min(low, mark.y());
            high = std::max(high, mark.y());
        }
    }
    const double stepEnd = StepChart::FitStepAxis(*m_pStepAxis, lastStep);
    const auto [bottom, top] = PlotScale::DecadeRange(low, high);
    if (m_pValueAxis->min() != bottom || m_pValueAxis->max() != top) m_pValueAxis->setRange(bottom, top);
    // The tolerance spans the whole step axis.
    const QList<QPointF> line{QPointF(0.0, tolerance), QPointF(stepEnd, tolerance)};
    if (m_pTolerance->points() != line) m_pTolerance->replace(line);
}

void CConvergenceChart::showEvent(QShowEvent* event) {
    QChartView::showEvent(event);
    Flush();
}
