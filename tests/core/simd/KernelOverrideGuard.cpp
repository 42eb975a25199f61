// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/model/EnergyKernels.h"
#include "core/simd/KernelPick.h"

// Part of the test programs of the kernel families, which ctest runs again
// under each IONOSCAPE_KERNEL (tests/core/CMakeLists.txt). Where this
// processor cannot run the named build, the families would fall back to their
// own pick, and the run would test nothing new: every test is skipped instead,
// with a line ctest reads as a skip. A name that is no build fails the run.

namespace {

class KernelOverrideGuard : public testing::Environment {
public:
    void SetUp() override {
        for (const char* variable : {simd::kKernelVariable, energy_kernels::kEnergyKernelVariable}) {
            const simd::KernelOverride wanted = simd::ReadKernelOverride({variable});
            if (wanted.variable == nullptr) continue;
            ASSERT_TRUE(wanted.kernel) << variable << ": unknown kernel \"" << wanted.value << "\"";
            if (!simd::CanRun(simd::ThisProcessor(), *wanted.kernel))
                GTEST_SKIP() << "this processor cannot run the " << wanted.value << " kernels";
        }
    }
};

[[maybe_unused]] const testing::Environment* const kGuard = testing::AddGlobalTestEnvironment(new KernelOverrideGuard);

}  // namespace
