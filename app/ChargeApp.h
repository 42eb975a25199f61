#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/CommandIds.h"

class CChargeSystem;
class CElectronChargesView;
class CMainFrame;
class CMultiDocTemplate;
class CPotentialView;
class CRecentFileList;
class QAction;

// The application: start-up, the command handlers, the run flags, the
// idle-time driver that advances annealing and relaxation, the window look-up
// and the palette. The program has one; a test may build one per test.
class CChargeApp : public QObject {
    Q_OBJECT
public:
    // A seed makes the charges the same every run; without one the clock seeds.
    explicit CChargeApp(std::optional<std::uint32_t> seed = std::nullopt);
    ~CChargeApp() override;

    static CChargeApp* instance() { return s_pInstance; }

    // Templates, main frame, the command line (a file argument is opened in
    // place of File New), then File New once more. False ends the program.
    bool InitInstance(const QStringList& arguments);

    CChargeSystem& System() { return *m_pSystem; }
    CMainFrame* MainFrame() const { return m_pMainFrame.get(); }
    QAction* Action(int command) const { return m_actions.value(command); }
    std::int16_t GetPalette() const { return m_nPalette; }

    // Brings the template's window to the screen and remembers its document
    // and view in the template's pair of global pointers.
    void FindOrCreateView(CMultiDocTemplate* pTemplate);
    // The first document's first view, as the driver and the commands address
    // it; null when that window is closed.
    CElectronChargesView* LookUpChargesView();
    CPotentialView* LookUpPotentialView();

    // --- commands
    void OnFileNew();
    void OnAppAbout();
    void OnFileClose();
    void OnAppExit();
    void OnViewStatusBar(bool visible);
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
    void SelectPalette(int palette);

    // Commands of the Settings dialog, the charge files and the Notebook.
    void OnSettings();
    void OnFileSaveCharges();
    void OnFileOpenCharges();
    void OnFileOpen();
    void OnOpenRecentFile(int index);
    void OnShowNotebook();
    bool OpenFileAtStartup(const QString& path);
    // Whether a command has a handler yet; those without are shown disabled.
    static bool HasHandler(Command command);

    // Runs the command as its menu item or key would.
    void Dispatch(int command);

    // --- the recent-file list: four entries, newest first, kept between runs
    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);
    QStringList RecentFiles() const;

    // --- state after a command: driver, enabled items, status text
    void RefreshCommandState();
    void UpdateMenu();

    // --- the idle-time driver
    // One tick: at most one annealing step, then relaxation.
    void OnIdle();
    // Annealing or relaxation is requested and not done.
    bool IsWorkPending() const;
    bool IsDriverRunning() const { return m_idleTimer.isActive(); }
    int FrameIntervalMs() const { return m_idleTimer.interval(); }
    // Monotonic nanoseconds; replaced by tests to count steps per tick.
    using PacingClock = std::function<std::int64_t()>;
    void SetPacingClock(PacingClock clock) { m_pacingClock = std::move(clock); }
    std::int64_t PacingNow() const { return m_pacingClock(); }
    // Relaxation steps run since the program started; every second one is drawn.
    int m_nRelaxRedrawCount = 0;
    // Relaxation steps since the last Calculate Potential, for the progress text.
    int m_nRelaxStepsThisRun = 0;
    std::int64_t m_nTicks = 0;

    // --- run flags and the palette
    int m_bAnnealing = 0;
    int m_bRelaxing = 0;
    std::int16_t m_nPalette = 0;

    CMultiDocTemplate* m_pChargesTemplate = nullptr;
    CMultiDocTemplate* m_pPotentialTemplate = nullptr;
    CMultiDocTemplate* m_pFieldTemplate = nullptr;

private:
    void CreateActions();
    void UpdateCommandUI();
    void UpdateDriver();
    void UpdateProgress();
    void UpdateRecentFileActions();

    static CChargeApp* s_pInstance;

    std::unique_ptr<CChargeSystem> m_pSystem;
    std::unique_ptr<CRecentFileList> m_pRecentFiles;
    std::unique_ptr<CMultiDocTemplate> m_templates[3];
    std::unique_ptr<CMainFrame> m_pMainFrame;
    QHash<int, QAction*> m_actions;
    QTimer m_idleTimer;
    PacingClock m_pacingClock;
};
