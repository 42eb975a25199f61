// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <vector>

class QChart;
class QLabel;
class QLogValueAxis;
class QLineSeries;
class QTableWidget;
class QValueAxis;

// What the Race Methods window shows of one method: given by the race run,
// which owns the relaxations; the window only paints it.
struct RaceLane {
    QString name;  // the method's display name
    QImage map;    // the potential it has published, 202 x 202
    int steps = 0;
    long long sweeps = 0;
    double milliseconds = 0.0;
    double largestError = 0.0;  // against the exact solution
    bool finished = false;
    bool reached = false;          // the stop rule held
    QList<QPointF> errorBySweeps;  // (sweeps, largest error) after each frame
    QList<QPointF> errorByTime;    // (milliseconds, largest error), the same points
};

// Simulation > Race Methods: a small map of each method side by side, its
// error beneath it, plots of the largest error against the work (sweeps) and
// against the time for all, and a table of steps, sweeps, time and final error.
class CRaceWindow : public QWidget {
    Q_OBJECT
public:
    explicit CRaceWindow(QWidget* parent = nullptr);

    // The lanes in the methods' list order; the same count every call of one race.
    void Show(const std::vector<RaceLane>& lanes, const QString& rule);

    QTableWidget* Summary() const { return m_pSummary; }
    QChart* ErrorChart() const { return m_pChart; }
    QChart* TimeChart() const { return m_pTimeChart; }

    // The table's headings.
    static QStringList SummaryHeadings();

private:
    void MakeLanes(const std::vector<RaceLane>& lanes);

    QWidget* m_pMaps = nullptr;
    QList<QLabel*> m_maps;
    QList<QLabel*> m_captions;
    QList<QLineSeries*> m_curves;
    QChart* m_pChart = nullptr;
    QValueAxis* m_pSweepAxis = nullptr;
    QLogValueAxis* m_pErrorAxis = nullptr;
    QList<QLineSeries*> m_timeCurves;
    QChart* m_pTimeChart = nullptr;
    QValueAxis* m_pTimeAxis = nullptr;
    QLogValueAxis* m_pTimeErrorAxis = nullptr;
    QTableWidget* m_pSummary = nullptr;
    QLabel* m_pRule = nullptr;
};
