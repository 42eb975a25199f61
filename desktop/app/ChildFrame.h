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
    void EnsureClientSide(int side);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};
