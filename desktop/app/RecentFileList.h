// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Paths longer than this are shown shortened in the File menu.
inline constexpr int kRecentShownLength = 60;

// The four most recently used charge files, newest first, kept in the
// application's settings under "Recent File List" ("File1" to "File4").
class CRecentFileList {
public:
    explicit CRecentFileList(int size);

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
    void Save() const;

    int m_nSize;
    QStringList m_entries;
};
