// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/views/MapView.h"

// The "Electron Charges" window: the electrons as white dots on blue.
//
// The hands on the charges start here: a press on an electron selects it and
// drags it, a double-click on empty space asks for a new electron, and the
// keys (Tab and Shift+Tab to select, the arrows to nudge, Home, Insert,
// Delete) ask for the edits a mouse would. The view only reports what the
// user asks for; the application changes the simulation, and does so only
// while the view is editable.
class CElectronChargesView : public CMapView {
    Q_OBJECT
public:
    explicit CElectronChargesView(const CChargeSystem& system, QWidget* parent = nullptr);

    int m_nCharges = 0;       // electrons drawn by the latest paint
    const int m_nRadius = 2;  // half the side of each dot's bounding square, at 100%

    // Edits are asked for only while the charges rest.
    void SetEditable(bool editable);
    bool IsEditable() const { return m_bEditable; }
    // The electron drawn with the selection ring; -1 for none.
    int SelectedElectron() const;
    void SetSelectedElectron(int electron);
    // The electron under a point of the view (the last drawn on top); -1 for none.
    int ElectronAt(const QPointF& point) const;
    // Where electron i is drawn, in the view's pixels.
    QPointF PointOfElectron(int i) const;
    bool IsDragging() const { return m_nDragged >= 0; }

signals:
    // A drag: pressed on the electron, moved to where its centre should go
    // (the pointer keeps its offset from the centre), released or cancelled
    // with Escape.
    void dragStarted(int electron);
    void dragMoved(int electron, const QPointF& region);
    void dragEnded(int electron);
    void dragCancelled(int electron);
    // Keys and double-clicks; a nudge by (dx, dy) region units.
    void nudgeRequested(int electron, double dx, double dy);
    void centreRequested(int electron);
    void addRequested(const QPointF& region);
    void removeRequested(int electron);

protected:
    void BeforePaint() override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int ElectronCount() const;
    double PixelsPerUnit() const;
    // The keys this view answers while it has focus: its rows of the views'
    // key table (ViewKeys.h), Escape aside, which its base class also knows.
    static bool IsEditKey(const QKeyEvent& key);
    void SelectStep(int step);

    bool m_bEditable = true;
    int m_nSelected = -1;
    int m_nDragged = -1;
    QPointF m_grabOffset;  // the electron's centre less the pointer, in region units
};
