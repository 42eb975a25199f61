// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <span>
#include <string>

// A lesson's title or paragraph (or any stage's) in the user's language; a
// text no translation knows, such as a user's own file's, stays as written.
QString LessonText(const std::string& english);

// The built-in lessons' texts as the translation tools list them.
std::span<const char* const> LessonTextEntries();
