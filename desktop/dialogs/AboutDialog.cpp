// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dialogs/AboutDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "desktop/common/AppIcon.h"

// Builds the whole dialog in its constructor. The flags replace the default window decorations
// with a title bar and a close button.
CAboutDialog::CAboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    m_strNotice =
        tr("Ionoscape shows where electrons settle in a conducting square whose walls "
           "carry charge. Simulated annealing moves the electrons toward the lowest "
           "energy; a relaxation solver then computes the potential and the field.\n\n"
           "Copyright (C) 2026 The Ionoscape developers.\n\n"
           "This program is free software: you can redistribute it and/or modify it "
           "under the terms of the GNU General Public License as published by the Free "
           "Software Foundation, either version 3 of the License, or (at your option) "
           "any later version. It comes with ABSOLUTELY NO WARRANTY. See "
           "https://www.gnu.org/licenses/ for the licence; the notices of the libraries "
           "it uses are in THIRD-PARTY.md.");

    setWindowTitle(tr("About Ionoscape Tool"));
    // The widgets take the dialog as parent, which deletes them with it.
    auto* icon = new QLabel(this);
    icon->setPixmap(AppIcon().pixmap(32, 32));
    auto* title = new QLabel(tr("Ionoscape Learning Tool"), this);
    // QStringLiteral needs IONOSCAPE_VERSION to expand to a string literal; a variable or a bare
    // number would not compile.
    auto* version = new QLabel(tr("Version %1").arg(QStringLiteral(IONOSCAPE_VERSION)), this);
    version->setObjectName(QStringLiteral("version"));
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The editor takes its text here, so m_strNotice has to be filled before this line; changing
    // the member later does not alter what is shown.
    auto* notice = new QPlainTextEdit(m_strNotice, this);
    notice->setReadOnly(true);
    notice->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notice->setMinimumSize(240, 80);

    auto* layout = new QGridLayout(this);
    // The icon spans rows 0 and 1 of column 0, beside the title and the version; the notice takes
    // row 2 across columns 1 and 2, so it ends under OK.
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(title, 0, 1);
    layout->addWidget(version, 1, 1);
    layout->addWidget(ok, 0, 2, Qt::AlignTop);
    layout->addWidget(notice, 2, 1, 1, 2);
}
