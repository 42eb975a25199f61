// SPDX-License-Identifier: GPL-3.0-or-later
// Simulated annealing. One step is one temperature T: a number of trials, in
// each of which every electron moves by a random amount of at most half the
// step length in x and in y. A trial that lowers the energy is kept; one that
// raises it by dE is kept with the Metropolis probability exp(-dE / T), so at a
// high temperature the electrons can climb out of a poor arrangement and, as
// T falls step by step (T' = cooling factor * T), they settle into one of low
// energy. The best arrangement met on the way is recorded after every trial.
#include <cmath>

#include "core/model/ChargeSystem.h"
#include "core/model/ElectronCount.h"
#include "core/model/Polish.h"

namespace {

// Longest step for any electron count; from 68 electrons on, 202 / N is shorter.
constexpr double kMaxStepLength = 3.0;

// A step whose coordinates all end closer than this to where they began has
// settled, and the annealing ends.
constexpr float kSettledDisplacement = 0.1f;

// Coordinates inside polish's box [1, 201] stay; the rest fold back by whole
// periods of 201.
constexpr float kFoldLow = kPolishLow;
constexpr float kFoldHigh = kPolishHigh;
constexpr double kFoldPeriod = kRegionSize - kFoldLow;

float FoldCoordinate(float v) {
    if (v >= kFoldLow && v <= kFoldHigh) {
        return v;
    }
    // Truncation and a remainder with the sign of the dividend, taken in
    // floating point so that any value (even one read from a file) is defined.
    const double whole = std::trunc(static_cast<double>(v));
    const double fraction = static_cast<double>(v) - whole;
    return static_cast<float>(fraction + std::fmod(whole, kFoldPeriod) + 1.0);
}

}  // namespace

void CChargeSystem::ConstrainPosition(float* x, float* y) {
    *x = FoldCoordinate(*x);
    *y = FoldCoordinate(*y);
}

void CChargeSystem::AnnealStep() {
    const CChargeSettings& settings = *m_pSettings;
    const int n = ElectronsInUse(settings.m_nElectrons);
    m_bGridsBuilt = 0;

    m_nTrials = settings.m_nTrialsPerTemp;
    m_nState = StateAnnealing;
    m_fCoolingFactor = settings.m_fCoolingFactor;

    m_fCurrentEnergy = m_fEnergy = ComputeEnergy();

    // The step length starts afresh at every step.
    const double fullStep = static_cast<double>(kRegionSize) / static_cast<double>(n);
    m_fStepY = static_cast<float>(fullStep < kMaxStepLength ? fullStep : kMaxStepLength);
    m_fStepX = m_fStepY;

    if (m_bAnnealDone) {
        m_nState = StateIdle;
        m_fEnergy = ComputeEnergy();
        return;
    }

    if (settings.m_bAutoCooling) {
        m_fTemperature = static_cast<float>(static_cast<double>(m_fCoolingFactor) * m_fTemperature);
        // A ratio of 0 gives the exponent +infinity: a factor below 1 then
        // shrinks the step to 0.
        const double exponent = 1.0 / static_cast<double>(settings.m_nTempStepRatio);
        m_fStepY = static_cast<float>(std::pow(static_cast<double>(m_fCoolingFactor), exponent) * m_fStepX);
        m_fStepX = m_fStepY;
    }

    m_bStepComplete = 0;
    ++m_nAnnealSteps;

    for (int i = 0; i < n; ++i) {
        m_startX[i] = m_x[i];
        m_startY[i] = m_y[i];
    }

    m_nTried = 0;
    m_nAccepted = 0;
    m_nUphill = 0;
    const float* u = m_pRandom.get();
    for (m_nTrial = 0; m_nTrial < m_nTrials; ++m_nTrial) {
        ++m_nTried;
        FillRandomBuffer(2 * n + 1);

        for (int i = 0; i < n; ++i) {
            m_saveX[i] = m_x[i];
            m_saveY[i] = m_y[i];
            m_x[i] = static_cast<float>(m_x[i] + (static_cast<double>(u[2 * i]) - 0.5) * m_fStepX);
            m_y[i] = static_cast<float>(m_y[i] + (static_cast<double>(u[2 * i + 1]) - 0.5) * m_fStepY);
            ConstrainPosition(&m_x[i], &m_y[i]);
        }

        m_fEnergy = ComputeEnergy();
        m_fDeltaOverT = static_cast<float>((static_cast<double>(m_fCurrentEnergy) - m_fEnergy) / m_fTemperature);

        if (m_fDeltaOverT > 0.0f) {
            ++m_nAccepted;
            m_fCurrentEnergy = m_fEnergy;
        } else {
            // Uphill, level or not a number: the Metropolis test. A non-number
            // probability never passes, so such a trial is always rejected.
            m_fAcceptProb = static_cast<float>(std::exp(static_cast<double>(m_fDeltaOverT)));
            if (m_fAcceptProb > u[2 * n]) {
                ++m_nUphill;
                ++m_nAccepted;
                m_fCurrentEnergy = m_fEnergy;
            } else {
                for (int i = 0; i < n; ++i) {
                    m_x[i] = m_saveX[i];
                    m_y[i] = m_saveY[i];
                }
            }
        }

        KeepMinimum();
    }

    // With no trial there is nothing to divide: the ratio is 0.
    m_fAcceptRatio = m_nTried > 0 ? static_cast<float>(static_cast<double>(m_nAccepted) / m_nTried) : 0.0f;

    float maxDisplacement = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float dx = std::fabs(m_startX[i] - m_x[i]);
        const float dy = std::fabs(m_startY[i] - m_y[i]);
        if (dx > maxDisplacement) {
            maxDisplacement = dx;
        }
        if (dy > maxDisplacement) {
            maxDisplacement = dy;
        }
    }
    m_fMaxDisplacement = maxDisplacement;

    if (m_fMaxDisplacement < kSettledDisplacement) {
        m_bAnnealDone = 1;
    }
    m_bStepComplete = 1;
}
