#pragma once

#include <QString>
#include <QStringList>

// The four most recently used charge files, newest first, kept in the
// application's settings under "Recent File List" ("File1" to "File4").
class CRecentFileList {
public:
    explicit CRecentFileList(int size);

    void Add(const QString& path);  // moves an entry already listed to the top
    void Remove(const QString& path);
    const QStringList& Entries() const { return m_entries; }

    // The menu text of entry index: "&1 name" and so on.
    QString MenuText(int index) const;

private:
    void Load();
    void Save() const;

    int m_nSize;
    QStringList m_entries;
};
