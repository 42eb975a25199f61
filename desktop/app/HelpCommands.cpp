// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/HelpCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

#include "desktop/app/ChargeApp.h"
#include "desktop/app/CommandTable.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/WindowTable.h"
#include "desktop/dialogs/ModelDialog.h"
#include "desktop/views/ViewKeys.h"

namespace {

// The texts of this file, in one context for Qt's translation tools.
struct HelpCommandsText {
    Q_DECLARE_TR_FUNCTIONS(HelpCommands)
};

// An item's text as a list shows it: no mnemonic, no key after the tab.
QString PlainText(const QString& text) {
    // A text without a tab comes through whole, since section then returns all of it.
    QString plain = text.section(QLatin1Char('\t'), 0, 0);
    // The doubled ampersand stands for a real one, so it is parked as a control character before
    // the single ones are removed. "Save && &Close\tCtrl+W" becomes "Save && &Close", then "Save
    // \x01 Close", then "Save & Close". Removing first would lose both.
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return plain;
}

// Where the item sits in the menus, "View > Zoom > 200%"; empty when no menu holds it.
QString MenuPath(const QList<QAction*>& items, const QAction* item, const QString& above) {
    // Searches depth first in menu order, so an item reachable by two ways is named by the first.
    for (QAction* entry : items) {
        const QString here =
            above.isEmpty() ? PlainText(entry->text()) : above + QStringLiteral(" > ") + PlainText(entry->text());
        if (entry == item) return here;
        if (QMenu* submenu = entry->menu()) {
            const QString found = MenuPath(submenu->actions(), item, here);
            // An empty result means only that this submenu lacks the item; the search goes on with
            // the next entry.
            if (!found.isEmpty()) return found;
        }
    }
    return QString();
}

QString MenuPath(const CMainFrame& frame, const QAction* item) {
    // The child-window menus are searched first, so an item found in both sets gets its path from
    // there.
    for (int menu : {IDR_CHILDMENU, IDR_MAINFRAME}) {
        QList<QAction*> popups;
        // The popup's own action carries its title, which makes the title the first part of the
        // path.
        for (QMenu* popup : frame.Popups(menu)) popups.append(popup->menuAction());
        const QString found = MenuPath(popups, item, QString());
        if (!found.isEmpty()) return found;
    }
    // An item in neither set is still listed, by its bare text without a path.
    return PlainText(item->text());
}

MapPicture::Map MapOf(WindowKind kind) {
    switch (kind) {
    case WindowKind::Charges: return MapPicture::Map::Charges;
    case WindowKind::Potential: return MapPicture::Map::Potential;
    case WindowKind::Field: return MapPicture::Map::Field;
    }
    // Reached only by a value outside the enumeration. With no default case above, a compiler can
    // still warn when a new kind is left out.
    return MapPicture::Map::Charges;
}

}  // namespace

void ShowModelHelp(CChargeApp& app) { CModelDialog::ShowModel(app.MainFrame()); }

void ShowKeyboardShortcuts(CChargeApp& app) {
    CKeyboardShortcutsDialog::ShowShortcuts(app.MainFrame(), KeyboardShortcutRows(app));
}

QList<CKeyboardShortcutsDialog::Row> KeyboardShortcutRows(const CChargeApp& app) {
    QList<CKeyboardShortcutsDialog::Row> rows;
    const QString everywhere = HelpCommandsText::tr("Everywhere");
    for (const CommandSpec& spec : CommandSpecs()) {
        const QAction* item = app.Action(spec.id);
        // A command without an action or without a key has nothing to show here.
        if (!item || item->shortcuts().isEmpty()) continue;
        QStringList keys;
        // An action may have several keys; they share one row, in the platform's spelling and
        // joined by commas.
        for (const QKeySequence& key : item->shortcuts()) keys.append(key.toString(QKeySequence::NativeText));
        rows.append({keys.join(QStringLiteral(", ")), MenuPath(*app.MainFrame(), item), everywhere});
    }
    // The MDI area's own keys for moving between the windows.
    rows.append({QKeySequence(Qt::CTRL | Qt::Key_Tab).toString(QKeySequence::NativeText),
                 HelpCommandsText::tr("Next window"), everywhere});
    rows.append({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab).toString(QKeySequence::NativeText),
                 HelpCommandsText::tr("Previous window"), everywhere});
    // View keys depend on the window, so each is tested against the map of every window kind and
    // its last column names the windows where it works, in the order of the window table.
    for (const ViewKey& key : ViewKeys()) {
        QStringList where;
        for (const WindowSpec& window : WindowSpecs())
            if (key.WorksIn(MapOf(window.kind))) where.append(WindowCaption(window));
        rows.append({key.KeyText(), key.DescriptionText(), where.join(QStringLiteral(", "))});
    }
    return rows;
}
