// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;

// Simulation > Method > Over-Relaxation Factor...: the factor of SOR and
// red-black SOR, with the optimal factor for the grid one click away. The
// member holds the value the command puts in and reads back after OK.
class COmegaDialog : public QDialog {
    Q_OBJECT

public:
    explicit COmegaDialog(QWidget* parent = nullptr);

    float m_fOmega = 1.3f;

    // Shows the member in the edit.
    void Load();
    // Parses the edit; out of range or not a number: a message naming the
    // range, the edit keeps the focus and the member its value.
    bool Save();

public slots:
    void OnOK();
    void OnOptimal();

private:
    QLineEdit* m_pEdit = nullptr;
};
