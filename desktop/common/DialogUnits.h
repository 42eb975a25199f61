// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <vector>

#include <QFont>
#include <QString>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

// Dialog layouts are given in dialog units: a quarter of the dialog font's
// average character width across and an eighth of its height down, so a
// layout keeps its proportions in whatever font the desktop uses.
class DialogUnits {
public:
    // The average width is taken over the letters, as the desktop that dialog
    // units come from measures it: a font's own average width runs narrower
    // than running text and would leave labels too little room.
    explicit DialogUnits(const QFont& font) {
        const QFontMetrics metrics(font);
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        m_fineX = kFine * std::max(1, (metrics.horizontalAdvance(letters) / 26 + 1) / 2);
        m_fineY = kFine * std::max(1, metrics.height());
    }

    // The bases are kept in sixteenths of a pixel, so units can grow by less
    // than a pixel each; units that never grew convert exactly as whole
    // pixels would: a quarter (an eighth) of the base, rounded to nearest.
    int X(int units) const { return (units * m_fineX + 2 * kFine) / (4 * kFine); }
    int Y(int units) const { return (units * m_fineY + 4 * kFine) / (8 * kFine); }
    QSize Size(int width, int height) const { return {X(width), Y(height)}; }

    // Both corners are converted, so neighbouring controls meet where their
    // units meet and rounding never opens or closes a gap between them.
    QRect Rect(int x, int y, int width, int height) const {
        return QRect(QPoint(X(x), Y(y)), QPoint(X(x + width) - 1, Y(y + height) - 1));
    }

    // What a control's text needs, and the room a template gives it: a
    // rectangle in dialog units, in the dialog's coordinates.
    struct TextRoom {
        QSize need;
        QRect room;
    };

    // The least units, no smaller than these, in which every text has its
    // room: across and down separately, so a longer translation widens the
    // whole layout in proportion and a taller font makes it taller. Rooms
    // already wide and tall enough leave the units as they are.
    DialogUnits GrownToFit(const std::vector<TextRoom>& rooms) const {
        DialogUnits grown = *this;
        grown.m_fineX = LeastFineBase(m_fineX, [&](int fine) {
            grown.m_fineX = fine;
            return std::all_of(rooms.begin(), rooms.end(), [&](const TextRoom& r) {
                return grown.X(r.room.x() + r.room.width()) - grown.X(r.room.x()) >= r.need.width();
            });
        });
        grown.m_fineY = LeastFineBase(m_fineY, [&](int fine) {
            grown.m_fineY = fine;
            return std::all_of(rooms.begin(), rooms.end(), [&](const TextRoom& r) {
                return grown.Y(r.room.y() + r.room.height()) - grown.Y(r.room.y()) >= r.need.height();
            });
        });
        return grown;
    }

    // Places a control at a rectangle given in its dialog's coordinates,
    // whichever group box it sits in. The control grows to the least size it
    // needs where a font wants more room than the units give, so no text is cut.
    void Place(QWidget* control, int x, int y, int width, int height) const {
        QRect rect = Rect(x, y, width, height);
        const QSize hint = control->minimumSizeHint();
        if (hint.isValid()) rect.setSize(rect.size().expandedTo(hint));
        rect.translate(-OriginInDialog(control->parentWidget()));
        control->setGeometry(rect);
    }

    // An edit placed as Place does, widened about its centre where needed so
    // that the widest text it takes shows whole.
    void PlaceEdit(QLineEdit* edit, int x, int y, int width, int height, const QString& widest) const {
        Place(edit, x, y, width, height);
        const int room = WidthShowing(edit, widest);
        if (edit->width() >= room) return;
        const QRect placed = edit->geometry();
        edit->setGeometry(placed.center().x() - room / 2, placed.y(), room, placed.height());
    }

    // The outer width an edit needs to show text whole: the text, the edit's
    // own margins and the frame its style draws.
    static int WidthShowing(const QLineEdit* edit, const QString& text) {
        constexpr int kInnerMargins = 2 * 2 + 1;  // the edit's padding on each side and the cursor
        const QMargins margins = edit->textMargins();
        const QSize contents(
            edit->fontMetrics().horizontalAdvance(text) + kInnerMargins + margins.left() + margins.right(),
            edit->fontMetrics().height());
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, edit).width();
    }

    // A label: its position in units, its size from its text.
    void PlaceLabel(QWidget* label, int x, int y) const {
        label->adjustSize();
        label->move(QPoint(X(x), Y(y)) - OriginInDialog(label->parentWidget()));
    }

private:
    // Where a parent control's top left lies in the dialog (the top-level window).
    static QPoint OriginInDialog(const QWidget* parent) {
        QPoint origin;
        for (const QWidget* w = parent; w && !w->isWindow(); w = w->parentWidget()) origin += w->pos();
        return origin;
    }

    // The least base from start up for which allFit holds, a sixteenth of a
    // pixel at a time: rounding makes the ratio of need to room a step or two
    // short, and a few hundred steps cost nothing beside laying a dialog out.
    template <typename AllFit>
    static int LeastFineBase(int start, AllFit allFit) {
        // A room of no size holds no text at any scale: beyond this many
        // times the font's own unit the search gives up.
        constexpr int kMostGrowth = 8;
        int fine = start;
        while (fine < kMostGrowth * start && !allFit(fine)) ++fine;
        return fine;
    }

    static constexpr int kFine = 16;
    int m_fineX = kFine;
    int m_fineY = kFine;
};
