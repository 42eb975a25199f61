#pragma once

#include <QColor>
#include <QWidget>

class CChargeSystem;
class QImage;

// The client area of a map window. A view is given the simulation it shows
// (read only) and paints what it finds there; it never changes it. The step
// drivers call repaint() to draw at once, the commands update() to let the
// next paint do it.
class CMapView : public QWidget {
    Q_OBJECT
public:
    explicit CMapView(const CChargeSystem& system, QWidget* parent = nullptr);

    // Paints since the view was created, whether asked for by a step driver
    // or by the window system.
    int PaintCount() const { return m_nPaints; }

    // Whole-number zoom 1 to 4: each cell a block of zoom x zoom pixels; 0:
    // the square fills the view, keeping its aspect.
    void SetZoom(int zoom);
    int Zoom() const { return m_nZoom; }
    // Where the square of the region is drawn, in the view's own pixels.
    QRect SquareRect() const;
    // The region position under a point of the view.
    QPointF RegionAt(const QPointF& point) const;

    // The picture was computed for an earlier arrangement of the charges: a
    // band over it says so until the map is computed again.
    void SetStale(bool stale);
    bool IsStale() const { return m_bStale; }
    static QString StaleNotice() { return QStringLiteral("Computed for an earlier arrangement of the charges"); }

protected:
    const CChargeSystem& System() const { return m_system; }

    virtual void OnDraw(QPainter& painter) = 0;
    void paintEvent(QPaintEvent* event) override;

    // Shows a square picture in SquareRect and the given colour everywhere
    // else; the backing store shows it in one transfer. The picture is laid
    // out in device-independent pixels and scaled without smoothing, so every
    // grid cell stays a crisp block at any zoom and pixel density.
    void ShowPicture(QPainter& painter, const QImage& square, QColor background);

private:
    const CChargeSystem& m_system;
    int m_nPaints = 0;
    int m_nZoom = 1;
    bool m_bStale = false;
};
