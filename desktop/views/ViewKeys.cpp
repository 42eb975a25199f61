// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/ViewKeys.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace {

using A = ViewKeyAction;
// Modifiers are compared for equality in ViewKeyFor, so kNone means that no modifier is held:
// Ctrl+Left matches neither the plain nor the Shift row of Left and finds no row at all.
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;

// key, modifiers, action, Electron Charges, Potential Energy, Energy Field, words
const ViewKey kViewKeys[] = {
    {Qt::Key_Escape, kNone, A::ClearPins, false, true, true, QT_TRANSLATE_NOOP("ViewKeys", "Remove every pin")},
    {Qt::Key_Escape, kNone, A::CancelOrClear, true, false, false,
     QT_TRANSLATE_NOOP("ViewKeys", "Cancel the drag; when none, remove every pin")},
    {Qt::Key_Tab, kNone, A::SelectNext, true, false, false, QT_TRANSLATE_NOOP("ViewKeys", "Select the next electron")},
    {Qt::Key_Tab, kShift, A::SelectPrevious, true, false, false,
     QT_TRANSLATE_NOOP("ViewKeys", "Select the previous electron")},
    {Qt::Key_Left, kNone, A::NudgeLeft, true, false, false,
     QT_TRANSLATE_NOOP("ViewKeys", "Move the selected electron left by one unit")},
    {Qt::Key_Right, kNone, A::NudgeRight, true, false, false,
     QT_TRANSLATE_NOOP("ViewKeys", "Move the selected electron right by one unit")},
    {Qt::Key_Up, kNone, A::NudgeUp, true, false, false,
     QT_TRANSLATE_NOOP("ViewKeys", "Move the selected electron up by one unit")},
    {Qt::Key_Down, kNone, A::NudgeDown, true, false, false,
     QT_TRANSLATE_NOOP("ViewKeys", "Move the selected electron down by one unit")},
    {Qt::Key_Left, kShift, A::NudgeLeft, true, false, false,
     QT_TRANSLATE_NOOP("ViewKeys", "Move the selected electron left by ten units")},
    {Qt::Key_Right, kShift, A::NudgeRight, true, false, false,
     QT_TRANSLATE_NOOP("ViewKeys", "Move the selected electron right by ten units")},
    {Qt::Key_Up, kShift, A::NudgeUp, true, false, false,
     QT_TRANSLATE_NOOP("ViewKeys", "Move the selected electron up by ten units")},
    {Qt::Key_Down, kShift, A::NudgeDown, true, false, false,
     QT_TRANSLATE_NOOP("ViewKeys", "Move the selected electron down by ten units")},
    {Qt::Key_Home, kNone, A::Centre, true, false, false,
     QT_TRANSLATE_NOOP("ViewKeys", "Move the selected electron to the centre")},
    {Qt::Key_Insert, kNone, A::Add, true, false, false, QT_TRANSLATE_NOOP("ViewKeys", "Add an electron at the centre")},
    {Qt::Key_Delete, kNone, A::Remove, true, false, false,
     QT_TRANSLATE_NOOP("ViewKeys", "Remove the selected electron")},
    {Qt::Key_Left, kNone, A::ProbeLeft, false, true, true,
     QT_TRANSLATE_NOOP("ViewKeys", "Move the probe cross left by one cell")},
    {Qt::Key_Right, kNone, A::ProbeRight, false, true, true,
     QT_TRANSLATE_NOOP("ViewKeys", "Move the probe cross right by one cell")},
    {Qt::Key_Up, kNone, A::ProbeUp, false, true, true,
     QT_TRANSLATE_NOOP("ViewKeys", "Move the probe cross up by one cell")},
    {Qt::Key_Down, kNone, A::ProbeDown, false, true, true,
     QT_TRANSLATE_NOOP("ViewKeys", "Move the probe cross down by one cell")},
    {Qt::Key_Left, kShift, A::ProbeLeft, false, true, true,
     QT_TRANSLATE_NOOP("ViewKeys", "Move the probe cross left by ten cells")},
    {Qt::Key_Right, kShift, A::ProbeRight, false, true, true,
     QT_TRANSLATE_NOOP("ViewKeys", "Move the probe cross right by ten cells")},
    {Qt::Key_Up, kShift, A::ProbeUp, false, true, true,
     QT_TRANSLATE_NOOP("ViewKeys", "Move the probe cross up by ten cells")},
    {Qt::Key_Down, kShift, A::ProbeDown, false, true, true,
     QT_TRANSLATE_NOOP("ViewKeys", "Move the probe cross down by ten cells")},
    {Qt::Key_Home, kNone, A::ProbeCentre, false, true, true,
     QT_TRANSLATE_NOOP("ViewKeys", "Move the probe cross to the centre")},
    {Qt::Key_Return, kNone, A::DropPin, false, true, true,
     QT_TRANSLATE_NOOP("ViewKeys", "Drop a pin at the probe cross")},
    {Qt::Key_Enter, kNone, A::DropPin, false, true, true,
     QT_TRANSLATE_NOOP("ViewKeys", "Drop a pin at the probe cross")},
    {Qt::Key_Space, kNone, A::DropPin, false, true, true,
     QT_TRANSLATE_NOOP("ViewKeys", "Drop a pin at the probe cross")},
    {Qt::Key_Delete, kNone, A::RemoveNearestPin, false, true, true,
     QT_TRANSLATE_NOOP("ViewKeys", "Remove the pin nearest the probe cross")},
};

}  // namespace

// Two rows may share a key and modifiers as long as no map is true in both: Delete is Remove where
// charges is set and RemoveNearestPin where potential or field is set.
bool ViewKey::WorksIn(MapPicture::Map map) const {
    switch (map) {
    case MapPicture::Map::Charges: return charges;
    // The potential window's error and residual maps keep its keys.
    case MapPicture::Map::Potential:
    case MapPicture::Map::Error:
    case MapPicture::Map::Residual: return potential;
    case MapPicture::Map::Field: return field;
    }
    // Reached only by a value that no case names; such a map takes no key from the table.
    return false;
}

// The modifiers are joined to the key before formatting, so a Shift row reads differently from the
// plain row of the same key.
QString ViewKey::KeyText() const {
    return QKeySequence(QKeyCombination(modifiers, key)).toString(QKeySequence::NativeText);
}

// The lookup runs at each call, so the text follows the translators installed at that moment. The
// context must stay the one in the table's QT_TRANSLATE_NOOP marks, or the lookup misses and the
// English source text is returned.
QString ViewKey::DescriptionText() const { return QCoreApplication::translate("ViewKeys", description); }

// The span covers every row in table order, for all maps together, so a key can occur more than
// once; WorksIn tells which rows belong to a map. It refers to static storage and owns nothing.
std::span<const ViewKey> ViewKeys() { return kViewKeys; }

// The pointer refers to the static table, so it stays valid and must not be deleted. Left and
// Shift+Left give the same NudgeLeft action; only the row's modifiers tell the one-unit step from
// the ten-unit step.
const ViewKey* ViewKeyFor(MapPicture::Map map, int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's keys are the same keys.
    modifiers &= ~Qt::KeypadModifier;
    // Must run before the search, as no row holds Backtab. Backtab in the charges map becomes Tab
    // with Shift and finds SelectPrevious. Other modifiers are kept, so with Ctrl also held
    // nothing matches.
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        modifiers |= Qt::ShiftModifier;
    }
    // The first match wins, so a later row with the same key, modifiers and map would never be
    // reached.
    for (const ViewKey& row : kViewKeys)
        if (row.key == key && row.modifiers == modifiers && row.WorksIn(map)) return &row;
    return nullptr;
}
