// SPDX-License-Identifier: GPL-3.0-or-later
// The short number forms of the result lines.
#include <QtTest>

#include <optional>

#include "desktop/app/ResultText.h"

// Feeds fixed numbers to the functions that word the result lines and compares whole strings, so a
// change in rounding, punctuation or wording fails here. No program or simulation is started. The
// number form is tested by itself first, then inside the relaxation line, and the two polish lines
// last. This declaration lets an optional error travel as a test data column, where an empty one
// means that no exact solution is at hand.
Q_DECLARE_METATYPE(std::optional<double>)

class ResultTextTest : public QObject {
    Q_OBJECT
private slots:
    void shortNumbers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tolerance") << 0.0005 << "5e-4";
        // 4.96 rounds to 5.0 and keeps its zero, while an exact 0.0005 is shown as 5e-4, so the
        // two stay distinct on a line that compares them.
        QTest::newRow("rounded up to a round mantissa") << 0.000496 << "5.0e-4";
        QTest::newRow("two digits") << 0.00049 << "4.9e-4";
        QTest::newRow("tiny") << 1e-9 << "1e-9";
        QTest::newRow("plain range") << 0.5 << "0.5";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void shortNumbers() {
        QFETCH(double, value);
        QFETCH(QString, shown);
        QCOMPARE(ShortNumber(value), shown);
    }

    void relaxationLine_data() {
        QTest::addColumn<int>("steps");
        // A count of 0 drops the whole finish-up clause from the line.
        QTest::addColumn<int>("finishup");
        QTest::addColumn<double>("meanChange");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<std::optional<double>>("largestError");
        QTest::addColumn<QString>("line");
        QTest::newRow("finish-up counted apart")
            << 155 << 50 << 0.00049 << 0.0005 << std::optional<double>(0.5)
            << QStringLiteral(
                   "Converged after 155 steps + 50 finish-up sweeps: mean change 4.9e-4 \u2264 5e-4; "
                   "largest error 0.50 against the exact solution");
        QTest::newRow("no finish-up")
            << 155 << 0 << 0.00049 << 0.0005 << std::optional<double>(0.5)
            << QStringLiteral(
                   "Converged after 155 steps: mean change 4.9e-4 \u2264 5e-4; largest error 0.50 "
                   "against the exact solution");
        // An error this small takes the exponent form, while 0.5 in the rows above is written 0.50
        // with two decimals.
        QTest::newRow("small error")
            << 564 << 0 << 9.9e-7 << 1e-6 << std::optional<double>(3.1e-4)
            << QStringLiteral(
                   "Converged after 564 steps: mean change 9.9e-7 \u2264 1e-6; largest error 3.1e-4 "
                   "against the exact solution");
        // An empty optional ends the line after the tolerance. The mean change equals the
        // tolerance here, which still counts as converged.
        QTest::newRow("no exact solution") << 3 << 0 << 1e-9 << 1e-9 << std::optional<double>()
                                           << QStringLiteral("Converged after 3 steps: mean change 1e-9 \u2264 1e-9");
    }
    void relaxationLine() {
        QFETCH(int, steps);
        QFETCH(int, finishup);
        QFETCH(double, meanChange);
        QFETCH(double, tolerance);
        QFETCH(std::optional<double>, largestError);
        QFETCH(QString, line);
        QCOMPARE(RelaxationResult(steps, finishup, meanChange, tolerance, largestError), line);
    }

    void polishLines() {
        // Energies have three decimals: 390.1234 is cut to 390.123 and 388.2 filled up to 388.200.
        QCOMPARE(PolishResultText(390.1234, 388.2, 40),
                 QStringLiteral("Polished in 40 iterations: energy 390.123 \u2192 388.200"));
        QCOMPARE(PolishStoppedText(390.1234, 389.0, 12, 40),
                 QStringLiteral("Polish stopped after 12 of 40 iterations: energy 390.123 \u2192 389.000"));
    }
};

QTEST_MAIN(ResultTextTest)
#include "ResultTextTest.moc"
