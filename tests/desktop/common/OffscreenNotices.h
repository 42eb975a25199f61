// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdio>

// The offscreen platform has no window manager to pass a window's size
// limits to, and says so ("This plugin does not support
// propagateSizeHints()") each time they change: on every zoom step. The line
// says nothing about the program, so the tests and the soak drop exactly it
// and pass every other message on to the handler before.
namespace OffscreenNotices {

inline QtMessageHandler& Previous() {
    static QtMessageHandler previous = nullptr;
    return previous;
}

inline void Filter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    if (QtMessageHandler previous = Previous()) {
        previous(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

// Installs the filter once, over whatever handler is in place (Qt Test's).
inline void DropSizeHintNotice() {
    static const bool installed = (Previous() = qInstallMessageHandler(Filter), true);
    Q_UNUSED(installed);
}

}  // namespace OffscreenNotices
