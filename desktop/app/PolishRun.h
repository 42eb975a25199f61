// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "core/model/Polish.h"
#include "desktop/app/Run.h"

// Polish: the electrons slide from where they are down to the nearest minimum
// of the energy. The optimiser runs to its end at once; its iterates are then
// replayed a few a frame, so the student sees the slide.
class CPolishRun : public CRun {
public:
    using CRun::CRun;

    // Offered only while the charges rest; a polish that took no step ends at once.
    void Begin() override;
    bool IsPending() const override { return m_polish.has_value(); }
    // The next frame of the replay: a few iterates further, drawn.
    void Step(std::int64_t budgetNs) override;
    void Stop() override;
    bool MovesCharges() const override { return IsPending(); }
    // The iterate on screen of how many, and its energy.
    QString ProgressText() const override;
    RunRecord Record(RunOutcome how) const override;
    QString ResultLine(RunOutcome how) const override;

private:
    void EndPolish(RunOutcome how);

    // The polish being replayed and the iterate on screen.
    std::optional<PolishResult> m_polish;
    int m_nPolishIterate = 0;
};
