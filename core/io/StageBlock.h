// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/settings/StageSettings.h"

// The settings block a configuration file may carry after its positions: the
// line "# settings", then one "key value" pair a line, to the end of the file
// (blank lines are skipped):
//   walls T B L R          the four wall charges (top bottom left right)
//   cooling C   trials N   ratio N   auto-cooling 0|1   animate 0|1
//   method M               the Method list's index, or jacobi, gauss-seidel, sor
//   tolerance X   finishup N   omega W   stop change|error|residual
//   title TEXT   text TEXT (one paragraph a line, repeatable)
//   seed S   open potential|field|convergence (repeatable)
// Every value must lie within the range the Settings dialog accepts.

inline constexpr std::string_view kStageBlockStart = "# settings";

// Reads one line of the block (its line end removed) into stage. Returns what
// is wrong with it for a message after "line N: ", or an empty text when the
// line was read; stage is then changed only where the line says.
std::string ReadStageLine(std::string_view line, StageSettings& stage);

// The block of a stage, from its first line; empty for a stage that carries
// nothing. Floats are written as the shortest text that reads back as the
// same float.
std::string FormatStageBlock(const StageSettings& stage);

// Why a stage cannot be written so that it reads back the same (a title with
// a line break, a value out of its range), or empty when it can.
std::string StageSaveProblem(const StageSettings& stage);
