// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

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
// for the application's probe and pins. A focused potential or field map
// also has a keyboard probe: a cross the arrow keys move a cell at a time,
// reported along the same path as the pointer. What the probe reads is the
// application's; the view shows what it is given (the large readout beside
// the probe, and the reading as its accessible value).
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

    // What the probe reads where it is now, as the status bar says it (the
    // view's accessible value, announced to a screen reader when it changes),
    // and the lines of the large readout to float beside it (none: no readout).
    void ShowReading(const QString& reading, const QStringList& readout);
    const QString& Reading() const { return m_reading; }
    const QStringList& ReadoutLines() const { return m_readout; }
    // Where the readout is drawn and its text's pixel size: 6 pixels a
    // region unit at the zoom in force, at least 14; empty with no readout.
    // In a view too small for the panel at that size, the text is drawn
    // smaller until the panel fits, and its long lines wrap below 11 pixels.
    QRect ReadoutRect() const;
    int ReadoutPixelSize() const;
    int ReadoutFittedPixelSize() const;

    // The keyboard probe's cross, in region units (whole cells; the cell
    // read is the one to its lower right, as for the pointer); unset while
    // it is hidden.
    std::optional<QPoint> Cross() const { return m_cross; }
    // Tells the probe again what lies under the pointer or the cross.
    void ReportProbe();

signals:
    // The probe is over the square at this region position: the pointer's,
    // as a probe reports it (MapPicture::ProbePosition), or else the keyboard
    // cross's. Sent when the pointer or the cross moves or comes back over the
    // map, and again whenever what lies under it changes: the data, the
    // options (pins among them) or the zoom.
    void pointed(const QPointF& region);
    // The pointer left the square, and no cross holds the probe.
    void leftMap();
    void clicked(const QPointF& region);
    void escapePressed();
    // The keyboard asks for a pin at the cross, or for the pin nearest it to go.
    void pinDropRequested(const QPointF& region);
    void nearestPinRemovalRequested(const QPointF& region);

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
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct ReadoutLayout {
        QRect panel;  // empty: no readout
        int pixels = 0;
        QStringList lines;
    };
    ReadoutLayout LayOutReadout() const;
    QSize ReadoutPanelSize(int pixels, const QStringList& lines) const;
    QStringList ReadoutLinesAt(int pixels) const;
    // The cross starts at the centre cell of the square's 202 across.
    static constexpr QPoint kCentreCell{101, 101};

    // Shows the cross (at the centre the first time) and hands the probe to it.
    void ShowCross();
    void HideCross();
    void MoveCross(int dx, int dy);
    // The cross and the readout, over the prepared picture.
    void PaintCross(QPainter& painter) const;
    void PaintReadout(QPainter& painter) const;
    // The picture point the probe reads: the pointer, or else the cross.
    std::optional<QPointF> ProbePoint() const;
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
    std::optional<QPoint> m_cross;
    QPoint m_lastCross;  // where the cross comes back
    QString m_reading;
    QStringList m_readout;
    std::function<QString()> m_captionSource;
    QString m_caption;
};
