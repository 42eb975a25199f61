// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/common/Vocabulary.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// The texts of core/settings (Palettes.h, RelaxMethod.h, RunOutcome.h), word for word.
const char* const kEntries[] = {
    // The Palette menu's items and the palettes' names.
    QT_TRANSLATE_NOOP("Vocabulary", "&Gray Scale"),
    QT_TRANSLATE_NOOP("Vocabulary", "Gray Scale"),
    QT_TRANSLATE_NOOP("Vocabulary", "Gray Scale &Inverse"),
    QT_TRANSLATE_NOOP("Vocabulary", "Gray Scale Inverse"),
    QT_TRANSLATE_NOOP("Vocabulary", "&Radioactive"),
    QT_TRANSLATE_NOOP("Vocabulary", "Radioactive"),
    QT_TRANSLATE_NOOP("Vocabulary", "&Spectrum"),
    QT_TRANSLATE_NOOP("Vocabulary", "Spectrum"),
    QT_TRANSLATE_NOOP("Vocabulary", "&Earth"),
    QT_TRANSLATE_NOOP("Vocabulary", "Earth"),
    QT_TRANSLATE_NOOP("Vocabulary", "&Viridis"),
    QT_TRANSLATE_NOOP("Vocabulary", "Viridis"),
    QT_TRANSLATE_NOOP("Vocabulary", "&Cividis"),
    QT_TRANSLATE_NOOP("Vocabulary", "Cividis"),
    // The relaxation methods as the literature names them, and as the list
    // and the Method menu show them.
    QT_TRANSLATE_NOOP("Vocabulary", "Jacobi"),
    QT_TRANSLATE_NOOP("Vocabulary", "Gauss-Seidel"),
    QT_TRANSLATE_NOOP("Vocabulary", "SOR"),
    QT_TRANSLATE_NOOP("Vocabulary", "Direct+SOR"),
    QT_TRANSLATE_NOOP("Vocabulary", "Normal"),
    QT_TRANSLATE_NOOP("Vocabulary", "Directional"),
    QT_TRANSLATE_NOOP("Vocabulary", "Red-black SOR"),
    QT_TRANSLATE_NOOP("Vocabulary", "Conjugate gradient"),
    QT_TRANSLATE_NOOP("Vocabulary", "Multigrid-preconditioned CG"),
    QT_TRANSLATE_NOOP("Vocabulary", "Multigrid V(2,2)"),
    // The stop rules of a relaxation.
    QT_TRANSLATE_NOOP("Vocabulary", "change"),
    QT_TRANSLATE_NOOP("Vocabulary", "error"),
    QT_TRANSLATE_NOOP("Vocabulary", "residual"),
    // How a run ended, as the Notebook shows it.
    QT_TRANSLATE_NOOP("Vocabulary", "settled"),
    QT_TRANSLATE_NOOP("Vocabulary", "converged"),
    QT_TRANSLATE_NOOP("Vocabulary", "done"),
    QT_TRANSLATE_NOOP("Vocabulary", "stopped"),
    QT_TRANSLATE_NOOP("Vocabulary", "refused"),
    QT_TRANSLATE_NOOP("Vocabulary", "not reached"),
};

}  // namespace

QString VocabularyText(const char* english) { return QCoreApplication::translate("Vocabulary", english); }

QString MethodStandardName(RelaxMethod method, double omega, const QLocale& numbers) {
    QString name = VocabularyText(StandardName(method));
    if (TakesOmega(method)) name += QStringLiteral(" \u03c9 = ") + numbers.toString(omega, 'g', 4);
    return name;
}

QString MethodDisplayName(RelaxMethod method, double omega, const QLocale& numbers) {
    QString name = MethodStandardName(method, omega, numbers);
    if (std::string_view(ListText(method)) != StandardName(method))
        name += QStringLiteral(" (") + VocabularyText(ListText(method)) + QLatin1Char(')');
    return name;
}

std::span<const char* const> VocabularyEntries() { return kEntries; }
