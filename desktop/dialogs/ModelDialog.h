// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

// Help > The Model: what the maps show and the physics behind them, in
// formatted text a class can read beside the maps. Modeless, one per owner.
class CModelDialog : public QDialog {
    Q_OBJECT
public:
    explicit CModelDialog(QWidget* parent = nullptr);

    // Brings the owner's page to the front, or opens one.
    static CModelDialog* ShowModel(QWidget* owner);

    // The page as rich text (HTML).
    static QString ModelText();
    QTextBrowser* Text() const { return m_pText; }

private:
    QTextBrowser* m_pText;
};
