// SPDX-License-Identifier: GPL-3.0-or-later
// The list of runs: the kinds of work the idle driver advances, in the order
// it advances them each tick, which is also the order Stop ends them in and
// the progress text shows them in. A new kind is one line here.
#include "desktop/app/AnnealingRun.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/OmegaCurveRun.h"
#include "desktop/app/PolishRun.h"
#include "desktop/app/RaceRun.h"
#include "desktop/app/RelaxationRun.h"
#include "desktop/app/SurveyRun.h"

void CChargeApp::MakeRuns() {
    m_runs.push_back(std::make_unique<CPolishRun>(*this));
    // Annealing comes before relaxation, which follows the charges it moved.
    m_runs.push_back(std::make_unique<CAnnealingRun>(*this));
    m_runs.push_back(std::make_unique<CRelaxationRun>(*this));
    m_runs.push_back(std::make_unique<CRaceRun>(*this));
    m_runs.push_back(std::make_unique<CSurveyRun>(*this));
    m_runs.push_back(std::make_unique<COmegaCurveRun>(*this));
}

bool CChargeApp::ChargesMove() const {
    for (const std::unique_ptr<CRun>& run : m_runs)
        if (run->MovesCharges()) return true;
    return false;
}

int CChargeApp::m_bAnnealing() const { return RunOf<CAnnealingRun>().Requested(); }
int CChargeApp::m_bRelaxing() const { return RunOf<CRelaxationRun>().Requested(); }
int CChargeApp::RelaxRedrawCount() const { return RunOf<CRelaxationRun>().RedrawCount(); }
int CChargeApp::RelaxStepsThisRun() const { return RunOf<CRelaxationRun>().StepsThisRun(); }
bool CChargeApp::IsPolishPending() const { return RunOf<CPolishRun>().IsPending(); }
