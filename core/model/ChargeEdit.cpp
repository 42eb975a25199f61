// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/ChargeEdit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/model/ChargeSystem.h"
#include "core/model/ElectronCount.h"
#include "core/model/Polish.h"

namespace {

// An electron pushed out from a neighbour lands a little beyond the least
// distance, so the float it is stored as still keeps it.
constexpr double kPushedOutSeparation = kMinimumSeparation * 1.001;
// Each push may bring the point near another electron; after this many the
// rings are searched instead.
constexpr int kMaximumPushes = 8;
// The rings: every quarter unit out to 20 units, 32 points each.
constexpr double kRingStep = 0.25;
constexpr int kRings = 80;
constexpr int kRingPoints = 32;

double HeldToBox(double v) { return std::clamp(v, double(kPolishLow), double(kPolishHigh)); }

// The point held to the box, as it is stored. (Kept as floats: a pair of
// double-to-float-to-double roundings is one GCC 12 at -O2 folds away.)
ElectronPlace Stored(double x, double y) { return {float(HeldToBox(x)), float(HeldToBox(y))}; }

// The electron (other than self) nearest (x, y) closer than the least
// distance, or -1.
int TooClose(const CChargeSystem& system, int self, ElectronPlace place, double& dx, double& dy) {
    const double x = place.x;
    const double y = place.y;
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

std::optional<ElectronPlace> FreePlaceNear(const CChargeSystem& system, int self, double x, double y) {
    // Pushed out from each electron in the way in turn: the place beside it.
    ElectronPlace place = Stored(x, y);
    for (int push = 0; push < kMaximumPushes; ++push) {
        double dx = 0.0;
        double dy = 0.0;
        const int j = TooClose(system, self, place, dx, dy);
        if (j < 0) return place;
        const double distance = std::hypot(dx, dy);
        // On top of the other one: step aside along x, towards the inside.
        if (distance == 0.0) {
            dx = double(system.m_x[j]) < kRegionSize / 2.0 ? 1.0 : -1.0;
            dy = 0.0;
        } else {
            dx /= distance;
            dy /= distance;
        }
        place = Stored(double(system.m_x[j]) + dx * kPushedOutSeparation,
                       double(system.m_y[j]) + dy * kPushedOutSeparation);
    }
    // Electrons on both sides push it to and fro: the nearest free point on
    // rings around the place asked for.
    const double askedX = HeldToBox(x);
    const double askedY = HeldToBox(y);
    for (int ring = 1; ring <= kRings; ++ring) {
        const double radius = ring * kRingStep;
        for (int k = 0; k < kRingPoints; ++k) {
            const double angle = 2.0 * std::numbers::pi * k / kRingPoints;
            const ElectronPlace ringPlace =
                Stored(askedX + radius * std::cos(angle), askedY + radius * std::sin(angle));
            double dx = 0.0;
            double dy = 0.0;
            if (TooClose(system, self, ringPlace, dx, dy) < 0) return ringPlace;
        }
    }
    return std::nullopt;
}

bool MoveElectron(CChargeSystem& system, int i, double x, double y) {
    if (i < 0 || i >= system.GetElectronCount()) return false;
    const std::optional<ElectronPlace> place = FreePlaceNear(system, i, x, y);
    if (!place) return false;
    system.m_nState = StateIdle;
    system.m_bGridsBuilt = 0;
    system.m_x[i] = place->x;
    system.m_y[i] = place->y;
    system.m_fEnergy = system.ComputeEnergy();
    system.KeepMinimum();
    return true;
}

bool AddElectron(CChargeSystem& system, double x, double y) {
    const int n = system.GetElectronCount();
    if (n >= MAX_ELECTRONS) return false;
    const std::optional<ElectronPlace> place = FreePlaceNear(system, -1, x, y);
    if (!place) return false;
    system.m_x[n] = place->x;
    system.m_y[n] = place->y;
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
