// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CChargeSystem;

// The message pane's progress while work runs: where the annealing (step,
// energy, temperature) and the relaxation (step, mean change against the
// tolerance) have got to. The runs' parts stand side by side.
QString AnnealingProgress(const CChargeSystem& system);
QString RelaxationProgress(const CChargeSystem& system, int relaxSteps);
// The parts of the runs under way, in their order; empty while none runs.
QString JoinedProgress(const QStringList& parts);
