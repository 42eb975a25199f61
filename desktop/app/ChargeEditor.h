// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <optional>

#include "desktop/app/UndoHistory.h"

class CChargeApp;
class CChargeSystem;
class CElectronChargesView;

// The hands on the charges: what the "Electron Charges" view asks for (a
// drag, a nudge, an electron added or removed) done to the simulation, each
// a step of the undo history. Every change of positions counts as a change of
// the charges, so the other maps say they are for an earlier arrangement;
// while the potential window is open a moved electron's potential is solved
// exactly and shown at once. Nothing is done while a run moves the charges.
class CChargeEditor : public QObject {
    Q_OBJECT
public:
    explicit CChargeEditor(CChargeApp& app);

    // A new charges view: its requests come here.
    void Attach(CElectronChargesView& view);
    bool IsDragging() const { return m_nDragged >= 0; }

    void OnDragStarted(int electron);
    void OnDragMoved(int electron, const QPointF& region);
    void OnDragEnded(int electron);
    void OnDragCancelled(int electron);
    // A drag in progress ends here, as if released; the view's release then
    // finds nothing to do.
    void Drop();
    void Nudge(int electron, double dx, double dy);
    void Centre(int electron);
    void Add(const QPointF& region);
    void Remove(int electron);

    // The message pane's line while electron i is dragged: the electron, its
    // position, the energy and its change since the press.
    static QString DragReadout(const CChargeSystem& system, int electron, float energyAtPress);
    // The name of an electron's move in the Edit menu ("Move Electron 3").
    static QString MoveText(int electron);

private:
    bool Allowed() const;
    // Electron i moved to (x, y) or as near as it may: the maps follow.
    bool MoveTo(int electron, double x, double y);
    // The positions changed: the maps follow, the potential exactly when its
    // window is open.
    void ShowMoved();
    // A move of one electron as one step of the history.
    void MoveAsStep(int electron, double x, double y);
    // The count changed: the maps are stale and the selection follows.
    void CountChanged(int selected);

    CChargeApp& m_app;
    int m_nDragged = -1;
    float m_fEnergyAtPress = 0.0f;
    std::optional<ChargesSnapshot> m_pressed;
};
