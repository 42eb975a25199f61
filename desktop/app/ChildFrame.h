// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMdiSubWindow>

// A child window of the main frame: a fixed place and size inside the MDI
// area, and a signal the moment its close is accepted, before it is deleted.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit CChildFrame(const QRect& geometry);

    // Enlarges the frame, keeping its place, until its view shows at least
    // side x side pixels: styles differ in the room their borders take.
    void EnsureClientSide(int side) { EnsureClientSize(QSize(side, side)); }
    // Enlarges the frame, keeping its place, until its view shows at least
    // that size.
    void EnsureClientSize(const QSize& client);
    // Resizes the frame, keeping its place, so its view is exactly client.
    void SetClientSize(const QSize& client);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};
