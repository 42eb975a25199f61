// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <array>
#include <functional>
#include <optional>

#include "core/settings/ChargeSettings.h"
#include "core/settings/Region.h"

class CChargeSystem;

// What a step of the history puts back: the settings (walls, count, the
// annealing and relaxation values), the positions, the kept minimum, the
// energies and the annealing's temperature and step sizes. Floats are kept
// and compared by their bits, so an undone step leaves the same bits.
struct ChargesSnapshot {
    CChargeSettings settings;
    std::array<float, MAX_ELECTRONS> x{}, y{}, bestX{}, bestY{};
    float energy = 0.0f;
    float bestEnergy = 0.0f;
    float temperature = 0.0f;
    float stepX = 0.0f;
    float stepY = 0.0f;

    static ChargesSnapshot Of(const CChargeSystem& system);
    // Into the simulation, at rest, its grids to be built again.
    void PutBack(CChargeSystem& system) const;
    bool SameAs(const ChargesSnapshot& other) const;
};

// The undo history: Edit > Undo and Redo over every change of the charges or
// the settings the user made (edits on the map, Generate, Anneal, Polish,
// Restore Minimum, New, Open, Settings). Each step holds the state before and
// after, so undo and redo restore it exactly, whatever the step was; they
// never touch files. A step that changed nothing is not recorded.
//
// A run that moves the charges over many frames (annealing, a polish replay)
// is one open step, from where it began to where it ends; a step recorded
// while one is open (Generate or Restore Minimum during annealing) closes it
// first and opens it again from the new state.
class CUndoHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int kDepth = 200;

    // restored: called after an undo or redo put a state back.
    CUndoHistory(CChargeSystem& system, std::function<void()> restored);
    ~CUndoHistory() override;

    QUndoStack& Stack() { return m_stack; }
    bool CanUndo() const { return m_stack.canUndo(); }
    bool CanRedo() const { return m_stack.canRedo(); }
    // "Undo Move Electron 3", "Redo Anneal"; just "Undo" or "Redo" with none.
    QString UndoText() const;
    QString RedoText() const;
    // A step still open is closed first, so it is the one undone.
    void Undo();
    void Redo();

    // Runs an edit and records what it changed as one step named text.
    void Record(const QString& text, const std::function<void()>& edit);
    // Records the change from before to the state now as one step.
    void Push(const QString& text, const ChargesSnapshot& before);

    // A step that lasts while a run moves the charges.
    void Open(const QString& text);
    void Close();
    bool IsOpen() const { return m_open.has_value(); }

    ChargesSnapshot Now() const;

signals:
    // The step texts or whether there is one to undo or redo changed.
    void changed();

private:
    friend class CSnapshotStep;
    void PutBack(const ChargesSnapshot& state);

    CChargeSystem& m_system;
    std::function<void()> m_restored;
    QUndoStack m_stack;
    struct OpenStep {
        QString text;
        ChargesSnapshot before;
    };
    std::optional<OpenStep> m_open;
};
