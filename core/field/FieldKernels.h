// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/field/Relaxation.h"
#include "core/simd/Kernel.h"

// The builds of the grid kernels behind DoubleSweep, SumOfChanges,
// InterpolateFine, NormalizeGrid and ComputeField, one per kind of
// simd::Kernel, visible so the tests and benchmarks can run each one whatever
// the processor picks. All of them give the same bits as the plain loops of
// RelaxationReference.h and FineGridReference.h, which are the reference build.
namespace field_kernels {

struct KernelSet {
    simd::Kernel kernel;  // which build this is
    // Cells exactly 1.0 in `held` are held at 1.0.
    void (*doubleSweep)(SweepMode mode, const float* held, float* a, float* b);
    float (*sumOfChanges)(const float* a, const float* b);
    void (*interpolateFine)(const float* coarse, float* fine);
    void (*normalizeGrid)(float* grid);
    // The field magnitude with its border at 0, before the normalisation.
    void (*fieldMagnitude)(const float* fine, float* field);
    // The field magnitude normalised: fieldMagnitude, then normalizeGrid.
    void (*computeField)(const float* fine, float* field);
};

// The plain loops, one cell after the other.
const KernelSet& Reference();
// Two doubles a vector: runs on every x86-64 processor.
const KernelSet& Baseline();
// Four doubles a vector; only where simd::CanRun says so.
const KernelSet& Avx2();
// Eight doubles a vector; only where simd::CanRun says so.
const KernelSet& Avx512();

// The build of that kind.
const KernelSet& BuildOf(simd::Kernel kernel);

// The family's choice of build (IONOSCAPE_KERNEL overrides the pick), and
// the build it runs.
simd::KernelChoice& Choice();
const KernelSet& Active();

// The Gauss-Seidel double sweep as scalar code, a wavefront of rows, built for
// the baseline (the wider builds' scalar code runs slower): every build's
// Gauss-Seidel sweep without over-relaxation, and the baseline's with it.
void GaussSeidelDoubleSweep(bool overRelax, const float* held, float* a, float* b);

}  // namespace field_kernels
