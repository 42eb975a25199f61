// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/settings/RelaxMethod.h"

class CPlotCurve;
class QLineSeries;
class QScatterSeries;
class QLogValueAxis;
class QValueAxis;

// The "Convergence" page: against the step number, on a logarithmic axis, the
// mean change that decides when a relaxation stops, the tolerance it is
// compared with, and the largest and mean error against the exact solution;
// the finish-up sweeps after a converged step are marks at that step.
// The curves of earlier relaxations of the same source grid with other
// methods stay, faded, so the methods can be compared on one picture.
class CConvergenceChart : public QChartView {
    Q_OBJECT
public:
    explicit CConvergenceChart(QWidget* parent = nullptr);
    ~CConvergenceChart() override;

    // A relaxation starts from freshly built grids. sourceKey names the
    // source grid: another key clears every curve; the same key keeps the
    // curves of other methods, faded, and drops this method's earlier ones
    // (a method at another factor is another method here).
    void BeginRelaxation(RelaxMethod method, float tolerance, std::uint64_t sourceKey,
                         double omega = kOverRelaxationFactor);
    // One step of the live relaxation; steps before any BeginRelaxation have
    // no curve to go on and are ignored.
    void AddStep(int step, double meanChange, std::optional<double> largestError, std::optional<double> meanError);
    // The finish-up sweeps that followed the live relaxation's last step:
    // marked at that step by the largest and mean error they left.
    void AddFinishup(int step, int sweeps, double largestError, double meanError);

    bool HasPending() const;
    // Draws the points that arrived since the last flush and fits the axes.
    void Flush();

    // Curve names. The legend names each method once, by its colour, and
    // each quantity once, by its line style (QuantityName: 0 mean change,
    // solid; 1 largest error, dashed; 2 mean error, dotted).
    static QString MeanChangeName(const QString& method);
    static QString LargestErrorName(const QString& method);
    static QString MeanErrorName(const QString& method);
    static QString ToleranceName(float tolerance);
    static QString QuantityName(int quantity);
    // The value axis's title, and the note on where 0 is drawn that the
    // chart's tool tip gives.
    static QString ValueAxisTitle();
    static QString FloorNote();
    // The step axis: the work of each method in double sweeps, and what a
    // step of each method costs.
    static QString WorkAxisTitle();
    static QString WorkNote();
    static QString FinishupName(const QString& method, int sweeps);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Run;
    void ClearRuns();
    void FlushFinishup(Run& run);
    void FitAxes();
    void MakeQuantityKey();
    void ShowInLegendByMethod(Run& run);

    QValueAxis* m_pStepAxis;
    QLogValueAxis* m_pValueAxis;
    QLineSeries* m_pTolerance = nullptr;           // made with the first relaxation
    std::array<QLineSeries*, 3> m_pQuantityKey{};  // the line styles' key, made with it
    // The finish-up marks' one legend entry, while a run on the plot has them.
    QScatterSeries* m_pFinishupKey = nullptr;
    std::vector<std::unique_ptr<Run>> m_runs;  // oldest first; the last one is live
    std::uint64_t m_nSourceKey = 0;
    float m_fTolerance = 0.0f;
    bool m_bRefit = false;  // the axes and the tolerance line wait for the next flush
};
