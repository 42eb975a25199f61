// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/ViewKeys.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace {

const ViewKey kViewKeys[] = {
    {Qt::Key_Escape, Qt::NoModifier, ViewKeyAction::ClearPins, true, true, true,
     QT_TRANSLATE_NOOP("ViewKeys", "Remove every pin")},
};

}  // namespace

bool ViewKey::WorksIn(MapPicture::Map map) const {
    switch (map) {
    case MapPicture::Map::Charges: return charges;
    case MapPicture::Map::Potential: return potential;
    case MapPicture::Map::Field: return field;
    }
    return false;
}

QString ViewKey::KeyText() const {
    return QKeySequence(QKeyCombination(modifiers, key)).toString(QKeySequence::NativeText);
}

QString ViewKey::DescriptionText() const { return QCoreApplication::translate("ViewKeys", description); }

std::span<const ViewKey> ViewKeys() { return kViewKeys; }

const ViewKey* ViewKeyFor(MapPicture::Map map, int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's keys are the same keys.
    modifiers &= ~Qt::KeypadModifier;
    for (const ViewKey& row : kViewKeys)
        if (row.key == key && row.modifiers == modifiers && row.WorksIn(map)) return &row;
    return nullptr;
}
