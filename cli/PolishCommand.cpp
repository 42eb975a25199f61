// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PolishCommand.h"

#include "core/io/GridCsv.h"
#include "core/model/ChargeSystem.h"

std::string PolishAndReport(CChargeSystem& system) {
    const PolishResult result = system.PolishCharges();
    system.ApplyPolish(result, result.iterations);
    return "energy-before " + NineDigits(result.energyBefore) + "\nenergy-after " + NineDigits(result.energyAfter) +
           "\niterations " + std::to_string(result.iterations) + "\n";
}
