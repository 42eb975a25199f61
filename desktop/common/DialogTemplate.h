// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <vector>

#include "desktop/common/DialogUnits.h"

class QLabel;
class QLineEdit;
class QWidget;

// A dialog laid out from a template in dialog units, with units that grow
// with the text. The template is read control by control (Place, PlaceEdit,
// PlaceLabel only note where each goes); LayOut then finds the least units in
// which every text fits the room the template gives it and places the whole
// dialog in those units. A longer translation thus widens the dialog in
// proportion, and no text runs into its neighbour; where every text fits
// already, the dialog is laid out exactly in its font's own units.
//
// Only text counts: labels, buttons, check boxes, group box titles and the
// entries of drop-down lists. An edit's room is the width of its values,
// which no language changes.
class DialogTemplate {
public:
    explicit DialogTemplate(QWidget* dialog);

    // The dialog's fixed size, in units.
    void SetSize(int width, int height);

    // A control at its rectangle, in the dialog's coordinates whichever group
    // box it sits in. room is how far its text may run from the rectangle's
    // top left where the template leaves free space beside it (a check box
    // the width of its group, say); empty: the rectangle itself.
    void Place(QWidget* control, int x, int y, int width, int height, QSize room = {});
    // An edit, widened about its centre where the widest value it takes
    // needs more than its rectangle.
    void PlaceEdit(QLineEdit* edit, int x, int y, int width, int height, const QString& widest);
    // A label at a position, its size from its text; its text may run roomWidth
    // units across and one line (eight units) down.
    void PlaceLabel(QLabel* label, int x, int y, int roomWidth);

    // Finds the units, places every control in template order and gives the
    // dialog its size. The units returned serve any placing that follows.
    DialogUnits LayOut();

    // What a control's text needs: a drop-down list the width of its widest
    // entry, any other control its size hint.
    static QSize TextNeed(const QWidget* control);

private:
    enum class Kind { Control, Edit, Label };
    struct Entry {
        Kind kind;
        QWidget* control;
        QRect rect;
        QSize room;
        QString widest;
    };

    QWidget* m_pDialog;
    QSize m_size;
    std::vector<Entry> m_entries;
};
