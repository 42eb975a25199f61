// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/desktop/app/CaptionOnServer.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

// Reads a window's caption back from the X server itself, so a test sees what the server holds
// rather than Qt's own copy; either failure comes back as a bracketed text that no real caption
// should match.
QString CaptionOnServer(QWidget* widget) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !widget->windowHandle()) return QStringLiteral("<no X window>");
    Display* display = x11->display();
    QTest::qWait(20);  // lets Qt flush its requests
    XSync(display, False);
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const auto window = static_cast<Window>(widget->windowHandle()->winId());
    // The length 1024 counts 32-bit units, so at most 4096 bytes are read; a missing property
    // still returns Success, with null data.
    if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) !=
            Success ||
        !data)
        return QStringLiteral("<no caption>");
    const QString caption = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
    XFree(data);
    return caption;
}
