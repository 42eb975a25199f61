// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard's lock keys, where the platform reports them (X11 through
// XKB); elsewhere all three read as off.
struct LockState {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

LockState ReadLockState();
