// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <span>

#include "core/settings/RelaxMethod.h"

// The core names things in English only (it has no Qt): the palettes, the
// relaxation methods, the stop rules and how a run ended. The desktop shows
// those names in the user's language through this one table, which lists
// each of them for Qt's translation tools.
QString VocabularyText(const char* english);

// A method's names as core/settings words them (StandardNameWith,
// DisplayName), in the user's language: "SOR ω = 1,3 (Directional)". The
// factor is written in `numbers`: the window's locale, or C's for a text that
// also goes to the clipboard.
QString MethodStandardName(RelaxMethod method, double omega, const QLocale& numbers = QLocale());
QString MethodDisplayName(RelaxMethod method, double omega, const QLocale& numbers = QLocale());

// Every English name the table translates, for the test that holds it to the core's lists.
std::span<const char* const> VocabularyEntries();
