#pragma once

#include <QColor>
#include <QWidget>

class CDocument;
class QImage;

// A view of the document/view layer: the client area of a child window. Paint
// events reach OnDraw; the step drivers call repaint() to draw at once, the
// commands update() to let the next paint do it.
class CView : public QWidget {
    Q_OBJECT
public:
    explicit CView(QWidget* parent = nullptr);
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CDocument* document);

    // Run once the frame exists, before it is shown: sets the caption.
    virtual void OnInitialUpdate() {}

    // Paints since the view was created, whether asked for by a step driver
    // or by the window system.
    int PaintCount() const { return m_nPaints; }

protected:
    virtual void OnDraw(QPainter& painter) = 0;
    void paintEvent(QPaintEvent* event) override;

    // Shows a square picture at the top left of the client area and the given
    // colour everywhere else; the backing store shows it in one transfer.
    // The picture is laid out in device-independent pixels and scaled without
    // smoothing on a high-density screen.
    void ShowPicture(QPainter& painter, const QImage& square, QColor background);

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
    int m_nPaints = 0;
};
