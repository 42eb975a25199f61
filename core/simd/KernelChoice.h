// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <initializer_list>

#include "core/simd/CpuFeatures.h"
#include "core/simd/KernelPick.h"

namespace simd {

// Which build one kernel family runs. Picked once, when the family first
// runs: PickKernel of the processor's features and of the override in the
// first of the family's variables that is set. Tests switch builds with Use
// (the one test seam of every family) and go back with UsePicked.
class KernelChoice {
public:
    explicit KernelChoice(std::initializer_list<const char*> variables, const CpuFeatures& cpu = ThisProcessor());

    Kernel Active() const { return m_active.load(std::memory_order_relaxed); }
    Kernel Picked() const { return m_picked; }

    // From now on the family runs this build; false, and nothing changes,
    // where the processor cannot run it. Meant for tests, between
    // computations (a computation already running keeps its build).
    bool Use(Kernel kernel);
    // Back to the picked build.
    void UsePicked();

private:
    CpuFeatures m_cpu;
    Kernel m_picked;
    std::atomic<Kernel> m_active;
};

}  // namespace simd
