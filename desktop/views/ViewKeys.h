// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>
#include <span>

#include "render/MapPicture.h"

// The keys a focused map view handles itself, beside the commands' keys of
// the menus. The views bind their keys from this table and Help > Keyboard
// Shortcuts lists it, so the list cannot go stale: a view's new key is a new
// row here.

// What a view does for a key; the view announces it and the part that owns
// the state acts.
enum class ViewKeyAction {
    ClearPins,      // every pin goes
    CancelOrClear,  // a drag in progress is cancelled; otherwise every pin goes
    // The hands on the charges: select, move the selected electron, add, remove.
    SelectNext,
    SelectPrevious,
    NudgeLeft,
    NudgeRight,
    NudgeUp,
    NudgeDown,
    Centre,
    Add,
    Remove,
    // The keyboard probe of the potential and field maps: move its cross a
    // cell (Shift: ten), centre it, drop a pin there, remove the nearest pin.
    ProbeLeft,
    ProbeRight,
    ProbeUp,
    ProbeDown,
    ProbeCentre,
    DropPin,
    RemoveNearestPin,
};

struct ViewKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    ViewKeyAction action;
    // The maps whose views take the key.
    bool charges, potential, field;
    // What it does, as Help > Keyboard Shortcuts says it (translated in the
    // context "ViewKeys").
    const char* description;

    bool WorksIn(MapPicture::Map map) const;
    // The key as the platform writes it, and what it does, translated.
    QString KeyText() const;
    QString DescriptionText() const;
};

std::span<const ViewKey> ViewKeys();

// The row for a key pressed in a view of the map; null when the view leaves
// the key to its window (a command's key, a key it does not know). Shift+Tab
// arrives as Backtab and finds the row of Shift+Tab.
const ViewKey* ViewKeyFor(MapPicture::Map map, int key, Qt::KeyboardModifiers modifiers);
