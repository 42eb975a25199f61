// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

class ExactSolution;

// When a relaxation stops, and the grids that show how far it still is.
//
// The mean change of a step says only that the grid has stopped moving, which
// a slow method does long before it is right. Two truer measures: the error,
// the published potential less the exact solution of the same grid; and the
// residual, |4 V - (sum of the four neighbours)| at each free cell (the
// five-point Laplacian on the grid's own spacing), which is 0 everywhere only
// at the solution and needs no exact solution to compute. The held cells and
// the edges have neither error nor residual.

enum class StopRule {
    Change,    // the mean change of the last step <= tolerance
    Error,     // the largest |published - exact| <= tolerance
    Residual,  // the largest residual <= tolerance
};

// "change", "error", "residual".
const char* StopRuleName(StopRule rule);
std::optional<StopRule> StopRuleFromName(std::string_view text);

// The error of every cell of a published 101 x 101 grid: published minus
// exact, 0 on the edges and the held cells.
void ErrorGrid(const float* published, const ExactSolution& exact, double* error);

// The residual of every cell of a published grid whose held cells are those
// of `source` (exactly 1.0 inside): 0 on the edges and the held cells.
void ResidualGrid(const float* published, const float* source, double* residual);

// The largest residual of a published grid; a non-number is kept, so a broken
// grid never looks converged.
double LargestResidual(const float* published, const float* source);

// True when the step's measure has come within the tolerance. The change rule
// compares in float as the relaxation always has; `exact` is needed by the
// error rule only (without it the rule never holds).
bool StopRuleHolds(StopRule rule, float tolerance, float meanChange, const float* published, const float* source,
                   const ExactSolution* exact);
