// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// _NET_WM_NAME of the widget's window as the X server holds it. Kept apart
// from the tests: Xlib's macros (None, Bool, ...) clash with Qt's and our names.
QString CaptionOnServer(QWidget* widget);
