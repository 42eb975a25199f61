// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/common/DockAccess.h"

#include <QAccessibleWidget>
#include <QDockWidget>

namespace {

// Gives screen readers a richer account of docks: once InstallDockAccess has registered
// DockFactory, Qt asks it for an interface, and it answers a QDockWidget with a DescribedDock and
// anything else with null, which sends Qt on to its other factories.
class DescribedDock : public QAccessibleWidget {
public:
    explicit DescribedDock(QDockWidget* dock) : QAccessibleWidget(dock, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        const QWidget* dock = widget();
        if (t == QAccessible::Description) return dock->accessibleDescription();
        if (t == QAccessible::Name) {
            if (!dock->accessibleName().isEmpty()) return dock->accessibleName();
            QString title = dock->windowTitle();
            // The mnemonic mark is not to be read out: "&Field" becomes "Field".
            return title.remove(QLatin1Char('&'));
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* DockFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QDockWidget"))
        if (auto* dock = qobject_cast<QDockWidget*>(object)) return new DescribedDock(dock);
    return nullptr;
}

}  // namespace

void InstallDockAccess() {
    // The factory installed last is asked first, before Qt's own.
    static const bool installed = [] {
        // The static initialiser runs once, so repeated calls register a single factory.
        QAccessible::installFactory(DockFactory);
        return true;
    }();
    (void)installed;
}
