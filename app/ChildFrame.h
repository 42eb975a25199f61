#pragma once

#include <QMdiSubWindow>
#include <QPointer>
#include <QRect>

class CDocument;

// A child window of the main frame: a fixed place and size inside the MDI
// area, a caption the view sets, and the close of its document with it.
class CMDIChildWnd : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit CMDIChildWnd(const QRect& geometry);
    ~CMDIChildWnd() override;

    const QRect& PlannedGeometry() const { return m_geometry; }
    void SetDocument(CDocument* document) { m_pDocument = document; }
    CDocument* GetDocument() const { return m_pDocument; }

    // Enlarges the frame, keeping its place, until its view shows at least
    // side x side pixels: styles differ in the room their borders take.
    void EnsureClientSide(int side);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QRect m_geometry;
    QPointer<CDocument> m_pDocument;
};
