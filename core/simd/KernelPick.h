// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "core/simd/CpuFeatures.h"
#include "core/simd/Kernel.h"

// One rule picks the build of a kernel that runs, the same for every family
// (the energy, the grid kernels, the colouring of maps).
namespace simd {

// "reference", "baseline", "avx2", "avx512": the names the override takes.
const char* NameOf(Kernel kernel);
// The kernel of that name, exactly as NameOf spells it; none for any other text.
std::optional<Kernel> KernelNamed(std::string_view name);
// The names, for messages: "reference, baseline, avx2, avx512".
const char* KernelNames();

// True where a processor with these features runs the build. The AVX-512
// builds also use AVX2 instructions (the colouring hands its table palettes
// to its AVX2 build), so they need both.
bool CanRun(const CpuFeatures& cpu, Kernel kernel);

// The pick rule: the wanted build where the processor runs it, otherwise the
// widest vector build it runs (AVX-512, then AVX2, then the baseline). An
// override the processor cannot run thus falls back to the rule's own choice;
// ionoscape-cli refuses such an override before it starts.
Kernel PickKernel(const CpuFeatures& cpu, std::optional<Kernel> wanted);

// The variable that names the build of every family.
inline constexpr const char* kKernelVariable = "IONOSCAPE_KERNEL";

// An override read from the environment.
struct KernelOverride {
    const char* variable = nullptr;  // the variable it came from; none if no variable was set
    const char* value = nullptr;     // that variable's text
    std::optional<Kernel> kernel;    // the kernel it names; none for a name that is no kernel
};

// The first of the variables that is set and not empty.
KernelOverride ReadKernelOverride(std::initializer_list<const char*> variables);

}  // namespace simd
