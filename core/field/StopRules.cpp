// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field/StopRules.h"

#include <cmath>

#include "core/field/ExactSolution.h"
#include "core/field/Grid.h"

namespace {

// Measures how far a published grid is from done and decides whether a relaxation may stop.
// StopRuleHolds compares one figure with the tolerance: the mean change it is handed, the largest
// error against the exact solution, or LargestResidual. ResidualGrid and LargestResidual share
// IsFreeCell and ResidualAt, so the grid and the tested figure agree on which cells count.
constexpr int kSide = kCoarseSide;

// The source is tested, not the potential, so a free cell that relaxes to 1.0 stays free.
bool IsFreeCell(const float* source, int i, int j) {
    return i > 0 && j > 0 && i < kSide - 1 && j < kSide - 1 && source[i * kSide + j] != 1.0f;
}

// |4 U - (sum of the four neighbours)| at interior cell p.
double ResidualAt(const float* published, int p) {
    // The first cast makes the whole sum double. With 0.5 at p and neighbours 0.5, 0.5, 0.5 and
    // 0.25 the result is |2.0 - 1.75| = 0.25, four times the distance from the mean.
    const double sum =
        static_cast<double>(published[p - kSide]) + published[p + kSide] + published[p - 1] + published[p + 1];
    return std::fabs(4.0 * published[p] - sum);
}

}  // namespace

const char* StopRuleName(StopRule rule) {
    switch (rule) {
    case StopRule::Change: return "change";
    case StopRule::Error: return "error";
    case StopRule::Residual: return "residual";
    }
    return "";
}

std::optional<StopRule> StopRuleFromName(std::string_view text) {
    // A new rule must be added to this list as well, or its name is not found.
    for (const StopRule rule : {StopRule::Change, StopRule::Error, StopRule::Residual})
        if (text == StopRuleName(rule)) return rule;
    return std::nullopt;
}

void ErrorGrid(const float* published, const ExactSolution& exact, double* error) {
    const double* v = exact.Potential();
    for (int p = 0; p < kCoarseCells; ++p) error[p] = 0.0;
    for (int i = 1; i < kSide - 1; ++i)
        for (int j = 1; j < kSide - 1; ++j) {
            const int p = i * kSide + j;
            error[p] = static_cast<double>(published[p]) - v[p];  // a held cell: 1.0 - 1.0
        }
}

void ResidualGrid(const float* published, const float* source, double* residual) {
    for (int p = 0; p < kCoarseCells; ++p) residual[p] = 0.0;
    for (int i = 1; i < kSide - 1; ++i)
        for (int j = 1; j < kSide - 1; ++j) {
            if (!IsFreeCell(source, i, j)) continue;
            const int p = i * kSide + j;
            residual[p] = ResidualAt(published, p);
        }
}

double LargestResidual(const float* published, const float* source) {
    double largest = 0.0;
    for (int i = 1; i < kSide - 1; ++i)
        for (int j = 1; j < kSide - 1; ++j) {
            if (!IsFreeCell(source, i, j)) continue;
            const double r = ResidualAt(published, i * kSide + j);
            // A comparison with NaN is false, so without its own test a NaN residual would be
            // passed over.
            if (std::isnan(r) || r > largest) largest = r;
            if (std::isnan(largest)) return largest;
        }
    return largest;
}

bool StopRuleHolds(StopRule rule, float tolerance, float meanChange, const float* published, const float* source,
                   const ExactSolution* exact) {
    switch (rule) {
    case StopRule::Change: return meanChange <= tolerance;
    // Without an exact solution this is false, and RunToStop goes on until the run stalls or
    // reaches its step limit.
    case StopRule::Error: return exact != nullptr && exact->ErrorOf(published).largest <= tolerance;
    case StopRule::Residual: return LargestResidual(published, source) <= tolerance;
    }
    return false;
}
