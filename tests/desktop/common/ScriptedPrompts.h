// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

#include "desktop/common/UserPrompts.h"

// Prompts that answer from a script instead of waiting for a click: file
// names are taken from the front of the answer lists (an empty list is a
// Cancel), messages are recorded, and a modal dialog is handed to a function
// that plays the user's part. Installed for the lifetime of the object.
class ScriptedPrompts final : public UserPrompts {
public:
    struct Message {
        QString caption;
        QString text;
        Icon icon;
        QString detail;  // the line under the text; empty when there is none
    };

    ScriptedPrompts() { UserPrompts::Install(this); }
    ~ScriptedPrompts() override { UserPrompts::Install(nullptr); }
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    QString AskSaveFileName(QWidget*, const FileRequest& request) override {
        saveRequests << request;
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    QString AskOpenFileName(QWidget*, const FileRequest& request) override {
        openRequests << request;
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    // The next scripted number, or the value offered (the user pressing OK).
    std::optional<int> AskInteger(QWidget*, const QString& caption, const QString& label, int value, int,
                                  int) override {
        integerCaptions << caption;
        integerLabels << label;
        if (integerAnswers.isEmpty()) return value;
        return integerAnswers.takeFirst();
    }
    void ShowMessage(QWidget*, const QString& caption, const QString& text, Icon icon) override {
        messages << Message{caption, text, icon, QString()};
    }
    void ShowDetailedMessage(QWidget*, const QString& caption, const QString& text, const QString& detail,
                             Icon icon) override {
        messages << Message{caption, text, icon, detail};
    }
    // Shows the dialog without a modal loop, lets the script act on it and
    // returns the result the dialog ended with (Rejected while still open).
    int RunModal(QDialog& dialog) override {
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        if (onModal) onModal(dialog);
        const int result = dialog.isVisible() ? int(QDialog::Rejected) : dialog.result();
        dialog.hide();
        return result;
    }

    QStringList saveAnswers;
    QStringList openAnswers;
    QList<FileRequest> saveRequests;
    QList<FileRequest> openRequests;
    QList<Message> messages;
    QList<std::optional<int>> integerAnswers;  // nullopt is a Cancel
    QStringList integerCaptions;
    QStringList integerLabels;
    std::function<void(QDialog&)> onModal;
};
