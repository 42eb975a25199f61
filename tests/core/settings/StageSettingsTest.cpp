// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/settings/SettingsRanges.h"
#include "core/settings/StageSettings.h"

namespace {

// A record as a user may have left it: nothing at its File New value.
CChargeSettings Changed() {
    CChargeSettings s;
    s.SetWallCharges(1.0f, 2.0f, 3.0f, 4.0f);
    s.SetAnnealing(0.5f, 7, 3);
    s.SetRelaxation(2, 100, 0.25f);
    s.SetElectronCount(77);
    s.m_bAnimateRelaxation = 0;
    s.m_bAutoCooling = 0;
    return s;
}

TEST(StageSettings, AnEmptyStageLeavesTheFileNewValuesAndTheOptions) {
    CChargeSettings s = Changed();
    ApplyStage(StageSettings{}, 13, s);
    EXPECT_EQ(s.m_nElectrons, 13);
    EXPECT_EQ(s.m_fWallTop, FileNewValues::kWalls.top);
    EXPECT_EQ(s.m_fWallRight, FileNewValues::kWalls.right);
    EXPECT_EQ(s.m_fCoolingFactor, FileNewValues::kCoolingFactor);
    EXPECT_EQ(s.m_nTrialsPerTemp, FileNewValues::kTrialsPerTemp);
    EXPECT_EQ(s.m_nTempStepRatio, FileNewValues::kTempStepRatio);
    EXPECT_EQ(s.m_nMethod, FileNewValues::kMethod);
    EXPECT_EQ(s.m_nFinishupIterations, FileNewValues::kFinishupIterations);
    EXPECT_EQ(s.m_fTolerance, FileNewValues::kTolerance);
    // The two options are the user's, as File New and Open leave them.
    EXPECT_EQ(s.m_bAnimateRelaxation, 0);
    EXPECT_EQ(s.m_bAutoCooling, 0);
}

TEST(StageSettings, EachValueAStageCarriesIsPutInForceAndOnlyThat) {
    StageSettings stage;
    stage.walls = WallCharges{0.0f, 0.0f, 0.0f, 5.0f};
    stage.trialsPerTemp = 200;
    stage.tolerance = 1e-6f;
    stage.animate = true;
    CChargeSettings s = Changed();
    ApplyStage(stage, 4, s);
    EXPECT_EQ(s.m_fWallTop, 0.0f);
    EXPECT_EQ(s.m_fWallRight, 5.0f);
    EXPECT_EQ(s.m_nTrialsPerTemp, 200);
    EXPECT_EQ(s.m_fTolerance, 1e-6f);
    EXPECT_EQ(s.m_bAnimateRelaxation, 1);
    // Values the stage leaves out are File New's, not what the record held.
    EXPECT_EQ(s.m_fCoolingFactor, FileNewValues::kCoolingFactor);
    EXPECT_EQ(s.m_nTempStepRatio, FileNewValues::kTempStepRatio);
    EXPECT_EQ(s.m_nMethod, FileNewValues::kMethod);
    EXPECT_EQ(s.m_bAutoCooling, 0);
}

TEST(StageSettings, ARecordAppliedFromItsOwnStageComesBackTheSame) {
    const CChargeSettings original = Changed();
    CChargeSettings s;
    ApplyStage(StageOfSettings(original), original.m_nElectrons, s);
    EXPECT_EQ(s.m_fWallTop, 1.0f);
    EXPECT_EQ(s.m_fWallBottom, 2.0f);
    EXPECT_EQ(s.m_fWallLeft, 3.0f);
    EXPECT_EQ(s.m_fWallRight, 4.0f);
    EXPECT_EQ(s.m_nElectrons, 77);
    EXPECT_EQ(s.m_fCoolingFactor, 0.5f);
    EXPECT_EQ(s.m_nTrialsPerTemp, 7);
    EXPECT_EQ(s.m_nTempStepRatio, 3);
    EXPECT_EQ(s.m_nMethod, 2);
    EXPECT_EQ(s.m_nFinishupIterations, 100);
    EXPECT_EQ(s.m_fTolerance, 0.25f);
    EXPECT_EQ(s.m_bAnimateRelaxation, 0);
    EXPECT_EQ(s.m_bAutoCooling, 0);
}

TEST(StageSettings, MethodTokensAreTheListIndexOrAStandardName) {
    EXPECT_EQ(StageMethodIndex("jacobi"), 0);
    EXPECT_EQ(StageMethodIndex("gauss-seidel"), 1);
    EXPECT_EQ(StageMethodIndex("sor"), 2);
    EXPECT_EQ(StageMethodIndex("1"), 1);
    EXPECT_EQ(StageMethodIndex(std::to_string(SettingsRanges::kMethodCount)), std::nullopt);
    EXPECT_EQ(StageMethodIndex("-1"), std::nullopt);
    EXPECT_EQ(StageMethodIndex("SOR"), std::nullopt);
    EXPECT_EQ(StageMethodIndex(""), std::nullopt);
    for (int k = 0; k < SettingsRanges::kMethodCount; ++k) EXPECT_EQ(StageMethodIndex(StageMethodToken(k)), k);
}

}  // namespace

// The lab's values: a factor or stop rule away from File New's goes into the
// stage and comes back; at File New's the stage leaves them out, and a file
// without them still opens to them.
TEST(StageSettings, TheFactorAndTheStopRuleTravelOnlyWhereTheyAreNotFileNews) {
    CChargeSettings lab = Changed();
    lab.SetRelaxation(5, 100, 0.25f);
    lab.m_fOmega = 1.75f;
    lab.m_nStopRule = 2;
    const StageSettings stage = StageOfSettings(lab);
    EXPECT_EQ(stage.omega, 1.75f);
    EXPECT_EQ(stage.stop, StageStopRule::Residual);
    EXPECT_EQ(stage.method, 5);
    CChargeSettings s;
    ApplyStage(stage, lab.m_nElectrons, s);
    EXPECT_EQ(s.m_fOmega, 1.75f);
    EXPECT_EQ(s.m_nStopRule, 2);
    EXPECT_EQ(s.m_nMethod, 5);

    const StageSettings plain = StageOfSettings(Changed());
    EXPECT_FALSE(plain.omega.has_value());
    EXPECT_FALSE(plain.stop.has_value());
    ApplyStage(plain, 77, lab);
    EXPECT_EQ(lab.m_fOmega, FileNewValues::kOmega);
    EXPECT_EQ(lab.m_nStopRule, FileNewValues::kStopRule);
}
