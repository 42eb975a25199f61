// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The application's icon: electrons as white dots in a blue square.
QIcon AppIcon();
