// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "core/settings/RelaxMethod.h"

// The relaxation methods the solver knows, in the order they are listed: the
// three sweeps the settings' method numbers 0 to 2 choose, then the newer ones.
enum class SolverKind {
    Jacobi,             // method 0: the plain double sweep
    GaussSeidel,        // method 1: the double sweep in Gauss-Seidel order
    Sor,                // method 2: Gauss-Seidel order, over-relaxed by omega
    RedBlack,           // red-black SOR by omega, in double
    ConjugateGradient,  // conjugate gradient, in double
    MultigridCg,        // conjugate gradient preconditioned by a V-cycle, in double
    Multigrid,          // V(2,2) cycles, in double
};

inline constexpr SolverKind kAllSolverKinds[] = {
    SolverKind::Jacobi,    SolverKind::GaussSeidel,       SolverKind::Sor,
    SolverKind::RedBlack,  SolverKind::ConjugateGradient, SolverKind::MultigridCg,
    SolverKind::Multigrid,
};

// The over-relaxation factor method 2 has always used, as its sweeps hold it
// (float) and as a setting gives it.
inline constexpr float kClassicOmega = kOverRelaxationFactor;
inline constexpr double kDefaultOmega = 1.3;

// The optimal over-relaxation factor of SOR for the five-point Laplacian on a
// square of 100 x 100 intervals, 2 / (1 + sin(pi / 100)), about 1.939: the one
// that makes the slowest error mode decay fastest.
double OptimalSorOmega();

// The command line's name of a method ("red-black").
const char* SolverName(SolverKind kind);

// A name or one of the settings' method numbers "0", "1", "2"; nothing for
// any other text.
std::optional<SolverKind> SolverFromName(std::string_view text);

// The method a settings method number 0 to 2 stands for; nothing beyond.
std::optional<SolverKind> SolverOfMethodNumber(int method);

// The solver of each of the settings' methods, one for one.
SolverKind SolverOfMethod(RelaxMethod method);
// The settings' method of the solver's first three; nothing for the others,
// which the simulation does not sweep.
std::optional<RelaxMethod> MethodOfSolver(SolverKind kind);

// True for the two methods an over-relaxation factor applies to.
bool SolverTakesOmega(SolverKind kind);

// True for the single-precision sweeps of methods 0 to 2, which publish their
// own float working grid; the others work in double and round once to publish.
bool SolverIsClassic(SolverKind kind);

// The work of one step in sweeps, where a sweep is one pass of the five-point
// stencil over the 101 x 101 grid, so that methods are compared on equal work:
//   - Jacobi, Gauss-Seidel, SOR and red-black SOR: a step is a double sweep, 2;
//   - conjugate gradient: one matrix product plus two dot products and three
//     vector updates, which read about as much memory as another sweep, 2;
//   - multigrid: a V(2,2) cycle is 4 smoothing sweeps and a residual on the
//     101 x 101 grid (5), a quarter of that on the 51 x 51 grid and the small
//     direct solve of the 26 x 26 grid, 6 in all;
//   - multigrid-preconditioned CG: one V-cycle and one CG iteration, 8.
int SweepsPerStep(SolverKind kind);
