// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/common/DialogTemplate.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Collects a dialog's controls with their places in dialog units, then picks one size of unit that
// gives the texts room and lays the dialog out with it. The Place methods only note entries; no
// control moves until LayOut, so font and texts must be final by then.
bool HasText(const QWidget* control) {
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control) ||
           qobject_cast<const QGroupBox*>(control) || qobject_cast<const QComboBox*>(control);
}

// The larger of a control's size hint and its least size, either of which a
// control may leave unset.
QSize HintOf(const QWidget* control) {
    QSize hint = control->sizeHint();
    const QSize least = control->minimumSizeHint();
    if (!hint.isValid()) return least;
    // A hint of 60 by 20 with a least size of 80 by 15 gives 80 by 20.
    if (least.isValid()) hint = hint.expandedTo(least);
    return hint;
}

}  // namespace

DialogTemplate::DialogTemplate(QWidget* dialog) : m_pDialog(dialog) {}

void DialogTemplate::SetSize(int width, int height) { m_size = QSize(width, height); }

void DialogTemplate::Place(QWidget* control, int x, int y, int width, int height, QSize room) {
    m_entries.push_back({Kind::Control, control, QRect(x, y, width, height), room, {}});
}

void DialogTemplate::PlaceEdit(QLineEdit* edit, int x, int y, int width, int height, const QString& widest) {
    m_entries.push_back({Kind::Edit, edit, QRect(x, y, width, height), {}, widest});
}

void DialogTemplate::PlaceLabel(QLabel* label, int x, int y, int roomWidth) {
    // The rectangle has no size because LayOut passes on only a label's position; the room serves
    // the text measurement alone.
    m_entries.push_back({Kind::Label, label, QRect(x, y, 0, 0), QSize(roomWidth, 8), {}});
}

QSize DialogTemplate::TextNeed(const QWidget* control) {
    const auto* list = qobject_cast<const QComboBox*>(control);
    if (!list) return HintOf(control);
    // A list sized by its entries, whatever rule the list itself follows.
    QComboBox probe;
    // The probe has no parent to take a font from, and another font would measure other widths.
    probe.setFont(list->font());
    for (int i = 0; i < list->count(); ++i) probe.addItem(list->itemIcon(i), list->itemText(i));
    probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return HintOf(&probe).expandedTo(HintOf(list));
}

DialogUnits DialogTemplate::LayOut() {
    std::vector<DialogUnits::TextRoom> rooms;
    for (const Entry& e : m_entries) {
        // An edit's content may change, so it is placed by its widest text instead of being
        // measured here.
        if (e.kind == Kind::Edit || !HasText(e.control)) continue;
        // Without a room of its own, a text has to fit the control's rectangle.
        const QSize room = e.room.isEmpty() ? e.rect.size() : e.room;
        rooms.push_back({TextNeed(e.control), QRect(e.rect.topLeft(), room)});
    }
    const DialogUnits du = DialogUnits(m_pDialog->font()).GrownToFit(rooms);

    // The dialog scales by the same units as its controls, so their proportions hold. With no size
    // set, it is left alone.
    if (m_size.isValid()) m_pDialog->setFixedSize(du.Size(m_size.width(), m_size.height()));
    for (const Entry& e : m_entries) {
        const QRect& r = e.rect;
        switch (e.kind) {
        case Kind::Control: du.Place(e.control, r.x(), r.y(), r.width(), r.height()); break;
        case Kind::Edit:
            // The cast holds because only PlaceEdit makes entries of this kind, from a QLineEdit.
            du.PlaceEdit(static_cast<QLineEdit*>(e.control), r.x(), r.y(), r.width(), r.height(), e.widest);
            break;
        case Kind::Label: du.PlaceLabel(e.control, r.x(), r.y()); break;
        }
    }
    return du;
}
