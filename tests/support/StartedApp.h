#pragma once

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <memory>

#include "app/ChargeApp.h"
#include "app/MainFrame.h"

// The program started afresh for one test: a fixed seed, and a recent-file
// list in settings that belong to the tests alone.
namespace StartedApp {

inline void InitTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("IonoscapeTests"));
    QCoreApplication::setApplicationName(QStringLiteral("ionoscape-dialog-tests"));
}

inline std::unique_ptr<CChargeApp> Start(const QStringList& arguments = {QStringLiteral("ionoscape")}) {
    QSettings().clear();
    auto app = std::make_unique<CChargeApp>(20261218u);
    if (!app->InitInstance(arguments)) return nullptr;
    app->MainFrame()->activateWindow();
    if (!QTest::qWaitForWindowExposed(app->MainFrame())) return nullptr;
    return app;
}

}  // namespace StartedApp
