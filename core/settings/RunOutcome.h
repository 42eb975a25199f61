// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a run of the program ended, and the word the Notebook shows for it.
enum class RunOutcome {
    Settled,    // annealing found its electrons at rest
    Converged,  // relaxation met its tolerance
    Done,       // a polish reached the minimum
    Stopped,    // the user stopped it, or its window went
    Refused,    // it could not start (a polish from an arrangement of no finite energy)
};

constexpr const char* OutcomeText(RunOutcome outcome) {
    switch (outcome) {
    case RunOutcome::Settled: return "settled";
    case RunOutcome::Converged: return "converged";
    case RunOutcome::Done: return "done";
    case RunOutcome::Stopped: return "stopped";
    case RunOutcome::Refused: return "refused";
    }
    return "";
}

// A run that finished by itself rather than being stopped: its result line is kept.
constexpr bool FinishedByItself(RunOutcome outcome) { return outcome != RunOutcome::Stopped; }
