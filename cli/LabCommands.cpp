// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LabCommands.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "core/field/ExactSolution.h"
#include "core/field/Grid.h"
#include "core/field/SolverRun.h"
#include "core/io/GridCsv.h"

namespace {

// The shortest text that reads back as the same double, whatever the locale.
std::string Shortest(double value) {
    // The shortest form of a double takes at most 24 characters, so the result needs no error
    // check.
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string Fixed(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string text(buf);
    // snprintf follows the C locale, which the program never changes; make
    // sure of the point anyway.
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// The fewest decimals, at most 9, that write the value as it was given.
int DecimalsOf(double value) {
    int decimals = 0;
    // Multiplies by ten until the value is whole: 1.05 goes to 10.5 and then 105, so two decimals.
    // The 1e-7 absorbs the rounding of the products, and a value like 1/3 stops at nine.
    for (double scaled = value; decimals < 9 && std::fabs(scaled - std::round(scaled)) > 1e-7; scaled *= 10.0)
        ++decimals;
    return decimals;
}

double OmegaOf(const CliOptions& o) { return o.omega.value_or(kDefaultOmega); }

}  // namespace

int ThreadsToUse(const CliOptions& options) {
    if (options.threads) return *options.threads;
    // hardware_concurrency may return 0 when the count is unknown.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::string RaceReport(const float* source, const CliOptions& o) {
    ExactSolutionCache cache;
    const ExactSolution& exact = cache.Solve(source);
    const char separator = o.csv ? ',' : ' ';
    std::string text;
    const auto row = [&](const std::vector<std::string>& fields) {
        for (std::size_t k = 0; k < fields.size(); ++k) text += (k == 0 ? "" : std::string(1, separator)) + fields[k];
        text += '\n';
    };
    row({"method", "omega", "steps", "sweeps", "time-ms", "max-error", "reached"});
    for (const SolverKind kind : kAllSolverKinds) {
        // maxSteps is a budget of sweeps here: with 1000, a method making 4 sweeps a step gets 250
        // steps. A step that costs more than the whole budget is still granted once.
        const int stepLimit = std::max(1, o.maxSteps / SweepsPerStep(kind));
        // The time covers the set-up of the run as well as its steps, but not the exact solution,
        // which is solved above.
        const auto start = std::chrono::steady_clock::now();
        SolverRun run(kind, OmegaOf(o), source);
        const SolveOutcome outcome = RunToStop(run, o.stop, o.tolerance, stepLimit, &exact);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        row({SolverName(kind), SolverTakesOmega(kind) ? Shortest(OmegaOf(o)) : "-", std::to_string(outcome.steps),
             std::to_string(run.Sweeps()), Fixed(ms, 3), NineDigits(exact.ErrorOf(run.Published()).largest),
             outcome.reached ? "yes" : "no"});
    }
    return text;
}

std::string SweepOmegaReport(const float* source, const CliOptions& o) {
    // Both ends count. From 1 to 1.9 by 0.1 the quotient comes out just under 9 in floating point;
    // the 1e-9 lifts it over, so floor gives 9 and the count is 10 instead of 9.
    const int count = static_cast<int>(std::floor((o.omegaTo - o.omegaFrom) / o.omegaStep + 1e-9)) + 1;
    // As many decimals as the first factor and the step need.
    const int decimals = std::max(DecimalsOf(o.omegaFrom), DecimalsOf(o.omegaStep));
    ExactSolutionCache cache;
    // Solved once, before the threads start, because they all share it; the other stop rules do
    // without it.
    const ExactSolution* exact = o.stop == StopRule::Error ? &cache.Solve(source) : nullptr;
    std::vector<SolveOutcome> outcomes(static_cast<std::size_t>(count));
    std::atomic<int> next{0};
    const auto work = [&] {
        // fetch_add hands out each index once, so no two threads write the same slot of outcomes,
        // and the vector already has its full size. Slow factors do not hold up the rest, as a
        // free thread takes the next index.
        for (int k = next.fetch_add(1); k < count; k = next.fetch_add(1)) {
            // Computed from k rather than by adding up steps, so rounding does not accumulate and
            // the report below arrives at the same factor.
            SolverRun run(o.solver, o.omegaFrom + k * o.omegaStep, source);
            outcomes[static_cast<std::size_t>(k)] = RunToStop(run, o.stop, o.tolerance, o.maxSteps, exact);
        }
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: 8 threads and 3 factors start two more.
    for (int t = 1; t < std::min(ThreadsToUse(o), count); ++t) pool.emplace_back(work);
    work();
    for (std::thread& thread : pool) thread.join();

    std::string text;
    for (int k = 0; k < count; ++k) {
        const SolveOutcome& outcome = outcomes[static_cast<std::size_t>(k)];
        text += Fixed(o.omegaFrom + k * o.omegaStep, decimals) + ' ' +
                (outcome.reached ? std::to_string(outcome.steps) : std::string("-")) + '\n';
    }
    return text;
}

std::string SurveyReport(const SurveySummary& s, const std::vector<SurveyRun>& runs) {
    std::string text;
    const auto line = [&](const char* key, const std::string& value) { text += std::string(key) + ' ' + value + '\n'; };
    line("runs", std::to_string(s.runs));
    line("lowest", Shortest(s.lowest));
    line("lower-quartile", Shortest(s.lowerQuartile));
    line("median", Shortest(s.median));
    line("upper-quartile", Shortest(s.upperQuartile));
    line("highest", Shortest(s.highest));
    line("at-lowest", Shortest(s.atLowest));
    // lowestRun is an index into runs, so both arguments must come from the same survey; a
    // negative one leaves the line out.
    if (s.lowestRun >= 0) line("lowest-seed", std::to_string(runs[static_cast<std::size_t>(s.lowestRun)].seed));
    return text;
}
