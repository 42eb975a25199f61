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

    // The picture was computed for an earlier arrangement of the charges: a
    // band over it says so until the map is computed again.
    void SetStale(bool stale);
    bool IsStale() const { return m_bStale; }
    static QString StaleNotice() { return QStringLiteral("Computed for an earlier arrangement of the charges"); }

protected:
    const CChargeSystem& System() const { return m_system; }

    virtual void OnDraw(QPainter& painter) = 0;
    void paintEvent(QPaintEvent* event) override;

    // Shows a square picture at the top left of the client area and the given
    // colour everywhere else; the backing store shows it in one transfer.
    // The picture is laid out in device-independent pixels and scaled without
    // smoothing on a high-density screen.
    void ShowPicture(QPainter& painter, const QImage& square, QColor background);

private:
    const CChargeSystem& m_system;
    int m_nPaints = 0;
    bool m_bStale = false;
};
