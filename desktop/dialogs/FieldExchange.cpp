// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dialogs/FieldExchange.h"

#include <QCoreApplication>
#include <QLocale>

#include <cfloat>

namespace {

// The window's locale (the language's decimal sign), without digit groups,
// which a typed value may not carry either.
QLocale NumberLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

}  // namespace

namespace FieldExchange {

QString FormatFloat(float value) { return NumberLocale().toString(static_cast<double>(value), 'g', 6); }

QString FormatInt(int value) { return NumberLocale().toString(value); }

QString ParseFloat(const QString& text, float min, float max, float& value) {
    bool ok = false;
    const double parsed = NumberLocale().toDouble(text.trimmed(), &ok);
    // "nan" and "inf" parse, but are no number a user means here.
    if (!ok || parsed != parsed) return QCoreApplication::translate("FieldExchange", "Please enter a number.");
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
    bool ok = false;
    const int parsed = NumberLocale().toInt(text.trimmed(), &ok);
    if (!ok) return QCoreApplication::translate("FieldExchange", "Please enter an integer.");
    if (parsed < min || parsed > max)
        return QCoreApplication::translate("FieldExchange", "Please enter an integer between %1 and %2.")
            .arg(min)
            .arg(max);
    value = parsed;
    return {};
}

}  // namespace FieldExchange
