// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/Region.h"

// The values File New puts in force, read by every front end: the desktop
// program's File New and Open, the Settings dialog's Defaults button and the
// command line's defaults.
namespace FileNewValues {
inline constexpr WallCharges kWalls{10.0f, 10.0f, 10.0f, 10.0f};
inline constexpr int kElectrons = 9;
inline constexpr float kCoolingFactor = 0.85f;
inline constexpr int kTrialsPerTemp = 50;
inline constexpr int kTempStepRatio = 10;
inline constexpr int kMethod = 0;
inline constexpr int kFinishupIterations = 50;
inline constexpr float kTolerance = 0.0005f;
inline constexpr float kOmega = 1.3f;
inline constexpr int kStopRule = 0;    // the mean change
inline constexpr int kRelaxSpeed = 1;  // the pacing that speeds up
}  // namespace FileNewValues

// The record of what the user can change. It lives in memory only; the
// simulation owns the one instance. Setters store what they are given: the
// Settings dialog and the file reader keep values within their ranges.
class CChargeSettings {
public:
    CChargeSettings();

    void SetWallCharges(float top, float bottom, float left, float right);
    void SetAnnealing(float coolingFactor, int trialsPerTemp, int tempStepRatio);
    void SetRelaxation(int method, int finishupIterations, float tolerance);
    void SetElectronCount(int n);

    WallCharges Walls() const { return {m_fWallTop, m_fWallBottom, m_fWallLeft, m_fWallRight}; }

    // File New: the default walls, annealing and relaxation values with the
    // given electron count (FileNewValues::kElectrons for File New, the file's
    // count for Open). The two options keep what the user chose.
    void ApplyNewDefaults(int electronCount);

    float m_fWallTop;     // charge of the wall along y = 0
    float m_fWallBottom;  // along y = 202
    float m_fWallLeft;    // along x = 0
    float m_fWallRight;   // along x = 202
    int m_nElectrons;     // 1 to 128
    float m_fCoolingFactor;
    int m_nTrialsPerTemp;
    int m_nTempStepRatio;
    int m_nMethod;              // 0 "Direct+SOR", 1 "Normal", 2 "Directional", then the lab's methods
    int m_nFinishupIterations;  // 0, 25, 50, 75 or 100
    float m_fTolerance;
    float m_fOmega;     // the over-relaxation factor of methods 2 and 3
    int m_nStopRule;    // 0 the mean change, 1 the largest error, 2 the largest residual, <= tolerance
    int m_nRelaxSpeed;  // animated relaxation: 0 one step a frame, 1 paced, 2 as fast as possible
    int m_bAnimateRelaxation;
    int m_bAutoCooling;
};
