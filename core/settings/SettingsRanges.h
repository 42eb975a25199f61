// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/RelaxMethod.h"

// The ranges the Settings dialog accepts, inclusive at both ends. The command
// line refuses values outside them too.
namespace SettingsRanges {
inline constexpr float kWallMin = 0.0f;
inline constexpr float kWallMax = 10000.0f;
inline constexpr int kElectronsMin = 1;
inline constexpr int kElectronsMax = 128;
inline constexpr float kCoolingMin = 0.0f;
inline constexpr float kCoolingMax = 1.0f;
inline constexpr int kTrialsMin = 0;
inline constexpr int kTrialsMax = 1000;
inline constexpr int kRatioMin = 0;
inline constexpr int kRatioMax = 1000;
inline constexpr float kToleranceMin = 1e-9f;
inline constexpr float kToleranceMax = 1.0f;
inline constexpr int kMethodCount = kRelaxMethodCount;
inline constexpr float kOmegaMin = 1.0f;
inline constexpr float kOmegaMax = 1.99f;
inline constexpr int kStopRuleCount = 3;
inline constexpr int kFinishupChoices[] = {0, 25, 50, 75, 100};
}  // namespace SettingsRanges
