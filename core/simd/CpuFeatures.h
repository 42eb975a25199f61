// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace simd {

// The vector instruction sets the kernels are built for, as far as both the
// processor and the operating system support them (the system must save the
// wider registers).
struct CpuFeatures {
    bool avx2 = false;
    bool avx512 = false;  // the foundation set, AVX-512F
};

// Asks the processor; safe during static initialisation.
CpuFeatures ReadCpuFeatures();

// ReadCpuFeatures, once: the processor does not change under a running program.
const CpuFeatures& ThisProcessor();

}  // namespace simd
