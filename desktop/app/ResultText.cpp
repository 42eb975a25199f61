// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/ResultText.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

#include "core/model/BestKnownEnergies.h"
#include "core/model/ChargeSystem.h"

// Written in the C locale's digits, then with the window's decimal sign.
static QString WithDecimalSign(QString text) { return text.replace(QLatin1Char('.'), QLocale().decimalPoint()); }

QString ShortNumber(double value) {
    const double magnitude = std::fabs(value);
    // Infinity and NaN must leave here, because their text has no 'e' for the split below to find.
    // Zero leaves too, or it would read "0e0".
    if (magnitude == 0.0 || !std::isfinite(value) || (magnitude >= 1e-3 && magnitude < 1e4))
        return WithDecimalSign(QString::number(value, 'g', 2));
    // "4.9e-04" becomes "4.9e-4"; a round value such as 0.0005 "5e-4", while
    // 0.000496 stays "5.0e-4", which says that it was rounded.
    const QString written = QString::number(value, 'e', 1);
    const qsizetype e = written.indexOf(QLatin1Char('e'));
    QString mantissa = written.left(e);
    // The margin is relative, so a float widened to double still counts as round. For 0.000496 the
    // text reads back as 0.0005, which is 4e-6 away against a limit near 5e-10, so its ".0" stays.
    const bool exact = std::fabs(written.toDouble() - value) <= 1e-6 * magnitude;
    if (exact && mantissa.endsWith(QLatin1String(".0"))) mantissa.chop(2);
    // toInt drops the plus sign and the padding: 12345, written "1.2e+04", ends as "1.2e4".
    return WithDecimalSign(mantissa + QLatin1Char('e') + QString::number(written.mid(e + 1).toInt()));
}

QString RelaxationResult(int steps, int finishupSweeps, double meanChange, double tolerance,
                         std::optional<double> largestError) {
    // The finish-up sweeps after the converged step are counted apart: they
    // are not steps, and they took the potential on from the last one.
    const QString done = finishupSweeps > 0
                             ? QCoreApplication::translate("ResultText", "%L1 steps + %L2 finish-up sweeps")
                                   .arg(steps)
                                   .arg(finishupSweeps)
                             : QCoreApplication::translate("ResultText", "%L1 steps").arg(steps);
    // Strings are inserted unchanged despite the L, so the numbers in them must already have the
    // window's decimal sign.
    QString text = QCoreApplication::translate("ResultText", "Converged after %L1: mean change %L2 \u2264 %L3")
                       .arg(done, ShortNumber(meanChange), ShortNumber(tolerance));
    // Only an absent error drops the clause; an error of zero is still a value and reads "0".
    if (largestError) {
        // Two decimals while they show the error; below that its leading digits.
        const QString error =
            *largestError >= 0.01 ? QLocale().toString(*largestError, 'f', 2) : ShortNumber(*largestError);
        text += QCoreApplication::translate("ResultText", "; largest error %L1 against the exact solution").arg(error);
    }
    return text;
}

// Each arg fills the lowest marker left, so the calls must follow the markers' numbers, while a
// translation may place the markers in another order.
QString AnnealingResult(int steps, double energy, double bestEnergy) {
    return QCoreApplication::translate("ResultText", "Annealing settled after %L1 steps: energy %L2, best %L3")
        .arg(steps)
        .arg(energy, 0, 'f', 3)
        .arg(bestEnergy, 0, 'f', 3);
}

QString PolishResultText(double before, double after, int iterations) {
    return QCoreApplication::translate("ResultText", "Polished in %L1 iterations: energy %L2 \u2192 %L3")
        .arg(iterations)
        .arg(before, 0, 'f', 3)
        .arg(after, 0, 'f', 3);
}

// The counts fill the first two markers although they come last in the parameters. A call that
// mixed up counts and energies would still compile, as int and double convert silently.
QString PolishStoppedText(double before, double after, int iterations, int planned) {
    return QCoreApplication::translate("ResultText",
                                       "Polish stopped after %L1 of %L2 iterations: energy %L3 \u2192 %L4")
        .arg(iterations)
        .arg(planned)
        .arg(before, 0, 'f', 3)
        .arg(after, 0, 'f', 3);
}

QString BestKnownPhrase(const float* x, const float* y, int n, const WallCharges& walls) {
    // The wording is built from pointers into these three byte arrays, so they must stay alive
    // until DescribeBestKnown returns. UTF-8 goes in because fromStdString reads UTF-8 back.
    const QByteArray equal = QCoreApplication::translate("ResultText", "the best known").toUtf8();
    const QByteArray above = QCoreApplication::translate("ResultText", "%1 above the best known").toUtf8();
    const QByteArray below = QCoreApplication::translate("ResultText", "%1 below the best known").toUtf8();
    const BestKnownWording wording{equal.constData(), above.constData(), below.constData()};
    return QString::fromStdString(DescribeBestKnown(CompareWithBestKnown(x, y, n, walls), wording));
}

QString WithBestKnown(const QString& line, const CChargeSystem& system) {
    const QString phrase =
        BestKnownPhrase(system.m_x, system.m_y, system.GetElectronCount(), system.m_pSettings->Walls());
    // A run without a result line stays without one, instead of showing a phrase led by a comma.
    if (line.isEmpty() || phrase.isEmpty()) return line;
    // The phrase is the Notebook's too, whose clipboard text keeps C's numbers.
    return line + QStringLiteral(", ") + WithDecimalSign(phrase);
}

// Measures the kept positions, m_bestX and m_bestY, where WithBestKnown measures the current ones;
// the count and walls are the system's present ones in both.
QString KeptMinimumPrompt(const CChargeSystem& system) {
    const QString phrase =
        BestKnownPhrase(system.m_bestX, system.m_bestY, system.GetElectronCount(), system.m_pSettings->Walls());
    if (phrase.isEmpty()) return {};
    return QCoreApplication::translate("ResultText", "Make the kept minimum current: it is %L1").arg(phrase);
}
