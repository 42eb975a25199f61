// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The languages the program speaks: English, its source texts, and the
// translations built into its resources (:/translations/ionoscape_XX.qm).
QStringList KnownLanguages();

// What the arguments (program name first) ask for with --lang CODE or
// --lang=CODE: no code (the system's language then), a known code, or an
// error naming the code asked for and the codes known.
struct LanguageRequest {
    QString code;           // empty when the arguments name none
    QString error;          // empty when the request can be met
    QStringList remaining;  // the arguments without the option, for the rest of start-up
};
LanguageRequest ReadLanguageRequest(const QStringList& arguments);

// The first of the system's languages (QLocale::system().uiLanguages()) that
// the program speaks, English when it speaks none of them.
QString SystemLanguage(const QStringList& uiLanguages);

// Makes the locale the default that %L numbers follow, without separators
// between groups of digits, so the window's numbers differ from the files'
// in the decimal sign alone ("2650,69" beside "2650.69").
void SetNumberLocale(QLocale locale);

// Puts the language in force for the running application: the program's
// translation and Qt's own (qtbase_XX.qm, for the standard buttons), and the
// default locale that %L numbers follow (the system's where it is of the same
// language, so a Swiss German keeps his own separators). False when the
// program's translation could not be loaded.
bool InstallLanguage(const QString& code);
