// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStringList>
#include <QWidget>

// Whether every text of a window shows whole: each visible label, button,
// check box, radio button, group box title and drop-down list is at least as
// large as its text needs; and every control lies inside its parent, clear of
// a group box's title, and overlaps no sibling control. The answer is the list of what is wrong,
// one line each, naming the control; empty when all is well.
namespace TextFits {

inline bool ShowsText(const QWidget* w) {
    // A button of an icon alone (the file dialog's Back) has no text to cut.
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return !button->text().isEmpty();
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QGroupBox*>(w) || qobject_cast<const QComboBox*>(w);
}

// The controls whose rectangles must not meet: those with text and those
// that take input or show a list.
inline bool IsControl(const QWidget* w) {
    return ShowsText(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QDialogButtonBox*>(w);
}

// The parts Qt builds inside a control (a list's popup, a spin box's edit, a
// table's headers) are the control's own business.
inline bool IsPartOfAControl(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

inline QString NameOf(const QWidget* w) {
    QString text;
    if (const auto* group = qobject_cast<const QGroupBox*>(w))
        text = group->title();
    else if (const auto* list = qobject_cast<const QComboBox*>(w))
        text = list->currentText();
    else
        text = w->property("text").toString();
    return QStringLiteral("%1 \"%2\" \"%3\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text.left(60));
}

inline QString Show(const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }
inline QString Show(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The width a drop-down list needs for its widest entry, measured on a list
// of the same entries that sizes itself by them.
inline QSize WidestEntry(const QComboBox* list) {
    QComboBox probe;
    probe.setFont(list->font());
    for (int i = 0; i < list->count(); ++i) probe.addItem(list->itemIcon(i), list->itemText(i));
    probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return probe.sizeHint();
}

// The size a control's text needs, or an empty size where nothing is needed.
inline QSize Needed(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        // A wrapping label needs the height its width gives it.
        if (label->wordWrap()) return QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
        return label->sizeHint();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) return group->minimumSizeHint();
    if (const auto* list = qobject_cast<const QComboBox*>(w)) return WidestEntry(list).expandedTo(list->sizeHint());
    return w->sizeHint();
}

// Where a group box draws its title, in its own coordinates; empty for a
// group without one.
inline QRect TitleOf(const QGroupBox* group) {
    if (group->title().isEmpty()) return {};
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (group->isFlat()) option.features |= QStyleOptionFrame::Flat;
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
}

inline QStringList Problems(const QWidget* window) {
    QStringList problems;
    QList<const QWidget*> controls;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || IsPartOfAControl(w, window)) continue;
        if (IsControl(w)) controls << w;
        if (!ShowsText(w)) continue;
        const QSize needed = Needed(w);
        if (w->width() < needed.width() || w->height() < needed.height())
            problems << QStringLiteral("%1 is %2, its text needs %3").arg(NameOf(w), Show(w->size()), Show(needed));
    }
    for (const QWidget* w : controls) {
        const QWidget* parent = w->parentWidget();
        if (!parent->rect().contains(w->geometry()))
            problems << QStringLiteral("%1 at %2 leaves its parent, %3")
                            .arg(NameOf(w), Show(w->geometry()), Show(parent->rect()));
        if (const auto* group = qobject_cast<const QGroupBox*>(parent))
            if (w->geometry().intersects(TitleOf(group)))
                problems << QStringLiteral("%1 at %2 runs into the title of %3 at %4")
                                .arg(NameOf(w), Show(w->geometry()), NameOf(group), Show(TitleOf(group)));
    }
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j)
            if (controls[i]->parentWidget() == controls[j]->parentWidget() &&
                controls[i]->geometry().intersects(controls[j]->geometry()))
                problems << QStringLiteral("%1 at %2 overlaps %3 at %4")
                                .arg(NameOf(controls[i]), Show(controls[i]->geometry()), NameOf(controls[j]),
                                     Show(controls[j]->geometry()));
    return problems;
}

}  // namespace TextFits
