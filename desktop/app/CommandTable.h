// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <span>

class CChargeApp;
class QAction;
class QMenu;
class QWidget;

// One command of the menus and keys: its id, its item text (with the key
// after a tab), its key, the status-bar prompt ("text\nshort name") and the
// handler its action is connected to. A row without a handler is an item the
// menus show that nothing answers: its action stays disabled.
struct CommandSpec {
    // On and Off: a check item that starts checked or not. Radio: one of the
    // items of its group, exactly one of which is checked; RadioOn starts so.
    enum class Check { None, On, Off, Radio, RadioOn };
    using Handler = void (CChargeApp::*)();

    int id;
    const char* text;
    const char* shortcut;  // empty for none; several are separated by "; "
    const char* prompt;    // empty for none
    Handler handler;       // null for none
    Check check = Check::None;
    int group = 0;  // the radio group
};

// The radio groups.
enum CommandGroup : int { kNoGroup = 0, kPaletteGroup, kZoomGroup, kSpacingGroup };

std::span<const CommandSpec> CommandSpecs();

// The popups of menu 128 or 129 over the program's actions, left to right.
QList<QMenu*> BuildMenu(int menuId, QWidget* parent, const QHash<int, QAction*>& actions);
