// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/field/Grid.h"

// The fine grid's interpolation, normalisation and field magnitude as plain
// loops, cell after cell, exactly as they ran before the vectorised kernels:
// the tests compare every kernel with these bit for bit, and the benchmarks
// measure the kernels against them.

void InterpolateFineReference(const float* coarse, float* fine);
void NormalizeGridReference(float* grid);
// The field magnitude with its border at 0, before the normalisation.
void FieldMagnitudeReference(const float* fine, float* field);
// FieldMagnitudeReference, then NormalizeGridReference.
void ComputeFieldReference(const float* fine, float* field);
