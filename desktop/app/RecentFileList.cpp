#include "desktop/app/RecentFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

static const char kSection[] = "Recent File List";

CRecentFileList::CRecentFileList(int size) : m_nSize(size) { Load(); }

static QString Normalized(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

void CRecentFileList::Add(const QString& path) {
    if (path.isEmpty()) return;
    const QString entry = Normalized(path);
    m_entries.removeAll(entry);
    m_entries.prepend(entry);
    while (m_entries.size() > m_nSize) m_entries.removeLast();
    Save();
}

void CRecentFileList::Remove(const QString& path) {
    if (m_entries.removeAll(Normalized(path)) > 0) Save();
}

QString CRecentFileList::MenuText(int index) const {
    // An ampersand in a path would otherwise become a mnemonic.
    QString shown = QDir::toNativeSeparators(m_entries.at(index));
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

void CRecentFileList::Load() {
    QSettings settings;
    settings.beginGroup(kSection);
    for (int i = 1; i <= m_nSize; ++i) {
        const QString entry = settings.value(QStringLiteral("File%1").arg(i)).toString();
        if (!entry.isEmpty() && !m_entries.contains(entry)) m_entries.append(entry);
    }
}

void CRecentFileList::Save() const {
    QSettings settings;
    settings.beginGroup(kSection);
    for (int i = 1; i <= m_nSize; ++i) {
        if (i <= m_entries.size())
            settings.setValue(QStringLiteral("File%1").arg(i), m_entries.at(i - 1));
        else
            settings.remove(QStringLiteral("File%1").arg(i));
    }
}
