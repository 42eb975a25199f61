// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/RaceWindow.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLocale>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "desktop/views/PlotScale.h"

namespace {

// The maps are shown at half size: seven fit side by side.
constexpr int kTile = 101;

// Shows a race as maps, two error plots and a table, all refreshed by Show. The constructor builds
// the frame and both charts with their axes but no lanes; the first Show with lanes calls
// MakeLanes, which adds one map, caption, table row and curve per chart for each. Later calls with
// the same count reuse these and replace only their contents. A lane's index is its position in
// every list and its row in the table, so the order of lanes must stay the same between calls.
QString ErrorText(double error) { return QLocale().toString(error, 'e', 1); }

// A plot of the largest error on a log axis against x (sweeps or time).
QChart* MakeErrorChart(const QString& xTitle, const QString& xFormat, QValueAxis*& xAxis, QLogValueAxis*& errorAxis) {
    auto* chart = new QChart;
    chart->setLocalizeNumbers(true);
    chart->legend()->setAlignment(Qt::AlignRight);
    xAxis = new QValueAxis;
    xAxis->setTitleText(xTitle);
    xAxis->setLabelFormat(xFormat);
    errorAxis = new QLogValueAxis;
    errorAxis->setBase(10.0);
    errorAxis->setLabelFormat(QStringLiteral("%.0e"));
    errorAxis->setTitleText(CRaceWindow::tr("largest error"));
    // The chart takes ownership of the axes; the caller keeps the pointers it got through the
    // reference parameters to set their ranges later.
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(errorAxis, Qt::AlignLeft);
    return chart;
}

// The points of a curve that a log axis can show, widening the ranges seen.
QList<QPointF> OnLogAxis(const QList<QPointF>& curve, double& mostX, double& least, double& most) {
    QList<QPointF> points;
    for (const QPointF& p : curve) {
        const std::optional<double> y = PlotScale::OnLogAxis(p.y());
        // A value that is not finite is left out, and the line joins the points on either side of
        // it.
        if (!y) continue;
        points << QPointF(p.x(), *y);
        mostX = std::max(mostX, p.x());
        // The height has already been raised to kLogFloor, so least stays positive, as DecadeRange
        // needs for its logarithm.
        least = std::min(least, *y);
        most = std::max(most, *y);
    }
    return points;
}

}  // namespace

CRaceWindow::CRaceWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("race"));
    setWindowTitle(tr("Race Methods"));
    auto* layout = new QVBoxLayout(this);
    m_pRule = new QLabel(this);
    layout->addWidget(m_pRule);
    m_pMaps = new QWidget(this);
    // A layout built with a widget as its parent installs itself there; MakeLanes fetches it again
    // through layout().
    new QGridLayout(m_pMaps);
    layout->addWidget(m_pMaps);

    // The same errors against the work and against the time, side by side:
    // the work compares the methods, the time what a step of each costs.
    m_pChart = MakeErrorChart(tr("sweeps"), QStringLiteral("%d"), m_pSweepAxis, m_pErrorAxis);
    m_pTimeChart = MakeErrorChart(tr("time (ms)"), QStringLiteral("%.3g"), m_pTimeAxis, m_pTimeErrorAxis);
    // Both charts use the same names and pens for their curves, so the first chart's legend serves
    // for the two.
    m_pTimeChart->legend()->hide();
    auto* plots = new QHBoxLayout;
    for (QChart* chart : {m_pChart, m_pTimeChart}) {
        // The view takes ownership of its chart.
        auto* chartView = new QChartView(chart, this);
        chartView->setRenderHint(QPainter::Antialiasing);
        chartView->setMinimumHeight(240);
        plots->addWidget(chartView, 1);
    }
    layout->addLayout(plots, 1);

    m_pSummary = new QTableWidget(0, SummaryHeadings().size(), this);
    m_pSummary->setObjectName(QStringLiteral("summary"));
    m_pSummary->setHorizontalHeaderLabels(SummaryHeadings());
    m_pSummary->verticalHeader()->hide();
    m_pSummary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pSummary->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pSummary->horizontalHeader()->setStretchLastSection(true);
    m_pSummary->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every method's row without scrolling.
    m_pSummary->setMinimumHeight(8 * m_pSummary->fontMetrics().height() * 3 / 2 + 8);
    layout->addWidget(m_pSummary);
}

QStringList CRaceWindow::SummaryHeadings() {
    return {tr("Method"), tr("Steps"), tr("Sweeps"), tr("Time (ms)"), tr("Final error"), tr("Stop rule")};
}

// Appends to the lists without clearing them, so it counts on them being empty when it runs.
void CRaceWindow::MakeLanes(const std::vector<RaceLane>& lanes) {
    // The cast holds because the constructor gave m_pMaps a QGridLayout.
    auto* grid = static_cast<QGridLayout*>(m_pMaps->layout());
    // The Okabe-Ito colours, one a method, as the convergence plot has them.
    static const QColor colours[] = {QColor(0xD5, 0x5E, 0x00), QColor(0x00, 0x72, 0xB2), QColor(0x00, 0x9E, 0x73),
                                     QColor(0x56, 0xB4, 0xE9), QColor(0xE6, 0x9F, 0x00), QColor(0x00, 0x00, 0x00),
                                     QColor(0xCC, 0x79, 0xA7)};
    // Each lane takes one column of the grid, its map in row 0 and its caption in row 1.
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        auto* map = new QLabel(m_pMaps);
        map->setFixedSize(kTile, kTile);
        auto* caption = new QLabel(m_pMaps);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        caption->setWordWrap(true);
        caption->setFixedWidth(kTile + 30);
        grid->addWidget(map, 0, int(i), Qt::AlignHCenter);
        grid->addWidget(caption, 1, int(i), Qt::AlignHCenter | Qt::AlignTop);
        m_maps << map;
        m_captions << caption;
        // The colours repeat after the seventh lane: lane 7, counted from 0, gets the colour of
        // lane 0.
        QPen pen(colours[i % std::size(colours)]);
        pen.setWidthF(2.0);
        const auto addCurve = [&](QChart* chart, QValueAxis* x, QLogValueAxis* y) {
            auto* curve = new QLineSeries;
            curve->setName(lanes[i].name);
            curve->setPen(pen);
            // The series must be on the chart before its axes are attached, and those axes must
            // belong to the same chart.
            chart->addSeries(curve);
            curve->attachAxis(x);
            curve->attachAxis(y);
            return curve;
        };
        m_curves << addCurve(m_pChart, m_pSweepAxis, m_pErrorAxis);
        m_timeCurves << addCurve(m_pTimeChart, m_pTimeAxis, m_pTimeErrorAxis);
    }
    // This makes the rows but no cells; Show creates the items when it first fills them.
    m_pSummary->setRowCount(int(lanes.size()));
}

void CRaceWindow::Show(const std::vector<RaceLane>& lanes, const QString& rule) {
    // m_maps tells whether the lanes exist: it is empty before the first call and afterwards has
    // one entry a lane.
    if (m_maps.size() != qsizetype(lanes.size())) MakeLanes(lanes);
    m_pRule->setText(rule);
    // Starting values for the widest ranges seen. The 1.0 for sweeps and time keeps those axes
    // from having no width before points arrive. With no points at all, least 1 and most 0.001
    // reach DecadeRange the wrong way round, and it answers with 1 to 10.
    double mostSweeps = 1.0, mostTime = 1.0, least = 1.0, most = 1e-3;
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        const RaceLane& lane = lanes[i];
        m_maps[int(i)]->setPixmap(
            QPixmap::fromImage(lane.map.scaled(kTile, kTile, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        // The state stays empty while a lane is running, which also drops the third line of its
        // caption.
        QString state = lane.finished ? (lane.reached ? tr("reached") : tr("not reached")) : QString();
        m_captions[int(i)]->setText(
            QStringLiteral("%1\n%2 %3").arg(lane.name, tr("error"), ErrorText(lane.largestError)) +
            (state.isEmpty() ? QString() : QStringLiteral("\n") + state));
        // Both calls widen the same least and most, so the two error axes end up with equal ranges
        // and a height means the same error in either plot.
        m_curves[int(i)]->replace(OnLogAxis(lane.errorBySweeps, mostSweeps, least, most));
        m_timeCurves[int(i)]->replace(OnLogAxis(lane.errorByTime, mostTime, least, most));
        const QStringList cells = {lane.name,
                                   QLocale().toString(lane.steps),
                                   QLocale().toString(lane.sweeps),
                                   QLocale().toString(lane.milliseconds, 'f', 1),
                                   ErrorText(lane.largestError),
                                   state};
        for (int c = 0; c < cells.size(); ++c) {
            QTableWidgetItem* item = m_pSummary->item(int(i), c);
            // An item is made once for each cell and then belongs to the table; later calls change
            // only its text.
            if (!item) m_pSummary->setItem(int(i), c, item = new QTableWidgetItem);
            item->setText(cells[c]);
        }
    }
    m_pSweepAxis->setRange(0.0, mostSweeps);
    // This rounds the end just set and adjusts the tick count to it, so it has to follow setRange.
    m_pSweepAxis->applyNiceNumbers();
    // The ranges are complete only after the last lane. Errors from 0.02 to 0.5 give an axis from
    // 0.01 to 1.
    const auto [low, high] = PlotScale::DecadeRange(least, most);
    m_pErrorAxis->setRange(low, high);
    m_pTimeAxis->setRange(0.0, mostTime);
    m_pTimeAxis->applyNiceNumbers();
    m_pTimeErrorAxis->setRange(low, high);
}
