// SPDX-License-Identifier: GPL-3.0-or-later
// The short number forms of the result lines.
#include <QtTest>

#include "desktop/app/ResultText.h"

class ResultTextTest : public QObject {
    Q_OBJECT
private slots:
    void shortNumbers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tolerance") << 0.0005 << "5e-4";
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

    void relaxationLine() {
        QCOMPARE(RelaxationResult(155, 0.00049, 0.0005, 0.5),
                 QStringLiteral("Converged after 155 steps: mean change 4.9e-4 \u2264 5e-4; largest error 0.50 "
                                "against the exact solution"));
        QCOMPARE(RelaxationResult(564, 9.9e-7, 1e-6, 3.1e-4),
                 QStringLiteral("Converged after 564 steps: mean change 9.9e-7 \u2264 1e-6; largest error 3.1e-4 "
                                "against the exact solution"));
        QCOMPARE(RelaxationResult(3, 1e-9, 1e-9, std::nullopt),
                 QStringLiteral("Converged after 3 steps: mean change 1e-9 \u2264 1e-9"));
    }
};

QTEST_MAIN(ResultTextTest)
#include "ResultTextTest.moc"
