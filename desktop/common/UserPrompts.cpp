// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/common/UserPrompts.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>

namespace {

QtUserPrompts g_qtPrompts;
UserPrompts* g_pCurrentPrompts = &g_qtPrompts;

QString RunFileDialog(QWidget* parent, const UserPrompts::FileRequest& request, QFileDialog::AcceptMode mode) {
    const std::unique_ptr<QFileDialog> dialog = QtUserPrompts::MakeFileDialog(parent, request, mode);
    if (dialog->exec() != QDialog::Accepted) return {};
    const QStringList files = dialog->selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

}  // namespace

UserPrompts& UserPrompts::Current() { return *g_pCurrentPrompts; }

void UserPrompts::Install(UserPrompts* prompts) { g_pCurrentPrompts = prompts ? prompts : &g_qtPrompts; }

QString QtUserPrompts::AskSaveFileName(QWidget* parent, const FileRequest& request) {
    return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

QString QtUserPrompts::AskOpenFileName(QWidget* parent, const FileRequest& request) {
    return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<int> QtUserPrompts::AskInteger(QWidget* parent, const QString& caption, const QString& label, int value,
                                             int min, int max) {
    bool accepted = false;
    const int chosen = QInputDialog::getInt(parent, caption, label, value, min, max, 1, &accepted);
    return accepted ? std::optional<int>(chosen) : std::nullopt;
}

void QtUserPrompts::ShowMessage(QWidget* parent, const QString& caption, const QString& text, Icon icon) {
    ShowDetailedMessage(parent, caption, text, QString(), icon);
}

void QtUserPrompts::ShowDetailedMessage(QWidget* parent, const QString& caption, const QString& text,
                                        const QString& detail, Icon icon) {
    // A window not yet on the screen (the main window while the command line
    // is read) would place the box at its own unshown corner: the box then
    // belongs to no window and is centred on the screen.
    QWidget* owner = parent && parent->isVisible() ? parent : nullptr;
    QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, caption, text, QMessageBox::Ok,
                    owner);
    // Shown as written: a file's name is never taken for markup.
    box.setTextFormat(Qt::PlainText);
    if (!detail.isEmpty()) {
        box.setInformativeText(detail);
        if (auto* line = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            line->setTextFormat(Qt::PlainText);
    }
    box.exec();
}

int QtUserPrompts::RunModal(QDialog& dialog) { return dialog.exec(); }

// The name field starts empty: Qt's own dialog would take a pattern such as
// "*.isc" typed there as a file name, so the filter alone narrows the list.
std::unique_ptr<QFileDialog> QtUserPrompts::MakeFileDialog(QWidget* parent, const FileRequest& request,
                                                           QFileDialog::AcceptMode mode) {
    auto dialog = std::make_unique<QFileDialog>(parent, request.caption);
    dialog->setAcceptMode(mode);
    // Any name may be chosen: the command itself reports a file it cannot open.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog->setNameFilter(request.filter);
    dialog->setDefaultSuffix(request.defaultSuffix);
    return dialog;
}
