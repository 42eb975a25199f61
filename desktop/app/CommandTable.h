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
    enum class Check { None, Toggle };
    using Handler = void (CChargeApp::*)();

    int id;
    const char* text;
    const char* shortcut;  // empty for none
    const char* prompt;    // empty for none
    Handler handler;       // null for none
    Check check = Check::None;
};

std::span<const CommandSpec> CommandSpecs();

// The popups of menu 128 or 129 over the program's actions, left to right.
QList<QMenu*> BuildMenu(int menuId, QWidget* parent, const QHash<int, QAction*>& actions);
