// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPen>
#include <QPointF>
#include <QString>

class QAbstractAxis;
class QChart;
class QLineSeries;

// One named curve of a chart. Its points live in a plain list that takes new
// points at the cost of an append, whether or not the chart is on screen; the
// chart's series is made when the first points are drawn and is handed every
// point at once when the curve is drawn (Flush), so a chart shown after a
// long hidden run is built in one go.
//
// However long the run, a curve holds a bounded number of points: the
// latest kRecent points at least, every one, and before them a history of at
// most kHistory points at an even stride from the first point on, the stride
// doubling whenever the history is full. The bounds are those of every point
// appended.
class CPlotCurve {
public:
    static constexpr qsizetype kRecent = 4096;
    static constexpr qsizetype kHistory = 2048;

    // The curve belongs to chart and is drawn against the two axes, which the
    // chart already holds.
    CPlotCurve(QChart& chart, QAbstractAxis& xAxis, QAbstractAxis& yAxis, QString name, QPen pen);
    ~CPlotCurve();  // takes its series off the chart
    CPlotCurve(const CPlotCurve&) = delete;
    CPlotCurve& operator=(const CPlotCurve&) = delete;

    void Append(double x, double y) {
        if (m_recent.size() >= 2 * kRecent) MoveOldestToHistory();
        m_recent.append(QPointF(x, y));
        m_bPending = true;
        if (x > m_fMaxX) m_fMaxX = x;
        if (y < m_fMinY) m_fMinY = y;
        if (y > m_fMaxY) m_fMaxY = y;
    }
    bool IsEmpty() const { return m_recent.isEmpty(); }
    bool HasPending() const { return m_bPending; }

    // Hands the series every point not yet drawn. A curve without points has
    // no series (and no legend entry).
    void Flush();
    void SetPen(const QPen& pen);

    const QString& Name() const { return m_strName; }
    // The points kept, oldest first: the history, then the latest ones.
    QList<QPointF> Points() const { return m_history + m_recent; }
    QLineSeries* Series() const { return m_pSeries; }
    // Bounds of the points so far; meaningful only when the curve has points.
    double MaxX() const { return m_fMaxX; }
    double MinY() const { return m_fMinY; }
    double MaxY() const { return m_fMaxY; }

private:
    // The oldest kRecent of the latest points leave them: those on the
    // history's stride join it.
    void MoveOldestToHistory();

    QChart& m_chart;
    QAbstractAxis& m_xAxis;
    QAbstractAxis& m_yAxis;
    QString m_strName;
    QPen m_pen;
    QList<QPointF> m_history;  // the points of ordinal 0, stride, 2 stride, ...
    QList<QPointF> m_recent;   // every point from ordinal m_nRecentStart on
    qint64 m_nRecentStart = 0;
    qint64 m_nStride = 1;
    bool m_bPending = false;           // points arrived since the series was last handed them
    QLineSeries* m_pSeries = nullptr;  // owned by the chart
    double m_fMaxX = -1e300;
    double m_fMinY = 1e300;
    double m_fMaxY = -1e300;
};
