// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/ConvergencePanel.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "desktop/views/AnnealingChart.h"
#include "desktop/views/ConvergenceChart.h"

CConvergencePanel::CConvergencePanel(QWidget* parent)
    : QWidget(parent),
      m_pTabs(new QTabWidget(this)),
      m_pConvergence(new CConvergenceChart),
      m_pAnnealing(new CAnnealingChart) {
    setWindowTitle(tr("Convergence"));
    m_pTabs->addTab(m_pConvergence, tr("Convergence"));
    m_pTabs->addTab(m_pAnnealing, tr("Annealing"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTabs);

    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(kFlushIntervalMs);
    connect(&m_flushTimer, &QTimer::timeout, this, &CConvergencePanel::Flush);
}

CConvergencePanel::~CConvergencePanel() = default;

void CConvergencePanel::BeginRelaxation(RelaxMethod method, float tolerance, std::uint64_t sourceKey) {
    m_pConvergence->BeginRelaxation(method, tolerance, sourceKey);
    PointsArrived(*m_pConvergence);
}

void CConvergencePanel::AddRelaxationStep(int step, double meanChange, std::optional<double> largestError,
                                          std::optional<double> meanError) {
    m_pConvergence->AddStep(step, meanChange, largestError, meanError);
    PointsArrived(*m_pConvergence);
}

void CConvergencePanel::AddRelaxationFinishup(int step, int sweeps, double largestError, double meanError) {
    m_pConvergence->AddFinishup(step, sweeps, largestError, meanError);
    PointsArrived(*m_pConvergence);
}

void CConvergencePanel::BeginAnnealing() {
    m_pAnnealing->BeginAnnealing();
    PointsArrived(*m_pAnnealing);
}

void CConvergencePanel::AddAnnealingStep(int step, double energy, double bestEnergy, double temperature,
                                         double acceptanceRatio) {
    m_pAnnealing->AddStep(step, energy, bestEnergy, temperature, acceptanceRatio);
    PointsArrived(*m_pAnnealing);
}

void CConvergencePanel::PointsArrived(const QWidget& page) {
    // A page off screen (the panel closed, or the other tab) schedules
    // nothing: it draws its points when it is shown.
    if (page.isVisible() && !m_flushTimer.isActive()) m_flushTimer.start();
}

void CConvergencePanel::Flush() {
    m_flushTimer.stop();
    if (m_pConvergence->isVisible()) m_pConvergence->Flush();
    if (m_pAnnealing->isVisible()) m_pAnnealing->Flush();
}

void CConvergencePanel::ShowPage(Page page) { m_pTabs->setCurrentIndex(page == Page::Convergence ? 0 : 1); }

CConvergencePanel::Page CConvergencePanel::CurrentPage() const {
    return m_pTabs->currentIndex() == 0 ? Page::Convergence : Page::Annealing;
}

QChart* CConvergencePanel::ConvergenceChart() const { return m_pConvergence->chart(); }
QChart* CConvergencePanel::AnnealingChart() const { return m_pAnnealing->chart(); }
