#pragma once

#include <QHash>
#include <QList>
#include <span>

class QAction;
class QMenu;
class QWidget;

// One command of the menus and keys: its item text (with the key after a
// tab), its key, and the status-bar prompt ("text\nshort name").
struct CommandSpec {
    int id;
    const char* text;
    const char* shortcut;  // empty for none
    const char* prompt;    // empty for none
};

std::span<const CommandSpec> CommandSpecs();

// The popups of menu 128 or 129 over the program's actions, left to right.
QList<QMenu*> BuildMenu(int menuId, QWidget* parent, const QHash<int, QAction*>& actions);
