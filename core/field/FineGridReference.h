// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/field/Grid.h"

// The fine grid's interpolation, normalisation and field magnitude as plain
// loops, cell after cell, exactly as they ran before the vectorised kernels:
// the tests compare every kernel with these bit for bit, and the benchmarks
// measure the kernels against them.

void InterpolateFineReference(const float* coarse, float* fine);
void NormalizeGridReference(float* grid);
void ComputeFieldReference(const float* fine, float* field);
