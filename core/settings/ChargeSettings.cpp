// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/ChargeSettings.h"

// Holds the simulation's parameters, with starting values from the constructor and setters that
// store related values together without checking them. ApplyNewDefaults goes through those setters
// to restore the File New values, so any custom value must be set after it.
CChargeSettings::CChargeSettings()
    : m_fWallTop(10.0f),
      m_fWallBottom(10.0f),
      m_fWallLeft(10.0f),
      m_fWallRight(10.0f),
      m_nElectrons(4),
      m_fCoolingFactor(0.85f),
      m_nTrialsPerTemp(50),
      m_nTempStepRatio(10),
      m_nMethod(1),
      m_nFinishupIterations(50),
      m_fTolerance(0.0005f),
      m_fOmega(1.3f),
      m_nStopRule(0),
      m_nRelaxSpeed(1),
      m_bAnimateRelaxation(1),
      m_bAutoCooling(1) {}

void CChargeSettings::SetWallCharges(float top, float bottom, float left, float right) {
    m_fWallTop = top;
    m_fWallBottom = bottom;
    m_fWallLeft = left;
    m_fWallRight = right;
}

void CChargeSettings::SetAnnealing(float coolingFactor, int trialsPerTemp, int tempStepRatio) {
    m_fCoolingFactor = coolingFactor;
    m_nTrialsPerTemp = trialsPerTemp;
    m_nTempStepRatio = tempStepRatio;
}

// The relaxation reads these later: the method when it builds its grids, the tolerance after each
// step, and the finish-up count, limited there to 0 to 32767, on convergence.
void CChargeSettings::SetRelaxation(int method, int finishupIterations, float tolerance) {
    m_nMethod = method;
    m_nFinishupIterations = finishupIterations;
    m_fTolerance = tolerance;
}

void CChargeSettings::SetElectronCount(int n) { m_nElectrons = n; }

// The animation and auto-cooling flags are not reset here and keep their current values.
void CChargeSettings::ApplyNewDefaults(int electronCount) {
    using namespace FileNewValues;
    SetWallCharges(kWalls.top, kWalls.bottom, kWalls.left, kWalls.right);
    SetAnnealing(kCoolingFactor, kTrialsPerTemp, kTempStepRatio);
    SetRelaxation(kMethod, kFinishupIterations, kTolerance);
    m_fOmega = kOmega;
    m_nStopRule = kStopRule;
    m_nRelaxSpeed = kRelaxSpeed;
    SetElectronCount(electronCount);
}
