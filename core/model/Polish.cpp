// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/Polish.h"

#include <nlopt.hpp>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/model/ChargeSystem.h"
#include "core/model/Energy.h"
#include "core/model/EnergyGradient.h"

namespace {

// The optimiser stops when a step changes the energy by less than this part
// of it, or every coordinate by less than this part of its value: far below
// what float positions can express, so it ends where double rounding does.
constexpr double kRelativeTolerance = 1e-15;
// A guard only: the descents measured end within about a thousand evaluations.
constexpr int kMaxEvaluations = 200000;
// The steps L-BFGS remembers. Left to NLopt, the memory is sized from a 10 MB
// budget and its two-loop recursion grows with every iteration. With 128
// electrons 64 steps took the least time of 12 to 256 (fewer iterations than
// a short memory, each cheaper than with a long one), and a short replay.
constexpr unsigned kStoredSteps = 64;

float Clamped(double v) {
    return static_cast<float>(std::clamp(v, static_cast<double>(kPolishLow), static_cast<double>(kPolishHigh)));
}

// Moves every coordinate outside the box onto its edge; the electrons moved.
int MoveIntoBox(std::vector<float>& x, std::vector<float>& y) {
    int moved = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const float bx = Clamped(x[i]), by = Clamped(y[i]);
        if (bx == x[i] && by == y[i]) continue;
        x[i] = bx;
        y[i] = by;
        ++moved;
    }
    return moved;
}

bool Occupied(const std::vector<float>& x, const std::vector<float>& y, std::size_t count, float px, float py) {
    for (std::size_t j = 0; j < count; ++j)
        if (x[j] == px && y[j] == py) return true;
    return false;
}

// Moves each electron that sits at the point of an earlier one to the nearest
// free point of a few around it, inside the box: a hundredth of a grid cell
// away, then twice as far, and so on. The descent then pushes the two apart.
// The electrons moved.
int MoveApart(std::vector<float>& x, std::vector<float>& y) {
    constexpr float kFirstStep = 0.01f;
    constexpr int kDirections[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    int moved = 0;
    for (std::size_t i = 1; i < x.size(); ++i) {
        if (!Occupied(x, y, i, x[i], y[i])) continue;
        bool placed = false;
        for (float step = kFirstStep; !placed && step < kPolishHigh; step *= 2.0f) {
            for (const auto& d : kDirections) {
                const float px = x[i] + static_cast<float>(d[0]) * step;
                const float py = y[i] + static_cast<float>(d[1]) * step;
                if (px < kPolishLow || px > kPolishHigh || py < kPolishLow || py > kPolishHigh) continue;
                if (Occupied(x, y, x.size(), px, py)) continue;
                x[i] = px;
                y[i] = py;
                placed = true;
                break;
            }
        }
        moved += placed ? 1 : 0;
    }
    return moved;
}

// An energy that is not above another, or finite where the other is not.
bool NotAbove(float candidate, float current) {
    return candidate <= current || (std::isfinite(candidate) && !std::isfinite(current));
}

// Runs the objective for the optimiser and keeps the path it takes.
class Descent {
public:
    Descent(int n, const WallCharges& walls, PolishResult& result)
        : m_n(n),
          m_walls(walls),
          m_result(result),
          m_x(static_cast<std::size_t>(n)),
          m_y(static_cast<std::size_t>(n)) {}

    static double Objective(unsigned, const double* xy, double* gradient, void* self) {
        return static_cast<Descent*>(self)->Evaluate(xy, gradient);
    }

    // Ends the path at the lowest point the optimiser found, in float. Should
    // rounding put it above the last iterates, those give way to it; should it
    // lie above the start, the start stays.
    void Finish() {
        if (m_bestXY.empty()) return;
        Round(m_bestXY.data());
        if (SameAsLast()) return;
        const float energy = ComputeEnergyOf(m_x.data(), m_y.data(), m_n, m_walls);
        while (m_result.iterations > 0 && !NotAbove(energy, m_result.energy.back())) {
            m_result.x.resize(m_result.x.size() - m_x.size());
            m_result.y.resize(m_result.y.size() - m_y.size());
            m_result.energy.pop_back();
            --m_result.iterations;
        }
        if (NotAbove(energy, m_result.energy.back()) && !SameAsLast()) Append(energy);
    }

private:
    double Evaluate(const double* xy, double* gradient) {
        ++m_result.evaluations;
        const double energy = EnergyWithGradient(xy, m_n, m_walls, gradient);
        if (energy < m_best) {
            m_best = energy;
            m_bestXY.assign(xy, xy + 2 * m_n);
            Record();
        }
        return energy;
    }

    // Keeps a new lowest point as an iterate when, rounded to float, it moves
    // an electron and its float energy does not rise.
    void Record() {
        Round(m_bestXY.data());
        if (SameAsLast()) return;
        const float energy = ComputeEnergyOf(m_x.data(), m_y.data(), m_n, m_walls);
        if (NotAbove(energy, m_result.energy.back())) Append(energy);
    }

    void Round(const double* xy) {
        for (std::size_t i = 0; i < m_x.size(); ++i) {
            m_x[i] = Clamped(xy[2 * i]);
            m_y[i] = Clamped(xy[2 * i + 1]);
        }
    }

    bool SameAsLast() const {
        const auto last = m_result.x.size() - m_x.size();
        return std::equal(m_x.begin(), m_x.end(), m_result.x.begin() + static_cast<std::ptrdiff_t>(last)) &&
               std::equal(m_y.begin(), m_y.end(), m_result.y.begin() + static_cast<std::ptrdiff_t>(last));
    }

    void Append(float energy) {
        m_result.x.insert(m_result.x.end(), m_x.begin(), m_x.end());
        m_result.y.insert(m_result.y.end(), m_y.begin(), m_y.end());
        m_result.energy.push_back(energy);
        ++m_result.iterations;
    }

    int m_n;
    WallCharges m_walls;
    PolishResult& m_result;
    double m_best = HUGE_VAL;
    std::vector<double> m_bestXY;
    std::vector<float> m_x, m_y;
};

}  // namespace

PolishResult Polish(const float* x, const float* y, int n, const WallCharges& walls) {
    PolishResult result;
    result.electrons = n;
    result.x.assign(x, x + std::max(n, 0));
    result.y.assign(y, y + std::max(n, 0));
    result.energyAsGiven = ComputeEnergyOf(x, y, n, walls);
    result.movedIntoBox = MoveIntoBox(result.x, result.y);
    result.movedApart = MoveApart(result.x, result.y);
    result.energyBefore =
        result.StartMoved() ? ComputeEnergyOf(result.x.data(), result.y.data(), n, walls) : result.energyAsGiven;
    result.energy.push_back(result.energyBefore);
    result.energyAfter = result.energyBefore;
    if (n <= 0) return result;

    const auto dimension = static_cast<unsigned>(2 * n);
    std::vector<double> xy(dimension);
    for (int i = 0; i < n; ++i) {
        xy[static_cast<std::size_t>(2 * i)] = result.x[static_cast<std::size_t>(i)];
        xy[static_cast<std::size_t>(2 * i + 1)] = result.y[static_cast<std::size_t>(i)];
    }
    // Within the box and apart, every term is finite; this guards the rule
    // that no energy that is not finite is ever reported as reached.
    if (!std::isfinite(result.energyBefore) || !std::isfinite(EnergyWithGradient(xy.data(), n, walls, nullptr))) {
        result.refusal = "the energy of the start is not finite";
        return result;
    }

    Descent descent(n, walls, result);
    try {
        nlopt::opt optimiser(nlopt::LD_LBFGS, dimension);
        optimiser.set_lower_bounds(static_cast<double>(kPolishLow));
        optimiser.set_upper_bounds(static_cast<double>(kPolishHigh));
        optimiser.set_min_objective(&Descent::Objective, &descent);
        optimiser.set_ftol_rel(kRelativeTolerance);
        optimiser.set_xtol_rel(kRelativeTolerance);
        optimiser.set_maxeval(kMaxEvaluations);
        optimiser.set_vector_storage(kStoredSteps);
        double energy = 0.0;
        optimiser.optimize(xy, energy);
    } catch (const std::exception&) {
        // Roundoff-limited or a failed line search: the optimiser could go no
        // further, and the iterates recorded so far are its path.
    }
    descent.Finish();
    result.energyAfter = result.energy.back();
    return result;
}

PolishResult CChargeSystem::PolishCharges() const {
    return Polish(m_x, m_y, m_pSettings->m_nElectrons, m_pSettings->Walls());
}

bool CChargeSystem::ApplyPolish(const PolishResult& result, int k) {
    const int n = m_pSettings->m_nElectrons;
    if (result.electrons != n || k < 0 || k > result.iterations) return false;
    m_nState = StateIdle;
    const float* const x = result.X(k);
    const float* const y = result.Y(k);
    for (int i = 0; i < n; ++i) {
        m_x[i] = x[i];
        m_y[i] = y[i];
    }
    m_fEnergy = ComputeEnergy();
    KeepMinimum();
    m_bGridsBuilt = 0;
    return true;
}
