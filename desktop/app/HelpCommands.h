// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "desktop/dialogs/KeyboardShortcutsDialog.h"

class CChargeApp;

// Help > The Model and Help > Keyboard Shortcuts.
void ShowModelHelp(CChargeApp& app);
void ShowKeyboardShortcuts(CChargeApp& app);

// Every key the program knows, in the list's order: the commands' keys from
// the command table (named by their place in the menus), the window keys of
// the MDI area, then each view's own keys from the views' table.
QList<CKeyboardShortcutsDialog::Row> KeyboardShortcutRows(const CChargeApp& app);
