// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/simd/CpuFeatures.h"

simd::CpuFeatures simd::ReadCpuFeatures() {
#if defined(__x86_64__)
    // May run during static initialisation (the simulation computes its first
    // energy in its constructor), before the processor model is filled in.
    __builtin_cpu_init();
    return {__builtin_cpu_supports("avx2") != 0, __builtin_cpu_supports("avx512f") != 0};
#else
    return {};
#endif
}

const simd::CpuFeatures& simd::ThisProcessor() {
    static const CpuFeatures features = ReadCpuFeatures();
    return features;
}
