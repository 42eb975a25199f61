// SPDX-License-Identifier: GPL-3.0-or-later
// ionoscape-energy-agreement: checks, on many configurations, that every
// energy kernel returns the same float, and that this float is the formula's
// value: the float nearest the long-double sum of its terms.
//
//   ionoscape-energy-agreement random COUNT [SEED]
//       COUNT random configurations (2 to 128 electrons, annealing's range,
//       default, zero and random walls).
//   ionoscape-energy-agreement search COUNT [SEED]
//       COUNT configurations near a float rounding midpoint, found by moving
//       one electron a float step at a time, and printed as hexadecimal floats
//       for the tests.
//
// Both also run the kernels as they were before (bench/previous_energy) and count where
// those miss the formula's value. Exit status 1 if any kernel disagrees.

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/previous_energy/PreviousEnergy.h"
#include "core/model/Energy.h"
#include "core/model/EnergyKernels.h"
#include "core/simd/KernelPick.h"
#include "tests/core/model/ExactEnergy.h"

namespace {

using energy_kernels::EnergyFunction;

struct Kernel {
    const char* name;
    EnergyFunction now, before;
};

std::vector<Kernel> AvailableKernels() {
    const simd::CpuFeatures& cpu = simd::ThisProcessor();
    std::vector<Kernel> k = {{"reference", ComputeEnergyReference, previous_energy::Reference},
                             {"baseline", energy_kernels::ComputeEnergyBaseline, previous_energy::Baseline}};
    // The previous AVX2 build fuses its multiply-adds.
    if (simd::CanRun(cpu, simd::Kernel::kAvx2) && __builtin_cpu_supports("fma"))
        k.push_back({"avx2", energy_kernels::ComputeEnergyAvx2, previous_energy::Avx2});
    if (simd::CanRun(cpu, simd::Kernel::kAvx512))
        k.push_back({"avx512", energy_kernels::ComputeEnergyAvx512, previous_energy::Avx512});
    return k;
}

struct Config {
    std::vector<float> x, y;
    WallCharges walls;
    int Count() const { return static_cast<int>(x.size()); }
};

std::uint32_t Bits(float v) {
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// n electrons in annealing's range (all n from 2 to 128 for n = 0).
Config RandomConfig(std::mt19937_64& rng, int n = 0) {
    std::uniform_int_distribution<int> count(2, MAX_ELECTRONS), variant(0, 3);
    std::uniform_real_distribution<float> position(1.0f, 201.0f), charge(0.0f, 100.0f);
    Config c;
    if (n == 0) n = count(rng);
    for (int i = 0; i < n; ++i) {
        c.x.push_back(position(rng));
        c.y.push_back(position(rng));
    }
    switch (variant(rng)) {
    case 0: c.walls = {10, 10, 10, 10}; break;
    case 1: c.walls = {0, 0, 0, 0}; break;
    default: c.walls = {charge(rng), charge(rng), charge(rng), charge(rng)}; break;
    }
    return c;
}

struct Tally {
    std::atomic<long> checked{0}, disagreements{0}, missed{0}, missedBefore{0}, beforeDisagreements{0};
    std::atomic<long> near1e14{0}, near1e15{0};
    double closestMissed = 1.0;  // under the mutex
    std::mutex mutex;
};

// The kernels on one configuration; false if they disagree.
bool Check(const Config& c, const std::vector<Kernel>& kernels, Tally& tally, bool print) {
    const long double exact = exact_energy::Energy(c.x.data(), c.y.data(), c.Count(), c.walls);
    const float formula = exact_energy::Rounded(exact);
    const double distance = exact_energy::MidpointDistance(exact);
    const float first = kernels[0].now(c.x.data(), c.y.data(), c.Count(), c.walls);
    bool agree = true, beforeAgree = true, beforeRight = true;
    const float firstBefore = kernels[0].before(c.x.data(), c.y.data(), c.Count(), c.walls);
    for (const Kernel& k : kernels) {
        agree &= Bits(k.now(c.x.data(), c.y.data(), c.Count(), c.walls)) == Bits(first);
        const float before = k.before(c.x.data(), c.y.data(), c.Count(), c.walls);
        beforeAgree &= Bits(before) == Bits(firstBefore);
        beforeRight &= Bits(before) == Bits(formula);
    }
    ++tally.checked;
    if (distance < 1e-14) ++tally.near1e14;
    if (distance < 1e-15) ++tally.near1e15;
    if (!agree) ++tally.disagreements;
    if (!beforeAgree) ++tally.beforeDisagreements;
    if (!beforeRight) ++tally.missedBefore;
    if (Bits(first) != Bits(formula)) {
        ++tally.missed;
        std::lock_guard<std::mutex> lock(tally.mutex);
        tally.closestMissed = std::min(tally.closestMissed, distance);
        std::printf("missed: n %d, %.9g where the formula gives %.9g, %.2g from a midpoint\n", c.Count(), first,
                    formula, distance);
    }
    if (print) {
        std::lock_guard<std::mutex> lock(tally.mutex);
        std::printf("{\"n %d, %.2g from a midpoint\", {%a, %a, %a, %a}, {", c.Count(), distance, c.walls.top,
                    c.walls.bottom, c.walls.left, c.walls.right);
        for (int i = 0; i < c.Count(); ++i) std::printf("%s{%a, %a}", i ? ", " : "", c.x[i], c.y[i]);
        std::printf("}, %a},  // the previous kernels %s\n", formula, beforeRight ? "right" : "wrong");
    }
    return agree;
}

// The pair and wall terms of electron k, long double.
long double TermsOf(const Config& c, int k) {
    exact_energy::Sum s;
    for (int j = 0; j < c.Count(); ++j) {
        if (j == k) continue;
        const long double dx = static_cast<long double>(c.x[k]) - c.x[j];
        const long double dy = static_cast<long double>(c.y[k]) - c.y[j];
        s.Add(1.0L / std::sqrt(dx * dx + dy * dy));
    }
    const Config one{{c.x[k]}, {c.y[k]}, c.walls};
    return 100.0L * s.Total() + exact_energy::Energy(one.x.data(), one.y.data(), 1, c.walls);
}

// Moves one electron a float step at a time until the energy lies within
// `target` of a float midpoint.
Config NearMidpoint(std::mt19937_64& rng, int n, double target) {
    for (;;) {
        Config c = RandomConfig(rng, n);
        std::uniform_int_distribution<int> pick(0, n - 1);
        const int k = pick(rng);
        long double energy = exact_energy::Energy(c.x.data(), c.y.data(), n, c.walls);
        for (int step = 0; step < 20000000; ++step) {
            const long double old = TermsOf(c, k);
            c.x[k] = std::nextafter(c.x[k], 1000.0f);
            if (!(c.x[k] < 201.0f)) break;
            energy += TermsOf(c, k) - old;
            if (exact_energy::MidpointDistance(energy) < target) {
                const long double full = exact_energy::Energy(c.x.data(), c.y.data(), n, c.walls);
                if (exact_energy::MidpointDistance(full) < target) return c;
                energy = full;
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[1], "random") != 0 && std::strcmp(argv[1], "search") != 0)) {
        std::fprintf(stderr, "usage: %s random|search COUNT [SEED]\n", argv[0]);
        return 2;
    }
    const bool search = std::strcmp(argv[1], "search") == 0;
    const long count = std::strtol(argv[2], nullptr, 10);
    const unsigned long seed = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 2026;
    const std::vector<Kernel> kernels = AvailableKernels();
    std::printf("kernels:");
    for (const Kernel& k : kernels) std::printf(" %s", k.name);
    std::printf("\n");

    Tally tally;
    const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::atomic<long> next{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            std::mt19937_64 rng(seed * 1000003 + t);
            const int sizes[] = {2, 3, 5, 9, 17, 33, 64, 128};
            for (long i; (i = next++) < count;) {
                if (search) {
                    const int n = sizes[i % 8];
                    // Closer than the old kernels' errors, farther than the new ones'.
                    Check(NearMidpoint(rng, n, 1e-15), kernels, tally, true);
                } else {
                    Check(RandomConfig(rng), kernels, tally, false);
                }
            }
        });
    }
    for (std::thread& w : workers) w.join();

    std::printf("configurations %ld: kernels disagree on %ld; the formula's value missed on %ld", tally.checked.load(),
                tally.disagreements.load(), tally.missed.load());
    if (tally.missed) std::printf(" (closest %.2g from a midpoint)", tally.closestMissed);
    std::printf("\nwithin 1e-14 of a midpoint %ld, within 1e-15 %ld\n", tally.near1e14.load(), tally.near1e15.load());
    std::printf("kernels of before: disagree on %ld, formula's value missed on %ld\n", tally.beforeDisagreements.load(),
                tally.missedBefore.load());
    return tally.disagreements ? 1 : 0;
}
