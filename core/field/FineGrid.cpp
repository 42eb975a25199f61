// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field/FineGrid.h"

#include "core/field/FieldKernels.h"

// The kernels of FieldKernels.h, which give the same bits as the plain loops
// of FineGridReference.cpp.

void InterpolateFine(const float* coarse, float* fine) { field_kernels::Active().interpolateFine(coarse, fine); }

void NormalizeGrid(float* grid) { field_kernels::Active().normalizeGrid(grid); }

void ComputeField(const float* fine, float* field) { field_kernels::Active().computeField(fine, field); }
