// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation's relaxation step and the field computed from its result;
// the grid work itself is core/field's.
#include <cstdint>
#include <limits>

#include "core/field/FineGrid.h"
#include "core/field/Relaxation.h"
#include "core/model/ChargeSystem.h"
#include "core/model/ElectronCount.h"

namespace {

// The method in the settings decides the sweep order whenever a relaxation
// builds its grids; a resumed relaxation keeps the order it started with.
void BuildGrids(CChargeSystem& s) {
    s.TakeSweepOfMethod();
    BuildSourceGrid(s.m_x, s.m_y, ElectronsInUse(s.m_pSettings->m_nElectrons), s.m_pSettings->Walls(), s.m_sourceGrid);
    for (int p = 0; p < kCoarseCells; ++p) s.m_coarseGrid[p] = s.m_sourceGrid[p];
    for (int p = 0; p < kCoarseCells; ++p) s.m_relaxGridB[p] = s.m_coarseGrid[p];
    for (int p = 0; p < kCoarseCells; ++p) s.m_relaxGridA[p] = s.m_relaxGridB[p];
    s.m_bGridsBuilt = 1;
}

std::int16_t FinishupCount(int requested) {
    constexpr int kMax = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(requested < 0 ? 0 : (requested > kMax ? kMax : requested));
}

}  // namespace

void CChargeSystem::TakeSweepOfMethod() {
    SweepMode mode = Sweep();
    if (!SweepModeForMethod(m_pSettings->m_nMethod, mode)) return;
    m_bGaussSeidel = mode.gaussSeidel ? 1 : 0;
    m_bOverRelax = mode.overRelax ? 1 : 0;
}

void CChargeSystem::RelaxStep() {
    SweepAndTest();
    PublishPotential();
}

void CChargeSystem::SweepAndTest() {
    m_nState = StateRelaxing;
    if (!m_bGridsBuilt) BuildGrids(*this);

    // The sweeps hold the source's electron cells, not whatever cell of the
    // published potential has come to 1.0.
    DoubleSweep(Sweep(), m_sourceGrid, m_relaxGridA, m_relaxGridB);
    m_nRelaxSweeps += 2;  // the step's own half-sweeps; finish-up passes count in m_nRelaxPasses

    // Convergence: the mean absolute change over the interior, divided by all
    // 10201 cells.
    m_fChangeSum = SumOfChanges(m_relaxGridA, m_relaxGridB);
    m_fMeanChange = MeanChange(m_fChangeSum);
    if (m_fMeanChange <= m_pSettings->m_fTolerance) {
        m_bRelaxDone = 1;
        m_bGridsBuilt = 0;
        m_nFinishupCount = FinishupCount(m_pSettings->m_nFinishupIterations);
    } else {
        m_bRelaxDone = 0;
        m_nFinishupCount = 0;
    }
}

void CChargeSystem::PublishPotential() {
    // Finish-up: plain double sweeps after a converged step, without a
    // convergence test.
    if (m_nState == StateRelaxing) {
        for (m_nFinishupPass = 0; m_nFinishupPass < m_nFinishupCount; ++m_nFinishupPass) {
            DoubleSweep({false, false}, m_sourceGrid, m_relaxGridA, m_relaxGridB);
            ++m_nRelaxPasses;
        }
        m_nFinishupCount = 0;
    }

    for (int p = 0; p < kCoarseCells; ++p) m_coarseGrid[p] = m_relaxGridA[p];
    ::InterpolateFine(m_coarseGrid, m_fineGrid);
    m_nState = StateIdle;
}

void CChargeSystem::InterpolateFine(const float* coarse, float* fine) { ::InterpolateFine(coarse, fine); }

void CChargeSystem::NormalizeGrid(float* grid) { ::NormalizeGrid(grid); }

void CChargeSystem::ComputeField(const float* fine, float* field) { ::ComputeField(fine, field); }

void CChargeSystem::CalculateField() {
    ::ComputeField(m_fineGrid, m_fieldGrid);
    m_bFieldReady = 1;
}
