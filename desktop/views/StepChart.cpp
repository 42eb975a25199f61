// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/StepChart.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLegend>
#include <QValueAxis>
#include <algorithm>

#include "desktop/views/PlotScale.h"

namespace StepChart {

// Sets up views, step axes and pens for charts drawn against the step number. AddStepAxis gives an
// axis its first range, and FitStepAxis later moves the end in stages.
void PrepareView(QChartView& view, Qt::Alignment legendSide) {
    view.setRenderHint(QPainter::Antialiasing);
    QChart* plot = view.chart();
    plot->legend()->setAlignment(legendSide);
    plot->setMargins(QMargins(4, 4, 4, 4));
    // The axes' numbers in the window's language.
    plot->setLocalizeNumbers(true);
}

void AddStepAxis(QChart& chart, QValueAxis& axis) {
    axis.setTitleText(QCoreApplication::translate("StepChart", "Step"));
    axis.setLabelFormat(QStringLiteral("%d"));
    axis.setRange(0.0, kMinimumStepSpan);
    // Six ticks make five intervals, so ends such as 10, 20 and 50 put whole numbers at the ticks,
    // as the %d label needs.
    axis.setTickCount(6);
    chart.addAxis(&axis, Qt::AlignBottom);
}

double FitStepAxis(QValueAxis& axis, double lastStep) {
    const double stepEnd = PlotScale::NiceCeiling(std::max(kMinimumStepSpan, lastStep));
    // A last step of 23 and one of 48 both end at 50, so the axis is left alone between them.
    if (axis.max() != stepEnd) axis.setRange(0.0, stepEnd);
    return stepEnd;
}

QPen CurvePen(QColor color, qreal width, Qt::PenStyle style) {
    QPen pen(color, width, style);
    pen.setCosmetic(true);
    return pen;
}

}  // namespace StepChart
