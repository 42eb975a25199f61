// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// The QApplication the widget benchmarks need, on the offscreen platform
// unless QT_QPA_PLATFORM names another, so they run without a display. It is
// made once for the whole run and never destroyed: the benchmark library
// gives no hook after the last benchmark, and a QApplication torn down during
// static destruction outlives the platform it needs.
inline void EnsureBenchApplication() {
    if (QApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "ionoscape-bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}
