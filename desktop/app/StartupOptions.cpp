// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/StartupOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// The texts of this file, in one context for Qt's translation tools.
struct StartupOptionsText {
    Q_DECLARE_TR_FUNCTIONS(StartupOptions)
};

// One parser for both questions, so the help lists what is understood.
struct StartupParser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            StartupOptionsText::tr("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               StartupOptionsText::tr("Show the version and exit.")};
    QCommandLineOption language{
        QStringLiteral("lang"),
        StartupOptionsText::tr("Speak LANGUAGE: en, de, fr or es (by default the system's language)."),
        StartupOptionsText::tr("LANGUAGE")};

    StartupParser() {
        // Qt's own options take one dash and a word ("-platform offscreen"):
        // read them as words, not as a bundle of one-letter options.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(StartupOptionsText::tr(
            "Electrons in a conducting square: simulated annealing, then the potential and the field as "
            "colour maps."));
        parser.addPositionalArgument(StartupOptionsText::tr("file"),
                                     StartupOptionsText::tr("A saved configuration (.isc) to open."),
                                     StartupOptionsText::tr("[FILE.isc]"));
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(language);
    }
};

}  // namespace

StartupInformation RequestedInformation(const QStringList& arguments) {
    StartupParser startup;
    // Unknown options are not an error here: Qt's options and the
    // application's own warning deal with them.
    startup.parser.parse(arguments);
    if (startup.parser.isSet(startup.help)) return StartupInformation::Help;
    if (startup.parser.isSet(startup.version)) return StartupInformation::Version;
    return StartupInformation::None;
}

QString InformationText(StartupInformation wanted) {
    switch (wanted) {
    case StartupInformation::Help: {
        StartupParser startup;
        return startup.parser.helpText() +
               StartupOptionsText::tr(
                   "\nQt's options such as -platform, -style and -reverse are also understood.\n"
                   "See ionoscape(1) for the settings file and the keys.\n");
    }
    case StartupInformation::Version: return QStringLiteral("ionoscape %1\n").arg(QStringLiteral(IONOSCAPE_VERSION));
    case StartupInformation::None: break;
    }
    return {};
}
