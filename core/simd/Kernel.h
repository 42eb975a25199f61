// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every vector kernel of the core comes in the same four builds. This header
// names them and nothing else, so the files compiled for the wider
// instruction sets may include it (they include no standard library header).
namespace simd {

enum class Kernel {
    kReference,  // the plain loops the vector builds must match bit for bit
    kBaseline,   // SSE2, two doubles a vector: every x86-64 processor
    kAvx2,       // four doubles a vector
    kAvx512,     // eight doubles a vector
};
inline constexpr int kKernelCount = 4;

class KernelChoice;

}  // namespace simd
