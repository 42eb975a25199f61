// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/ChargeApp.h"

#include <QAction>
#include <QDockWidget>
#include <QActionGroup>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <algorithm>

#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeEditor.h"
#include "desktop/app/CommandTable.h"
#include "desktop/app/Globals.h"
#include "desktop/app/Lessons.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/MethodCommands.h"
#include "desktop/app/RecentFileList.h"
#include "desktop/app/RelaxationRun.h"
#include "desktop/app/ResultText.h"
#include "desktop/app/UndoHistory.h"
#include "desktop/common/ProgramTitle.h"
#include "desktop/common/UserPrompts.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/FieldView.h"
#include "desktop/views/PotentialView.h"

CChargeApp* CChargeApp::s_pInstance = nullptr;

// The static clock starts on the first call, so the values count from then; only differences
// between two readings mean anything.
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
      m_pLessons(std::make_unique<CLessonBoard>()),
      m_pacingClock(MonotonicNs) {
    s_pInstance = this;
    g_pChargesView = nullptr;
    g_pPotentialView = nullptr;
    g_pFieldView = nullptr;
    m_pHistory = std::make_unique<CUndoHistory>(*m_pSystem, [this] { OnHistoryRestored(); });
    m_pEditor = std::make_unique<CChargeEditor>(*this);
    connect(m_pHistory.get(), &CUndoHistory::changed, this, &CChargeApp::RefreshCommandState);
    MakeRuns();
    connect(&m_maps, &CMapOptionsHolder::changed, this, &CChargeApp::OnMapOptionsChanged);

    // One tick per displayed frame.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal rate = screen && screen->refreshRate() >= 20 ? screen->refreshRate() : 60.0;
    m_idleTimer.setTimerType(Qt::PreciseTimer);
    m_idleTimer.setInterval(qRound(1000.0 / rate));
    connect(&m_idleTimer, &QTimer::timeout, this, &CChargeApp::OnIdle);
}

CChargeApp::~CChargeApp() {
    // Stopped first, so that no idle tick can arrive while the frame and the window table are
    // going away.
    m_idleTimer.stop();
    // The windows go with the main frame, before the table that lists them.
    m_pMainFrame.reset();
    m_pWindows.reset();
    if (s_pInstance == this) s_pInstance = nullptr;
}

bool CChargeApp::InitInstance(const QStringList& arguments) {
    m_pMainFrame = std::make_unique<CMainFrame>();
    m_pWindows = std::make_unique<CWindowTable>(m_pMainFrame->MdiArea(), *m_pSystem);
    m_records.SetFrame(m_pMainFrame.get());
    m_pLessons->AttachTo(*m_pMainFrame);

    CreateActions();
    connect(m_pWindows.get(), &CWindowTable::windowsChanged, this, &CChargeApp::UpdateMenu);
    // The dock's own close button unchecks View > Convergence.
    QDockWidget* dock = m_pMainFrame->ConvergenceDock();
    connect(dock, &QDockWidget::visibilityChanged, this, [this, dock](bool) {
        if (!m_pMainFrame) return;  // the main frame is being taken down
        if (QAction* item = Action(ID_VIEW_CONVERGENCE)) item->setChecked(!dock->isHidden());
    });

    // The first argument that is not an option names a file to open. Qt has
    // taken out the options it knows; any other option is reported, and the
    // program then starts as it does without arguments.
    QString file;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument.startsWith(QLatin1Char('-'))) {
            UserPrompts::Current().ShowMessage(
                m_pMainFrame.get(), ProgramTitle(),
                tr("Unknown option \"%1\": the program starts without its arguments.").arg(argument),
                UserPrompts::Icon::Warning);
            file.clear();
            break;
        }
        if (file.isEmpty()) file = argument;
    }
    const bool opened = !file.isEmpty() && OpenFileAtStartup(file);
    if (!opened) OnFileNew();

    m_pMainFrame->show();
    // A settings file that may not be read is said once, over the window.
    if (!m_pRecentFiles->Problem().isEmpty())
        UserPrompts::Current().ShowMessage(m_pMainFrame.get(), ProgramTitle(), m_pRecentFiles->Problem(),
                                           UserPrompts::Icon::Warning);
    // Without a file the first File New's charges are replaced by a second
    // set; an opened file keeps its charges.
    if (!opened) OnFileNew();
    RefreshCommandState();
    return true;
}

void CChargeApp::CreateActions() {
    CMainFrame* frame = m_pMainFrame.get();
    QHash<int, QActionGroup*> groups;
    for (const CommandSpec& spec : CommandSpecs()) {
        auto* action = new QAction(CommandItemText(spec), frame);
        const QString prompt = CommandPrompt(spec);
        action->setStatusTip(prompt.section(QLatin1Char('\n'), 0, 0));
        if (*spec.shortcut) action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(spec.shortcut)));
        using Check = CommandSpec::Check;
        if (spec.check != Check::None) {
            action->setCheckable(true);
            action->setChecked(spec.check == Check::On || spec.check == Check::RadioOn);
        }
        if (spec.check == Check::Radio || spec.check == Check::RadioOn) {
            QActionGroup*& group = groups[spec.group];
            if (!group) group = new QActionGroup(frame);
            group->addAction(action);
        }
        // The item's value in its group: a zoom, a spacing, a palette, a recent file.
        action->setData(spec.value);
        // Keys work whichever menu is shown.
        frame->addAction(action);
        // A result line stays on screen until the next command.
        connect(action, &QAction::triggered, m_pMainFrame.get(), [frame] { frame->SetResultText(QString()); });
        // A command given during a drag (by its key) finds the electron dropped.
        connect(action, &QAction::triggered, m_pEditor.get(), &CChargeEditor::Drop);
        connect(action, &QAction::triggered, this, [this, action, handler = spec.handler] { handler(*this, *action); });
        connect(action, &QAction::triggered, this, &CChargeApp::RefreshCommandState);
        m_actions.insert(spec.id, action);
    }
    CreateLessonActions();
    frame->SetMenus(IDR_MAINFRAME, BuildMenu(IDR_MAINFRAME, frame, m_actions));
    frame->SetMenus(IDR_CHILDMENU, BuildMenu(IDR_CHILDMENU, frame, m_actions));
    frame->ShowMenu(IDR_MAINFRAME);
    UpdateRecentFileActions();
    UpdateMapChecks();
}

// Stores the view found in its kind's global pointer.
static void Remember(WindowKind kind, CMapView* view) {
    // qobject_cast turns a null view into null, so a lookup that finds no window also clears the
    // global and leaves no pointer to a closed one.
    switch (kind) {
    case WindowKind::Charges: g_pChargesView = qobject_cast<CElectronChargesView*>(view); break;
    case WindowKind::Potential: g_pPotentialView = qobject_cast<CPotentialView*>(view); break;
    case WindowKind::Field: g_pFieldView = qobject_cast<CFieldView*>(view); break;
    }
}

void CChargeApp::FindOrCreateView(WindowKind kind) {
    CMapView* view = m_pWindows->FirstView(kind);
    if (!view) {
        view = m_pWindows->FindOrCreate(kind);
        connect(view, &CMapView::pointed, this,
                [this, kind, view](const QPointF& region) { OnMapPointed(kind, *view, region); });
        connect(view, &CMapView::leftMap, this, [this, view] { OnMapLeft(view); });
        connect(view, &CMapView::clicked, this, &CChargeApp::OnMapClicked);
        connect(view, &CMapView::escapePressed, this, &CChargeApp::ClearPins);
        connect(view, &CMapView::pinDropRequested, &m_maps, &CMapOptionsHolder::AddPin);
        connect(view, &CMapView::nearestPinRemovalRequested, &m_maps, &CMapOptionsHolder::RemoveNearestPin);
        // A window closed under the pointer takes its probe line with it.
        connect(view, &QObject::destroyed, this, [this] { OnMapLeft(); });
        if (auto* charges = qobject_cast<CElectronChargesView*>(view)) m_pEditor->Attach(*charges);
        // An exported picture's caption says what its map was computed from.
        view->SetCaptionSource([this] { return MapCaption(); });
    }
    Remember(kind, view);
    view->SetPictureOptions(m_maps.PictureOptionsFor(kind));
    if (auto* potential = qobject_cast<CPotentialView*>(view)) potential->SetShown(m_maps.Value().shown);
    if (Zoom() != kZoomFit) m_pMainFrame->FitToShow(m_pWindows->OpenFramesBounds());
}

CElectronChargesView* CChargeApp::LookUpChargesView() {
    Remember(WindowKind::Charges, m_pWindows->FirstView(WindowKind::Charges));
    return g_pChargesView;
}

CPotentialView* CChargeApp::LookUpPotentialView() {
    Remember(WindowKind::Potential, m_pWindows->FirstView(WindowKind::Potential));
    return g_pPotentialView;
}

void CChargeApp::UpdateMenu() {
    // reset() nulls the unique_ptr before it deletes the frame, so a windowsChanged sent while the
    // windows close during shutdown ends here.
    if (!m_pMainFrame || !m_pWindows) return;
    m_pMainFrame->ShowMenu(m_pWindows->AnyOpen() ? IDR_CHILDMENU : IDR_MAINFRAME);
}

void CChargeApp::RefreshCommandState() {
    if (s_pInstance != this) return;
    UpdateDriver();
    UpdateCommandUI();
    UpdateProgress();
}

void CChargeApp::UpdateCommandUI() {
    if (QAction* field = Action(ID_SIMULATION_FIELD)) field->setEnabled(RunOf<CRelaxationRun>().PotentialValid());
    const bool stoppable = std::any_of(m_runs.begin(), m_runs.end(), [](const auto& run) { return run->OffersStop(); });
    if (QAction* stop = Action(ID_SIMULATION_STOP)) stop->setEnabled(stoppable);
    // Polish starts from charges at rest.
    if (QAction* polish = Action(ID_SIMULATION_POLISH)) polish->setEnabled(!ChargesMove());
    if (QAction* restore = Action(ID_SIMULATION_RESTOREMINIMUM)) restore->setStatusTip(KeptMinimumPrompt(*m_pSystem));
    // The hands on the charges and the history rest while a run moves them.
    const bool atRest = !ChargesMove() && !m_pEditor->IsDragging();
    if (QAction* undo = Action(ID_EDIT_UNDO)) {
        undo->setEnabled(atRest && m_pHistory->CanUndo());
        undo->setText(QStringLiteral("&") + m_pHistory->UndoText() + QStringLiteral("\tCtrl+Z"));
    }
    if (QAction* redo = Action(ID_EDIT_REDO)) {
        redo->setEnabled(atRest && m_pHistory->CanRedo());
        redo->setText(QStringLiteral("&") + m_pHistory->RedoText() + QStringLiteral("\tCtrl+Y"));
    }
    if (CElectronChargesView* view = m_pWindows ? LookUpChargesView() : nullptr) view->SetEditable(!ChargesMove());
    UpdateMethodChecks(*this);
}

void CChargeApp::OnHistoryRestored() {
    ChargesChanged();
    if (CElectronChargesView* view = LookUpChargesView()) view->update();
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

void CChargeApp::UpdateRecentFileActions() {
    const QStringList& entries = m_pRecentFiles->Entries();
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* action = Action(ID_FILE_MRU_FILE1 + i);
        if (!action) continue;
        const bool listed = i < entries.size();
        if (i == 0 && !listed) {
            // The empty list shows as one grayed item.
            action->setText(tr("Recent File"));
            action->setEnabled(false);
            action->setVisible(true);
            continue;
        }
        action->setVisible(listed);
        action->setEnabled(listed);
        if (listed) {
            action->setText(m_pRecentFiles->MenuText(i));
            action->setToolTip(m_pRecentFiles->FullPath(i));
        }
    }
}
