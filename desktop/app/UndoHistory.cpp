// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/UndoHistory.h"

#include <QUndoCommand>
#include <algorithm>
#include <bit>
#include <cstdint>

#include "core/model/ChargeSystem.h"

namespace {

// Keeps undo steps as pairs of whole snapshots: Of copies the system's state, SameAs tells whether
// anything changed, and CSnapshotStep puts one side back. Record and Push add a step at once,
// while Open keeps just the state before and Close makes the step from it. Push, Undo and Redo
// settle an open step first, so the stack stays in the order the changes happened. Floats are
// compared as bit patterns: a NaN equals itself, and 0.0 differs from -0.0.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// Compares all MAX_ELECTRONS places, so a difference beyond the current electron count is a change
// as well.
bool SameBits(const std::array<float, MAX_ELECTRONS>& a, const std::array<float, MAX_ELECTRONS>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), [](float p, float q) { return SameBits(p, q); });
}

// A setting added to the record must be compared here too.
static_assert(sizeof(CChargeSettings) == 13 * sizeof(std::int32_t), "SameSettings compares every setting");

// Thirteen comparisons for thirteen four-byte fields. The assertion above notices a field added,
// but not one exchanged for another of the same size.
bool SameSettings(const CChargeSettings& a, const CChargeSettings& b) {
    return SameBits(a.m_fWallTop, b.m_fWallTop) && SameBits(a.m_fWallBottom, b.m_fWallBottom) &&
           SameBits(a.m_fWallLeft, b.m_fWallLeft) && SameBits(a.m_fWallRight, b.m_fWallRight) &&
           a.m_nElectrons == b.m_nElectrons && SameBits(a.m_fCoolingFactor, b.m_fCoolingFactor) &&
           a.m_nTrialsPerTemp == b.m_nTrialsPerTemp && a.m_nTempStepRatio == b.m_nTempStepRatio &&
           a.m_nMethod == b.m_nMethod && a.m_nFinishupIterations == b.m_nFinishupIterations &&
           SameBits(a.m_fTolerance, b.m_fTolerance) && a.m_bAnimateRelaxation == b.m_bAnimateRelaxation &&
           a.m_bAutoCooling == b.m_bAutoCooling;
}

// The source must hold MAX_ELECTRONS floats; the whole array is copied, whatever the electron
// count.
void CopyPositions(const float* from, std::array<float, MAX_ELECTRONS>& to) {
    std::copy(from, from + MAX_ELECTRONS, to.begin());
}

}  // namespace

ChargesSnapshot ChargesSnapshot::Of(const CChargeSystem& system) {
    ChargesSnapshot state;
    state.settings = *system.m_pSettings;
    CopyPositions(system.m_x, state.x);
    CopyPositions(system.m_y, state.y);
    CopyPositions(system.m_bestX, state.bestX);
    CopyPositions(system.m_bestY, state.bestY);
    state.energy = system.m_fEnergy;
    state.bestEnergy = system.m_fBestEnergy;
    state.temperature = system.m_fTemperature;
    state.stepX = system.m_fStepX;
    state.stepY = system.m_fStepY;
    return state;
}

void ChargesSnapshot::PutBack(CChargeSystem& system) const {
    *system.m_pSettings = settings;
    std::copy(x.begin(), x.end(), system.m_x);
    std::copy(y.begin(), y.end(), system.m_y);
    std::copy(bestX.begin(), bestX.end(), system.m_bestX);
    std::copy(bestY.begin(), bestY.end(), system.m_bestY);
    system.m_fEnergy = energy;
    system.m_fBestEnergy = bestEnergy;
    system.m_fTemperature = temperature;
    system.m_fStepX = stepX;
    system.m_fStepY = stepY;
    // A state put back does not resume a run, and grids built from the replaced charges no longer
    // match.
    system.m_nState = StateIdle;
    system.m_bGridsBuilt = 0;
}

// The run state and the grids flag are not in the snapshot, so a change in those alone makes no
// step.
bool ChargesSnapshot::SameAs(const ChargesSnapshot& other) const {
    return SameSettings(settings, other.settings) && SameBits(x, other.x) && SameBits(y, other.y) &&
           SameBits(bestX, other.bestX) && SameBits(bestY, other.bestY) && SameBits(energy, other.energy) &&
           SameBits(bestEnergy, other.bestEnergy) && SameBits(temperature, other.temperature) &&
           SameBits(stepX, other.stepX) && SameBits(stepY, other.stepY);
}

// One step: the state before and after it. The change itself has been made
// when the step is pushed, so its first redo does nothing.
class CSnapshotStep : public QUndoCommand {
public:
    CSnapshotStep(CUndoHistory& history, const QString& text, ChargesSnapshot before, ChargesSnapshot after)
        : QUndoCommand(text), m_history(history), m_before(std::move(before)), m_after(std::move(after)) {}

    void undo() override { m_history.PutBack(m_before); }
    void redo() override {
        // QUndoStack::push calls redo itself. Putting m_after back then would set the system idle
        // in the middle of a run, since Push can record a step while one is going on.
        if (m_bDone) m_history.PutBack(m_after);
        m_bDone = true;
    }

private:
    // The history owns the stack that owns this step, so the reference lasts as long as the step
    // does.
    CUndoHistory& m_history;
    ChargesSnapshot m_before;
    ChargesSnapshot m_after;
    bool m_bDone = false;
};

CUndoHistory::CUndoHistory(CChargeSystem& system, std::function<void()> restored)
    : m_system(system), m_restored(std::move(restored)) {
    // Qt accepts a limit only while the stack is empty, hence here. Past it the oldest steps are
    // dropped.
    m_stack.setUndoLimit(kDepth);
    connect(&m_stack, &QUndoStack::indexChanged, this, &CUndoHistory::changed);
    connect(&m_stack, &QUndoStack::cleanChanged, this, &CUndoHistory::changed);
}

CUndoHistory::~CUndoHistory() = default;

QString CUndoHistory::UndoText() const {
    return m_stack.canUndo() ? tr("Undo %1").arg(m_stack.undoText()) : tr("Undo");
}

QString CUndoHistory::RedoText() const {
    return m_stack.canRedo() ? tr("Redo %1").arg(m_stack.redoText()) : tr("Redo");
}

void CUndoHistory::Undo() {
    Close();
    m_stack.undo();
}

void CUndoHistory::Redo() {
    // If this pushes the open step, the stack discards the steps that could be redone, and the
    // redo below does nothing.
    Close();
    m_stack.redo();
}

ChargesSnapshot CUndoHistory::Now() const { return ChargesSnapshot::Of(m_system); }

void CUndoHistory::Record(const QString& text, const std::function<void()>& edit) {
    const ChargesSnapshot before = Now();
    edit();
    Push(text, before);
}

void CUndoHistory::Push(const QString& text, const ChargesSnapshot& before) {
    std::optional<OpenStep> open = std::move(m_open);
    // A moved-from optional still holds a value, so it is cleared by hand; slots that run during
    // the pushes then see no open step.
    m_open.reset();
    // Say a run opened at state A has reached B when Generate makes C. This pushes A to B under
    // the run's name, the next push adds B to C, and the run opens again at C.
    if (open && !open->before.SameAs(before)) m_stack.push(new CSnapshotStep(*this, open->text, open->before, before));
    ChargesSnapshot after = Now();
    if (!after.SameAs(before)) m_stack.push(new CSnapshotStep(*this, text, before, after));
    if (open) m_open = OpenStep{open->text, std::move(after)};
    emit changed();
}

void CUndoHistory::Open(const QString& text) {
    // Opening again while a step is open keeps the first text and starting state.
    if (!m_open) m_open = OpenStep{text, Now()};
}

void CUndoHistory::Close() {
    if (!m_open) return;
    const OpenStep open = std::move(*m_open);
    // Cleared before the push, so slots called by it find the step closed.
    m_open.reset();
    ChargesSnapshot after = Now();
    if (!after.SameAs(open.before)) m_stack.push(new CSnapshotStep(*this, open.text, open.before, std::move(after)));
    emit changed();
}

void CUndoHistory::PutBack(const ChargesSnapshot& state) {
    state.PutBack(m_system);
    // Runs inside the stack's undo or redo, before its index moves, so the changed signal for the
    // new index comes afterwards.
    if (m_restored) m_restored();
}
