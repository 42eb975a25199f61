// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/RecentFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>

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

// A long path loses its middle: the start of the folder and the file's name
// stay, so a deep file cannot stretch the menu across the screen.
static QString Shortened(const QString& path) {
    if (path.size() <= kRecentShownLength) return path;
    const QChar separator = QDir::separator();
    const qsizetype nameStart = path.lastIndexOf(separator);
    const qsizetype tailLength =
        std::max<qsizetype>(kRecentShownLength / 2, nameStart >= 0 ? path.size() - nameStart : 0);
    if (tailLength >= kRecentShownLength - 4) {
        // The name alone is too long: its own middle goes.
        const qsizetype half = (kRecentShownLength - 1) / 2;
        return path.left(half) + QChar(0x2026) + path.right(kRecentShownLength - 1 - half);
    }
    return path.left(kRecentShownLength - 1 - tailLength) + QChar(0x2026) + path.right(tailLength);
}

QString CRecentFileList::MenuText(int index) const {
    // An ampersand in a path would otherwise become a mnemonic.
    QString shown = Shortened(QDir::toNativeSeparators(m_entries.at(index)));
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

QString CRecentFileList::FullPath(int index) const { return QDir::toNativeSeparators(m_entries.at(index)); }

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
