// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Text of the dialogs' number fields. Numbers are shown in the user's form,
// as the default QLocale writes them ("0,85" in German) but without group
// separators; they are read in that form and, where it cannot be taken for
// the user's, in the C form of saved files and the command line as well.
namespace FieldExchange {

// Up to six significant digits: 0.85 stays "0.85", 1e-9 shows as "1e-09"
// (in the C locale; "0,85" and "1E-09" in German).
QString FormatFloat(float value);
QString FormatInt(int value);

// The number a field's text holds, surrounding spaces aside; nullopt when it
// holds none or is ambiguous.
std::optional<double> ReadNumber(const QString& text);
std::optional<int> ReadInteger(const QString& text);

// Both return an empty string when the text holds one number within min to
// max, inclusive, and store it in value; otherwise the message for the user,
// which asks for a number (an integer) or names the range. value is then left
// as it was.
QString ParseFloat(const QString& text, float min, float max, float& value);
QString ParseInt(const QString& text, int min, int max, int& value);

}  // namespace FieldExchange
