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

#include "core/model/Polish.h"
#include "desktop/app/CommandIds.h"
#include "desktop/app/RelaxPacing.h"
#include "desktop/app/WindowTable.h"
#include "render/MapPicture.h"
#include "desktop/dialogs/RunLog.h"

class CChargeSystem;
class ExactSolution;
class CElectronChargesView;
class CMainFrame;
class CPotentialView;
class CRecentFileList;
class QAction;

// The application: start-up, the command handlers, the run flags, the
// idle-time driver that advances annealing and relaxation, the window look-up
// and the palette. The program has one; a test may build one per test.
//
// Every command is a QAction connected to its handler (desktop/app/CommandTable.cpp
// lists them); after a handler the enabled items, the driver and the status
// text are brought up to date.
class CChargeApp : public QObject {
    Q_OBJECT
public:
    // A seed makes the charges the same every run; without one the clock seeds.
    explicit CChargeApp(std::optional<std::uint32_t> seed = std::nullopt);
    ~CChargeApp() override;

    static CChargeApp* instance() { return s_pInstance; }

    // Main frame, actions, the command line (a file argument is opened in
    // place of File New), then File New once more. False ends the program.
    bool InitInstance(const QStringList& arguments);

    CChargeSystem& System() { return *m_pSystem; }
    CMainFrame* MainFrame() const { return m_pMainFrame.get(); }
    QAction* Action(int command) const { return m_actions.value(command); }
    std::int16_t GetPalette() const { return m_nPalette; }

    // Brings the first open window of the kind to the screen, or a new one at
    // its place, and remembers its view in the kind's global pointer.
    void FindOrCreateView(WindowKind kind);
    // The first open window's view, as the driver and the commands address
    // it; null when no window of that kind is open.
    CElectronChargesView* LookUpChargesView();
    CPotentialView* LookUpPotentialView();

    // --- command handlers (desktop/app/Commands.cpp, FileCommands.cpp,
    // SettingsCommand.cpp, NotebookCommand.cpp)
    void OnFileNew();
    void OnAppAbout();
    void OnFileClose();
    void OnAppExit();
    void OnViewStatusBar();
    void OnCalculatePotential();
    void OnCalculateField();
    void OnGenerateCharges();
    void OnAnneal();
    void OnRestoreMinimum();
    void OnStop();
    void OnPaletteGrayScale();
    void OnPaletteGrayScaleInverse();
    void OnPaletteRadioactive();
    void OnPaletteSpectrum();
    void OnPaletteEarth();
    void OnPaletteViridis();
    void OnPaletteCividis();
    void SelectPalette(int palette);
    void OnViewZoom100() { SetZoom(1); }
    void OnViewZoom200() { SetZoom(2); }
    void OnViewZoom300() { SetZoom(3); }
    void OnViewZoom400() { SetZoom(4); }
    void OnViewZoomFit() { SetZoom(kZoomFit); }
    void OnViewZoomIn();
    void OnViewZoomOut();
    void OnViewLegend();
    void OnViewEquipotentials();
    void OnViewSpacing005() { SetContourSpacing(0.05f); }
    void OnViewSpacing010() { SetContourSpacing(0.1f); }
    void OnViewSpacing020() { SetContourSpacing(0.2f); }
    void OnViewSpacing025() { SetContourSpacing(0.25f); }
    void OnViewFieldArrows();
    void OnViewConvergence();
    void OnPolish();
    void OnFileExportPicture();
    void OnFileExportData();
    void OnSettings();
    void OnFileSaveCharges();
    void OnFileOpenCharges();
    void OnFileOpen();
    void OnFileMruFile1() { OnOpenRecentFile(0); }
    void OnFileMruFile2() { OnOpenRecentFile(1); }
    void OnFileMruFile3() { OnOpenRecentFile(2); }
    void OnFileMruFile4() { OnOpenRecentFile(3); }
    void OnOpenRecentFile(int index);
    void OnShowNotebook();
    void OnNotebookClear();
    void OnNotebookCopyAscii();
    bool OpenFileAtStartup(const QString& path);

    // --- what the maps show beside their picture (desktop/app/MapCommands.cpp)
    // Whole-number zoom 1 to 4, or kZoomFit: the square fills its window.
    static constexpr int kZoomFit = 0;
    static constexpr int kZoomMax = 4;
    void SetZoom(int zoom);
    int Zoom() const { return m_nZoom; }
    void SetContourSpacing(float spacing);
    float ContourSpacing() const { return m_fContourSpacing; }
    // What a map of the kind shows besides the map, as the commands have set it.
    MapPicture::Options PictureOptionsFor(WindowKind kind) const;
    // The probe and the pins: the pointer over a map, a click on it, Escape.
    void OnMapPointed(WindowKind kind, const QPointF& region);
    void OnMapLeft();
    void OnMapClicked(const QPointF& region);
    void ClearPins();
    // The pins the user has placed, in region units (at most two).
    const std::vector<QPointF>& Pins() const { return m_pins; }

    // --- the runs that ended, as the Notebook lists them (desktop/app/RunRecords.cpp)
    const CRunLog& RunLog() const { return m_runLog; }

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
    // One tick: at most one annealing step, then relaxation.
    void OnIdle();
    // Annealing or relaxation is requested and not done, or a polish is
    // being replayed.
    bool IsWorkPending() const;
    bool IsAnnealingPending() const;
    bool IsRelaxationPending() const;
    bool IsPolishPending() const { return m_polish.has_value(); }
    bool IsDriverRunning() const { return m_idleTimer.isActive(); }
    int FrameIntervalMs() const { return m_idleTimer.interval(); }
    // Monotonic nanoseconds; replaced by tests to count steps per tick.
    using PacingClock = std::function<std::int64_t()>;
    void SetPacingClock(PacingClock clock) { m_pacingClock = std::move(clock); }
    std::int64_t PacingNow() const { return m_pacingClock(); }

    // --- the step drivers (desktop/app/StepDrivers.cpp): each steps the
    // simulation, records what happened, then has the view repaint at once.
    // New charges, drawn at once where the window is open.
    void GenerateAndRedraw(CElectronChargesView* view);
    // One annealing step unless annealing has stopped.
    void AnnealAndRedraw(CElectronChargesView& view);
    // One relaxation step unless relaxation has stopped, drawn at once: the
    // potential of charges that still move.
    void IdleRelaxStep(CPotentialView& view);
    // One frame of an animated relaxation: the steps the pacing gives this
    // frame, fewer where the budget (nanoseconds of the pacing clock) is
    // spent or the relaxation converges first, at least one; then a drawing.
    void IdleRelaxAnimated(CPotentialView& view, std::int64_t budgetNs);
    // Relaxation without animation: steps until it converges or the budget
    // is spent, at least one; the map is drawn only once it has converged.
    void IdleRelaxBurst(CPotentialView& view, std::int64_t budgetNs);

    // Relaxation steps run since the program started.
    int m_nRelaxRedrawCount = 0;
    // Relaxation steps since the last Calculate Potential, for the progress text.
    int m_nRelaxStepsThisRun = 0;
    std::int64_t m_nTicks = 0;

    // --- run flags, the palette and the maps' instruments
    int m_bAnnealing = 0;
    int m_bRelaxing = 0;
    std::int16_t m_nPalette = 0;
    int m_nZoom = 1;
    float m_fContourSpacing = 0.1f;
    std::vector<QPointF> m_pins;
    // |E| at the field map's 1.0, kept from the potential the field was computed from.
    std::optional<double> m_fieldStrength;

private:
    // Hands the zoom and the overlays that are on to every open map view.
    void UpdateMapViews();
    // The check item of the command, as it stands.
    bool IsChecked(int command) const;
    void CreateActions();
    void UpdateCommandUI();
    void UpdateDriver();
    void UpdateProgress();
    void UpdateRecentFileActions();
    // One relaxation step and its bookkeeping; true when it converged.
    bool RelaxOnce();
    // A run ended ("settled", "converged", "stopped"): a Notebook row, and for
    // a run that finished, the result line of the status bar.
    void EndAnnealing(const QString& how);
    void EndRelaxation(const QString& how);
    void EndPolish(const QString& how);
    // The first step of a relaxation on freshly built grids: the exact
    // solution of the charges at rest and a new run on the plot.
    void BeginRelaxationRun(bool chargesMove);
    // A relaxation step on the plot, with its true error while the plot is shown.
    void PlotRelaxationStep();
    // The next frame of a polish replay: a few iterates further, drawn.
    void ReplayPolish();
    // Steps until one converges, count steps have run, or budgetNs is spent
    // (at least one); true when it converged.
    bool RelaxSteps(int count, std::int64_t budgetNs);

    static CChargeApp* s_pInstance;

    std::unique_ptr<CChargeSystem> m_pSystem;
    std::unique_ptr<CRecentFileList> m_pRecentFiles;
    // The configuration file last opened or saved, which an export may not replace.
    QString m_strConfigurationFile;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<CWindowTable> m_pWindows;
    QHash<int, QAction*> m_actions;
    QTimer m_idleTimer;
    PacingClock m_pacingClock;
    CRelaxPacing m_relaxPacing;
    CRunLog m_runLog;
    int m_nAnnealStepsAtStart = 0;
    // The exact solution of the relaxation in progress; null while the
    // charges move (annealing), when there is none to compare with.
    const ExactSolution* m_pExact = nullptr;
    // A polish being replayed and the iterate on screen.
    std::optional<PolishResult> m_polish;
    int m_nPolishIterate = 0;
};
