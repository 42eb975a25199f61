// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/app/Language.h"
#include "desktop/app/MainFrame.h"
#include "core/model/ChargeSystem.h"
#include "desktop/views/PotentialView.h"
#include "tests/desktop/common/OffscreenNotices.h"

// A fresh program for each test function: its own simulation (fixed seed),
// windows and recent-file list, in settings that belong to the tests only.
namespace AppFixture {

inline void InitTestCase() {
    OffscreenNotices::DropSizeHintNotice();
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("IonoscapeTests"));
    // Each test program keeps its own settings file, so programs run side by
    // side never see each other's recent-file list.
    QCoreApplication::setApplicationName(QStringLiteral("ionoscape-") +
                                         QFileInfo(QCoreApplication::applicationFilePath()).baseName());
    // Numbers in the window as the program shows them in the system's language.
    SetNumberLocale(QLocale::system());
    // The frames' sizes assume the Fusion style's borders.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

inline std::unique_ptr<CChargeApp> Start(const QStringList& arguments = {QStringLiteral("ionoscape")}) {
    QSettings().clear();
    auto app = std::make_unique<CChargeApp>(20261218u);
    if (!app->InitInstance(arguments)) return nullptr;
    app->MainFrame()->activateWindow();
    if (!QTest::qWaitForWindowExposed(app->MainFrame())) return nullptr;
    return app;
}

// Runs a command as its menu item or key does: its action is triggered (a
// disabled one does nothing).
inline void Trigger(const CChargeApp& app, int command) { app.Action(command)->trigger(); }

// Frames close later; they leave the window table at once.
inline void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Paints what is waiting to be painted, without running the event loop (and
// with it the driver's timer): afterwards a paint counter sees only new paints.
inline void FlushPaints(const CChargeApp& app) { app.MainFrame()->repaint(); }

inline QList<QMdiSubWindow*> Windows(const CChargeApp& app) {
    QList<QMdiSubWindow*> open;
    for (QMdiSubWindow* window : app.MainFrame()->MdiArea()->subWindowList())
        if (window->isVisible()) open.append(window);
    return open;
}

inline QMdiSubWindow* WindowTitled(const CChargeApp& app, const QString& title) {
    for (QMdiSubWindow* window : Windows(app))
        if (window->windowTitle() == title) return window;
    return nullptr;
}

// The potential window at rest holding U = 1 - x / 200, as a relaxation step
// leaves it after writing the grid: F = -grad U = 0.005 along +x, and U tells
// every x apart.
inline CPotentialView* LinearPotential(CChargeApp& app) {
    Trigger(app, ID_SIMULATION_POTENTIAL);
    Trigger(app, ID_SIMULATION_STOP);
    float* grid = app.System().m_fineGrid;
    for (int x = 0; x < kFineSide; ++x)
        for (int y = 0; y < kFineSide; ++y) grid[x * kFineSide + y] = 1.0f - float(x) / 200.0f;
    g_pPotentialView->Refresh();
    return g_pPotentialView;
}

}  // namespace AppFixture
