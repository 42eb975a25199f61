// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/StageSettings.h"

#include <charconv>

#include "core/settings/SettingsRanges.h"

namespace {

// Carries settings between a file's optional values and the settings record, and translates the
// method tokens such a file uses. ApplyStage lays a stage over File New's defaults, and
// StageOfSettings reads a record back into a stage. Equality compares each member of two stages,
// and Empty rests on it. Walls go through a helper because WallCharges has no comparison of its
// own: two absent sets are equal, and an absent set never equals a present one.
bool SameWalls(const std::optional<WallCharges>& a, const std::optional<WallCharges>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return a->top == b->top && a->bottom == b->bottom && a->left == b->left && a->right == b->right;
}

}  // namespace

bool operator==(const StageSettings& a, const StageSettings& b) {
    return SameWalls(a.walls, b.walls) && a.coolingFactor == b.coolingFactor && a.trialsPerTemp == b.trialsPerTemp &&
           a.tempStepRatio == b.tempStepRatio && a.autoCooling == b.autoCooling && a.animate == b.animate &&
           a.method == b.method && a.tolerance == b.tolerance && a.finishupIterations == b.finishupIterations &&
           a.omega == b.omega && a.stop == b.stop && a.title == b.title && a.text == b.text && a.seed == b.seed &&
           a.open == b.open;
}

// Compares with a stage that sets nothing, so a value that merely repeats File New's still counts
// as content. A member added to the struct must join operator== too, or Empty would overlook it.
bool StageSettings::Empty() const { return *this == StageSettings{}; }

std::optional<int> StageMethodIndex(std::string_view token) {
    // Names match exactly, case included; a token that matches none is tried as a number below.
    for (const StageMethodName& m : kStageMethodNames)
        if (token == m.name && m.index < SettingsRanges::kMethodCount) return m.index;
    int index = 0;
    const char* const end = token.data() + token.size();
    const auto r = std::from_chars(token.data(), end, index);
    // The whole token must be the number: "3" gives 3, while "3x" stops before the end and gives
    // none. "-1" parses, and the range check after this turns it away.
    if (token.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
    if (index < 0 || index >= SettingsRanges::kMethodCount) return std::nullopt;
    return index;
}

std::string StageMethodToken(int index) {
    for (const StageMethodName& m : kStageMethodNames)
        if (m.index == index) return m.name;
    return std::to_string(index);
}

void ApplyStage(const StageSettings& stage, int n, CChargeSettings& settings) {
    // Must come first: the value_or fallbacks below read the record, and would otherwise keep the
    // previous settings instead of File New's values.
    settings.ApplyNewDefaults(n);
    if (stage.walls)
        settings.SetWallCharges(stage.walls->top, stage.walls->bottom, stage.walls->left, stage.walls->right);
    settings.SetAnnealing(stage.coolingFactor.value_or(settings.m_fCoolingFactor),
                          stage.trialsPerTemp.value_or(settings.m_nTrialsPerTemp),
                          stage.tempStepRatio.value_or(settings.m_nTempStepRatio));
    settings.SetRelaxation(stage.method.value_or(settings.m_nMethod),
                           stage.finishupIterations.value_or(settings.m_nFinishupIterations),
                           stage.tolerance.value_or(settings.m_fTolerance));
    // The defaults leave the two options alone, so they are written only when the stage carries
    // them.
    if (stage.autoCooling) settings.m_bAutoCooling = *stage.autoCooling ? 1 : 0;
    if (stage.animate) settings.m_bAnimateRelaxation = *stage.animate ? 1 : 0;
    if (stage.omega) settings.m_fOmega = *stage.omega;
    if (stage.stop) settings.m_nStopRule = static_cast<int>(*stage.stop);
}

StageSettings StageOfSettings(const CChargeSettings& settings) {
    StageSettings stage;
    stage.walls = settings.Walls();
    stage.coolingFactor = settings.m_fCoolingFactor;
    stage.trialsPerTemp = settings.m_nTrialsPerTemp;
    stage.tempStepRatio = settings.m_nTempStepRatio;
    stage.autoCooling = settings.m_bAutoCooling != 0;
    stage.animate = settings.m_bAnimateRelaxation != 0;
    stage.method = settings.m_nMethod;
    stage.tolerance = settings.m_fTolerance;
    stage.finishupIterations = settings.m_nFinishupIterations;
    // The factor and the stop rule only where they differ from File New's:
    // a file without them opens to those values, and a file saved at those
    // values keeps the block it always had.
    if (settings.m_fOmega != FileNewValues::kOmega) stage.omega = settings.m_fOmega;
    // The cast relies on StageStopRule listing Change, Error, Residual in the order of the
    // record's 0, 1, 2.
    if (settings.m_nStopRule != FileNewValues::kStopRule) stage.stop = static_cast<StageStopRule>(settings.m_nStopRule);
    return stage;
}
