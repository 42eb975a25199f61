// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/app/CommandIds.h"
#include "desktop/app/MapOptions.h"
#include "desktop/app/Run.h"
#include "desktop/app/RunRecords.h"
#include "desktop/app/WindowTable.h"

class CChargeEditor;
class CChargeSystem;
class CElectronChargesView;
class CLessonBoard;
class CMainFrame;
class CMapView;
class CPotentialView;
class CRecentFileList;
class QAction;
struct IscPositions;
struct StageSettings;
class CUndoHistory;

// The application's shell: start-up, the windows, and the parts it wires
// together, each the owner of its state: the runs the idle driver advances
// (desktop/app/Runs.cpp lists them), the maps' options (MapOptions.h) and the
// records of the runs that ended (RunRecords.h). The program has one; a test
// may build one per test.
//
// Every command is a QAction connected to its handler, a member of the shell
// or of the part that owns what it changes (desktop/app/CommandTable.cpp
// lists them); after a handler the enabled items, the driver and the status
// text are brought up to date.
class CChargeApp : public QObject {
    Q_OBJECT
public:
    // A seed makes the charges the same every run; without one the clock seeds.
    explicit CChargeApp(std::optional<std::uint32_t> seed = std::nullopt);
    ~CChargeApp() override;

    // Main frame, actions, the command line (a file argument is opened in
    // place of File New), then File New once more. False ends the program.
    bool InitInstance(const QStringList& arguments);

    CChargeSystem& System() const { return *m_pSystem; }
    CMainFrame* MainFrame() const { return m_pMainFrame.get(); }
    QAction* Action(int command) const { return m_actions.value(command); }

    // --- the parts
    CMapOptionsHolder& Maps() { return m_maps; }
    const CMapOptionsHolder& Maps() const { return m_maps; }
    CRunRecords& Records() { return m_records; }
    // The undo history (UndoHistory.h) and the hands on the charges (ChargeEditor.h).
    CUndoHistory& History() { return *m_pHistory; }
    CChargeEditor& Editor() { return *m_pEditor; }
    // The run of a kind; every kind listed in Runs.cpp has one.
    template <class Kind>
    Kind& RunOf() const;
    // A pending run moves the charges (annealing, a polish replay).
    bool ChargesMove() const;

    // Brings the first open window of the kind to the screen, or a new one at
    // its place, and remembers its view in the kind's global pointer.
    void FindOrCreateView(WindowKind kind);
    // The first open window's view, as the driver and the commands address
    // it; null when no window of that kind is open.
    CElectronChargesView* LookUpChargesView();
    CPotentialView* LookUpPotentialView();

    // --- command handlers of the shell (desktop/app/Commands.cpp,
    // FileCommands.cpp, ExportCommands.cpp, SettingsCommand.cpp, NotebookCommand.cpp)
    void OnFileNew();
    void OnAppAbout();
    void OnFileClose();
    void OnAppExit();
    void OnViewStatusBar();
    void OnViewConvergence();
    void OnCalculatePotential();
    void OnCalculateField();
    void OnGenerateCharges();
    void OnAnneal();
    void OnRestoreMinimum();
    void OnStop();
    void OnFileExportPicture();
    void OnFileExportData();
    void OnSettings();
    void OnFileSaveCharges();
    void OnFileOpenCharges();
    void OnFileOpen();
    void OnOpenRecentFile(int index);
    void OnShowNotebook();
    bool OpenFileAtStartup(const QString& path);
    void OnFileSaveWithSettings();

    // --- files that set the stage, and the lessons (desktop/app/LessonCommands.cpp)
    // Puts a file's settings and positions in force as Open does, then shows
    // the lesson text it carries and opens the windows it names. Open, the
    // recent files, the command line's file and every lesson come here.
    void SetStage(const IscPositions& positions, const StageSettings& stage);
    // The Lessons menu: the lesson at index of the board, as one change
    // (its menu item records it as one step of the undo history).
    void ChooseLesson(int index);
    CLessonBoard& LessonBoard() const { return *m_pLessons; }

    // --- the maps' options as the tests and the probe read them (desktop/app/MapCommands.cpp)
    static constexpr int kZoomFit = MapOptions::kZoomFit;
    std::int16_t GetPalette() const { return static_cast<std::int16_t>(m_maps.Value().palette); }
    int Zoom() const { return m_maps.Value().zoom; }
    const std::vector<QPointF>& Pins() const { return m_maps.Value().pins; }
    // The probe and the pins: the pointer over a map, a click on it, Escape.
    // The probe reads the map the view draws, from the view's own data.
    // The status bar, the readout (View > Readout) and the view's accessible
    // value all show the one reading.
    void OnMapPointed(WindowKind kind, CMapView& view, const QPointF& region);
    void OnMapLeft(CMapView* view = nullptr);
    void OnMapClicked(const QPointF& region) { m_maps.ClickPin(region); }
    void ClearPins() { m_maps.ClearPins(); }
    bool ReadoutShown() const { return m_maps.Value().readout; }

    // --- the runs that ended, as the Notebook lists them
    const CRunLog& RunLog() const { return m_records.Log(); }

    // The kind of the active child window; false when none is active.
    bool ActiveWindowKind(WindowKind& kind) const;

    // --- the recent-file list: four entries, newest first, kept between runs
    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);
    QStringList RecentFiles() const;

    // The charges changed (new, opened, set, generated, annealed, restored):
    // the potential no longer belongs to them, so Calculate Field is
    // withdrawn and the open potential and field maps say they are stale.
    void ChargesChanged();

    // --- state after a command: driver, enabled items, status text
    void RefreshCommandState();
    void UpdateMenu();

    // --- the idle-time driver (desktop/app/IdleDriver.cpp)
    // One tick: a frame of every run, in the order of their list.
    void OnIdle();
    // A run is asked for and not done.
    bool IsWorkPending() const;
    bool IsPolishPending() const;
    bool IsDriverRunning() const { return m_idleTimer.isActive(); }
    int FrameIntervalMs() const { return m_idleTimer.interval(); }
    // Monotonic nanoseconds; replaced by tests to count steps per tick.
    using PacingClock = std::function<std::int64_t()>;
    void SetPacingClock(PacingClock clock) { m_pacingClock = std::move(clock); }
    std::int64_t PacingNow() const { return m_pacingClock(); }

    // The step driver of Generate New Charges: new charges, drawn at once
    // where the window is open. The runs' step drivers are theirs.
    void GenerateAndRedraw(CElectronChargesView* view);

    // --- read-only views of the runs' flags and counters
    // Annealing, relaxation asked for (cleared only when their window goes).
    int m_bAnnealing() const;
    int m_bRelaxing() const;
    // Relaxation steps run since the program started.
    int RelaxRedrawCount() const;
    // Relaxation steps since the last Calculate Potential, for the progress text.
    int RelaxStepsThisRun() const;
    // Ticks of the idle driver since the program started.
    std::int64_t Ticks() const { return m_nTicks; }
    // The arrangement and the run the simulation's maps now come from, as a
    // picture's caption says it (desktop/app/ExportCommands.cpp).
    QString MapCaption() const;

private:
    // The runs, in the order the driver advances them (desktop/app/Runs.cpp).
    void MakeRuns();
    // The maps' options changed: the views and the menus' check marks follow.
    void OnMapOptionsChanged(CMapOptionsHolder::Change what);
    // Undo or redo put a state back: the maps are stale, the charges drawn again.
    void OnHistoryRestored();
    // Hands the zoom and the overlays that are on to every open map view.
    void UpdateMapViews();
    void UpdateMapChecks();
    void CreateActions();
    // One action a lesson, ID_LESSON_FIRST onwards.
    void CreateLessonActions();
    void UpdateCommandUI();
    void UpdateDriver();
    void UpdateProgress();
    void UpdateRecentFileActions();

    // The one application whose commands are live: a program being replaced
    // (as tests do) no longer refreshes the shared status.
    static CChargeApp* s_pInstance;

    std::unique_ptr<CChargeSystem> m_pSystem;
    std::unique_ptr<CRecentFileList> m_pRecentFiles;
    std::unique_ptr<CLessonBoard> m_pLessons;
    CMapOptionsHolder m_maps;
    CRunRecords m_records;
    std::unique_ptr<CUndoHistory> m_pHistory;
    std::unique_ptr<CChargeEditor> m_pEditor;
    std::vector<std::unique_ptr<CRun>> m_runs;
    // The configuration file last opened or saved, which an export may not replace.
    QString m_strConfigurationFile;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<CWindowTable> m_pWindows;
    QHash<int, QAction*> m_actions;
    QTimer m_idleTimer;
    PacingClock m_pacingClock;
    std::int64_t m_nTicks = 0;
};

template <class Kind>
Kind& CChargeApp::RunOf() const {
    Kind* found = nullptr;
    for (const std::unique_ptr<CRun>& run : m_runs)
        if (!found) found = dynamic_cast<Kind*>(run.get());
    Q_ASSERT(found);
    return *found;
}
