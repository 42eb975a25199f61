/*
 * Starts the program, turns menu items and keys into handler calls, and keeps menus, recent-file
 * items and the global document and view pointers in step with the open windows. InitInstance
 * builds the main frame, then the templates that need its MDI area, then the actions. From then on
 * a triggered action goes through Dispatch, which runs one handler and refreshes the driver, the
 * enabled items and the progress text. FindOrCreateView and the two look-ups write the global
 * pointers through Remember, and UpdateMenu picks the menu from the templates' documents.
 */
#include "app/ChargeApp.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>

#include "app/ChildFrame.h"
#include "app/CommandTable.h"
#include "app/DocTemplate.h"
#include "app/ElectronChargesDoc.h"
#include "app/ElectronChargesFrame.h"
#include "app/FieldDoc.h"
#include "app/FieldFrame.h"
#include "app/Globals.h"
#include "app/MainFrame.h"
#include "app/PotentialDoc.h"
#include "app/PotentialFrame.h"
#include "app/RecentFileList.h"
#include "core/model/ChargeSystem.h"
#include "views/ElectronChargesView.h"
#include "views/FieldView.h"
#include "views/PotentialView.h"

CChargeApp* CChargeApp::s_pInstance = nullptr;

// The clock starts on the first call and is shared by later ones, so a reading has meaning only as
// a difference from another reading.
static std::int64_t MonotonicNs() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.nsecsElapsed();
}

CChargeApp::CChargeApp(std::optional<std::uint32_t> seed)
    : m_pSystem(seed ? std::make_unique<CChargeSystem>(*seed) : std::make_unique<CChargeSystem>()),
      m_pRecentFiles(std::make_unique<CRecentFileList>(kRecentFileCount)),
      m_pacingClock(MonotonicNs) {
    s_pInstance = this;
    // These globals outlive any one application object, so a second one built in the same process
    // must not inherit the windows or the valid flag of the first.
    g_pChargesDoc = nullptr;
    g_pChargesView = nullptr;
    g_pPotentialDoc = nullptr;
    g_pPotentialView = nullptr;
    g_pFieldDoc = nullptr;
    g_pFieldView = nullptr;
    g_bPotentialValid = 0;

    // One tick per displayed frame.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // No screen, or a reported rate under 20 Hz, falls back to 60. The interval is rounded to
    // whole milliseconds: 60 Hz gives 16.67, so 17 ms, and 144 Hz gives 6.94, so 7 ms. The timer
    // is only set up here, not started.
    const qreal rate = screen && screen->refreshRate() >= 20 ? screen->refreshRate() : 60.0;
    m_idleTimer.setTimerType(Qt::PreciseTimer);
    m_idleTimer.setInterval(qRound(1000.0 / rate));
    connect(&m_idleTimer, &QTimer::timeout, this, &CChargeApp::OnIdle);
}

CChargeApp::~CChargeApp() {
    m_idleTimer.stop();
    // Windows first: their documents leave the templates, which outlive them.
    m_pMainFrame.reset();
    // A later instance may have taken the pointer over; only the current owner clears it.
    if (s_pInstance == this) s_pInstance = nullptr;
}

bool CChargeApp::InitInstance(const QStringList& arguments) {
    m_pMainFrame = std::make_unique<CMainFrame>();
    QMdiArea* area = m_pMainFrame->MdiArea();
    m_templates[0] =
        std::make_unique<CDocTemplate<CElectronChargesDoc, CElectronChargesFrame, CElectronChargesView>>(area);
    m_templates[1] = std::make_unique<CDocTemplate<CPotentialDoc, CPotentialFrame, CPotentialView>>(area);
    m_templates[2] = std::make_unique<CDocTemplate<CFieldDoc, CFieldFrame, CFieldView>>(area);
    // These three only borrow from m_templates, which owns the objects. Remember compares against
    // them to tell which pair of globals to fill.
    m_pChargesTemplate = m_templates[0].get();
    m_pPotentialTemplate = m_templates[1].get();
    m_pFieldTemplate = m_templates[2].get();
    g_bPotentialValid = 0;

    CreateActions();
    // Connected after all three slots are filled, because UpdateMenu dereferences every entry of
    // m_templates.
    connect(area, &QMdiArea::subWindowActivated, this, &CChargeApp::UpdateMenu);

    // The first argument that is not an option names a file to open.
    QString file;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!arguments.at(i).startsWith(QLatin1Char('-'))) {
            file = arguments.at(i);
            break;
        }
    }
    // With no file name the open is not even tried; a failed open falls back to File New just as a
    // missing name does.
    const bool opened = !file.isEmpty() && OpenFileAtStartup(file);
    if (!opened) OnFileNew();

    m_pMainFrame->show();
    m_bAnnealing = 0;
    m_bRelaxing = 0;
    // Without a file the first File New's charges are replaced by a second
    // set; an opened file keeps its charges.
    if (!opened) OnFileNew();
    RefreshCommandState();
    return true;
}

// Items the menus show that no code answers: always grayed.
static bool IsInert(int command) {
    return command == ID_SIMULATION_BREAK || command == ID_NOTEBOOK_CLEAR || command == ID_NOTEBOOK_COPYASCII;
}

// Makes one action per command, owned by the frame. Both menus are built from the same m_actions,
// so the table must be filled first, and enabling or renaming an action later needs doing only
// once.
void CChargeApp::CreateActions() {
    CMainFrame* frame = m_pMainFrame.get();
    for (const CommandSpec& spec : CommandSpecs()) {
        auto* action = new QAction(QString::fromUtf8(spec.text), frame);
        const QString prompt = QString::fromUtf8(spec.prompt);
        // The status bar gets only the part before the line break: "Stops the run\nStop" gives
        // "Stops the run".
        action->setStatusTip(prompt.section(QLatin1Char('\n'), 0, 0));
        // Reads the first character, so a command without a key needs an empty string in the
        // table, not a null pointer.
        if (*spec.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(spec.shortcut)));
        action->setEnabled(!IsInert(spec.id) && HasHandler(static_cast<Command>(spec.id)));
        // Keys work whichever menu is shown.
        frame->addAction(action);
        const int id = spec.id;
        // The status bar item is checked before its signal is connected, so set-up does not call
        // the handler. It reports its new state straight to OnViewStatusBar and bypasses Dispatch,
        // which has no case for it.
        if (id == ID_VIEW_STATUS_BAR) {
            action->setCheckable(true);
            action->setChecked(true);
            connect(action, &QAction::toggled, this, &CChargeApp::OnViewStatusBar);
        } else {
            connect(action, &QAction::triggered, this, [this, id] { Dispatch(id); });
        }
        m_actions.insert(id, action);
    }
    frame->SetMenus(IDR_MAINFRAME, BuildMenu(IDR_MAINFRAME, frame, m_actions));
    frame->SetMenus(IDR_CHILDMENU, BuildMenu(IDR_CHILDMENU, frame, m_actions));
    frame->ShowMenu(IDR_MAINFRAME);
    UpdateRecentFileActions();
}

void CChargeApp::Dispatch(int command) {
    // Disabled actions do not trigger, but Dispatch is public and can be called directly, so the
    // same test that grays an item is repeated here.
    if (IsInert(command) || !HasHandler(static_cast<Command>(command))) return;
    switch (command) {
    case ID_FILE_NEW: OnFileNew(); break;
    case ID_FILE_OPEN: OnFileOpen(); break;
    case ID_FILE_OPENCHARGES: OnFileOpenCharges(); break;
    case ID_FILE_CLOSE: OnFileClose(); break;
    case ID_FILE_SAVECHARGES: OnFileSaveCharges(); break;
    case ID_FILE_MRU_FILE1:
    case ID_FILE_MRU_FILE2:
    case ID_FILE_MRU_FILE3:
    // The difference is the zero-based list index, for instance 2 for ID_FILE_MRU_FILE3, provided
    // the four ids are consecutive.
    case ID_FILE_MRU_FILE4: OnOpenRecentFile(command - ID_FILE_MRU_FILE1); break;
    case ID_APP_EXIT: OnAppExit(); break;
    case ID_APP_ABOUT: OnAppAbout(); break;
    case ID_SIMULATION_SETTINGS: OnSettings(); break;
    case ID_SIMULATION_RESTOREMINIMUM: OnRestoreMinimum(); break;
    case ID_SIMULATION_GENERATE: OnGenerateCharges(); break;
    case ID_SIMULATION_ANNEAL: OnAnneal(); break;
    case ID_SIMULATION_POTENTIAL: OnCalculatePotential(); break;
    case ID_SIMULATION_FIELD:
        // Offered only while a converged potential exists.
        if (g_bPotentialValid) OnCalculateField();
        break;
    case ID_SIMULATION_STOP: OnStop(); break;
    case ID_NOTEBOOK_SHOW: OnShowNotebook(); break;
    case ID_PALETTE_GRAYSCALE: OnPaletteGrayScale(); break;
    case ID_PALETTE_GRAYSCALEINVERSE: OnPaletteGrayScaleInverse(); break;
    case ID_PALETTE_RADIOACTIVE: OnPaletteRadioactive(); break;
    case ID_PALETTE_SPECTRUM: OnPaletteSpectrum(); break;
    case ID_PALETTE_EARTH: OnPaletteEarth(); break;
    default: return;  // a key or item with nothing behind it
    }
    // Compares the static pointer without touching a member, so it holds even if the handler
    // destroyed this object: the destructor has then cleared s_pInstance.
    if (s_pInstance == this) RefreshCommandState();
}

// Stores what was found in the template's pair of global pointers.
static void Remember(CChargeApp& app, CMultiDocTemplate* pTemplate, CDocument* document, CView* view) {
    // qobject_cast turns null into null, so passing two nulls clears the pair.
    if (pTemplate == app.m_pChargesTemplate) {
        g_pChargesDoc = qobject_cast<CElectronChargesDoc*>(document);
        g_pChargesView = qobject_cast<CElectronChargesView*>(view);
    } else if (pTemplate == app.m_pPotentialTemplate) {
        g_pPotentialDoc = qobject_cast<CPotentialDoc*>(document);
        g_pPotentialView = qobject_cast<CPotentialView*>(view);
    } else if (pTemplate == app.m_pFieldTemplate) {
        g_pFieldDoc = qobject_cast<CFieldDoc*>(document);
        g_pFieldView = qobject_cast<CFieldView*>(view);
    }
}

// Reuses what exists: a document with a view is only remembered again, one without a view gets a
// new frame, and with no document both are created.
void CChargeApp::FindOrCreateView(CMultiDocTemplate* pTemplate) {
    CDocument* document = pTemplate->GetFirstDoc();
    if (!document) document = pTemplate->CreateNewDocument();
    if (!document) {
        Remember(*this, pTemplate, nullptr, nullptr);
        return;
    }
    if (!document->GetFirstView()) {
        CMDIChildWnd* frame = pTemplate->CreateNewFrame(document);
        // The signal comes after the document has left its template's list, so UpdateMenu no
        // longer counts the closing window.
        connect(frame, &CMDIChildWnd::closed, this, &CChargeApp::UpdateMenu);
        pTemplate->InitialUpdateFrame(frame, document);
    }
    Remember(*this, pTemplate, document, document->GetFirstView());
    UpdateMenu();
}

// Looks in the template instead of trusting the global: a closed window can still await deletion,
// and its pointer is then not yet null, but its document has already left the list.
// LookUpPotentialView works the same way.
CElectronChargesView* CChargeApp::LookUpChargesView() {
    CDocument* document = m_pChargesTemplate->GetFirstDoc();
    Remember(*this, m_pChargesTemplate, document, document ? document->GetFirstView() : nullptr);
    return g_pChargesView;
}

CPotentialView* CChargeApp::LookUpPotentialView() {
    CDocument* document = m_pPotentialTemplate->GetFirstDoc();
    Remember(*this, m_pPotentialTemplate, document, document ? document->GetFirstView() : nullptr);
    return g_pPotentialView;
}

void CChargeApp::UpdateMenu() {
    // reset() empties the pointer before deleting the frame, so an activation signal sent during
    // teardown stops here.
    if (!m_pMainFrame) return;
    bool anyOpen = false;
    for (const auto& pTemplate : m_templates)
        for (CDocument* document : pTemplate->GetDocuments())
            if (document->GetFirstView()) anyOpen = true;
    m_pMainFrame->ShowMenu(anyOpen ? IDR_CHILDMENU : IDR_MAINFRAME);
}

void CChargeApp::RefreshCommandState() {
    UpdateDriver();
    UpdateCommandUI();
    UpdateProgress();
}

void CChargeApp::UpdateCommandUI() {
    // Action gives null for an id that has no entry in the table, hence the tests.
    if (QAction* field = Action(ID_SIMULATION_FIELD)) field->setEnabled(g_bPotentialValid != 0);
    // Stop stays enabled while either done flag is 0, so a finished annealing with an unfinished
    // relaxation can still be stopped.
    if (QAction* stop = Action(ID_SIMULATION_STOP))
        stop->setEnabled(!(m_pSystem->m_bAnnealDone && m_pSystem->m_bRelaxDone));
}

void CChargeApp::AddRecentFile(const QString& path) {
    m_pRecentFiles->Add(path);
    UpdateRecentFileActions();
}

void CChargeApp::RemoveRecentFile(const QString& path) {
    m_pRecentFiles->Remove(path);
    UpdateRecentFileActions();
}

QStringList CChargeApp::RecentFiles() const { return m_pRecentFiles->Entries(); }

// Fits the four fixed items to the list. Two entries show items 0 and 1 and hide 2 and 3; an empty
// list leaves only item 0, grayed.
void CChargeApp::UpdateRecentFileActions() {
    const QStringList& entries = m_pRecentFiles->Entries();
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* action = Action(ID_FILE_MRU_FILE1 + i);
        if (!action) continue;
        const bool listed = i < entries.size();
        if (i == 0 && !listed) {
            // The empty list shows as one grayed item.
            action->setText(QStringLiteral("Recent File"));
            action->setEnabled(false);
            action->setVisible(true);
            continue;
        }
        action->setVisible(listed);
        // The first id answers for all four, which HasHandler treats alike.
        action->setEnabled(listed && HasHandler(ID_FILE_MRU_FILE1));
        if (listed) action->setText(m_pRecentFiles->MenuText(i));
    }
}
