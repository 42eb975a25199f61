// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "core/settings/RelaxMethod.h"

class CAnnealingChart;
class CConvergenceChart;
class QChart;
class QTabWidget;

// The plots of how good the answers are, for a dock beside the maps: a
// "Convergence" page for relaxations and an "Annealing" page. The step
// drivers hand it one call per step. Points are kept in plain lists and drawn
// at most once per frame, and only on a page that is on screen: while the
// panel is closed a step costs an append to a list, and the curves are built
// when it opens.
class CConvergencePanel : public QWidget {
    Q_OBJECT
public:
    enum class Page { Convergence, Annealing };

    explicit CConvergencePanel(QWidget* parent = nullptr);
    ~CConvergencePanel() override;

    // A relaxation starts from freshly built grids (not when a stopped one
    // resumes). method is the one it sweeps with, tolerance the one
    // the stopping test uses, and sourceKey names the source grid (electron
    // cells and walls): relaxations of one key are drawn together, the
    // earlier methods faded; another key clears the page; the same method
    // again replaces its own curves.
    void BeginRelaxation(RelaxMethod method, float tolerance, std::uint64_t sourceKey);
    // One relaxation step: the mean change of the stopping test and, when the
    // exact solution is known, the largest and mean error against it. Values
    // of 0 or below are drawn at the logarithmic axis's floor (1e-12); values
    // that are not finite are left out.
    void AddRelaxationStep(int step, double meanChange, std::optional<double> largestError,
                           std::optional<double> meanError);
    // The finish-up sweeps after the last step of a relaxation with a known
    // exact solution, and the largest and mean error they left.
    void AddRelaxationFinishup(int step, int sweeps, double largestError, double meanError);

    // An annealing run starts: the curves of the last one go.
    void BeginAnnealing();
    // One annealing step: the energy at its end, the best energy so far, the
    // temperature of the step and its acceptance ratio.
    void AddAnnealingStep(int step, double energy, double bestEnergy, double temperature, double acceptanceRatio);

    void ShowPage(Page page);
    Page CurrentPage() const;

    // Draws what has arrived on the page on screen now, instead of at the
    // next frame; a hidden page waits until it is shown.
    void Flush();

    // The two charts, as their legends name the curves (for tests).
    QChart* ConvergenceChart() const;
    QChart* AnnealingChart() const;

    // Wide enough for either page to show its axes' labels and its legend
    // whole: the width the dock opens at.
    QSize sizeHint() const override;

    // The interval of the flush timer: one frame at 60 Hz.
    static constexpr int kFlushIntervalMs = 16;

private:
    void PointsArrived(const QWidget& page);
    // Names the page on screen and how many curves it holds, for a screen reader.
    void RefreshAccessibleDescription();

    QTabWidget* m_pTabs;
    CConvergenceChart* m_pConvergence;
    CAnnealingChart* m_pAnnealing;
    QTimer m_flushTimer;  // runs only while a shown page has points to draw
};
