// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's own caption: the main window's title and that of the
// validation messages. It is not set as Qt's application display name, which
// the X11 platform would append to every window's caption.
inline QString ProgramTitle() { return QStringLiteral("tarn"); }
