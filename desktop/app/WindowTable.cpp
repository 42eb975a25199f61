// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/WindowTable.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QScrollBar>

#include "desktop/app/ChildFrame.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/FieldView.h"
#include "desktop/views/PotentialView.h"

namespace {

// The side of the square every view must show whole.
constexpr int kViewSquare = 202;

// A constructor has no address to store, so this gives each view class a plain function that fits
// WindowSpec::makeView.
template <class View>
CMapView* Make(const CChargeSystem& system) {
    return new View(system);
}

// The rows must stand in the order of WindowKind, since they are looked up by its value:
// kWindows[1] has to be Potential. QT_TRANSLATE_NOOP only marks the captions for translation;
// WindowCaption translates them.
const WindowSpec kWindows[] = {
    {WindowKind::Charges, QT_TRANSLATE_NOOP("Window", "Electron Charges"), QRect(0, 0, 210, 230),
     Make<CElectronChargesView>},
    {WindowKind::Potential, QT_TRANSLATE_NOOP("Window", "Potential Energy"), QRect(230, 0, 210, 230),
     Make<CPotentialView>},
    {WindowKind::Field, QT_TRANSLATE_NOOP("Window", "Energy Field"), QRect(0, 230, 230, 230), Make<CFieldView>},
};

// Charges is 0, Potential 1 and Field 2. The same number picks the row in kWindows and the list in
// m_open, so a new kind needs a row and a higher kWindowKindCount.
int Index(WindowKind kind) { return static_cast<int>(kind); }

}  // namespace

std::span<const WindowSpec> WindowSpecs() { return kWindows; }

CWindowTable::CWindowTable(QMdiArea* area, const CChargeSystem& system) : m_pArea(area), m_system(system) {}

CChildFrame* CWindowTable::FirstFrame(WindowKind kind) const {
    // A frame deleted without announcing its close leaves a null QPointer in the list, which is
    // passed over.
    for (const QPointer<CChildFrame>& frame : m_open[Index(kind)])
        if (frame) return frame.data();
    return nullptr;
}

CMapView* CWindowTable::FirstView(WindowKind kind) const {
    CChildFrame* frame = FirstFrame(kind);
    return frame ? qobject_cast<CMapView*>(frame->widget()) : nullptr;
}

QString WindowCaption(const WindowSpec& spec) { return QCoreApplication::translate("Window", spec.caption); }

CMapView* CWindowTable::FindOrCreate(WindowKind kind) {
    if (CMapView* view = FirstView(kind)) return view;
    const WindowSpec& spec = kWindows[Index(kind)];
    auto* frame = new CChildFrame(spec.geometry);
    CMapView* view = spec.makeView(m_system);
    frame->setWidget(view);
    frame->setWindowTitle(WindowCaption(spec));
    // A screen reader names the map by its window's caption.
    view->setAccessibleName(frame->windowTitle());
    m_pArea->addSubWindow(frame);
    // Follows addSubWindow, because the place is relative to the area and the frame belongs to it
    // only from then on.
    frame->setGeometry(spec.geometry.translated(AreaOrigin()));
    // Appending keeps the list oldest first, which FirstFrame relies on.
    m_open[Index(kind)].append(frame);
    connect(frame, &CChildFrame::closed, this, [this, kind, frame] {
        // The frame still exists while it emits, so a QPointer made from the plain pointer equals
        // the entry in the list.
        m_open[Index(kind)].removeAll(QPointer<CChildFrame>(frame));
        emit windowsChanged();
    });
    view->SetZoom(m_nZoom);
    frame->show();
    frame->EnsureClientSide(kViewSquare);
    Place(kind, frame);
    emit windowsChanged();
    return view;
}

void CWindowTable::Place(WindowKind kind, CChildFrame* frame) const {
    const WindowSpec& spec = kWindows[Index(kind)];
    // The charges map has no strip, so turning the legend on leaves its frame as it was.
    const bool hasStrip = kind != WindowKind::Charges && m_bLegend;
    // The picture the view draws at a whole-number zoom: the zoomed square
    // and, when on, the legend's strip beside it.
    const auto pictureAt = [&](int zoom) {
        MapPicture::Options picture;
        picture.map = kind == WindowKind::Potential ? MapPicture::Map::Potential : MapPicture::Map::Field;
        picture.zoom = zoom;
        picture.legend = hasStrip;
        // Without a strip the picture is the square alone: zoom 2 gives 404 by 404.
        return hasStrip ? MapPicture::LayoutOf(picture).size : QSize(kViewSquare, kViewSquare) * zoom;
    };
    // Fit has to leave before the scaling below, where a zoom of 0 would put the frame at the
    // area's origin with an empty client area.
    if (m_nZoom == 0) {
        // Fit draws at least a pixel a cell: the frame grows to show that
        // picture whole, strip included.
        frame->EnsureClientSize(pictureAt(1));
        return;
    }
    if (m_nZoom == 1 && !hasStrip) {
        frame->setGeometry(spec.geometry.translated(AreaOrigin()));
        // The table's size includes title bar and borders, which differ between styles, so the
        // frame may have to grow before the square fits.
        frame->EnsureClientSide(kViewSquare);
        return;
    }
    // Only the place is scaled, not the scroll offset. At zoom 2 the Potential frame's (230, 0)
    // becomes (460, 0), and the origin is added after that.
    frame->move(spec.geometry.topLeft() * m_nZoom + AreaOrigin());
    // The client area is exactly that picture.
    frame->SetClientSize(pictureAt(m_nZoom));
}

// With the scroll bars at 30 and 50 this is (-30, -50), so a place of (230, 0) lands at (200, -50)
// in the view.
QPoint CWindowTable::AreaOrigin() const {
    // Scrolling the area moves its frames, not its origin: the origin lies
    // as far up and left of the view as the area is scrolled.
    return -QPoint(m_pArea->horizontalScrollBar()->value(), m_pArea->verticalScrollBar()->value());
}

QList<CMapView*> CWindowTable::OpenViews() const {
    QList<CMapView*> views;
    for (const auto& frames : m_open)
        for (const QPointer<CChildFrame>& frame : frames)
            if (frame)
                if (auto* view = qobject_cast<CMapView*>(frame->widget())) views.append(view);
    return views;
}

void CWindowTable::SetLayout(int zoom, bool legend) {
    // Kept even when no window is open, as FindOrCreate lays out later windows by these values.
    m_nZoom = zoom;
    m_bLegend = legend;
    for (WindowKind kind : {WindowKind::Charges, WindowKind::Potential, WindowKind::Field}) {
        for (const QPointer<CChildFrame>& frame : m_open[Index(kind)]) {
            if (!frame) continue;
            if (auto* view = qobject_cast<CMapView*>(frame->widget())) view->SetZoom(zoom);
            // A maximised window fills the area whatever the zoom.
            if (!frame->isMaximized()) Place(kind, frame);
        }
    }
}

QRect CWindowTable::OpenFramesBounds() const {
    // Uniting a null rectangle with another gives the other, so the first frame sets the bounds;
    // with no frame to count the result stays null.
    QRect bounds;
    for (const auto& frames : m_open)
        for (const QPointer<CChildFrame>& frame : frames)
            if (frame && !frame->isMaximized()) bounds = bounds.united(frame->geometry());
    return bounds;
}

// The window is only compared, never used, so null matches nothing. On false, kind is left
// untouched.
bool CWindowTable::KindOf(const QMdiSubWindow* window, WindowKind& kind) const {
    for (WindowKind candidate : {WindowKind::Charges, WindowKind::Potential, WindowKind::Field})
        for (const QPointer<CChildFrame>& frame : m_open[Index(candidate)])
            if (frame && frame.data() == window) {
                kind = candidate;
                return true;
            }
    return false;
}

bool CWindowTable::AnyOpen() const {
    for (WindowKind kind : {WindowKind::Charges, WindowKind::Potential, WindowKind::Field})
        if (FirstFrame(kind)) return true;
    return false;
}
