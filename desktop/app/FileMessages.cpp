// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/FileMessages.h"

#include <QCoreApplication>
#include <QFile>

#include "core/io/QuotedText.h"
#include "desktop/common/UserPrompts.h"

namespace FileMessages {

// The path is built from the encoded bytes and not from Unicode text, so it needs no second
// conversion that could change the name.
std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString Quoted(const QString& path) {
    // Starts from the same encoded bytes as NativePath, so a message names the very file the
    // system was asked for.
    return QString::fromStdString(QuotedPath(QFile::encodeName(path).toStdString()));
}

namespace {

// The box's text is its caption: both are the same few words.
void ShowBox(QWidget* parent, const QString& captionAndText, const QString& detail) {
    UserPrompts::Current().ShowDetailedMessage(parent, captionAndText, captionAndText, detail, UserPrompts::Icon::None);
}

}  // namespace

void ShowCouldNotCreate(QWidget* parent, const QString& detail) {
    // Free functions have no tr(), so the translation context is spelled out.
    ShowBox(parent, QCoreApplication::translate("FileMessages", "Could Not Create"), detail);
}

void ShowFileNotFound(QWidget* parent, const QString& detail) {
    ShowBox(parent, QCoreApplication::translate("FileMessages", "File not found"), detail);
}

}  // namespace FileMessages
