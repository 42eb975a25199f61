// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CChargeSystem;

// The energy of the arrangement on screen, which the progress line, the result
// lines and the Notebook report. Not the simulation's m_fEnergy: after a
// rejected annealing trial that holds the rejected arrangement's energy.
float ShownEnergy(const CChargeSystem& system);
