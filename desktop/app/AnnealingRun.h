// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/app/Run.h"

class CElectronChargesView;

// Annealing: one step a frame on the electron-charges view, until the
// electrons settle or Stop. Closing the window clears the request for good;
// Anneal asks again and goes on from the state the simulation holds.
class CAnnealingRun : public CRun {
public:
    using CRun::CRun;

    // Anneal: asked for, not done; a run that was not pending starts a new
    // curve on the plot. The window is not opened.
    void Begin() override;
    bool IsPending() const override;
    void Step(std::int64_t budgetNs) override;
    void Stop() override;
    // Also when nothing was asked for, until a Stop or the settling.
    bool OffersStop() const override;
    bool MovesCharges() const override { return IsPending(); }
    QString ProgressText() const override;
    RunRecord Record(RunOutcome how) const override;
    QString ResultLine(RunOutcome how) const override;

    // The step driver: one annealing step unless annealing has stopped, drawn at once.
    void AnnealAndRedraw(CElectronChargesView& view);

    // Annealing has been asked for (cleared only by a lost window).
    int Requested() const { return m_bAnnealing; }

private:
    int StepsThisRun() const;

    int m_bAnnealing = 0;
    int m_nAnnealStepsAtStart = 0;
};
