#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <span>

class CChargeSystem;
class CChildFrame;
class CMapView;
class QMdiArea;

// The three kinds of child window.
enum class WindowKind { Charges, Potential, Field };
inline constexpr int kWindowKindCount = 3;

// One kind of window: its caption, its place and frame size in the MDI area,
// and the view it shows.
struct WindowSpec {
    WindowKind kind;
    const char* caption;
    QRect geometry;
    CMapView* (*makeView)(const CChargeSystem& system);
};

std::span<const WindowSpec> WindowSpecs();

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

signals:
    void windowsChanged();

private:
    CChildFrame* FirstFrame(WindowKind kind) const;

    QMdiArea* m_pArea;
    const CChargeSystem& m_system;
    QList<QPointer<CChildFrame>> m_open[kWindowKindCount];
};
