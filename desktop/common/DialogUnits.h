// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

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
        m_baseX = std::max(1, (metrics.horizontalAdvance(letters) / 26 + 1) / 2);
        m_baseY = std::max(1, metrics.height());
    }

    int X(int units) const { return (units * m_baseX + 2) / 4; }
    int Y(int units) const { return (units * m_baseY + 4) / 8; }
    QSize Size(int width, int height) const { return {X(width), Y(height)}; }

    // Both corners are converted, so neighbouring controls meet where their
    // units meet and rounding never opens or closes a gap between them.
    QRect Rect(int x, int y, int width, int height) const {
        return QRect(QPoint(X(x), Y(y)), QPoint(X(x + width) - 1, Y(y + height) - 1));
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

    int m_baseX = 1;
    int m_baseY = 1;
};
