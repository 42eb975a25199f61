// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/field/Relaxation.h"

// The builds of the grid kernels behind DoubleSweep, SumOfChanges,
// InterpolateFine, NormalizeGrid and ComputeField, one per instruction set,
// visible so the tests and benchmarks can run each one whatever the processor
// picks. All of them give the same bits as the plain loops of
// RelaxationReference.h and FineGridReference.h.
namespace FieldKernels {

struct KernelSet {
    const char* name;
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

// True where the processor and the system support AVX2.
bool HasAvx2();
// True where the processor and the system support AVX-512 (the foundation set).
bool HasAvx512();

// Two doubles a vector: runs on every x86-64 processor.
const KernelSet& Baseline();
// Four doubles a vector. Use only where HasAvx2() is true.
const KernelSet& Avx2();
// Eight doubles a vector. Use only where HasAvx512() is true.
const KernelSet& Avx512();

// The widest this processor runs; chosen once.
const KernelSet& ForThisProcessor();

// The Gauss-Seidel double sweep as scalar code, a wavefront of rows, built for
// the baseline (the wider builds' scalar code runs slower): every build's
// Gauss-Seidel sweep without over-relaxation, and the baseline's with it.
void GaussSeidelDoubleSweep(bool overRelax, const float* held, float* a, float* b);

}  // namespace FieldKernels
