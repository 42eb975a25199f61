// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/common/AppIcon.h"

// The resource file is compiled into a static library; naming its
// initialiser here keeps the linker from dropping it.
static void LoadResources() { Q_INIT_RESOURCE(resources); }

// The SVG file itself, drawn by Qt's SVG icon engine at every size.
QIcon AppIcon() {
    static const bool loaded = (LoadResources(), true);
    Q_UNUSED(loaded);
    return QIcon(QStringLiteral(":/icons/ionoscape.svg"));
}
