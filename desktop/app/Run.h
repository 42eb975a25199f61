// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

#include "core/settings/RunOutcome.h"
#include "desktop/dialogs/RunLog.h"

class CChargeApp;

// One kind of work the idle driver advances a frame at a time: annealing,
// relaxation, a polish replay. The driver, Stop, the enabled items and the
// progress text go through this interface and never name a kind; a new kind
// is a class of its own and one line in the list of runs (desktop/app/Runs.cpp).
class CRun {
public:
    explicit CRun(CChargeApp& app) : m_app(app) {}
    virtual ~CRun() = default;
    CRun(const CRun&) = delete;
    CRun& operator=(const CRun&) = delete;

    // The command that asks for the run.
    virtual void Begin() = 0;
    // Asked for and not ended: the driver ticks while any run is pending.
    virtual bool IsPending() const = 0;
    // One frame of work within budgetNs nanoseconds of the pacing clock (a
    // run may take at least one step whatever the budget); nothing when the
    // run has none to do.
    virtual void Step(std::int64_t budgetNs) = 0;
    // Stop: a pending run ends as stopped, and the run is marked done.
    virtual void Stop() = 0;
    // Stop is offered while any run says so.
    virtual bool OffersStop() const { return IsPending(); }
    // While pending, the run moves the charges: Polish, which starts from
    // charges at rest, is not offered.
    virtual bool MovesCharges() const { return false; }
    // Its part of the message pane's progress; empty for none.
    virtual QString ProgressText() const { return {}; }
    // What the Notebook keeps of the run ending so, and the line the status
    // bar then keeps until the next command (empty: none).
    virtual RunRecord Record(RunOutcome how) const = 0;
    virtual QString ResultLine(RunOutcome how) const = 0;

protected:
    // The run ended: its row in the Notebook and its result line
    // (desktop/app/RunRecords.cpp).
    void End(RunOutcome how);

    CChargeApp& m_app;
};
