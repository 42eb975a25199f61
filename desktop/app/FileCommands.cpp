// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/FileCommands.h"

#include <QCoreApplication>

#include <QFileInfo>

#include "desktop/app/ChargeApp.h"
#include "desktop/app/FileMessages.h"
#include "desktop/app/MainFrame.h"
#include "desktop/common/UserPrompts.h"
#include "core/io/IscFile.h"
#include "core/model/ChargeSystem.h"

using FileMessages::NativePath;

namespace FileCommands {

QString AskSaveName(QWidget* parent) {
    return UserPrompts::Current().AskSaveFileName(
        parent, {QCoreApplication::translate("FileMessages", "Save As"), kSaveFilter, QStringLiteral("isc")});
}

QString AskOpenName(QWidget* parent) {
    return UserPrompts::Current().AskOpenFileName(
        parent, {QCoreApplication::translate("FileMessages", "Open"), kOpenFilter, QString()});
}

namespace {

// Save's boxes for a file not written.
bool ShowSaveResult(const IscResult& result, QWidget* parent) {
    if (result.ok()) return true;
    if (result.status == IscStatus::CannotCreate) {
        FileMessages::ShowCouldNotCreate(parent, QString::fromStdString(result.message));
        return false;
    }
    UserPrompts::Current().ShowMessage(parent, QCoreApplication::translate("FileMessages", "Save"),
                                       QString::fromStdString(result.message), UserPrompts::Icon::Warning);
    return false;
}

}  // namespace

bool SaveCharges(const CChargeSystem& system, const QString& path, QWidget* parent) {
    return ShowSaveResult(WriteIscFile(NativePath(path), system.m_x, system.m_y, system.GetElectronCount()), parent);
}

bool SaveChargesWithSettings(const CChargeSystem& system, const QString& path, QWidget* parent) {
    const StageSettings stage = StageOfSettings(*system.m_pSettings);
    return ShowSaveResult(WriteIscFile(NativePath(path), system.m_x, system.m_y, system.GetElectronCount(), stage),
                          parent);
}

bool ReadCharges(const QString& path, QWidget* parent, IscPositions& positions, StageSettings& stage) {
    const IscResult result = ReadIscFile(NativePath(path), positions, stage);
    if (result.status == IscStatus::CannotOpen) {
        FileMessages::ShowFileNotFound(parent, QString::fromStdString(result.message));
        return false;
    }
    if (!result.ok()) {
        UserPrompts::Current().ShowMessage(parent, QCoreApplication::translate("FileMessages", "Open"),
                                           QString::fromStdString(result.message), UserPrompts::Icon::Warning);
        return false;
    }
    return true;
}

void PutInForce(CChargeSystem& system, const IscPositions& positions, const StageSettings& stage) {
    ApplyStage(stage, positions.count, *system.m_pSettings);
    if (stage.seed) {
        system.SeedRandom(*stage.seed);
        system.GenerateCharges();
    } else {
        system.AdoptCharges(positions.x, positions.y);
    }
}

bool OpenCharges(CChargeSystem& system, const QString& path, QWidget* parent) {
    IscPositions positions;
    StageSettings stage;
    if (!ReadCharges(path, parent, positions, stage)) return false;
    PutInForce(system, positions, stage);
    return true;
}

}  // namespace FileCommands

// --- the commands of the File menus

// Ctrl+S. Save changes nothing in the program and lists nothing as recent;
// it writes the positions alone, as files have always held them.
void CChargeApp::OnFileSaveCharges() {
    const QString path = FileCommands::AskSaveName(m_pMainFrame.get());
    if (path.isEmpty()) return;
    if (FileCommands::SaveCharges(*m_pSystem, path, m_pMainFrame.get())) m_strConfigurationFile = path;
}

// As Save, with the settings in force after the positions.
void CChargeApp::OnFileSaveWithSettings() {
    const QString path = FileCommands::AskSaveName(m_pMainFrame.get());
    if (path.isEmpty()) return;
    if (FileCommands::SaveChargesWithSettings(*m_pSystem, path, m_pMainFrame.get())) m_strConfigurationFile = path;
}

// The File menu's Open while a child window is active: the file is put in
// force but not listed as recent.
void CChargeApp::OnFileOpenCharges() {
    const QString path = FileCommands::AskOpenName(m_pMainFrame.get());
    if (path.isEmpty()) return;
    IscPositions positions;
    StageSettings stage;
    if (!FileCommands::ReadCharges(path, m_pMainFrame.get(), positions, stage)) return;
    m_strConfigurationFile = path;
    SetStage(positions, stage);
}

// Ctrl+O in both menus and Open with no child window open: as the File
// menu's Open, and the file goes to the top of the recent-file list.
void CChargeApp::OnFileOpen() {
    const QString path = FileCommands::AskOpenName(m_pMainFrame.get());
    if (path.isEmpty()) return;
    OpenFileAtStartup(path);
}

// An entry whose file has gone is taken off the list after "File not found".
void CChargeApp::OnOpenRecentFile(int index) {
    const QStringList files = RecentFiles();
    if (index < 0 || index >= files.size()) return;
    const QString path = files.at(index);
    if (!OpenFileAtStartup(path) && !QFileInfo(path).isFile()) RemoveRecentFile(path);
}

// Also the common path of Ctrl+O and the recent files; false after the
// file's failure has been shown, with nothing changed.
bool CChargeApp::OpenFileAtStartup(const QString& path) {
    IscPositions positions;
    StageSettings stage;
    if (!FileCommands::ReadCharges(path, m_pMainFrame.get(), positions, stage)) return false;
    m_strConfigurationFile = path;
    SetStage(positions, stage);
    AddRecentFile(QFileInfo(path).absoluteFilePath());
    return true;
}
