/*
 * Ties a document to its template and views, and unlinks both sides when either goes.
 */
#include "app/Document.h"

#include "app/DocTemplate.h"
#include "app/View.h"

CDocument::~CDocument() {
    OnCloseDocument();
    // Views that remain must not call RemoveView on a deleted document.
    for (CView* view : m_views) view->m_pDocument = nullptr;
}

CView* CDocument::GetFirstView() const { return m_views.isEmpty() ? nullptr : m_views.first(); }

void CDocument::OnCloseDocument() {
    if (m_pTemplate) m_pTemplate->RemoveDocument(this);
    // Makes a second call harmless: the window's close and the destructor both come here.
    m_pTemplate = nullptr;
}

void CDocument::AddView(CView* view) {
    if (!m_views.contains(view)) m_views.append(view);
}

void CDocument::RemoveView(CView* view) { m_views.removeAll(view); }
