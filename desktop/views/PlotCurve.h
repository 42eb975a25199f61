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
class CPlotCurve {
public:
    // The curve belongs to chart and is drawn against the two axes, which the
    // chart already holds.
    CPlotCurve(QChart& chart, QAbstractAxis& xAxis, QAbstractAxis& yAxis, QString name, QPen pen);
    ~CPlotCurve();  // takes its series off the chart
    CPlotCurve(const CPlotCurve&) = delete;
    CPlotCurve& operator=(const CPlotCurve&) = delete;

    void Append(double x, double y) {
        m_points.append(QPointF(x, y));
        if (x > m_fMaxX) m_fMaxX = x;
        if (y < m_fMinY) m_fMinY = y;
        if (y > m_fMaxY) m_fMaxY = y;
    }
    bool IsEmpty() const { return m_points.isEmpty(); }
    bool HasPending() const { return m_points.size() != m_nDrawn; }

    // Hands the series every point not yet drawn. A curve without points has
    // no series (and no legend entry).
    void Flush();
    void SetPen(const QPen& pen);

    const QString& Name() const { return m_strName; }
    const QList<QPointF>& Points() const { return m_points; }
    QLineSeries* Series() const { return m_pSeries; }
    // Bounds of the points so far; meaningful only when the curve has points.
    double MaxX() const { return m_fMaxX; }
    double MinY() const { return m_fMinY; }
    double MaxY() const { return m_fMaxY; }

private:
    QChart& m_chart;
    QAbstractAxis& m_xAxis;
    QAbstractAxis& m_yAxis;
    QString m_strName;
    QPen m_pen;
    QList<QPointF> m_points;
    qsizetype m_nDrawn = 0;            // points the series holds
    QLineSeries* m_pSeries = nullptr;  // owned by the chart
    double m_fMaxX = -1e300;
    double m_fMinY = 1e300;
    double m_fMaxY = -1e300;
};
