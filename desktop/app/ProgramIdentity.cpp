// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/ProgramIdentity.h"

#include <QApplication>

#include "desktop/common/AppIcon.h"

// Registers the names from which the settings file's path is built, so changing either one leads
// to a different file.
void SetProgramIdentity() {
    QCoreApplication::setOrganizationName(QStringLiteral("Ionoscape"));
    QCoreApplication::setApplicationName(QStringLiteral("ionoscape"));
    QApplication::setWindowIcon(AppIcon());
}
