// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/MethodRelaxation.h"

#include <algorithm>

#include "core/field/FineGrid.h"
#include "core/field/Relaxation.h"
#include "core/field/SolverKind.h"
#include "core/field/SolverRun.h"
#include "core/field/StopRules.h"
#include "core/model/ChargeSystem.h"
#include "core/model/ElectronCount.h"

// Runs a SolverRun step by step and publishes each result into the charge system, where the rest
// of the program reads it. The system's m_bGridsBuilt links the two: once cleared, by a command or
// by a finished run, the next Step builds a new source grid and a new run. Stop rule numbers other
// than 1 and 2 count as the mean change.
StopRule StopRuleOf(const CChargeSettings& settings) {
    switch (settings.m_nStopRule) {
    case 1: return StopRule::Error;
    case 2: return StopRule::Residual;
    default: return StopRule::Change;
    }
}

// Defined here because the header only declares SolverRun, and unique_ptr needs the complete type
// to destroy it.
CMethodRelaxation::CMethodRelaxation() = default;
CMethodRelaxation::~CMethodRelaxation() = default;

bool CMethodRelaxation::Needed(const CChargeSettings& settings) {
    const std::optional<RelaxMethod> method = RelaxMethodAt(settings.m_nMethod);
    if (!method) return false;
    // The simulation's own test is the mean change.
    if (!IsSweptMethod(*method) || settings.m_nStopRule != 0) return true;
    // Method 2 is the simulation's own sweep at its own factor only.
    return TakesOmega(*method) && settings.m_fOmega != kOverRelaxationFactor;
}

void CMethodRelaxation::Step(CChargeSystem& system, const ExactSolution* exact) {
    const CChargeSettings& s = *system.m_pSettings;
    // The flag belongs to the system and can be set while this object has no run yet, so both are
    // tested before m_run is used.
    if (!system.m_bGridsBuilt || !m_run) {
        m_method = RelaxMethodAt(s.m_nMethod).value_or(RelaxMethod::DirectSor);
        // Method and factor are fixed for the whole run; later edits of the settings count only
        // after the flag is cleared.
        m_omega = s.m_fOmega;
        BuildSourceGrid(system.m_x, system.m_y, ElectronsInUse(s.m_nElectrons), s.Walls(), system.m_sourceGrid);
        m_run = std::make_unique<SolverRun>(SolverOfMethod(m_method), m_omega, system.m_sourceGrid);
        system.m_bGridsBuilt = 1;
    }
    m_run->Step();
    system.m_nRelaxSweeps += SweepsPerStep(m_run->Kind());
    system.m_fMeanChange = m_run->MeanChange();
    // The coarse grid must be filled first, since the fine grid is interpolated from it.
    std::copy_n(m_run->Published(), kCoarseCells, system.m_coarseGrid);
    ::InterpolateFine(system.m_coarseGrid, system.m_fineGrid);

    const bool holds =
        StopRuleHolds(StopRuleOf(s), s.m_fTolerance, m_run->MeanChange(), m_run->Published(), m_run->Source(), exact);
    // A run that no longer moves a cell has come as close as it can.
    if (holds || Stalled(*m_run)) {
        system.m_bRelaxDone = 1;
        // Withdrawing the grids makes a Step after the end begin a new run instead of continuing
        // the finished one.
        system.m_bGridsBuilt = 0;
    } else {
        system.m_bRelaxDone = 0;
    }
}
