// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;

// Simulation > Survey Annealing...: how many seeded runs, and optionally a
// second cooling factor whose runs (the same seeds) are shown beside the
// first's. The spin boxes hold their values within range.
class CSurveyDialog : public QDialog {
    Q_OBJECT

public:
    CSurveyDialog(int runs, float coolingFactor, QWidget* parent = nullptr);

    int Runs() const;
    // The second factor, where the comparison is asked for.
    std::optional<float> SecondCooling() const;

    QSpinBox* RunsBox() const { return m_pRuns; }
    QCheckBox* CompareBox() const { return m_pCompare; }
    QDoubleSpinBox* SecondCoolingBox() const { return m_pSecond; }

private:
    QSpinBox* m_pRuns = nullptr;
    QCheckBox* m_pCompare = nullptr;
    QDoubleSpinBox* m_pSecond = nullptr;
};
