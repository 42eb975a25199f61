// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's --help and --version: what asks for them, and the
// built program answering them without a display.
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include "desktop/app/StartupOptions.h"

Q_DECLARE_METATYPE(StartupInformation)

namespace {

// The program with no window system to reach: a window would fail to open.
// It speaks English unless the arguments or SYSTEM_LANGUAGE (a value of
// LANG) say otherwise.
QProcess* StartWithoutDisplay(QObject* parent, const QStringList& arguments,
                              const QString& systemLanguage = QStringLiteral("C")) {
    auto* program = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), systemLanguage);
    program->setProcessEnvironment(environment);
    program->start(QStringLiteral(IONOSCAPE_DESKTOP_PROGRAM), arguments);
    return program;
}

}  // namespace

class StartupOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void requests_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<StartupInformation>("wanted");
        using I = StartupInformation;
        QTest::newRow("nothing") << QStringList{} << I::None;
        QTest::newRow("a file") << QStringList{"charges.isc"} << I::None;
        QTest::newRow("--help") << QStringList{"--help"} << I::Help;
        QTest::newRow("-h") << QStringList{"-h"} << I::Help;
        QTest::newRow("--version") << QStringList{"--version"} << I::Version;
        QTest::newRow("-v") << QStringList{"-v"} << I::Version;
        QTest::newRow("help wins") << QStringList{"--version", "--help"} << I::Help;
        QTest::newRow("after a file") << QStringList{"charges.isc", "--version"} << I::Version;
        QTest::newRow("after Qt's options") << QStringList{"-platform", "offscreen", "-v"} << I::Version;
        // An unknown option is the application's to report, not this parser's.
        QTest::newRow("unknown option") << QStringList{"--bogus", "charges.isc"} << I::None;
        // "-hv" is one unknown word, as Qt reads "-platform", not -h and -v.
        QTest::newRow("one-dash word") << QStringList{"-hv"} << I::None;
        QTest::newRow("after --") << QStringList{"--", "--help"} << I::None;
    }
    void requests() {
        QFETCH(QStringList, arguments);
        QFETCH(StartupInformation, wanted);
        arguments.prepend(QStringLiteral("ionoscape"));
        QCOMPARE(RequestedInformation(arguments), wanted);
    }

    void helpNamesTheOptionsAndTheFile() {
        const QString help = InformationText(StartupInformation::Help);
        for (const char* part : {"--help", "--version", "[FILE.isc]", "-platform", "ionoscape(1)"})
            QVERIFY2(help.contains(QLatin1String(part)), part);
    }

    void programAnswersWithoutADisplay_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("expected");
        QTest::newRow("--version") << "--version"
                                   << "ionoscape " IONOSCAPE_VERSION "\n";
        QTest::newRow("--help") << "--help"
                                << "Usage: ";
        QTest::newRow("-h with a file") << "-h"
                                        << "Usage: ";
    }
    void programAnswersWithoutADisplay() {
        QFETCH(QString, option);
        QFETCH(QString, expected);
        QProcess* program = StartWithoutDisplay(this, {option, QStringLiteral("charges.isc")});
        QVERIFY(program->waitForFinished(20000));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
        const QString out = QString::fromLocal8Bit(program->readAllStandardOutput());
        QVERIFY2(out.startsWith(expected), qPrintable(out));
        QCOMPARE(program->readAllStandardError(), QByteArray());
    }

    // --lang, or else the system's language, is in force before the help is
    // built: Qt's own words ("Usage:") come in the language asked for, and
    // the program's once its translations are in.
    void helpSpeaksTheLanguage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("fileWord");
        QTest::newRow("de") << QStringList{"--lang", "de", "--help"} << "C"
                            << "Aufruf: "
                            << "Datei";
        QTest::newRow("fr joined") << QStringList{"--lang=fr", "--help"} << "C"
                                   << "Utilisation : "
                                   << "fichier";
        QTest::newRow("es after help") << QStringList{"--help", "--lang", "es"} << "C"
                                       << "Uso: "
                                       << "archivo";
        QTest::newRow("en over a German system") << QStringList{"--lang=en", "--help"} << "de_DE.UTF-8"
                                                 << "Usage: "
                                                 << "configuration";
        QTest::newRow("system's German") << QStringList{"--help"} << "de_DE.UTF-8"
                                         << "Aufruf: "
                                         << "Datei";
        QTest::newRow("system's unknown") << QStringList{"--help"} << "nl_NL.UTF-8"
                                          << "Usage: "
                                          << "configuration";
    }
    void helpSpeaksTheLanguage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, system);
        QFETCH(QString, usage);
        QFETCH(QString, fileWord);
        QProcess* program = StartWithoutDisplay(this, arguments, system);
        QVERIFY(program->waitForFinished(20000));
        QCOMPARE(program->exitCode(), 0);
        const QString out = QString::fromUtf8(program->readAllStandardOutput());
        QVERIFY2(out.startsWith(usage), qPrintable(out));
        // The option itself is listed, and is no file to open.
        QVERIFY2(out.contains(QLatin1String("--lang")), qPrintable(out));
        QCOMPARE(program->readAllStandardError(), QByteArray());
#ifdef IONOSCAPE_REQUIRE_TRANSLATIONS
        // The file argument, named and described in the language's own word:
        // its entry in the list of arguments (a line indented by two spaces,
        // with the deeper indented lines its description wraps onto) holds
        // "(.isc)".
        QString fileLine, entry;
        for (const QString& line : out.split(QLatin1Char('\n'))) {
            entry = line.startsWith(QLatin1String("   ")) ? entry + line : line;
            if (entry.startsWith(QLatin1String("  ")) && entry.contains(QLatin1String("(.isc)"))) fileLine = entry;
        }
        QVERIFY2(fileLine.contains(fileWord, Qt::CaseInsensitive), qPrintable(out));
#else
        Q_UNUSED(fileWord);
#endif
    }

    // A code the program does not speak: refused, naming it and the codes it knows.
    void unknownLanguageIsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("code");
        QTest::newRow("separate") << QStringList{"--lang", "xx", "--help"} << "xx";
        QTest::newRow("joined, with a file") << QStringList{"--lang=klingon", "charges.isc"} << "klingon";
        QTest::newRow("region") << QStringList{"--lang", "de_DE"} << "de_DE";
    }
    void unknownLanguageIsRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, code);
        QProcess* program = StartWithoutDisplay(this, arguments);
        QVERIFY(program->waitForFinished(20000));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 2);
        const QString error = QString::fromLocal8Bit(program->readAllStandardError());
        QVERIFY2(error.contains(QLatin1Char('"') + code + QLatin1Char('"')), qPrintable(error));
        QVERIFY2(error.contains(QLatin1String("en, de, fr, es")), qPrintable(error));
        QCOMPARE(program->readAllStandardOutput(), QByteArray());
    }

    void versionThatCannotBeWrittenFails() {
        auto* program = new QProcess(this);
        program->setStandardOutputFile(QStringLiteral("/dev/full"));
        program->start(QStringLiteral(IONOSCAPE_DESKTOP_PROGRAM), {QStringLiteral("--version")});
        QVERIFY(program->waitForFinished(20000));
        QVERIFY(program->exitCode() != 0);
    }
};

QTEST_GUILESS_MAIN(StartupOptionsTest)
#include "StartupOptionsTest.moc"
