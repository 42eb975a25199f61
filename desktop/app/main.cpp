// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLocale>
#include <cstdio>

#include "core/io/TemporaryFiles.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Language.h"
#include "desktop/app/ProgramIdentity.h"
#include "desktop/app/StartupOptions.h"

namespace {

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The language asked for, or else the system's.
QString LanguageOf(const LanguageRequest& request) {
    return request.code.isEmpty() ? SystemLanguage(QLocale::system().uiLanguages()) : request.code;
}

}  // namespace

int main(int argc, char** argv) {
    // The language is read first, so --help speaks it and a code the program
    // does not know is refused before any window system is touched.
    const LanguageRequest language = ReadLanguageRequest(Arguments(argc, argv));
    const StartupInformation wanted = RequestedInformation(language.remaining);
    if (!language.error.isEmpty() || wanted != StartupInformation::None) {
        QCoreApplication core(argc, argv);
        InstallLanguage(language.error.isEmpty() ? LanguageOf(language)
                                                 : SystemLanguage(QLocale::system().uiLanguages()));
        if (!language.error.isEmpty()) {
            // Read again, so the refusal is worded in the system's language.
            const QString refusal = ReadLanguageRequest(Arguments(argc, argv)).error;
            std::fputs(refusal.toLocal8Bit().constData(), stderr);
            return 2;
        }
        // --help and --version print and leave without a window system.
        std::fputs(InformationText(wanted).toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    QApplication application(argc, argv);
    SetProgramIdentity();
    InstallLanguage(LanguageOf(language));
    // An interrupted save leaves no temporary file behind.
    InstallTemporaryFileCleanup();

    CChargeApp app;
    if (!app.InitInstance(ReadLanguageRequest(QCoreApplication::arguments()).remaining)) return 1;
    return application.exec();
}
