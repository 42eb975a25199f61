// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QVariant>
#include <functional>
#include <span>

class CChargeApp;
class QAction;
class QMenu;
class QWidget;

// One command of the menus and keys: its id, its item text (with the key
// after a tab), its key, the status-bar prompt ("text\nshort name"), the
// handler its action is connected to, and for an item of a group its value.
struct CommandSpec {
    // On and Off: a check item that starts checked or not. Radio: one of the
    // items of its group, exactly one of which is checked; RadioOn starts so.
    enum class Check { None, On, Off, Radio, RadioOn };
    // Called with the application and the item triggered, whose data() holds
    // the row's value and whose check mark has already moved. The handler
    // may belong to the shell or to the part that owns what it changes.
    using Handler = std::function<void(CChargeApp& app, const QAction& item)>;

    int id;
    const char* text;      // English, marked with QT_TRANSLATE_NOOP("Command", ...)
    const char* shortcut;  // empty for none; several are separated by "; "
    const char* prompt;    // empty for none; English, marked as the text
    Handler handler;
    Check check = Check::None;
    int group = 0;        // the radio group
    QVariant value = {};  // the item's value in its group: a zoom, a spacing, a palette, a recent file
};

// The radio groups.
enum CommandGroup : int {
    kNoGroup = 0,
    kPaletteGroup,
    kZoomGroup,
    kSpacingGroup,
    kMethodGroup,
    kSpeedGroup,
    kShownGroup
};

std::span<const CommandSpec> CommandSpecs();

// A row's item text and its prompt in the user's language. The rows hold the
// English texts (marked for Qt's translation tools); the palettes' and the
// methods' items are the core's names, translated through the vocabulary.
QString CommandItemText(const CommandSpec& spec);
QString CommandPrompt(const CommandSpec& spec);

// The popups of menu 128 or 129 over the program's actions, left to right.
QList<QMenu*> BuildMenu(int menuId, QWidget* parent, const QHash<int, QAction*>& actions);
