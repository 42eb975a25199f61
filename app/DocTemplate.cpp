/*
 * Keeps the documents of one kind of window and builds their frames and views. A new window takes
 * CreateNewDocument, CreateNewFrame and InitialUpdateFrame, in that order. The list holds
 * QPointers, so a document deleted elsewhere reads as null and is skipped.
 */
#include "app/DocTemplate.h"

#include <QMdiArea>

#include "app/ChildFrame.h"
#include "app/Document.h"
#include "app/View.h"

// The side of the square every view must show whole.
static constexpr int kViewSquare = 202;

CMultiDocTemplate::~CMultiDocTemplate() {
    // Surviving documents drop their back pointer, or their own closing would call into a
    // destroyed template.
    for (const QPointer<CDocument>& document : m_documents)
        if (document) document->m_pTemplate = nullptr;
}

QList<CDocument*> CMultiDocTemplate::GetDocuments() const {
    QList<CDocument*> open;
    for (const QPointer<CDocument>& document : m_documents)
        if (document) open.append(document.data());
    return open;
}

CDocument* CMultiDocTemplate::GetFirstDoc() const {
    for (const QPointer<CDocument>& document : m_documents)
        if (document) return document.data();
    return nullptr;
}

CDocument* CMultiDocTemplate::CreateNewDocument() {
    CDocument* document = NewDocument();
    // A refusing document has no template and no list entry yet, so deleting it leaves nothing to
    // undo.
    if (!document->OnNewDocument()) {
        delete document;
        return nullptr;
    }
    document->m_pTemplate = this;
    m_documents.append(document);
    return document;
}

CMDIChildWnd* CMultiDocTemplate::CreateNewFrame(CDocument* document) {
    CMDIChildWnd* frame = NewFrame();
    CView* view = NewView();
    view->SetDocument(document);
    frame->SetDocument(document);
    frame->setWidget(view);
    m_pArea->addSubWindow(frame);
    // The planned rectangle is in the area's coordinates, so it is set again once the frame is
    // inside it.
    frame->setGeometry(frame->PlannedGeometry());
    return frame;
}

void CMultiDocTemplate::InitialUpdateFrame(CMDIChildWnd* frame, CDocument*) {
    if (auto* view = qobject_cast<CView*>(frame->widget())) view->OnInitialUpdate();
    frame->show();
    // Measured after show: a view 196 pixels wide makes the frame grow by 6.
    frame->EnsureClientSide(kViewSquare);
}

void CMultiDocTemplate::RemoveDocument(CDocument* document) {
    m_documents.removeAll(QPointer<CDocument>(document));
    // Also drops entries whose documents were deleted.
    m_documents.removeAll(QPointer<CDocument>());
}
