// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

#include "render/MapPicture.h"

class CChargeSystem;

// The client area of a map window. A view is given the simulation it shows
// (read only) and what to draw over the map (the picture options: palette,
// legend, equipotentials, arrows, pins); it paints the render layer's
// picture of them and never changes the simulation. The step drivers call
// repaint() to draw at once, the commands update() to let the next paint do
// it. Pointer movements and clicks over the map are reported in region
// units, for the application's probe and pins.
class CMapView : public QWidget {
    Q_OBJECT
public:
    CMapView(const CChargeSystem& system, MapPicture::Map map, QColor background, QWidget* parent = nullptr);

    // Paints since the view was created, whether asked for by a step driver
    // or by the window system.
    int PaintCount() const { return m_nPaints; }

    // What the picture shows besides the map; the zoom is set on its own.
    void SetPictureOptions(const MapPicture::Options& options);
    // Whole-number zoom 1 to 4: each cell a block of zoom x zoom pixels; 0:
    // the square fills the view, keeping its aspect.
    void SetZoom(int zoom);
    int Zoom() const { return m_nZoom; }
    // The picture as this view draws it now, at the zoom in force.
    MapPicture::Options PictureOptions() const;
    // Where the square of the region is drawn, in the view's own pixels.
    QRect SquareRect() const;
    // The region position under a point of the view.
    QPointF RegionAt(const QPointF& point) const;

    // The picture was computed for an earlier arrangement of the charges: a
    // band over it says so until the map is computed again.
    void SetStale(bool stale);
    bool IsStale() const { return m_bStale; }
    static QString StaleNotice() { return QStringLiteral("Computed for an earlier arrangement of the charges"); }

signals:
    // The pointer is over the square at this region position.
    void pointed(const QPointF& region);
    // The pointer left the square.
    void leftMap();
    void clicked(const QPointF& region);
    void escapePressed();

protected:
    const CChargeSystem& System() const { return m_system; }
    // Called at every paint, before the picture is drawn.
    virtual void BeforePaint() {}

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double EffectiveZoom() const;
    // The description a screen reader gives: the quantity, its range, the
    // electrons, whether the map is stale. Kept up to date at every paint and
    // with every change of what the view is given.
    void RefreshAccessibleDescription();
    bool OverSquare(const QPointF& point) const;

    const CChargeSystem& m_system;
    MapPicture::Options m_options;
    QColor m_background;
    int m_nPaints = 0;
    int m_nZoom = 1;
    bool m_bStale = false;
    bool m_bPointing = false;
};
