// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include "cli/CliOptions.h"

class CChargeSystem;

// The PNG maps of relax as the desktop program would export them, at the
// run's --scale with the instruments it asks for.
QImage CliPotentialPicture(const CChargeSystem& system, const CliOptions& options, int steps);
QImage CliFieldPicture(const CChargeSystem& system, const CliOptions& options, int steps);
