// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CChargeSystem;

// The message pane's idle text: "Ready" while nothing runs, otherwise where
// the annealing (step, energy, temperature) and the relaxation (step, mean
// change against the tolerance) have got to.
QString ProgressText(const CChargeSystem& system, bool annealing, bool relaxing, int relaxSteps);
