// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dialogs/OmegaDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "core/settings/SettingsRanges.h"
#include "desktop/common/ProgramTitle.h"
#include "desktop/common/UserPrompts.h"
#include "desktop/dialogs/FieldExchange.h"
#include "desktop/dialogs/SettingsDialog.h"

// Edits one relaxation factor through a text field. Load copies m_fOmega into the edit, and Save
// parses the edit back into the member when OK is pressed. The constructor loads once and showing
// the dialog does not reload, so a caller that sets m_fOmega afterwards must call Load itself.
COmegaDialog::COmegaDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Over-Relaxation Factor"));
    auto* form = new QFormLayout(this);
    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName(QStringLiteral("omega"));
    form->addRow(tr("Over-relaxation factor"), m_pEdit);
    // OptimalOmega is 2 / (1 + sin(π/100)) rounded to three decimals, 1.939, so three decimals
    // here show the whole value.
    auto* optimal = new QPushButton(
        tr("Optimal \u03c9 = %L1").arg(static_cast<double>(CSettingsDialog::OptimalOmega()), 0, 'f', 3), this);
    optimal->setObjectName(QStringLiteral("optimalOmega"));
    // Otherwise Enter in the edit could press this button instead of OK.
    optimal->setAutoDefault(false);
    form->addRow(QString(), optimal);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &COmegaDialog::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(optimal, &QPushButton::clicked, this, &COmegaDialog::OnOptimal);
    Load();
}

void COmegaDialog::Load() { m_pEdit->setText(FieldExchange::FormatFloat(m_fOmega)); }

bool COmegaDialog::Save() {
    // Parsing works on a copy, so a rejected entry leaves the member untouched.
    float omega = m_fOmega;
    const QString problem =
        FieldExchange::ParseFloat(m_pEdit->text(), SettingsRanges::kOmegaMin, SettingsRanges::kOmegaMax, omega);
    if (!problem.isEmpty()) {
        UserPrompts::Current().ShowMessage(this, ProgramTitle(), problem, UserPrompts::Icon::Warning);
        m_pEdit->setFocus(Qt::OtherFocusReason);
        m_pEdit->selectAll();
        return false;
    }
    m_fOmega = omega;
    return true;
}

void COmegaDialog::OnOK() {
    if (Save()) accept();
}

// Changes only the edit; the member follows on OK, and Cancel drops the value.
void COmegaDialog::OnOptimal() { m_pEdit->setText(FieldExchange::FormatFloat(CSettingsDialog::OptimalOmega())); }
