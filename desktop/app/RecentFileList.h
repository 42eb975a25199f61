// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Paths longer than this are shown shortened in the File menu.
inline constexpr int kRecentShownLength = 60;

// The four most recently used charge files, newest first, kept in the
// application's settings under "Recent File List" ("File1" to "File4").
//
// The settings file is read and written only while it is a regular file (or
// not there yet): a named pipe, a device or a folder in its place would hold
// the program at start or take its writes. The list then starts empty and
// lives only while the program runs, and Problem says why.
class CRecentFileList {
public:
    explicit CRecentFileList(int size);

    // The settings file as the program keeps it: the user's Qt settings file
    // of this organisation and application.
    static QString SettingsFileName();
    // Why the settings file is not used, for the user; empty while it is.
    const QString& Problem() const { return m_strProblem; }

    void Add(const QString& path);  // moves an entry already listed to the top
    void Remove(const QString& path);
    const QStringList& Entries() const { return m_entries; }

    // The menu text of entry index: "&1 name" and so on, a long path
    // shortened in its middle.
    QString MenuText(int index) const;
    // The entry as it is, for the item's tool tip.
    QString FullPath(int index) const;

private:
    void Load();
    void Save();
    // True while the settings file may be used; else Problem is set.
    bool SettingsFileUsable();

    int m_nSize;
    QStringList m_entries;
    QString m_strProblem;
};
