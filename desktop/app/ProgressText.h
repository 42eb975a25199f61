// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CChargeSystem;

// The message pane's progress while work runs: where the annealing (step of
// this run, energy on screen, temperature), the relaxation (step, mean change
// against the tolerance) and a polish's slide (iterate shown of how many, its
// energy) have got to. The runs' parts stand side by side.
QString AnnealingProgress(const CChargeSystem& system, int steps);
QString RelaxationProgress(const CChargeSystem& system, int relaxSteps);
QString PolishProgress(int iteration, int iterations, double energy);
// The parts of the runs under way, in their order; empty while none runs.
QString JoinedProgress(const QStringList& parts);
