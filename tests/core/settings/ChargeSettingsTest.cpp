// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/settings/ChargeSettings.h"

// Pins the values a charge settings record starts with, those it returns to when new defaults are
// applied, and the argument order of its wall setter. The two sets of defaults are not the same:
// the method is 1 after construction but 0 after ApplyNewDefaults.
TEST(ChargeSettings, ConstructorValues) {
    CChargeSettings s;
    EXPECT_EQ(s.m_fWallTop, 10.0f);
    EXPECT_EQ(s.m_fWallBottom, 10.0f);
    EXPECT_EQ(s.m_fWallLeft, 10.0f);
    EXPECT_EQ(s.m_fWallRight, 10.0f);
    EXPECT_EQ(s.m_nElectrons, 4);
    EXPECT_EQ(s.m_fCoolingFactor, 0.85f);
    EXPECT_EQ(s.m_nTrialsPerTemp, 50);
    EXPECT_EQ(s.m_nTempStepRatio, 10);
    EXPECT_EQ(s.m_nMethod, 1);
    EXPECT_EQ(s.m_nFinishupIterations, 50);
    EXPECT_EQ(s.m_fTolerance, 0.0005f);
    EXPECT_TRUE(s.m_bAnimateRelaxation);
    EXPECT_TRUE(s.m_bAutoCooling);
}

TEST(ChargeSettings, NewDefaultsResetEverythingButTheOptions) {
    CChargeSettings s;
    // Each value set here differs from the one expected after the reset, so a field the reset
    // missed would fail below. The method is set to 2, which is neither default.
    s.SetWallCharges(1, 2, 3, 4);
    s.SetAnnealing(0.5f, 7, 3);
    s.SetRelaxation(2, 100, 0.25f);
    s.SetElectronCount(100);
    s.m_bAnimateRelaxation = 0;
    s.m_bAutoCooling = 0;

    s.ApplyNewDefaults(9);

    EXPECT_EQ(s.m_fWallTop, 10.0f);
    EXPECT_EQ(s.m_fWallBottom, 10.0f);
    EXPECT_EQ(s.m_fWallLeft, 10.0f);
    EXPECT_EQ(s.m_fWallRight, 10.0f);
    EXPECT_EQ(s.m_nElectrons, 9);
    EXPECT_EQ(s.m_fCoolingFactor, 0.85f);
    EXPECT_EQ(s.m_nTrialsPerTemp, 50);
    EXPECT_EQ(s.m_nTempStepRatio, 10);
    EXPECT_EQ(s.m_nMethod, 0);
    EXPECT_EQ(s.m_nFinishupIterations, 50);
    EXPECT_EQ(s.m_fTolerance, 0.0005f);
    EXPECT_FALSE(s.m_bAnimateRelaxation);
    EXPECT_FALSE(s.m_bAutoCooling);
}

// Four different charges make any swap of two walls visible.
TEST(ChargeSettings, SettersKeepArgumentOrder) {
    CChargeSettings s;
    s.SetWallCharges(1, 2, 3, 4);
    EXPECT_EQ(s.m_fWallTop, 1.0f);
    EXPECT_EQ(s.m_fWallBottom, 2.0f);
    EXPECT_EQ(s.m_fWallLeft, 3.0f);
    EXPECT_EQ(s.m_fWallRight, 4.0f);
}
