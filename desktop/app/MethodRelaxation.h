// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "core/settings/RelaxMethod.h"

class CChargeSystem;
class CChargeSettings;
class ExactSolution;
class SolverRun;
enum class StopRule;

// The rule the settings' stop rule names.
StopRule StopRuleOf(const CChargeSettings& settings);

// The relaxation of the simulation's charges by a method its own sweeps do not
// run: the lab's methods, SOR at a factor other than 1.3, and any method
// stopped by another rule than the mean change. It steps core/field's
// SolverRun over the same source grid the simulation builds and publishes
// into the simulation's grids (the coarse potential, the fine grid, the mean
// change and the done flag), so the map, the field and the plot follow it
// as they follow the simulation's own sweeps.
class CMethodRelaxation {
public:
    CMethodRelaxation();
    ~CMethodRelaxation();
    CMethodRelaxation(const CMethodRelaxation&) = delete;
    CMethodRelaxation& operator=(const CMethodRelaxation&) = delete;

    // True when the settings ask for what only this relaxation does.
    static bool Needed(const CChargeSettings& settings);

    // One step. Where the simulation's grids were withdrawn (new charges, a
    // finished relaxation) the run starts again from a fresh source grid with
    // the settings' method and factor. `exact` is read by the error rule.
    void Step(CChargeSystem& system, const ExactSolution* exact);

    // The method and factor of the run in progress (or the last one).
    RelaxMethod Method() const { return m_method; }
    double Omega() const { return m_omega; }

private:
    std::unique_ptr<SolverRun> m_run;
    RelaxMethod m_method = RelaxMethod::DirectSor;
    double m_omega = kOverRelaxationFactor;
};
