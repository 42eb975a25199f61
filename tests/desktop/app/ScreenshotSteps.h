// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <functional>

#include "desktop/app/ChargeApp.h"

// The steps the screenshot tools take through the real program: a command as
// the user gives it, the idle driver run until something holds, a window
// saved as a picture.
namespace ScreenshotSteps {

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

inline bool Save(QWidget* widget, const QString& path) {
    const bool saved = widget->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

}  // namespace ScreenshotSteps
