// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field/FieldKernels.h"

const FieldKernels::KernelSet& FieldKernels::ForThisProcessor() {
    // Chosen once: the processor does not change under a running program.
    static const KernelSet& chosen = HasAvx512() ? Avx512() : HasAvx2() ? Avx2() : Baseline();
    return chosen;
}
