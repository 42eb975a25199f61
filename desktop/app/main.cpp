// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>

#include "core/io/TemporaryFiles.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/ProgramIdentity.h"
#include "desktop/app/StartupOptions.h"

namespace {

// --help and --version print and leave without a window system.
bool AnsweredInformation(int& argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const StartupInformation wanted = RequestedInformation(arguments);
    if (wanted == StartupInformation::None) return false;
    QCoreApplication core(argc, argv);
    std::fputs(InformationText(wanted).toLocal8Bit().constData(), stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (AnsweredInformation(argc, argv)) return std::fflush(stdout) == 0 ? 0 : 1;
    QApplication application(argc, argv);
    SetProgramIdentity();
    // An interrupted save leaves no temporary file behind.
    InstallTemporaryFileCleanup();

    CChargeApp app;
    if (!app.InitInstance(QCoreApplication::arguments())) return 1;
    return application.exec();
}
