// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The texts of this file, in one context for Qt's translation tools.
struct LanguageText {
    Q_DECLARE_TR_FUNCTIONS(Language)
};

// The two-dash spelling is the one compared; its length also tells where the code starts in the
// "=" form.
const QString kOption = QStringLiteral("--lang");

// The translators live as long as the application that uses them.
QTranslator* Loaded(const QString& file, const QString& folder) {
    // The application object is the parent and deletes the translator, so it must exist before
    // this is called.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder)) return translator;
    // A translator that loaded nothing is deleted at once, not left with the application until
    // exit.
    delete translator;
    return nullptr;
}

}  // namespace

QStringList KnownLanguages() {
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

LanguageRequest ReadLanguageRequest(const QStringList& arguments) {
    LanguageRequest request;
    // Tells "--lang" without a code, which is an error, from no option at all; the code is empty
    // in both cases.
    bool asked = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Qt's own options take one dash, so "-lang" is read as "--lang" too.
        const QString option = argument.startsWith(QStringLiteral("--")) ? argument : QLatin1Char('-') + argument;
        if (i > 0 && option == kOption) {
            asked = true;
            // Stepping past the code keeps it out of the remaining arguments. When the option is
            // given twice with codes, the last one counts.
            if (i + 1 < arguments.size()) request.code = arguments.at(++i);
        } else if (i > 0 && option.startsWith(kOption + QLatin1Char('='))) {
            asked = true;
            // For "--lang=de" the option has 6 characters, so the code is read from position 7,
            // after the equals sign.
            request.code = option.mid(kOption.size() + 1);
        } else {
            // Passed on as typed, without the dash added for the comparison; the program name at
            // index 0 always ends here.
            request.remaining.append(argument);
        }
    }
    const QString known = KnownLanguages().join(QStringLiteral(", "));
    if (asked && request.code.isEmpty())
        request.error = LanguageText::tr("--lang needs a language code: %1.\n").arg(known);
    else if (asked && !KnownLanguages().contains(request.code))
        request.error = LanguageText::tr("Unknown language \"%1\" for --lang: the languages known are %2.\n")
                            .arg(request.code, known);
    return request;
}

QString SystemLanguage(const QStringList& uiLanguages) {
    for (const QString& language : uiLanguages) {
        // Cuts off script and region: "de-CH" and "de_CH" both give "de". With "it-IT" before
        // "fr-FR" the answer is "fr".
        const QString code = language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (KnownLanguages().contains(code)) return code;
    }
    return QStringLiteral("en");
}

void SetNumberLocale(QLocale locale) {
    // Adds to the options already set instead of replacing them; the locale is a copy, so the
    // caller's is unchanged.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
}

bool InstallLanguage(const QString& code) {
    const QLocale system = QLocale::system();
    const QLocale chosen(code);
    // This comes before the return for English, so English also gets its number format.
    SetNumberLocale(system.language() == chosen.language() ? system : chosen);
    if (code == QLatin1String("en")) return true;
    // Qt's own texts first, so the program's own win where both translate a text.
    if (QTranslator* qt = Loaded(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    QTranslator* own = Loaded(QStringLiteral("ionoscape_") + code, QStringLiteral(":/translations"));
    // The locale, and Qt's translator if it was found, stay in force even when this reports
    // failure.
    if (!own) return false;
    QCoreApplication::installTranslator(own);
    return true;
}
