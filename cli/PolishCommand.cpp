#include "cli/PolishCommand.h"

#include "cli/CliNumber.h"
#include "core/model/ChargeSystem.h"

std::string PolishAndReport(CChargeSystem& system) {
    const PolishResult result = system.PolishCharges();
    system.ApplyPolish(result, result.iterations);
    return "energy-before " + CliNumber(result.energyBefore) + "\nenergy-after " + CliNumber(result.energyAfter) +
           "\niterations " + std::to_string(result.iterations) + "\n";
}
