#pragma once

#include <QList>
#include <QPointer>

class CDocument;
class CMDIChildWnd;
class CView;
class QMdiArea;

// A document template: it creates its documents, their child frames and views,
// and lists its open documents in creation order.
class CMultiDocTemplate {
public:
    explicit CMultiDocTemplate(QMdiArea* area) : m_pArea(area) {}
    virtual ~CMultiDocTemplate();
    CMultiDocTemplate(const CMultiDocTemplate&) = delete;
    CMultiDocTemplate& operator=(const CMultiDocTemplate&) = delete;

    // The open documents, oldest first.
    QList<CDocument*> GetDocuments() const;
    CDocument* GetFirstDoc() const;

    // A new document in the list, or null when it refuses to start.
    CDocument* CreateNewDocument();
    // A frame holding a new view of the document, in the MDI area, still hidden.
    CMDIChildWnd* CreateNewFrame(CDocument* document);
    // The view's initial update, then the frame shown at its place.
    void InitialUpdateFrame(CMDIChildWnd* frame, CDocument* document);

    void RemoveDocument(CDocument* document);

protected:
    virtual CDocument* NewDocument() const = 0;
    virtual CMDIChildWnd* NewFrame() const = 0;
    virtual CView* NewView() const = 0;

private:
    QMdiArea* m_pArea;
    QList<QPointer<CDocument>> m_documents;
};

// The template of one kind of window.
template <class Doc, class Frame, class View>
class CDocTemplate final : public CMultiDocTemplate {
public:
    using CMultiDocTemplate::CMultiDocTemplate;

protected:
    CDocument* NewDocument() const override { return new Doc; }
    CMDIChildWnd* NewFrame() const override { return new Frame; }
    CView* NewView() const override { return new View; }
};
