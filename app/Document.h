#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class CMultiDocTemplate;
class CView;

// A document of the small document/view layer. Ours hold no data (every view
// draws from the simulation); a document gives its view a place: it belongs to
// a template, lists its views, and closes with its last window.
class CDocument : public QObject {
    Q_OBJECT
public:
    CDocument() = default;
    ~CDocument() override;

    virtual bool OnNewDocument() { return true; }

    CMultiDocTemplate* GetDocTemplate() const { return m_pTemplate; }
    CView* GetFirstView() const;
    const QList<CView*>& GetViews() const { return m_views; }

    // Takes the document out of its template's list at once, so a look-up that
    // follows a close no longer finds it even before its window is deleted.
    void OnCloseDocument();

private:
    friend class CMultiDocTemplate;
    friend class CView;
    void AddView(CView* view);
    void RemoveView(CView* view);

    CMultiDocTemplate* m_pTemplate = nullptr;
    QList<CView*> m_views;
};
