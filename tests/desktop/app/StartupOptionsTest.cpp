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
QProcess* StartWithoutDisplay(QObject* parent, const QStringList& arguments) {
    auto* program = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QLatin1String(name));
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
