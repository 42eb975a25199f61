// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/simd/KernelPick.h"

#include <cstdlib>

namespace {

// Turns an environment override and the processor's features into the build to run.
// ReadKernelOverride finds the text and looks it up with KernelNamed, which tries NameOf on every
// build, so the two spellings cannot drift apart. PickKernel then weighs the result against
// CanRun.
constexpr simd::Kernel kEveryKernel[simd::kKernelCount] = {simd::Kernel::kReference, simd::Kernel::kBaseline,
                                                           simd::Kernel::kAvx2, simd::Kernel::kAvx512};

}  // namespace

const char* simd::NameOf(Kernel kernel) {
    switch (kernel) {
    case Kernel::kReference: return "reference";
    case Kernel::kBaseline: return "baseline";
    case Kernel::kAvx2: return "avx2";
    case Kernel::kAvx512: return "avx512";
    }
    return "";
}

std::optional<simd::Kernel> simd::KernelNamed(std::string_view name) {
    for (const Kernel kernel : kEveryKernel) {
        if (name == NameOf(kernel)) return kernel;
    }
    return std::nullopt;
}

const char* simd::KernelNames() { return "reference, baseline, avx2, avx512"; }

bool simd::CanRun(const CpuFeatures& cpu, Kernel kernel) {
    switch (kernel) {
    case Kernel::kReference:
    case Kernel::kBaseline: return true;
    case Kernel::kAvx2: return cpu.avx2;
    case Kernel::kAvx512: return cpu.avx512 && cpu.avx2;
    }
    return false;
}

simd::Kernel simd::PickKernel(const CpuFeatures& cpu, std::optional<Kernel> wanted) {
    // Without a runnable wish the pick goes from widest to narrowest and ends at the baseline; the
    // reference loops run only when asked for by name.
    if (wanted && CanRun(cpu, *wanted)) return *wanted;
    if (CanRun(cpu, Kernel::kAvx512)) return Kernel::kAvx512;
    if (CanRun(cpu, Kernel::kAvx2)) return Kernel::kAvx2;
    return Kernel::kBaseline;
}

simd::KernelOverride simd::ReadKernelOverride(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        // The first non-empty variable ends the search even if its text names no kernel; a later
        // variable is not consulted, and PickKernel then gets no wish. The value points into the
        // environment and is not a copy.
        return {variable, value, KernelNamed(value)};
    }
    return {};
}
