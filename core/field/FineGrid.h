// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/field/Grid.h"

// The 202 x 202 fine grid and the field magnitude over it.

// Fills the fine grid from the coarse one: even cells carry the coarse cells,
// the rest are means of their nearest even neighbours, the border lines take
// the coarse edge values.
void InterpolateFine(const float* coarse, float* fine);

// Shifts the grid so its least value is 0, then scales its largest to 1; a
// constant grid becomes all zero.
void NormalizeGrid(float* grid);

// The magnitude of the gradient of fine by central differences over two cells
// (not divided by the spacing), border 0, then normalised.
void ComputeField(const float* fine, float* field);
