// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/ConvergencePanel.h"
#include "desktop/common/Vocabulary.h"

#include <QChart>
#include <QFontMetrics>
#include <QLegend>
#include <QTabWidget>
#include <algorithm>
#include <QVBoxLayout>

#include "desktop/views/AnnealingChart.h"
#include "desktop/views/ConvergenceChart.h"

// Gathers the steps of relaxations and annealing runs on two chart pages and draws them in
// batches. Each Begin or Add call hands its values to its chart and then goes through
// PointsArrived, which starts a one-shot timer if that page is on screen; the timer's Flush draws
// whatever has gathered. The page on screen is decided by the tab index alone, and the accessible
// description is rebuilt from that page and its series count whenever either may have changed.
CConvergencePanel::CConvergencePanel(QWidget* parent)
    : QWidget(parent),
      m_pTabs(new QTabWidget(this)),
      m_pConvergence(new CConvergenceChart),
      m_pAnnealing(new CAnnealingChart) {
    setWindowTitle(tr("Convergence"));
    // The charts are made without a parent, and addTab gives them to the tab widget, which deletes
    // them. The order matters: ShowPage and CurrentPage take index 0 as the convergence page and
    // any other as annealing.
    m_pTabs->addTab(m_pConvergence, tr("Convergence"));
    m_pTabs->addTab(m_pAnnealing, tr("Annealing"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTabs);

    // With one shot, and PointsArrived leaving a running timer alone, a steady stream of steps
    // cannot keep putting the draw off: points 5 ms and 10 ms after the first share its flush at
    // about 16 ms.
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(kFlushIntervalMs);
    connect(&m_flushTimer, &QTimer::timeout, this, &CConvergencePanel::Flush);

    setAccessibleName(tr("Convergence plots"));
    m_pConvergence->setAccessibleName(tr("Convergence"));
    m_pAnnealing->setAccessibleName(tr("Annealing"));
    // Connected after the tabs are added, so the change to the first tab goes unheard; the direct
    // call below writes the first description.
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CConvergencePanel::RefreshAccessibleDescription);
    RefreshAccessibleDescription();
}

void CConvergencePanel::RefreshAccessibleDescription() {
    const bool convergence = CurrentPage() == Page::Convergence;
    // Counts all the series added to the page's chart, whether or not they hold points yet.
    const int curves = static_cast<int>((convergence ? ConvergenceChart() : AnnealingChart())->series().size());
    const QString page =
        convergence
            ? tr("Convergence page: the mean change of each relaxation step and its true error, on a logarithmic "
                 "scale")
            : tr("Annealing page: the energy, the best energy, the temperature and the acceptance ratio of each "
                 "annealing step");
    const QString count = curves == 1 ? tr("1 curve") : tr("%L1 curves").arg(curves);
    const QString description = tr("%1; %2.").arg(page, count);
    // Flush comes here as often as once a frame, so unchanged text is not set again and a screen
    // reader is not told of a change that did not happen.
    if (description != accessibleDescription()) setAccessibleDescription(description);
}

CConvergencePanel::~CConvergencePanel() = default;

void CConvergencePanel::BeginRelaxation(RelaxMethod method, float tolerance, std::uint64_t sourceKey, double omega) {
    m_pConvergence->BeginRelaxation(method, tolerance, sourceKey, omega);
    PointsArrived(*m_pConvergence);
    RefreshAccessibleDescription();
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
    RefreshAccessibleDescription();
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
    // A direct call may come while the timer runs; stopping it spares a second draw with nothing
    // new.
    m_flushTimer.stop();
    if (m_pConvergence->isVisible()) m_pConvergence->Flush();
    if (m_pAnnealing->isVisible()) m_pAnnealing->Flush();
    RefreshAccessibleDescription();
}

void CConvergencePanel::ShowPage(Page page) { m_pTabs->setCurrentIndex(page == Page::Convergence ? 0 : 1); }

CConvergencePanel::Page CConvergencePanel::CurrentPage() const {
    return m_pTabs->currentIndex() == 0 ? Page::Convergence : Page::Annealing;
}

// Takes the wider page. Convergence adds its widest legend text to the plot, as for a legend at
// the side; annealing sums its entries, as for a legend in one row. With a font height of 16,
// "50000" 35 wide and "-1e-12" 40 wide, entry is 64, axis 72 and plot 306. A widest text of 120
// makes convergence 562; four names of 80 make the annealing legend 576, more than its 450 for two
// axes and plot, so the hint is 576 by 384.
QSize CConvergencePanel::sizeHint() const {
    const QFontMetrics metrics(m_pConvergence->chart()->legend()->font());
    const auto widest = [&metrics](const QStringList& texts) {
        int width = 0;
        for (const QString& text : texts) width = std::max(width, metrics.horizontalAdvance(text));
        return width;
    };
    // A legend entry: its line (or square), a gap, its text, the legend's padding.
    const int entry = 4 * metrics.height();
    // A value axis: its title on its side, and labels such as "1e-12" or "-1000".
    const int axis = 2 * metrics.height() + metrics.horizontalAdvance(QStringLiteral("-1e-12"));
    // The plot itself: room for six step labels such as "50000" side by side.
    const int plot = 6 * (metrics.horizontalAdvance(QStringLiteral("50000")) + metrics.height());

    // The names of the program's three methods; a longer name of the lab's
    // takes room from the plot rather than widen the dock past the screen.
    QStringList legendTexts = {CConvergenceChart::ToleranceName(5e-4f), CConvergenceChart::QuantityName(0),
                               CConvergenceChart::QuantityName(1), CConvergenceChart::QuantityName(2)};
    for (int index = 0; index < kSweptMethodCount; ++index)
        legendTexts << MethodDisplayName(kRelaxMethods[index].method, kOverRelaxationFactor);
    const int convergence = axis + plot + entry + widest(legendTexts);
    int annealingLegend = 0;
    for (const QString& name : {CAnnealingChart::EnergyName(), CAnnealingChart::BestEnergyName(),
                                CAnnealingChart::TemperatureName(), CAnnealingChart::AcceptanceRatioName()})
        annealingLegend += entry + metrics.horizontalAdvance(name);
    const int annealing = std::max(2 * axis + plot, annealingLegend);
    const int height = 24 * metrics.height();
    return QSize(std::max(convergence, annealing), height);
}

QChart* CConvergencePanel::ConvergenceChart() const { return m_pConvergence->chart(); }
QChart* CConvergencePanel::AnnealingChart() const { return m_pAnnealing->chart(); }
