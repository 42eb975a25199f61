// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field/SolverKind.h"

#include <cmath>
#include <numbers>

// Translates between solver kinds, their command line names and the settings' methods, and gives
// fixed facts about a kind, such as its cost in sweeps. SolverFromName sends a lone digit through
// SolverOfMethodNumber and SolverOfMethod, and compares other text with what SolverName returns,
// so the spelling of a name is kept in one place. The functions hold no state.
double OptimalSorOmega() { return 2.0 / (1.0 + std::sin(std::numbers::pi / 100.0)); }

const char* SolverName(SolverKind kind) {
    switch (kind) {
    case SolverKind::Jacobi: return "jacobi";
    case SolverKind::GaussSeidel: return "gauss-seidel";
    case SolverKind::Sor: return "sor";
    case SolverKind::RedBlack: return "red-black";
    case SolverKind::ConjugateGradient: return "cg";
    case SolverKind::MultigridCg: return "mg-cg";
    case SolverKind::Multigrid: return "multigrid";
    }
    return "";
}

std::optional<SolverKind> SolverFromName(std::string_view text) {
    // Just one character is taken as a number, so "00" or "3" falls through to the names and ends
    // as nothing.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '2') return SolverOfMethodNumber(text[0] - '0');
    for (const SolverKind kind : kAllSolverKinds)
        if (text == SolverName(kind)) return kind;
    return std::nullopt;
}

std::optional<SolverKind> SolverOfMethodNumber(int method) {
    const std::optional<RelaxMethod> listed = RelaxMethodAt(method);
    // Tested before converting, because SolverOfMethod would also accept the methods that are not
    // swept.
    if (!listed || !IsSweptMethod(*listed)) return std::nullopt;
    return SolverOfMethod(*listed);
}

SolverKind SolverOfMethod(RelaxMethod method) {
    switch (method) {
    // The enumerators' names do not match here: DirectSor is the plain Jacobi sweep.
    // MethodOfSolver must stay the inverse of the first three cases.
    case RelaxMethod::DirectSor: return SolverKind::Jacobi;
    case RelaxMethod::Normal: return SolverKind::GaussSeidel;
    case RelaxMethod::Directional: return SolverKind::Sor;
    case RelaxMethod::RedBlack: return SolverKind::RedBlack;
    case RelaxMethod::ConjugateGradient: return SolverKind::ConjugateGradient;
    case RelaxMethod::MultigridCg: return SolverKind::MultigridCg;
    case RelaxMethod::Multigrid: return SolverKind::Multigrid;
    }
    return SolverKind::Jacobi;
}

std::optional<RelaxMethod> MethodOfSolver(SolverKind kind) {
    switch (kind) {
    case SolverKind::Jacobi: return RelaxMethod::DirectSor;
    case SolverKind::GaussSeidel: return RelaxMethod::Normal;
    case SolverKind::Sor: return RelaxMethod::Directional;
    default: return std::nullopt;
    }
}

bool SolverTakesOmega(SolverKind kind) { return kind == SolverKind::Sor || kind == SolverKind::RedBlack; }

bool SolverIsClassic(SolverKind kind) {
    return kind == SolverKind::Jacobi || kind == SolverKind::GaussSeidel || kind == SolverKind::Sor;
}

// Ten multigrid steps count as 60 sweeps, the same work as 30 Jacobi steps.
int SweepsPerStep(SolverKind kind) {
    switch (kind) {
    case SolverKind::Jacobi:
    case SolverKind::GaussSeidel:
    case SolverKind::Sor:
    case SolverKind::RedBlack:
    case SolverKind::ConjugateGradient: return 2;
    case SolverKind::Multigrid: return 6;
    case SolverKind::MultigridCg: return 8;
    }
    return 0;
}
