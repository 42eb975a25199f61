// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field/FineGrid.h"

#include "core/field/FieldKernels.h"

// The kernels of FieldKernels.h, which give the same bits as the plain loops
// of FineGridReference.cpp.

void InterpolateFine(const float* coarse, float* fine) {
    FieldKernels::ForThisProcessor().interpolateFine(coarse, fine);
}

void NormalizeGrid(float* grid) { FieldKernels::ForThisProcessor().normalizeGrid(grid); }

void ComputeField(const float* fine, float* field) { FieldKernels::ForThisProcessor().computeField(fine, field); }
