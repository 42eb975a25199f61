// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>
#include <QStyleFactory>
#include <QWidget>
#include <cstdio>
#include <functional>

#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/common/AppIcon.h"

// The steps the screenshot tools take through the real program: a command as
// the user gives it, the idle driver run until something holds, a window
// brought forward, a window saved as a picture.
namespace ScreenshotSteps {

// One look on every machine (Fusion), settings of their own, the program's
// icon on the windows as the program sets it at start-up.
inline void SetUpApplication() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCoreApplication::setOrganizationName(QStringLiteral("IonoscapeScreenshots"));
    QApplication::setWindowIcon(AppIcon());
}

// Makes the child window of that caption the active one, maximised in the
// main window if asked.
inline void BringForward(CMainFrame& frame, const QString& caption, bool maximise = false) {
    for (QMdiSubWindow* window : frame.MdiArea()->subWindowList())
        if (window->windowTitle() == caption) {
            frame.MdiArea()->setActiveSubWindow(window);
            if (maximise) window->showMaximized();
        }
}

inline void Trigger(CChargeApp& app, int command) {
    app.Action(command)->trigger();
    QCoreApplication::processEvents();
}

inline void RunUntil(CChargeApp& app, const std::function<bool()>& done) {
    while (!done()) {
        app.OnIdle();
        QCoreApplication::processEvents();
    }
}

// A command of the Simulation menu, run to its end.
inline void Anneal(CChargeApp& app) {
    Trigger(app, ID_SIMULATION_ANNEAL);
    RunUntil(app, [&app] { return app.System().m_bAnnealDone != 0; });
}

inline void Polish(CChargeApp& app) {
    Trigger(app, ID_SIMULATION_POLISH);
    RunUntil(app, [&app] { return !app.IsPolishPending(); });
}

inline void Relax(CChargeApp& app) {
    Trigger(app, ID_SIMULATION_POTENTIAL);
    RunUntil(app, [&app] { return app.System().m_bRelaxDone != 0; });
}

inline bool Save(QWidget* widget, const QString& path) {
    const bool saved = widget->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

}  // namespace ScreenshotSteps
