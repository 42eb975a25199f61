// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/PlotCurve.h"

#include <QChart>
#include <QLineSeries>

CPlotCurve::CPlotCurve(QChart& chart, QAbstractAxis& xAxis, QAbstractAxis& yAxis, QString name, QPen pen)
    : m_chart(chart), m_xAxis(xAxis), m_yAxis(yAxis), m_strName(std::move(name)), m_pen(std::move(pen)) {}

CPlotCurve::~CPlotCurve() {
    if (!m_pSeries) return;
    m_chart.removeSeries(m_pSeries);
    delete m_pSeries;
}

void CPlotCurve::Flush() {
    if (!HasPending()) return;
    if (!m_pSeries) {
        m_pSeries = new QLineSeries;
        m_pSeries->setName(m_strName);
        m_pSeries->setPen(m_pen);
        m_chart.addSeries(m_pSeries);
        m_pSeries->attachAxis(&m_xAxis);
        m_pSeries->attachAxis(&m_yAxis);
    }
    // One replace has the chart map the curve once; appending point by point
    // would have it remap the whole curve for every point. The series gets a
    // copy of its own: sharing the list would make the next Append, in the
    // step loop, pay for that copy instead.
    m_pSeries->replace(Points());
    m_bPending = false;
}

void CPlotCurve::MoveOldestToHistory() {
    for (qsizetype i = 0; i < kRecent; ++i) {
        if ((m_nRecentStart + i) % m_nStride != 0) continue;
        if (m_history.size() >= kHistory) {
            // Every second point goes: those left lie at twice the stride.
            qsizetype kept = 0;
            for (qsizetype h = 0; h < m_history.size(); h += 2) m_history[kept++] = m_history[h];
            m_history.resize(kept);
            m_nStride *= 2;
            if ((m_nRecentStart + i) % m_nStride != 0) continue;
        }
        m_history.append(m_recent[i]);
    }
    m_recent.remove(0, kRecent);
    m_nRecentStart += kRecent;
}

void CPlotCurve::SetPen(const QPen& pen) {
    m_pen = pen;
    if (m_pSeries) m_pSeries->setPen(pen);
}
