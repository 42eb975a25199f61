// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/RecentFileList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "core/io/FileRead.h"
#include "core/io/QuotedText.h"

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
    // The tail keeps at least 30 characters, or the separator and file name if longer. A
    // 100-character path with a short name keeps 29 in front, the ellipsis and 30 behind: 60 in
    // all.
    const qsizetype tailLength =
        std::max<qsizetype>(kRecentShownLength / 2, nameStart >= 0 ? path.size() - nameStart : 0);
    // A tail of 56 or more would leave at most 3 characters of the folder.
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
    // Doubling after the shortening keeps the length limit on visible characters and cannot split
    // a pair.
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    // The path goes in last, so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

QString CRecentFileList::FullPath(int index) const { return QDir::toNativeSeparators(m_entries.at(index)); }

QString CRecentFileList::SettingsFileName() {
    // Where Qt's own settings would be kept: the configuration folder, the
    // organisation's folder in it, the application's ".conf" file.
    QString organisation = QCoreApplication::organizationName();
    if (organisation.isEmpty()) organisation = QStringLiteral("Unknown Organization");  // as Qt names it
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + organisation +
           QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

bool CRecentFileList::SettingsFileUsable() {
    if (!m_strProblem.isEmpty()) return false;
    // Looked at without waiting: opening a pipe's name could wait for ever.
    const QString name = SettingsFileName();
    if (!QFileInfo::exists(name)) return true;  // made by the first save
    ReadOutcome outcome = ReadOutcome::Read;
    std::string reason;
    const int fd = OpenRegularFile(QFile::encodeName(name).toStdString(), outcome, reason);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    m_strProblem = QCoreApplication::translate("CRecentFileList",
                                               "The settings file %1 is not read: %2. The program starts with its "
                                               "defaults, and the recent files are kept only until it ends.")
                       .arg(QString::fromStdString(QuotedPath(QFile::encodeName(name).toStdString())),
                            QString::fromStdString(reason));
    return false;
}

void CRecentFileList::Load() {
    if (!SettingsFileUsable()) return;
    // The one file, without the organisation-wide and system-wide files Qt
    // would also read.
    QSettings settings(SettingsFileName(), QSettings::IniFormat);
    settings.beginGroup(kSection);
    for (int i = 1; i <= m_nSize; ++i) {
        const QString entry = settings.value(QStringLiteral("File%1").arg(i)).toString();
        if (!entry.isEmpty() && !m_entries.contains(entry)) m_entries.append(entry);
    }
}

void CRecentFileList::Save() {
    if (!SettingsFileUsable()) return;
    QSettings settings(SettingsFileName(), QSettings::IniFormat);
    settings.beginGroup(kSection);
    for (int i = 1; i <= m_nSize; ++i) {
        if (i <= m_entries.size())
            settings.setValue(QStringLiteral("File%1").arg(i), m_entries.at(i - 1));
        else
            settings.remove(QStringLiteral("File%1").arg(i));
    }
}
