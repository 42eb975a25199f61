// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dialogs/FieldExchange.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cfloat>

namespace {

// The user's form of numbers, one plain number to a field: no group separators
// shown or taken.
QLocale FieldLocale(QLocale locale) {
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

// Whether a text may be meant in the user's form with group separators:
// digits grouped by threes from a leading group that is not 0 ("1.000" in
// German or Spanish is a thousand to some readers, whatever the locale's own
// rules; "0.001" is no grouped number).
bool MayBeGrouped(const QString& text, const QLocale& locale) {
    const QString separator = locale.groupSeparator();
    if (separator.isEmpty()) return false;
    const QRegularExpression grouped(QStringLiteral("^[+-]?[1-9]\\d{0,2}(") + QRegularExpression::escape(separator) +
                                     QStringLiteral("\\d{3})+(?!\\d)"));
    return grouped.match(text).hasMatch();
}

// A number in the user's form or, failing that, in the C form a saved file
// and the command line write, unless the text may also be meant as the
// user's form with group separators: then it is refused rather than guessed.
template <typename Number, typename Read>
std::optional<Number> ReadEitherForm(const QString& text, Read read) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    const Number shown = read(FieldLocale(QLocale()), trimmed, &ok);
    if (ok) return shown;
    if (MayBeGrouped(trimmed, QLocale())) return std::nullopt;
    const Number plain = read(FieldLocale(QLocale::c()), trimmed, &ok);
    if (ok) return plain;
    return std::nullopt;
}

}  // namespace

namespace FieldExchange {

QString FormatFloat(float value) { return FieldLocale(QLocale()).toString(static_cast<double>(value), 'g', 6); }

QString FormatInt(int value) { return FieldLocale(QLocale()).toString(value); }

std::optional<double> ReadNumber(const QString& text) {
    return ReadEitherForm<double>(text, [](const QLocale& l, const QString& t, bool* ok) { return l.toDouble(t, ok); });
}

std::optional<int> ReadInteger(const QString& text) {
    return ReadEitherForm<int>(text, [](const QLocale& l, const QString& t, bool* ok) { return l.toInt(t, ok); });
}

QString ParseFloat(const QString& text, float min, float max, float& value) {
    const std::optional<double> read = ReadNumber(text);
    const double parsed = read.value_or(0.0);
    // "nan" and "inf" parse, but are no number a user means here.
    if (!read || parsed != parsed) return QCoreApplication::translate("FieldExchange", "Please enter a number.");
    const QString range = QCoreApplication::translate("FieldExchange", "Please enter a number between %1 and %2.")
                              .arg(FormatFloat(min), FormatFloat(max));
    // Beyond the float range the conversion itself would be undefined.
    if (!(parsed >= -FLT_MAX && parsed <= FLT_MAX)) return range;
    const float narrowed = static_cast<float>(parsed);
    if (!(narrowed >= min && narrowed <= max)) return range;
    value = narrowed;
    return {};
}

QString ParseInt(const QString& text, int min, int max, int& value) {
    const std::optional<int> read = ReadInteger(text);
    if (!read) return QCoreApplication::translate("FieldExchange", "Please enter an integer.");
    const int parsed = *read;
    if (parsed < min || parsed > max)
        return QCoreApplication::translate("FieldExchange", "Please enter an integer between %1 and %2.")
            .arg(min)
            .arg(max);
    value = parsed;
    return {};
}

}  // namespace FieldExchange
