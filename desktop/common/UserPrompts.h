// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <QString>

#include <memory>
#include <optional>

class QDialog;
class QWidget;

// Every question the desktop program puts to the user (a file name, a message
// box, a modal dialog) goes through the current UserPrompts. The program uses
// the Qt dialogs; the tests install prompts of their own that answer at once,
// so no modal window ever waits for a click.
class UserPrompts {
public:
    enum class Icon { None, Warning };

    struct FileRequest {
        QString caption;
        QString filter;                 // one Qt name filter, e.g. "Ionoscape (*.isc)"
        QString defaultSuffix;          // added to a typed name without one; empty: none
        bool confirmOverwrite = false;  // the save dialog asks before an existing file is chosen
    };

    virtual ~UserPrompts() = default;

    // The chosen path, or an empty string when the user cancels. Choosing an
    // existing name in the save dialog replaces that file without a question
    // unless the request asks to confirm it.
    virtual QString AskSaveFileName(QWidget* parent, const FileRequest& request) = 0;
    virtual QString AskOpenFileName(QWidget* parent, const FileRequest& request) = 0;

    // A whole number from min to max, offered at value; nullopt on Cancel.
    virtual std::optional<int> AskInteger(QWidget* parent, const QString& caption, const QString& label, int value,
                                          int min, int max) = 0;

    // A message box with an OK button only.
    virtual void ShowMessage(QWidget* parent, const QString& caption, const QString& text, Icon icon) = 0;
    // The same with a second, smaller line under the text (the file and the
    // system's reason, say).
    virtual void ShowDetailedMessage(QWidget* parent, const QString& caption, const QString& text,
                                     const QString& detail, Icon icon) = 0;

    // Runs the dialog modally; QDialog::Accepted or QDialog::Rejected.
    virtual int RunModal(QDialog& dialog) = 0;

    static UserPrompts& Current();
    // Puts prompts in place of the Qt dialogs (not owned); nullptr puts the Qt
    // dialogs back.
    static void Install(UserPrompts* prompts);
};

// The prompts of the running program: QFileDialog, QMessageBox, QDialog::exec.
class QtUserPrompts final : public UserPrompts {
public:
    QString AskSaveFileName(QWidget* parent, const FileRequest& request) override;
    QString AskOpenFileName(QWidget* parent, const FileRequest& request) override;
    std::optional<int> AskInteger(QWidget* parent, const QString& caption, const QString& label, int value, int min,
                                  int max) override;
    void ShowMessage(QWidget* parent, const QString& caption, const QString& text, Icon icon) override;
    void ShowDetailedMessage(QWidget* parent, const QString& caption, const QString& text, const QString& detail,
                             Icon icon) override;
    int RunModal(QDialog& dialog) override;

    // The file dialog the two file questions run, ready to be shown.
    static std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const FileRequest& request,
                                                       QFileDialog::AcceptMode mode);
};
