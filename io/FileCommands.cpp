/*
 * Puts the prompts and messages around saving and opening a charge configuration. The two Ask
 * functions only return a name; SaveCharges and OpenCharges do the file work on a given path, show
 * a box on failure and return false. Opening reads into a local IscPositions first, so a failed
 * read leaves the system as it was.
 */
#include "io/FileCommands.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>

#include "app/UserPrompts.h"
#include "io/IscFile.h"
#include "model/ChargeSystem.h"

namespace {

std::filesystem::path NativePath(const QString& path) { return std::filesystem::path(QFile::encodeName(path).toStdString()); }

// Whether a file can be created (or an existing one opened for writing) at
// path. An existing file is opened without being emptied, and a file made
// only to find out is removed again, so asking changes nothing on disk.
bool CanCreate(const QString& path) {
    QFile file(path);
    // ReadWrite is used because WriteOnly by itself would truncate the existing file, and
    // ExistingOnly keeps open() from creating one.
    if (QFileInfo::exists(path)) return !QFileInfo(path).isDir() && file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
    // NewOnly fails if the file has appeared since the check above, so remove() can only delete a
    // file made here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    file.close();
    file.remove();
    return true;
}

void ShowBox(QWidget* parent, const QString& captionAndText) {
    UserPrompts::Current().ShowMessage(parent, captionAndText, captionAndText, UserPrompts::Icon::None);
}

}  // namespace

namespace FileCommands {

QString AskSaveName(QWidget* parent) {
    return UserPrompts::Current().AskSaveFileName(parent, {QStringLiteral("Save As"), kSaveFilter, QStringLiteral("isc")});
}

QString AskOpenName(QWidget* parent) {
    return UserPrompts::Current().AskOpenFileName(parent, {QStringLiteral("Open"), kOpenFilter, QString()});
}

bool SaveCharges(const CChargeSystem& system, const QString& path, QWidget* parent) {
    if (!CanCreate(path)) {
        ShowBox(parent, QStringLiteral("Could Not Create"));
        return false;
    }
    const IscResult result = WriteIscFile(NativePath(path), system.m_x, system.m_y, system.GetElectronCount());
    if (result.ok()) return true;
    UserPrompts::Current().ShowMessage(parent, QStringLiteral("Save"), QString::fromStdString(result.message),
                                       UserPrompts::Icon::Warning);
    return false;
}

bool OpenCharges(CChargeSystem& system, const QString& path, QWidget* parent) {
    IscPositions positions;
    const IscResult result = ReadIscFile(NativePath(path), positions);
    // Tested before the general failure because it has its own fixed text; other failures show the
    // reader's message.
    if (result.status == IscStatus::CannotOpen) {
        ShowBox(parent, QStringLiteral("File not found"));
        return false;
    }
    if (!result.ok()) {
        UserPrompts::Current().ShowMessage(parent, QStringLiteral("Open"), QString::fromStdString(result.message),
                                           UserPrompts::Icon::Warning);
        return false;
    }
    // AdoptCharges takes bare pointers and no count, so the settings get the count first.
    system.m_pSettings->ApplyNewDefaults(positions.count);
    system.AdoptCharges(positions.x, positions.y);
    return true;
}

}  // namespace FileCommands
