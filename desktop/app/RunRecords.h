// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/settings/RunOutcome.h"
#include "desktop/dialogs/RunLog.h"

class CChargeSystem;
class CMainFrame;
class CRun;

// What is kept of the runs that ended: a row of the Notebook each, and the
// result line the status bar keeps until the next command.
class CRunRecords {
public:
    // The record of a run of the system as it stands now: the time, the
    // electrons, walls and energies, with what ran and how it ended.
    static RunRecord RecordOf(const CChargeSystem& system, const QString& run, RunOutcome how, int steps);

    // The frame that shows the result lines; none before it exists.
    void SetFrame(CMainFrame* frame) { m_pFrame = frame; }
    void Keep(const CRun& run, RunOutcome how);

    const CRunLog& Log() const { return m_log; }
    CRunLog& Log() { return m_log; }
    // The Notebook menu's Clear and Copy to Clipboard (ascii).
    void Clear() { m_log.Clear(); }
    void CopyAscii() const;

private:
    CRunLog m_log;
    CMainFrame* m_pFrame = nullptr;
};
