// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <QPointF>
#include <QString>
#include <array>
#include <vector>

class QLineSeries;
class QLogValueAxis;
class QValueAxis;

// The "Omega Curve" window: the steps SOR and red-black SOR need to reach
// the stop rule at each over-relaxation factor, on a logarithmic axis, with
// the optimal factor of this grid marked by a vertical line. It is given its
// points one at a time and only draws them.
class COmegaCurveChart : public QChartView {
    Q_OBJECT
public:
    enum Curve { Sor = 0, RedBlack = 1 };

    explicit COmegaCurveChart(QWidget* parent = nullptr);

    // Clears both curves and marks the optimum.
    void Begin(double optimalOmega);
    // A factor's steps; a factor that never reached the rule has no point.
    void AddPoint(Curve curve, double omega, int steps);

    // What is drawn (for tests): the points of a curve, the optimum's line.
    std::vector<QPointF> Points(Curve curve) const;
    double MarkedOptimum() const { return m_optimum; }
    static QString OptimumText(double omega);

private:
    void ScaleSteps();

    std::array<QLineSeries*, 2> m_curves{};
    QLineSeries* m_optimumLine = nullptr;
    QValueAxis* m_omegaAxis = nullptr;
    QLogValueAxis* m_stepsAxis = nullptr;
    double m_optimum = 0.0;
    int m_fewest = 0, m_most = 0;
};
