// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/simd/KernelChoice.h"

// Holds the picked build beside the active one, so that Use can replace the active build and
// UsePicked can restore it. Members initialise in declaration order, which lets m_active start
// from m_picked.
simd::KernelChoice::KernelChoice(std::initializer_list<const char*> variables, const CpuFeatures& cpu)
    : m_cpu(cpu), m_picked(PickKernel(cpu, ReadKernelOverride(variables).kernel)), m_active(m_picked) {}

bool simd::KernelChoice::Use(Kernel kernel) {
    if (!CanRun(m_cpu, kernel)) return false;
    m_active.store(kernel, std::memory_order_relaxed);
    return true;
}

void simd::KernelChoice::UsePicked() { m_active.store(m_picked, std::memory_order_relaxed); }
