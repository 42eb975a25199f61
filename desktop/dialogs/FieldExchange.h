// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Text of the dialogs' number fields. Numbers are shown and read as every
// number in the window: with the decimal sign of the program's language
// ("0,85" in German), never with group separators; files and the command line
// keep '.'.
namespace FieldExchange {

// Up to six significant digits: 0.85 stays "0.85", 1e-9 shows as "1e-09".
QString FormatFloat(float value);
QString FormatInt(int value);

// Both return an empty string when the text holds one number within min to
// max, inclusive, and store it in value; otherwise the message for the user,
// which asks for a number (an integer) or names the range. value is then left
// as it was.
QString ParseFloat(const QString& text, float min, float max, float& value);
QString ParseInt(const QString& text, int min, int max, int& value);

}  // namespace FieldExchange
