// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field/FieldKernels.h"

#include "core/field/FineGridReference.h"
#include "core/field/RelaxationReference.h"
#include "core/simd/KernelChoice.h"

// Turns a simd::Kernel kind into its table of grid kernels: Active() takes the kind from the one
// shared KernelChoice, and BuildOf() maps it to a table.
const field_kernels::KernelSet& field_kernels::Reference() {
    // Filled by position: three of the members share one signature, so swapping them would still
    // compile.
    static const KernelSet kernels{simd::Kernel::kReference, DoubleSweepReference,   SumOfChangesReference,
                                   InterpolateFineReference, NormalizeGridReference, FieldMagnitudeReference,
                                   ComputeFieldReference};
    return kernels;
}

const field_kernels::KernelSet& field_kernels::BuildOf(simd::Kernel kernel) {
    switch (kernel) {
    case simd::Kernel::kReference: return Reference();
    case simd::Kernel::kBaseline: return Baseline();
    case simd::Kernel::kAvx2: return Avx2();
    case simd::Kernel::kAvx512: return Avx512();
    }
    // Reached for a value the switch does not list; every x86-64 processor can run this build.
    return Baseline();
}

simd::KernelChoice& field_kernels::Choice() {
    static simd::KernelChoice choice({simd::kKernelVariable});
    return choice;
}

const field_kernels::KernelSet& field_kernels::Active() { return BuildOf(Choice().Active()); }
