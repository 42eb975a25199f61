// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

#include "render/MapPicture.h"

class CChargeSystem;

// The client area of a map window. A view is given the simulation it shows
// (read only) and what to draw over the map (the picture options: palette,
// legend, equipotentials, arrows, pins); it never changes the simulation.
// It copies what its map is drawn from when told the simulation changed
// (Refresh, or RefreshNow from a step driver that must show the step at
// once) and prepares the render layer's picture of it then, and again when
// the options, the zoom, its staleness or (at Fit) its size change; a paint
// only draws the prepared picture, so expose events cost a copy.
// Pointer movements and clicks over the map are reported in region units,
// for the application's probe and pins.
class CMapView : public QWidget {
    Q_OBJECT
public:
    CMapView(const CChargeSystem& system, MapPicture::Map map, QColor background, QWidget* parent = nullptr);

    // Paints since the view was created, whether asked for by a step driver
    // or by the window system.
    int PaintCount() const { return m_nPaints; }
    // Pictures prepared since the view was created.
    int PictureCount() const { return m_nPictures; }

    // The simulation changed: its map is copied and drawn again, at the next
    // paint (Refresh) or at once (RefreshNow).
    void Refresh();
    void RefreshNow();
    // What the picture is drawn from: the simulation as of the last refresh.
    const MapPicture::Data& Data() const { return m_data; }

    // The words that say what the map was computed from (the arrangement and
    // the run), asked for at every refresh and kept with the data it copies,
    // so a map of an earlier arrangement keeps its own; asked once now.
    void SetCaptionSource(std::function<QString()> source);
    const QString& Caption() const { return m_caption; }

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
    // band over it says so until the map is computed again, in the window
    // and in every picture exported from it.
    void SetStale(bool stale);
    bool IsStale() const { return m_bStale; }
    static QString StaleNotice() { return tr("Computed for an earlier arrangement of the charges"); }

signals:
    // The pointer is over the square at this region position, the position a
    // probe reports (MapPicture::ProbePosition). Sent when the pointer moves
    // or comes back over the map, and again whenever what lies under it
    // changes: the data, the options (pins among them) or the zoom.
    void pointed(const QPointF& region);
    // The pointer left the square.
    void leftMap();
    void clicked(const QPointF& region);
    void escapePressed();

protected:
    // The view draws another map of the same simulation from now on.
    void ChangeMap(MapPicture::Map map);

    // Called at every paint, before the picture is drawn.
    virtual void BeforePaint() {}

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double EffectiveZoom() const;
    // The description a screen reader gives: the quantity, its range, the
    // electrons, whether the map is stale. Kept up to date with every change
    // of what the view shows.
    void RefreshAccessibleDescription();
    bool OverSquare(const QPointF& point) const;
    // The picture of the data with the options at the zoom in force, at the
    // screen's pixel ratio.
    void PreparePicture();
    // The data copied from the simulation now, with its description.
    void CopyData();
    // Tells the probe what is now under a pointer that stays over the map.
    void ReportPointer();

    const CChargeSystem& m_system;
    MapPicture::Data m_data;
    MapPicture::Options m_options;
    QImage m_picture;
    double m_fPictureZoom = 0.0;
    QColor m_background;
    int m_nPaints = 0;
    int m_nPictures = 0;
    int m_nZoom = 1;
    bool m_bStale = false;
    bool m_bPointing = false;
    QPointF m_pointer;  // the pointer's last place over the view
    std::function<QString()> m_captionSource;
    QString m_caption;
};
