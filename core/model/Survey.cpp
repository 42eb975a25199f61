// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/Survey.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>

#include "core/model/ChargeSystem.h"
#include "core/model/ElectronCount.h"
#include "core/model/EnergyGradient.h"

namespace {

// Runs repeated seeded trials of anneal-then-polish and condenses their energies into a spread.
// RunSurvey hands run indices to threads that each call RunSurveyOnce, which builds its own
// simulation and writes to its own result slot, so only atomic counters are contended. Summarise
// then sorts a copy of the energies and reads the quartiles through Quantile, which needs a
// sorted, non-empty list.
double Quantile(const std::vector<double>& sorted, double q) {
    // With four energies and q = 0.25 the position is 0.75, giving e_0 + 0.75 (e_1 - e_0).
    const double position = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    // At q = 1, or with a single energy, there is no next element, so the last one serves as both
    // ends.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double part = position - static_cast<double>(below);
    return sorted[below] + part * (sorted[above] - sorted[below]);
}

}  // namespace

SurveyRun RunSurveyOnce(const SurveySettings& settings, std::uint32_t seed) {
    auto system = std::make_unique<CChargeSystem>(seed);
    CChargeSettings& s = *system->m_pSettings;
    // Must come before the setters below, since it overwrites the walls and annealing values with
    // the File New ones. It leaves the auto-cooling flag alone, hence the explicit assignment.
    s.ApplyNewDefaults(settings.electrons);
    s.SetWallCharges(settings.walls.top, settings.walls.bottom, settings.walls.left, settings.walls.right);
    s.SetAnnealing(settings.coolingFactor, settings.trialsPerTemp, settings.tempStepRatio);
    s.m_bAutoCooling = settings.autoCooling ? 1 : 0;
    system->GenerateCharges();

    SurveyRun run;
    run.seed = seed;
    system->m_bAnnealDone = 0;
    while (run.annealSteps < settings.maxAnnealSteps && !system->m_bAnnealDone) {
        system->AnnealStep();
        ++run.annealSteps;
    }
    const PolishResult polished = system->PolishCharges();
    // Iterate `iterations` is the end of the descent; after a refused polish it is 0, the start
    // moved into the box.
    system->ApplyPolish(polished, polished.iterations);

    const int n = ElectronsInUse(settings.electrons);
    run.x.assign(system->m_x, system->m_x + n);
    run.y.assign(system->m_y, system->m_y + n);
    std::vector<double> xy(static_cast<std::size_t>(2 * n));
    for (int i = 0; i < n; ++i) {
        xy[static_cast<std::size_t>(2 * i)] = run.x[static_cast<std::size_t>(i)];
        xy[static_cast<std::size_t>(2 * i + 1)] = run.y[static_cast<std::size_t>(i)];
    }
    // Taken afresh from the float positions, so the energy belongs to exactly the coordinates
    // returned; no gradient is wanted, hence the null.
    run.energy = EnergyWithGradient(xy.data(), n, settings.walls, nullptr);
    return run;
}

std::vector<SurveyRun> RunSurvey(const SurveySettings& settings, int runs, int threads, const std::atomic<bool>* stop,
                                 std::atomic<int>* finished) {
    std::vector<SurveyRun> results(static_cast<std::size_t>(std::max(runs, 0)));
    // One char per run rather than vector<bool>, whose packed bits would make neighbouring runs'
    // writes a data race.
    std::vector<char> done(results.size(), 0);
    std::atomic<int> next{0};
    const auto work = [&] {
        for (;;) {
            // Tested only before an index is claimed, so a run already begun finishes and is kept.
            if (stop != nullptr && stop->load()) return;
            const int i = next.fetch_add(1);
            if (i >= runs) return;
            results[static_cast<std::size_t>(i)] =
                RunSurveyOnce(settings, settings.firstSeed + static_cast<std::uint32_t>(i));
            done[static_cast<std::size_t>(i)] = 1;
            if (finished != nullptr) finished->fetch_add(1);
        }
    };
    // The calling thread is one of the workers: 8 threads for 3 runs gives 3 workers, 2 of them in
    // the pool.
    const int workers = std::clamp(threads, 1, std::max(runs, 1));
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(workers - 1));
    for (int t = 1; t < workers; ++t) pool.emplace_back(work);
    work();
    for (std::thread& thread : pool) thread.join();

    std::vector<SurveyRun> kept;
    kept.reserve(results.size());
    for (std::size_t i = 0; i < results.size(); ++i)
        if (done[i] != 0) kept.push_back(std::move(results[i]));
    return kept;
}

SurveySummary Summarise(const std::vector<SurveyRun>& runs) {
    SurveySummary summary;
    summary.runs = static_cast<int>(runs.size());
    if (runs.empty()) return summary;
    std::vector<double> energies;
    energies.reserve(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        energies.push_back(runs[i].energy);
        // The strict comparison keeps the earliest run when energies tie.
        if (summary.lowestRun < 0 || runs[i].energy < runs[static_cast<std::size_t>(summary.lowestRun)].energy)
            summary.lowestRun = static_cast<int>(i);
    }
    std::sort(energies.begin(), energies.end());
    summary.lowest = energies.front();
    summary.highest = energies.back();
    summary.lowerQuartile = Quantile(energies, 0.25);
    summary.median = Quantile(energies, 0.5);
    summary.upperQuartile = Quantile(energies, 0.75);
    // The absolute value keeps the limit above a negative lowest energy: -200 gives -199.998.
    const double limit = summary.lowest + kSurveyRelativeTolerance * std::fabs(summary.lowest);
    const auto within = std::count_if(energies.begin(), energies.end(), [&](double e) { return e <= limit; });
    summary.atLowest = static_cast<double>(within) / static_cast<double>(energies.size());
    return summary;
}
