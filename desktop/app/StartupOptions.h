// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The desktop program's own options, --help and --version, are answered on
// standard output before any window or window system is touched, so they work
// on a machine without a display. Every other argument is left to the
// application, which opens a file and warns about an option it does not know.
enum class StartupInformation { None, Help, Version };

// What the arguments (program name first) ask to be printed; --help wins
// over --version, and neither is needed for the program to start.
StartupInformation RequestedInformation(const QStringList& arguments);

// The text to print for a request; needs a QCoreApplication for the
// program's name.
QString InformationText(StartupInformation wanted);
