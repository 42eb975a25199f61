// SPDX-License-Identifier: GPL-3.0-or-later
// ionoscape-best-known: searches for the lowest energy of 2 to 30 electrons
// between walls of charge 0 and of charge 10, and writes the table the
// program ships (core/model/BestKnownTable.cpp) to standard output.
//
//   ionoscape-best-known [--threads T] [--starts S] [--hops H] [--seed SEED]
//
// The search for each count and walls is basin hopping: S random starts, each
// taken down to its local minimum, then H hops from the lowest so far (one
// electron moved somewhere at random, a few electrons shaken, or all of them
// shaken a little), each taken down again and kept when it is lower. The
// descents are bounded L-BFGS (NLopt) on the program's energy and its gradient
// in double, every coordinate within the box Polish keeps, 1 to 201. Seeded:
// the same options give the same table.

#include <nlopt.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/model/EnergyGradient.h"
#include "core/model/Polish.h"

namespace {

constexpr int kFewest = 2;
constexpr int kMost = 30;
constexpr float kWallCharges[] = {0.0f, 10.0f};
constexpr double kLow = kPolishLow;
constexpr double kHigh = kPolishHigh;

struct Task {
    float walls;
    int electrons;
};

struct Found {
    double energy = HUGE_VAL;
    std::vector<double> xy;  // x0, y0, x1, y1, ...
};

struct Options {
    int threads = 6;
    int starts = 200;
    int hops = 3000;
    std::uint32_t seed = 1;
};

WallCharges Equal(float w) { return {w, w, w, w}; }

double Objective(unsigned, const double* xy, double* gradient, void* data) {
    const Task& task = *static_cast<const Task*>(data);
    return EnergyWithGradient(xy, task.electrons, Equal(task.walls), gradient);
}

// Takes xy down to its local minimum; returns the energy there.
double Descend(const Task& task, std::vector<double>& xy) {
    for (double& v : xy) v = std::clamp(v, kLow, kHigh);
    nlopt::opt optimiser(nlopt::LD_LBFGS, static_cast<unsigned>(xy.size()));
    optimiser.set_lower_bounds(kLow);
    optimiser.set_upper_bounds(kHigh);
    optimiser.set_min_objective(&Objective, const_cast<Task*>(&task));
    optimiser.set_ftol_rel(1e-15);
    optimiser.set_xtol_rel(1e-14);
    optimiser.set_maxeval(50000);
    double energy = HUGE_VAL;
    try {
        optimiser.optimize(xy, energy);
    } catch (const std::exception&) {
        // Roundoff-limited: xy holds the lowest point the optimiser reached.
    }
    for (double& v : xy) v = std::clamp(v, kLow, kHigh);
    return EnergyWithGradient(xy.data(), task.electrons, Equal(task.walls), nullptr);
}

Found Search(const Task& task, const Options& options) {
    std::mt19937_64 random(options.seed * 1000003ULL + static_cast<std::uint64_t>(task.electrons) * 101ULL +
                           static_cast<std::uint64_t>(task.walls));
    std::uniform_real_distribution<double> anywhere(kLow, kHigh);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto size = static_cast<std::size_t>(2 * task.electrons);
    Found best;
    std::vector<double> xy(size);
    for (int s = 0; s < options.starts; ++s) {
        for (double& v : xy) v = anywhere(random);
        const double energy = Descend(task, xy);
        if (energy < best.energy) best = {energy, xy};
    }
    // The hops walk from the current arrangement and accept a higher minimum
    // now and then (a Metropolis test at a small temperature), so the walk can
    // leave a funnel; the lowest seen is what is kept.
    Found current = best;
    const double temperature = 1e-4 * std::max(best.energy, 1.0);
    std::uniform_int_distribution<int> pick(0, task.electrons - 1);
    for (int h = 0; h < options.hops; ++h) {
        xy = current.xy;
        const double kind = unit(random);
        if (kind < 0.35) {
            const int k = pick(random);
            xy[static_cast<std::size_t>(2 * k)] = anywhere(random);
            xy[static_cast<std::size_t>(2 * k + 1)] = anywhere(random);
        } else if (kind < 0.7) {
            std::normal_distribution<double> shake(0.0, 15.0);
            for (int m = 0; m < 3; ++m) {
                const int k = pick(random);
                xy[static_cast<std::size_t>(2 * k)] += shake(random);
                xy[static_cast<std::size_t>(2 * k + 1)] += shake(random);
            }
        } else {
            std::normal_distribution<double> shake(0.0, 4.0 + 8.0 * unit(random));
            for (double& v : xy) v += shake(random);
        }
        const double energy = Descend(task, xy);
        if (energy < best.energy) best = {energy, xy};
        if (energy < current.energy || unit(random) < std::exp((current.energy - energy) / temperature))
            current = {energy, xy};
        // Back to the best now and then, so the walk does not drift off for good.
        if (h % 500 == 499) current = best;
    }
    return best;
}

// The electrons sorted by x, then y: the same minimum always prints the same.
void Sort(Found& found) {
    std::vector<std::pair<double, double>> points;
    for (std::size_t i = 0; i + 1 < found.xy.size(); i += 2) points.emplace_back(found.xy[i], found.xy[i + 1]);
    std::sort(points.begin(), points.end());
    for (std::size_t i = 0; i < points.size(); ++i) {
        found.xy[2 * i] = points[i].first;
        found.xy[2 * i + 1] = points[i].second;
    }
}

std::string Name(const Task& task) {
    return "kWalls" + std::to_string(static_cast<int>(task.walls)) + "Electrons" + std::to_string(task.electrons);
}

void PrintTable(const std::vector<Task>& tasks, const std::vector<Found>& found, const Options& options) {
    std::printf("// SPDX-License-Identifier: GPL-3.0-or-later\n");
    std::printf("// The lowest energies known and their arrangements. Written by\n");
    std::printf("// scripts/best_known.sh (bench/best_known_search.cpp, basin hopping with\n");
    std::printf("// %d starts and %d hops for each entry, seed %u); do not edit by hand.\n", options.starts,
                options.hops, options.seed);
    std::printf("#include \"core/model/BestKnownEnergies.h\"\n\n// clang-format off\nnamespace {\n\n");
    for (std::size_t t = 0; t < tasks.size(); ++t) {
        std::printf("constexpr double %s[] = {\n", Name(tasks[t]).c_str());
        for (std::size_t i = 0; i < found[t].xy.size(); i += 2)
            std::printf("    %.17g, %.17g,\n", found[t].xy[i], found[t].xy[i + 1]);
        std::printf("};\n");
    }
    std::printf("\n}  // namespace\n\nconst BestKnownEntry kBestKnownEntries[] = {\n");
    for (std::size_t t = 0; t < tasks.size(); ++t)
        std::printf("    {%.1ff, %d, %.17g, %s},\n", static_cast<double>(tasks[t].walls), tasks[t].electrons,
                    found[t].energy, Name(tasks[t]).c_str());
    std::printf(
        "};\n\nconst int kBestKnownEntryCount = static_cast<int>(sizeof kBestKnownEntries / "
        "sizeof kBestKnownEntries[0]);\n// clang-format on\n");
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (value < 1) return false;
        if (name == "--threads")
            options.threads = static_cast<int>(std::min(value, 6L));
        else if (name == "--starts")
            options.starts = static_cast<int>(value);
        else if (name == "--hops")
            options.hops = static_cast<int>(value);
        else if (name == "--seed")
            options.seed = static_cast<std::uint32_t>(value);
        else
            return false;
    }
    return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: ionoscape-best-known [--threads T (at most 6)] [--starts S] [--hops H] "
                     "[--seed SEED]\n");
        return 2;
    }
    std::vector<Task> tasks;
    for (const float walls : kWallCharges)
        for (int n = kFewest; n <= kMost; ++n) tasks.push_back({walls, n});
    std::vector<Found> found(tasks.size());
    // The largest counts take longest: they go first, so no thread is left
    // with a long search at the end.
    std::vector<std::size_t> order(tasks.size());
    for (std::size_t t = 0; t < order.size(); ++t) order[t] = t;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return tasks[a].electrons > tasks[b].electrons; });
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < options.threads; ++w) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < order.size(); i = next++) {
                const std::size_t t = order[i];
                found[t] = Search(tasks[t], options);
                Sort(found[t]);
                found[t].energy =
                    EnergyWithGradient(found[t].xy.data(), tasks[t].electrons, Equal(tasks[t].walls), nullptr);
                std::fprintf(stderr, "walls %g, %d electrons: %.9f\n", static_cast<double>(tasks[t].walls),
                             tasks[t].electrons, found[t].energy);
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    PrintTable(tasks, found, options);
    return 0;
}
