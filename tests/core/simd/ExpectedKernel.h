// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "core/simd/CpuFeatures.h"
#include "core/simd/Kernel.h"

// The build a kernel family must run in this test program, worked out apart
// from the code under test: the one the first of the family's variables that
// is set names (ctest runs the families' tests once under each name; a name
// this processor cannot run skips them all, see KernelOverrideGuard.cpp),
// otherwise the widest this processor runs.
inline simd::Kernel ExpectedKernel(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        const std::string_view name = value;
        if (name == "reference") return simd::Kernel::kReference;
        if (name == "avx2") return simd::Kernel::kAvx2;
        if (name == "avx512") return simd::Kernel::kAvx512;
        return simd::Kernel::kBaseline;
    }
    const simd::CpuFeatures& cpu = simd::ThisProcessor();
    if (cpu.avx512 && cpu.avx2) return simd::Kernel::kAvx512;
    return cpu.avx2 ? simd::Kernel::kAvx2 : simd::Kernel::kBaseline;
}
