// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/field/Relaxation.h"

// The relaxation's sweeps and convergence sum as plain loops, one cell after
// the other, exactly as they ran before the vectorised kernels: the tests
// compare every kernel with these bit for bit, and the benchmarks measure the
// kernels against them.

// A double sweep over the interior, b from a, then a from b; every cell that
// is exactly 1.0 in `fixed` is held at 1.0 (inside a Gauss-Seidel half-sweep
// at once, otherwise by the restore pass after it, which covers the edges
// too). Passing the published coarse grid as `fixed` gives the rule the
// program had before it kept the source grid apart.
void DoubleSweepReference(SweepMode mode, const float* fixed, float* a, float* b);

// The sum of |a - b| over the interior, i outer and j inner, rounded to float
// after every addition.
float SumOfChangesReference(const float* a, const float* b);
