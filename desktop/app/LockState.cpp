// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/LockState.h"

#ifdef IONOSCAPE_HAVE_XKB
#include <QGuiApplication>
#include <X11/XKBlib.h>
#endif

// Asks the X server, through XKB, whether the Caps, Num and Scroll Lock indicators are lit. The
// three flags start as off and stay off when XKB support is not built in, when the program does
// not run on X11, or when the keymap lacks the indicator. Each call queries afresh and keeps
// nothing, so the result is a snapshot; CMainFrame calls it again after key releases and when its
// window becomes active.
LockState ReadLockState() {
    LockState state;
#ifdef IONOSCAPE_HAVE_XKB
    // The interface is null when Qt runs on another platform, such as Wayland, even in a build
    // with XKB; qGuiApp is null before the application object exists.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display()) return state;
    // The connection is Qt's own, borrowed for these queries, so it must not be closed here.
    Display* display = x11->display();
    // By name: the keymap decides which indicator bit each lock uses.
    auto lit = [display](const char* name) {
        Bool on = False;
        // True means look up only: a name the server has never seen gives None instead of being
        // created as a new atom.
        const Atom atom = XInternAtom(display, name, True);
        if (atom == None) return false;
        // Fails when the keymap has no indicator of that name. The null arguments skip the index,
        // the map and the real-or-virtual flag, leaving just the on state.
        if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return false;
        return on != False;
    };
    // The strings are XKB indicator names, matched exactly, and must not be translated. Each lock
    // is asked for separately, so a keymap without "Scroll Lock" still reports the other two.
    state.caps = lit("Caps Lock");
    state.num = lit("Num Lock");
    state.scroll = lit("Scroll Lock");
#endif
    return state;
}
