// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/OmegaCurveChart.h"

#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

// Plots steps on a logarithmic axis against the over-relaxation factor, one curve per method, with
// a dashed vertical line at the optimal factor. Begin empties the curves and places that line,
// then AddPoint feeds in results one at a time. Both end in ScaleSteps, which refits the step axis
// and the line to the fewest and most steps so far.
COmegaCurveChart::COmegaCurveChart(QWidget* parent) : QChartView(parent) {
    setWindowTitle(tr("Omega Curve"));
    setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart;
    chart->setLocalizeNumbers(true);
    chart->setTitle(tr("Steps to the stop rule against the over-relaxation factor"));
    m_omegaAxis = new QValueAxis;
    m_omegaAxis->setTitleText(tr("over-relaxation factor \u03c9"));
    m_omegaAxis->setRange(1.0, 2.0);
    m_omegaAxis->setTickCount(11);
    m_omegaAxis->setLabelFormat(QStringLiteral("%.1f"));
    m_stepsAxis = new QLogValueAxis;
    m_stepsAxis->setTitleText(tr("steps"));
    m_stepsAxis->setLabelFormat(QStringLiteral("%g"));
    m_stepsAxis->setRange(10.0, 10000.0);
    chart->addAxis(m_omegaAxis, Qt::AlignBottom);
    chart->addAxis(m_stepsAxis, Qt::AlignLeft);
    const QString names[] = {tr("SOR"), tr("red-black SOR")};
    const QColor colours[] = {QColor(0, 114, 178), QColor(213, 94, 0)};  // blue and vermilion: told apart by all
    for (int c = 0; c < 2; ++c) {
        auto* series = new QLineSeries;
        series->setName(names[c]);
        series->setPen(QPen(colours[c], 2.0));
        // The series must be in the chart, as the axes already are, before attachAxis can tie them
        // together; the chart owns it from here.
        chart->addSeries(series);
        series->attachAxis(m_omegaAxis);
        series->attachAxis(m_stepsAxis);
        // AddPoint and Points index by the Curve value, so names and colours must keep its order.
        m_curves[static_cast<std::size_t>(c)] = series;
    }
    m_optimumLine = new QLineSeries;
    m_optimumLine->setPen(QPen(Qt::black, 1.5, Qt::DashLine));
    chart->addSeries(m_optimumLine);
    m_optimumLine->attachAxis(m_omegaAxis);
    m_optimumLine->attachAxis(m_stepsAxis);
    setChart(chart);
    resize(560, 380);
}

QString COmegaCurveChart::OptimumText(double omega) { return tr("Optimal \u03c9 = %L1").arg(omega, 0, 'f', 3); }

void COmegaCurveChart::Begin(double optimalOmega) {
    for (QLineSeries* curve : m_curves) curve->clear();
    m_optimum = optimalOmega;
    // Zero stands for no points yet, which puts ScaleSteps back to 10 to 10000.
    m_fewest = m_most = 0;
    m_optimumLine->setName(OptimumText(optimalOmega));
    ScaleSteps();
}

void COmegaCurveChart::AddPoint(Curve curve, double omega, int steps) {
    // A logarithmic axis has no place for zero, and a zero kept here would read as no points.
    if (steps <= 0) return;
    m_curves[static_cast<std::size_t>(curve)]->append(omega, steps);
    m_fewest = m_fewest == 0 ? steps : std::min(m_fewest, steps);
    m_most = std::max(m_most, steps);
    ScaleSteps();
}

void COmegaCurveChart::ScaleSteps() {
    // Whole decades around the points; the optimum's line spans them.
    const double low = m_fewest > 0 ? std::pow(10.0, std::floor(std::log10(m_fewest))) : 10.0;
    // The factor keeps an exact power of ten off the top edge: 1000 becomes 1000.1 and rounds up
    // to 10000. Points from 150 to 2300 steps give an axis from 100 to 10000.
    const double high = m_most > 0 ? std::pow(10.0, std::ceil(std::log10(m_most * 1.0001))) : 10000.0;
    m_stepsAxis->setRange(low, std::max(high, low * 10.0));
    m_optimumLine->replace(QList<QPointF>{{m_optimum, low}, {m_optimum, std::max(high, low * 10.0)}});
}

std::vector<QPointF> COmegaCurveChart::Points(Curve curve) const {
    const QList<QPointF> points = m_curves[static_cast<std::size_t>(curve)]->points();
    return {points.begin(), points.end()};
}
