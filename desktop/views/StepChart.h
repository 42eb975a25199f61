// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPen>
#include <Qt>

class QChart;
class QChartView;
class QValueAxis;

// What the plot panel's pages share: a chart drawn against the step number,
// with lines whose width does not change with the screen's scale.
namespace StepChart {

// Steps the step axis shows at least, so the first frames do not stretch one
// step across the whole chart.
inline constexpr double kMinimumStepSpan = 10.0;

// Antialiased, narrow margins, the legend on the given side.
void PrepareView(QChartView& view, Qt::Alignment legendSide);

// Sets up the "Step" axis (whole numbers, 0 to kMinimumStepSpan) and adds
// it to the chart's bottom.
void AddStepAxis(QChart& chart, QValueAxis& axis);

// Fits the step axis to a last step, at least kMinimumStepSpan, ending on a
// round number; returns where it ends.
double FitStepAxis(QValueAxis& axis, double lastStep);

// A pen of a width in device-independent pixels at any zoom of the chart.
QPen CurvePen(QColor color, qreal width, Qt::PenStyle style = Qt::SolidLine);

}  // namespace StepChart
