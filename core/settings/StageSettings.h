// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/ChargeSettings.h"

// What a configuration file may carry besides its positions: the settings
// that set the stage for them, and for a lesson its title, text, seed and the
// windows it opens. Every value is optional; what a file leaves out keeps the
// File New value when the stage is applied.

// Which quantity a relaxation watches to decide it has converged.
enum class StageStopRule { Change, Error, Residual };

// A window a lesson opens besides "Electron Charges".
enum class StageWindow { Potential, Field, Convergence };

struct StageSettings {
    std::optional<WallCharges> walls;
    std::optional<float> coolingFactor;
    std::optional<int> trialsPerTemp;
    std::optional<int> tempStepRatio;
    std::optional<bool> autoCooling;
    std::optional<bool> animate;
    std::optional<int> method;  // the Method list's index
    std::optional<float> tolerance;
    std::optional<int> finishupIterations;
    std::optional<float> omega;  // the over-relaxation factor
    std::optional<StageStopRule> stop;
    std::optional<std::string> title;
    std::vector<std::string> text;  // paragraphs, in order
    std::optional<std::uint32_t> seed;
    std::vector<StageWindow> open;  // in order

    bool Empty() const;
    friend bool operator==(const StageSettings& a, const StageSettings& b);
};

// The over-relaxation factors a file may give: successive over-relaxation
// converges for factors strictly between 0 and 2.
inline constexpr float kStageOmegaLow = 0.0f;
inline constexpr float kStageOmegaHigh = 2.0f;

// The names a file may give a relaxation method by, with the Method list's
// index each stands for; a method can also be given by its index.
struct StageMethodName {
    const char* name;
    int index;
};
inline constexpr StageMethodName kStageMethodNames[] = {
    {"jacobi", 0}, {"gauss-seidel", 1}, {"sor", 2}, {"red-black", 3}, {"cg", 4}, {"mg-cg", 5}, {"multigrid", 6}};

// The index of a method named or numbered as a file may give it; none for
// anything else.
std::optional<int> StageMethodIndex(std::string_view token);
// The name a file gives the method at an index, or its index as a number
// where it has no name.
std::string StageMethodToken(int index);

// File New with n electrons, then every value the stage carries: what Open
// puts in force for a file. The options (animation, automatic cooling) keep
// what the record held unless the stage sets them.
void ApplyStage(const StageSettings& stage, int n, CChargeSettings& settings);

// The settings of a record as a stage (walls, annealing, relaxation and the
// two options; the over-relaxation factor and the stop rule where they are not
// File New's), for a file that keeps them.
StageSettings StageOfSettings(const CChargeSettings& settings);
