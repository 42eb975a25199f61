// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <span>

class CChargeSystem;
class CChildFrame;
class CMapView;
class QMdiArea;
class QMdiSubWindow;

// The three kinds of child window.
enum class WindowKind { Charges, Potential, Field };
inline constexpr int kWindowKindCount = 3;

// One kind of window: its caption, its place (from the MDI area's origin,
// however the area is scrolled) and frame size, and the view it shows.
struct WindowSpec {
    WindowKind kind;
    const char* caption;
    QRect geometry;
    CMapView* (*makeView)(const CChargeSystem& system);
};

std::span<const WindowSpec> WindowSpecs();
// A kind's caption in the user's language (the table holds it in English).
QString WindowCaption(const WindowSpec& spec);

// The open child windows of each kind, oldest first. A window leaves the table
// the moment its close is accepted, so a look-up that follows a close no
// longer finds it, even before the window is deleted.
class CWindowTable : public QObject {
    Q_OBJECT
public:
    CWindowTable(QMdiArea* area, const CChargeSystem& system);

    // The view of the first open window of the kind, or null.
    CMapView* FirstView(WindowKind kind) const;
    // The first open window's view, or the view of a new window at its place.
    CMapView* FindOrCreate(WindowKind kind);
    bool AnyOpen() const;
    // The kind of an open window, or false when it is none of the table's.
    bool KindOf(const QMdiSubWindow* window, WindowKind& kind) const;

    // The zoom of every map (1 to 4, or 0: fit) and whether the legend's strip
    // stands beside the potential and field maps. Open windows are laid out
    // anew, later ones open so: at a zoom K each frame sits at K times its
    // place and its view is exactly the zoomed picture, square and strip. At
    // 100% without strip the frames have their own places and sizes; at fit
    // they keep theirs, grown where they could not show the picture at 100%,
    // strip included (Fit never draws less than a pixel a cell).
    void SetLayout(int zoom, bool legend);
    // Every open map view, oldest first within each kind.
    QList<CMapView*> OpenViews() const;
    // The area the open frames cover in the MDI area.
    QRect OpenFramesBounds() const;

signals:
    void windowsChanged();

private:
    CChildFrame* FirstFrame(WindowKind kind) const;
    void Place(WindowKind kind, CChildFrame* frame) const;
    // Where the area's origin, to which every place is relative, lies in
    // its view: off the top left by as much as the area is scrolled.
    QPoint AreaOrigin() const;

    QMdiArea* m_pArea;
    const CChargeSystem& m_system;
    QList<QPointer<CChildFrame>> m_open[kWindowKindCount];
    int m_nZoom = 1;
    bool m_bLegend = false;
};
