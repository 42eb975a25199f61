// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <array>
#include <memory>

class CPlotCurve;
class QValueAxis;

// The "Annealing" page: against the step number, the energy at the end of
// each step and the best energy so far on the left axis, the temperature and
// the acceptance ratio on the right one. One chart with two value axes keeps
// the four curves on one step axis, so a fall of the energy lines up with the
// temperature and acceptance that caused it.
class CAnnealingChart : public QChartView {
    Q_OBJECT
public:
    explicit CAnnealingChart(QWidget* parent = nullptr);
    ~CAnnealingChart() override;

    // An annealing run starts: the curves of the last one go.
    void BeginAnnealing();
    // One step; a value that is not finite (the energy of a wall crossing)
    // gives no point on its curve.
    void AddStep(int step, double energy, double bestEnergy, double temperature, double acceptanceRatio);

    bool HasPending() const;
    // Draws the points that arrived since the last flush and fits the axes.
    void Flush();

    static QString EnergyName() { return tr("Energy"); }
    static QString BestEnergyName() { return tr("Best energy"); }
    static QString TemperatureName() { return tr("Temperature"); }
    static QString AcceptanceRatioName() { return tr("Acceptance ratio"); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum Curve { Energy, BestEnergy, Temperature, AcceptanceRatio, CurveCount };
    void MakeCurves();
    void FitAxes();

    QValueAxis* m_pStepAxis;
    QValueAxis* m_pEnergyAxis;  // left: energy and best energy
    QValueAxis* m_pRatesAxis;   // right: temperature and acceptance ratio
    std::array<std::unique_ptr<CPlotCurve>, CurveCount> m_curves;
    bool m_bRefit = false;  // the axes wait for the next flush
};
