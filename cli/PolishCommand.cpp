// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PolishCommand.h"

#include "core/io/GridCsv.h"
#include "core/model/ChargeSystem.h"

namespace {

std::string Electrons(int n) { return std::to_string(n) + (n == 1 ? " electron" : " electrons"); }

// What was done to the arrangement read before the descent began.
std::string StartNote(const PolishResult& result) {
    std::string moves;
    // Either count may be zero; with 1 and 2 the text reads "1 electron moved into the box [1,
    // 201] and 2 electrons moved off another electron at the same point".
    if (result.movedIntoBox > 0) moves = Electrons(result.movedIntoBox) + " moved into the box [1, 201]";
    if (result.movedApart > 0) {
        if (!moves.empty()) moves += " and ";
        moves += Electrons(result.movedApart) + " moved off another electron at the same point";
    }
    // The energy as read is given only here, because the report's energy-before already belongs to
    // the changed start.
    return "the start was changed before the descent: " + moves + " (energy as read " +
           NineDigits(result.energyAsGiven) + ", energy-before is that of the changed start)";
}

}  // namespace

PolishOutcome PolishAndReport(CChargeSystem& system) {
    const PolishResult result = system.PolishCharges();
    PolishOutcome outcome;
    // Returns before ApplyPolish, with report and note left empty, so a caller can tell a refusal
    // by its text.
    if (result.Refused()) {
        outcome.refusal = "cannot polish: " + result.refusal;
        return outcome;
    }
    // The result takes effect in the system only through this call; the note and report below are
    // built from result alone.
    system.ApplyPolish(result, result.iterations);
    if (result.StartMoved()) outcome.note = StartNote(result);
    outcome.report = "energy-before " + NineDigits(result.energyBefore) + "\nenergy-after " +
                     NineDigits(result.energyAfter) + "\niterations " + std::to_string(result.iterations) + "\n";
    return outcome;
}
