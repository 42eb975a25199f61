// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/ChargeEdit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/model/ChargeSystem.h"
#include "core/model/ElectronCount.h"
#include "core/model/Polish.h"

namespace {

// An electron pushed out from a neighbour lands a little beyond the least
// distance, so the float it is stored as still keeps it.
constexpr double kPushedOutSeparation = kMinimumSeparation * 1.001;
// Each push may bring the point near another electron; a crowd that
// needs more pushes than this has no room here.
constexpr int kMaximumPushes = 16;

double HeldToBox(double v) { return std::clamp(v, double(kPolishLow), double(kPolishHigh)); }

// The electron (other than self) nearest (x, y) closer than the least
// distance, or -1.
int TooClose(const CChargeSystem& system, int self, double x, double y, double& dx, double& dy) {
    const int n = system.GetElectronCount();
    int nearest = -1;
    double nearestSquare = kMinimumSeparation * kMinimumSeparation;
    for (int j = 0; j < n; ++j) {
        if (j == self) continue;
        const double ex = x - double(system.m_x[j]);
        const double ey = y - double(system.m_y[j]);
        const double square = ex * ex + ey * ey;
        if (square < nearestSquare) {
            nearestSquare = square;
            nearest = j;
            dx = ex;
            dy = ey;
        }
    }
    return nearest;
}

// The positions now held become the arrangement in force, as for a file's.
void Adopt(CChargeSystem& system) {
    std::vector<float> x(system.m_x, system.m_x + MAX_ELECTRONS);
    std::vector<float> y(system.m_y, system.m_y + MAX_ELECTRONS);
    system.AdoptCharges(x.data(), y.data());
}

}  // namespace

std::optional<RegionPoint> FreePlaceNear(const CChargeSystem& system, int self, double x, double y) {
    RegionPoint place{HeldToBox(x), HeldToBox(y)};
    for (int push = 0; push < kMaximumPushes; ++push) {
        // The point is stored as a float: its distances are measured so.
        const double fx = double(float(place.x));
        const double fy = double(float(place.y));
        double dx = 0.0;
        double dy = 0.0;
        const int j = TooClose(system, self, fx, fy, dx, dy);
        if (j < 0) return RegionPoint{fx, fy};
        const double distance = std::hypot(dx, dy);
        // On top of the other one: step aside along x, towards the inside.
        if (distance == 0.0) {
            dx = double(system.m_x[j]) < 101.0 ? 1.0 : -1.0;
            dy = 0.0;
        } else {
            dx /= distance;
            dy /= distance;
        }
        place.x = HeldToBox(double(system.m_x[j]) + dx * kPushedOutSeparation);
        place.y = HeldToBox(double(system.m_y[j]) + dy * kPushedOutSeparation);
    }
    return std::nullopt;
}

bool MoveElectron(CChargeSystem& system, int i, double x, double y) {
    if (i < 0 || i >= system.GetElectronCount()) return false;
    const std::optional<RegionPoint> place = FreePlaceNear(system, i, x, y);
    if (!place) return false;
    system.m_nState = StateIdle;
    system.m_bGridsBuilt = 0;
    system.m_x[i] = float(place->x);
    system.m_y[i] = float(place->y);
    system.m_fEnergy = system.ComputeEnergy();
    system.KeepMinimum();
    return true;
}

bool AddElectron(CChargeSystem& system, double x, double y) {
    const int n = system.GetElectronCount();
    if (n >= MAX_ELECTRONS) return false;
    const std::optional<RegionPoint> place = FreePlaceNear(system, -1, x, y);
    if (!place) return false;
    system.m_x[n] = float(place->x);
    system.m_y[n] = float(place->y);
    system.m_pSettings->SetElectronCount(n + 1);
    Adopt(system);
    return true;
}

bool RemoveElectron(CChargeSystem& system, int i) {
    const int n = system.GetElectronCount();
    if (n <= 1 || i < 0 || i >= n) return false;
    std::copy(system.m_x + i + 1, system.m_x + n, system.m_x + i);
    std::copy(system.m_y + i + 1, system.m_y + n, system.m_y + i);
    system.m_pSettings->SetElectronCount(n - 1);
    Adopt(system);
    return true;
}

void PublishExactPotential(CChargeSystem& system) {
    const ExactSolution& exact = system.ExactSolutionOfCharges();
    exact.ToCoarse(system.m_coarseGrid);
    exact.ToFine(system.m_fineGrid);
    system.m_bGridsBuilt = 0;
}
