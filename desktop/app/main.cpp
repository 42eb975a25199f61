// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "core/io/TemporaryFiles.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/ProgramIdentity.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    SetProgramIdentity();
    // An interrupted save leaves no temporary file behind.
    InstallTemporaryFileCleanup();

    CChargeApp app;
    if (!app.InitInstance(QCoreApplication::arguments())) return 1;
    return application.exec();
}
