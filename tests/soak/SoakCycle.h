// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>
#include <string>

class CChargeApp;
class ScriptedPrompts;

// A step that did not do what it should, or left the program in a state that
// breaks an invariant; what() says which step and why.
class SoakFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One cycle of the soak: everything a student does in a session, given as
// commands to the running program, with the dialogs answered by the prompts.
// After every command and every idle tick the invariants are checked.
//
//   File New, Generate New Charges, Anneal to the end, Restore Minimum;
//   Calculate Potential to convergence with each relaxation method;
//   Calculate Field; each palette; every overlay at every zoom with the
//   plots open; Polish to the end of its replay; Save and Open again;
//   Settings with 1 electron, then with 128: each annealed, relaxed and its
//   field calculated.
class CSoakCycle {
public:
    // The prompts must be the installed ones; files go into `folder`.
    CSoakCycle(CChargeApp& app, ScriptedPrompts& prompts, QString folder);

    // Throws SoakFailure.
    void Run();

    // Idle ticks driven so far, over all cycles.
    long AnnealTicks() const { return m_nAnnealTicks; }
    long RelaxTicks() const { return m_nRelaxTicks; }

private:
    void Command(const char* step, int command);
    void ChangeElectronCount(int electrons);
    void AnnealToTheEnd(const char* step);
    void RelaxToConvergence(int method);
    void CalculateField();
    void EachPalette();
    void Instruments();
    void Polish();
    void SaveThenOpen();
    // Runs idle ticks until no work is pending; returns the ticks it took.
    long DriveUntilSettled(const char* step, long tickCap);

    void Check(const char* step);
    [[noreturn]] void Fail(const char* step, const std::string& why) const;

    CChargeApp& m_app;
    ScriptedPrompts& m_prompts;
    QString m_folder;
    long m_nAnnealTicks = 0;
    long m_nRelaxTicks = 0;
};
