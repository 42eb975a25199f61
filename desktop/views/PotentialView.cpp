// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/PotentialView.h"

#include <QPainter>

#include "core/display/Palette.h"

// Draws the potential map through CMapView and, while the exact flag is set, lays a small tag over
// its corner; SetExact switches the flag and requests the repaint.
CPotentialView::CPotentialView(const CChargeSystem& system, QWidget* parent)
    : CMapView(system, MapPicture::Map::Potential,
               QColor(kUnpaintedColor.red, kUnpaintedColor.green, kUnpaintedColor.blue), parent) {}

void CPotentialView::SetExact(bool exact) {
    // This comes before the early return, so repeating SetExact(true) still clears a stale state
    // set in between.
    if (exact) SetStale(false);
    if (exact == m_bExact) return;
    m_bExact = exact;
    update();
}

void CPotentialView::paintEvent(QPaintEvent* event) {
    // The base class paints first, so the tag ends up on top of the map.
    CMapView::paintEvent(event);
    if (!m_bExact) return;
    // A small dark tag in the top left corner, the word on it in white.
    QPainter painter(this);
    const QRect square = SquareRect();
    const QString notice = ExactNotice();
    const QSize text = fontMetrics().size(Qt::TextSingleLine, notice);
    const QRect tag(square.left() + 4, square.top() + 4, text.width() + 8, text.height() + 4);
    painter.fillRect(tag, QColor(0, 0, 0, 170));
    painter.setPen(Qt::white);
    painter.drawText(tag, Qt::AlignCenter, notice);
}
