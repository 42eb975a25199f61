// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/ChargeEditor.h"

#include <QLocale>

#include "core/model/ChargeEdit.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/RelaxationRun.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/PotentialView.h"

// Turns the charges view's signals into changes of the simulation, along two paths. A drag spans
// several calls: the press keeps a snapshot, each move changes the system at once, and the end
// either pushes that snapshot as one history step or, when cancelled, puts it back. Nudging,
// centring, adding and removing finish within one call and are refused during a drag or while a
// run moves the charges. The dragged index and the snapshot are set together at the press and
// cleared together at the end, so a second end for the same drag returns early.
CChargeEditor::CChargeEditor(CChargeApp& app) : m_app(app) {}

void CChargeEditor::Attach(CElectronChargesView& view) {
    connect(&view, &CElectronChargesView::dragStarted, this, &CChargeEditor::OnDragStarted);
    connect(&view, &CElectronChargesView::dragMoved, this, &CChargeEditor::OnDragMoved);
    connect(&view, &CElectronChargesView::dragEnded, this, &CChargeEditor::OnDragEnded);
    connect(&view, &CElectronChargesView::dragCancelled, this, &CChargeEditor::OnDragCancelled);
    connect(&view, &CElectronChargesView::nudgeRequested, this, &CChargeEditor::Nudge);
    connect(&view, &CElectronChargesView::centreRequested, this, &CChargeEditor::Centre);
    connect(&view, &CElectronChargesView::addRequested, this, &CChargeEditor::Add);
    connect(&view, &CElectronChargesView::removeRequested, this, &CChargeEditor::Remove);
    // A window closed during a drag ends it where it is.
    connect(&view, &QObject::destroyed, this, [this] {
        if (m_nDragged >= 0) OnDragEnded(m_nDragged);
    });
}

QString CChargeEditor::MoveText(int electron) { return tr("Move Electron %1").arg(electron + 1); }

// The change counts from the press, not from the previous move. A negative number brings its own
// minus sign, so only the plus is added: 12.5 at the press and 12.75 now reads +0.2500, and an
// unchanged energy reads +0.0000.
QString CChargeEditor::DragReadout(const CChargeSystem& system, int electron, float energyAtPress) {
    const double change = double(system.m_fEnergy) - double(energyAtPress);
    return tr("Electron %L1 at (%L2, %L3): energy %L4, change %L5")
        .arg(electron + 1)
        .arg(double(system.GetX(electron)), 0, 'f', 2)
        .arg(double(system.GetY(electron)), 0, 'f', 2)
        .arg(double(system.m_fEnergy), 0, 'f', 4)
        .arg((change >= 0.0 ? QStringLiteral("+") : QString()) + QLocale().toString(change, 'f', 4));
}

bool CChargeEditor::Allowed() const { return !m_app.ChargesMove(); }

// False means the move was refused; the maps are then left as they were and MoveAsStep records
// nothing.
bool CChargeEditor::MoveTo(int electron, double x, double y) {
    if (!MoveElectron(m_app.System(), electron, x, y)) return false;
    ShowMoved();
    return true;
}

void CChargeEditor::ShowMoved() {
    CChargeSystem& system = m_app.System();
    // This comes before the exact solution below: it marks the open maps stale, which would
    // otherwise be said of the potential just published.
    m_app.ChargesChanged();
    // The exact potential of the new arrangement, unless a relaxation is on
    // its way to one of its own.
    CPotentialView* potential = m_app.LookUpPotentialView();
    if (potential && !m_app.RunOf<CRelaxationRun>().IsPending()) {
        PublishExactPotential(system);
        potential->SetExact(true);
        potential->RefreshNow();
    }
    if (CElectronChargesView* view = m_app.LookUpChargesView()) view->RefreshNow();
}

void CChargeEditor::OnDragStarted(int electron) {
    if (!Allowed() || electron < 0 || electron >= m_app.System().GetElectronCount()) return;
    m_nDragged = electron;
    // Taken before the first move, as it serves both as the undo state and as what a cancel
    // restores.
    m_pressed = ChargesSnapshot::Of(m_app.System());
    m_fEnergyAtPress = m_app.System().m_fEnergy;
    m_app.MainFrame()->SetProbeText(DragReadout(m_app.System(), electron, m_fEnergyAtPress));
    // Undo and Redo wait for the drop.
    m_app.RefreshCommandState();
}

void CChargeEditor::OnDragMoved(int electron, const QPointF& region) {
    // After Drop or a cancel the index is -1, so moves the view still sends for that electron are
    // ignored.
    if (electron != m_nDragged) return;
    MoveTo(electron, region.x(), region.y());
    m_app.MainFrame()->SetProbeText(DragReadout(m_app.System(), electron, m_fEnergyAtPress));
}

void CChargeEditor::OnDragEnded(int electron) {
    if (electron != m_nDragged || !m_pressed) return;
    // Cleared before the refresh below, which keeps Undo and Redo disabled as long as IsDragging()
    // holds.
    m_nDragged = -1;
    m_app.History().Push(MoveText(electron), *m_pressed);
    m_pressed.reset();
    // The result line, if one is kept, shows again.
    if (m_app.MainFrame()) m_app.MainFrame()->SetProbeText(QString());
    m_app.RefreshCommandState();
}

void CChargeEditor::Drop() {
    if (m_nDragged >= 0) OnDragEnded(m_nDragged);
}

void CChargeEditor::OnDragCancelled(int electron) {
    if (electron != m_nDragged || !m_pressed) return;
    m_nDragged = -1;
    // Compared before PutBack, after which the two states would no longer differ; a press without
    // movement skips the redraw and the exact solution.
    const bool moved = !ChargesSnapshot::Of(m_app.System()).SameAs(*m_pressed);
    m_pressed->PutBack(m_app.System());
    m_pressed.reset();
    if (moved) ShowMoved();
    m_app.MainFrame()->SetProbeText(QString());
    m_app.RefreshCommandState();
}

void CChargeEditor::MoveAsStep(int electron, double x, double y) {
    if (!Allowed() || IsDragging()) return;
    // Copied before MoveTo changes the system, since the history step needs the earlier positions.
    const ChargesSnapshot before = ChargesSnapshot::Of(m_app.System());
    if (!MoveTo(electron, x, y)) return;
    m_app.History().Push(MoveText(electron), before);
    m_app.RefreshCommandState();
}

void CChargeEditor::Nudge(int electron, double dx, double dy) {
    const CChargeSystem& system = m_app.System();
    // Checked here because the current position is read before MoveAsStep is reached.
    if (electron < 0 || electron >= system.GetElectronCount()) return;
    MoveAsStep(electron, double(system.GetX(electron)) + dx, double(system.GetY(electron)) + dy);
}

void CChargeEditor::Centre(int electron) { MoveAsStep(electron, kRegionSize / 2.0, kRegionSize / 2.0); }

void CChargeEditor::CountChanged(int selected) {
    m_app.ChargesChanged();
    if (CElectronChargesView* view = m_app.LookUpChargesView()) {
        // The view takes the new count first, so the selection may name an
        // electron just added.
        view->Refresh();
        view->SetSelectedElectron(selected);
    }
    m_app.RefreshCommandState();
}

void CChargeEditor::Add(const QPointF& region) {
    if (!Allowed() || IsDragging()) return;
    bool added = false;
    m_app.History().Record(tr("Add Electron"), [&] { added = AddElectron(m_app.System(), region.x(), region.y()); });
    // The last index is selected: with 7 electrons after the addition, that is 6.
    if (added) CountChanged(m_app.System().GetElectronCount() - 1);
}

void CChargeEditor::Remove(int electron) {
    if (!Allowed() || IsDragging()) return;
    bool removed = false;
    m_app.History().Record(tr("Remove Electron %1").arg(electron + 1),
                           [&] { removed = RemoveElectron(m_app.System(), electron); });
    // Keeps the selection in range: removing index 4 of 5 electrons selects 3, and removing the
    // only one gives -1.
    if (removed) CountChanged(std::min(electron, m_app.System().GetElectronCount() - 1));
}
