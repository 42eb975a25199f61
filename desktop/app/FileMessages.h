// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <filesystem>

class QWidget;

// How the window's file commands name a file to the system and to the user,
// and the two boxes Save and Open show when a file cannot be made or opened.
namespace FileMessages {

// The name as the system takes it: the bytes Qt would use for the file.
std::filesystem::path NativePath(const QString& path);

// The name as messages show it: in double quotes, with control characters
// (and anything a terminal or a text layout could obey) shown as escapes.
QString Quoted(const QString& path);

// "Could Not Create" as caption and text, and under it a line with the file
// and the system's reason.
void ShowCouldNotCreate(QWidget* parent, const QString& detail);
// "File not found" as caption and text, with the same kind of line.
void ShowFileNotFound(QWidget* parent, const QString& detail);

}  // namespace FileMessages
