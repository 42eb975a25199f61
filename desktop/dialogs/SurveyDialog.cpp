// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dialogs/SurveyDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "core/settings/SettingsRanges.h"

namespace {
// A survey of more runs than this takes hours even on many cores.
constexpr int kMostRuns = 100000;
}  // namespace

// Every widget gets the dialog as parent, so Qt deletes it with the dialog and the members stay
// plain pointers.
CSurveyDialog::CSurveyDialog(int runs, float coolingFactor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("surveyDialog"));
    setWindowTitle(tr("Survey Annealing"));
    auto* form = new QFormLayout(this);
    m_pRuns = new QSpinBox(this);
    m_pRuns->setObjectName(QStringLiteral("runs"));
    // The range must be set before the value: a spin box clamps setValue to its current range, and
    // the default top of 99 would cut 500 runs to 99.
    m_pRuns->setRange(1, kMostRuns);
    m_pRuns->setValue(runs);
    form->addRow(tr("Runs (seeds 0 and up)"), m_pRuns);
    m_pCompare = new QCheckBox(tr("Against a second cooling factor"), this);
    m_pCompare->setObjectName(QStringLiteral("compare"));
    form->addRow(QString(), m_pCompare);
    m_pSecond = new QDoubleSpinBox(this);
    m_pSecond->setObjectName(QStringLiteral("secondCooling"));
    // Set ahead of the range and value because the box rounds both to its decimals; at the default
    // of two, the 0.001 margins at the ends would be lost.
    m_pSecond->setDecimals(3);
    m_pSecond->setSingleStep(0.01);
    // Cooling by a factor of 0 or 1 is no cooling schedule at all.
    m_pSecond->setRange(double(SettingsRanges::kCoolingMin) + 0.001, double(SettingsRanges::kCoolingMax) - 0.001);
    // A slower cooling than the one in force, as the comparison is usually meant.
    m_pSecond->setValue(std::min(double(coolingFactor) + 0.1, m_pSecond->maximum()));
    // Matches the unchecked box by hand, as toggled fires only when the state changes.
    m_pSecond->setEnabled(false);
    form->addRow(tr("Second cooling factor"), m_pSecond);
    connect(m_pCompare, &QCheckBox::toggled, m_pSecond, &QWidget::setEnabled);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

int CSurveyDialog::Runs() const { return m_pRuns->value(); }

// The check box alone decides: the spin box holds a number even while disabled, so its value must
// not be read as a request to compare.
std::optional<float> CSurveyDialog::SecondCooling() const {
    if (!m_pCompare->isChecked()) return std::nullopt;
    return float(m_pSecond->value());
}
