// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/RaceWindow.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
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

QString ErrorText(double error) { return QString::number(error, 'e', 1); }

}  // namespace

CRaceWindow::CRaceWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("race"));
    setWindowTitle(tr("Race Methods"));
    auto* layout = new QVBoxLayout(this);
    m_pRule = new QLabel(this);
    layout->addWidget(m_pRule);
    m_pMaps = new QWidget(this);
    new QGridLayout(m_pMaps);
    layout->addWidget(m_pMaps);

    m_pChart = new QChart;
    m_pChart->legend()->setAlignment(Qt::AlignRight);
    m_pSweepAxis = new QValueAxis;
    m_pSweepAxis->setTitleText(tr("sweeps"));
    m_pSweepAxis->setLabelFormat(QStringLiteral("%d"));
    m_pErrorAxis = new QLogValueAxis;
    m_pErrorAxis->setBase(10.0);
    m_pErrorAxis->setLabelFormat(QStringLiteral("%.0e"));
    m_pErrorAxis->setTitleText(tr("largest error"));
    m_pChart->addAxis(m_pSweepAxis, Qt::AlignBottom);
    m_pChart->addAxis(m_pErrorAxis, Qt::AlignLeft);
    auto* chartView = new QChartView(m_pChart, this);
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumHeight(240);
    layout->addWidget(chartView, 1);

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

void CRaceWindow::MakeLanes(const std::vector<RaceLane>& lanes) {
    auto* grid = static_cast<QGridLayout*>(m_pMaps->layout());
    // The Okabe-Ito colours, one a method, as the convergence plot has them.
    static const QColor colours[] = {QColor(0xD5, 0x5E, 0x00), QColor(0x00, 0x72, 0xB2), QColor(0x00, 0x9E, 0x73),
                                     QColor(0x56, 0xB4, 0xE9), QColor(0xE6, 0x9F, 0x00), QColor(0x00, 0x00, 0x00),
                                     QColor(0xCC, 0x79, 0xA7)};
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
        auto* curve = new QLineSeries;
        curve->setName(lanes[i].name);
        QPen pen(colours[i % std::size(colours)]);
        pen.setWidthF(2.0);
        curve->setPen(pen);
        m_pChart->addSeries(curve);
        curve->attachAxis(m_pSweepAxis);
        curve->attachAxis(m_pErrorAxis);
        m_curves << curve;
    }
    m_pSummary->setRowCount(int(lanes.size()));
}

void CRaceWindow::Show(const std::vector<RaceLane>& lanes, const QString& rule) {
    if (m_maps.size() != qsizetype(lanes.size())) MakeLanes(lanes);
    m_pRule->setText(rule);
    double mostSweeps = 1.0, least = 1.0, most = 1e-3;
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        const RaceLane& lane = lanes[i];
        m_maps[int(i)]->setPixmap(
            QPixmap::fromImage(lane.map.scaled(kTile, kTile, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        QString state = lane.finished ? (lane.reached ? tr("reached") : tr("not reached")) : QString();
        m_captions[int(i)]->setText(
            QStringLiteral("%1\n%2 %3").arg(lane.name, tr("error"), ErrorText(lane.largestError)) +
            (state.isEmpty() ? QString() : QStringLiteral("\n") + state));
        QList<QPointF> points;
        for (const QPointF& p : lane.errorBySweeps) {
            const std::optional<double> y = PlotScale::OnLogAxis(p.y());
            if (!y) continue;
            points << QPointF(p.x(), *y);
            mostSweeps = std::max(mostSweeps, p.x());
            least = std::min(least, *y);
            most = std::max(most, *y);
        }
        m_curves[int(i)]->replace(points);
        const QStringList cells = {lane.name,
                                   QString::number(lane.steps),
                                   QString::number(lane.sweeps),
                                   QString::number(lane.milliseconds, 'f', 1),
                                   ErrorText(lane.largestError),
                                   state};
        for (int c = 0; c < cells.size(); ++c) {
            QTableWidgetItem* item = m_pSummary->item(int(i), c);
            if (!item) m_pSummary->setItem(int(i), c, item = new QTableWidgetItem);
            item->setText(cells[c]);
        }
    }
    m_pSweepAxis->setRange(0.0, mostSweeps);
    m_pSweepAxis->applyNiceNumbers();
    const auto [low, high] = PlotScale::DecadeRange(least, most);
    m_pErrorAxis->setRange(low, high);
}
