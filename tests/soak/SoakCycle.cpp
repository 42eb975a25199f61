// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/soak/SoakCycle.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <vector>

#include "desktop/app/ChargeApp.h"
#include "desktop/app/CommandIds.h"
#include "desktop/app/Globals.h"
#include "desktop/app/MainFrame.h"
#include "core/model/ChargeSystem.h"
#include "tests/soak/SoakInvariants.h"
#include "tests/desktop/common/ScriptedPrompts.h"
#include "desktop/views/FieldView.h"
#include "desktop/views/PotentialView.h"

namespace {

// Far more ticks than a run ever needs (a few hundred annealing steps, a few
// thousand relaxation steps): reaching a cap means the work never settles.
constexpr long kAnnealTickCap = 20000;
constexpr long kRelaxTickCap = 200000;

// The file holds six decimals.
constexpr float kFileResolution = 0.5e-6f;

// Lets the program paint what its commands invalidated and delete the frames
// it closed, as its event loop would between two messages.
void LetTheEventLoopRun() {
    // processEvents() alone leaves objects waiting in deleteLater() when no event loop is running,
    // so the DeferredDelete events are sent by hand. Without that, closed frames would pile up
    // from cycle to cycle.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// The application and the prompts are held by reference and must outlive the cycle. The folder is
// where SaveThenOpen() writes its file.
CSoakCycle::CSoakCycle(CChargeApp& app, ScriptedPrompts& prompts, QString folder)
    : m_app(app), m_prompts(prompts), m_folder(std::move(folder)) {}

// Order matters, since each stage works on the state the one before left in the application.
// Failures are thrown as SoakFailure, so the first one ends the cycle.
void CSoakCycle::Run() {
    Command("File New", ID_FILE_NEW);
    Command("Generate New Charges", ID_SIMULATION_GENERATE);
    AnnealToTheEnd("Anneal, 9 electrons");
    Command("Restore Minimum", ID_SIMULATION_RESTOREMINIMUM);
    for (int method = 0; method < 3; ++method) RelaxToConvergence(method);
    CalculateField();
    EachPalette();
    Instruments();
    Polish();
    SaveThenOpen();
    // The fewest and the most electrons, each through to its field, with the
    // method the dialog showed (the last one relaxed).
    for (const int electrons : {1, MAX_ELECTRONS}) {
        ChangeElectronCount(electrons);
        AnnealToTheEnd(electrons == 1 ? "Anneal, 1 electron" : "Anneal, 128 electrons");
        RelaxToConvergence(m_app.System().m_pSettings->m_nMethod);
        CalculateField();
    }
}

// Check() comes after the events have run, so it also sees messages and state that painting or
// deferred deletion brought about.
void CSoakCycle::Command(const char* step, int command) {
    m_app.Action(command)->trigger();
    LetTheEventLoopRun();
    Check(step);
}

// The dialog is answered from inside Command(): the handler is installed first, types the count
// and clicks OK. The count is then read back from the system, because a click alone does not show
// that the value was accepted.
void CSoakCycle::ChangeElectronCount(int electrons) {
    const char* step = electrons == 1 ? "Settings, 1 electron" : "Settings, 128 electrons";
    bool answered = false;
    m_prompts.onModal = [&](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("electrons"));
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("ok"));
        if (!edit || !ok) return;  // left open: the dialog is cancelled
        edit->setText(QString::number(electrons));
        ok->click();
        answered = true;
    };
    Command(step, ID_SIMULATION_SETTINGS);
    // The handler refers to locals of this call, so it is removed once the command has returned.
    m_prompts.onModal = nullptr;
    if (!answered) Fail(step, "the Settings dialog has no electrons field or no OK button");
    if (m_app.System().GetElectronCount() != electrons)
        Fail(step, "OK left " + std::to_string(m_app.System().GetElectronCount()) + " electrons");
}

void CSoakCycle::AnnealToTheEnd(const char* step) {
    Command(step, ID_SIMULATION_ANNEAL);
    // With no work pending the drive loop below would end after 0 ticks, so a command that started
    // nothing is caught here.
    if (!m_app.IsWorkPending()) Fail(step, "Anneal requested no work");
    m_nAnnealTicks += DriveUntilSettled(step, kAnnealTickCap);
    if (!m_app.System().m_bAnnealDone) Fail(step, "the driver stopped before the annealing settled");
}

// Only the method changes; the finish-up iterations and the tolerance are handed back as they
// were. The command merely requests the work, and the idle ticks carry it out.
void CSoakCycle::RelaxToConvergence(int method) {
    const std::string step = "Calculate Potential, method " + std::to_string(method) + ", " +
                             std::to_string(m_app.System().GetElectronCount()) + " electrons";
    CChargeSettings& settings = *m_app.System().m_pSettings;
    settings.SetRelaxation(method, settings.m_nFinishupIterations, settings.m_fTolerance);
    Command(step.c_str(), ID_SIMULATION_POTENTIAL);
    if (!m_app.IsWorkPending()) Fail(step.c_str(), "Calculate Potential requested no work");
    m_nRelaxTicks += DriveUntilSettled(step.c_str(), kRelaxTickCap);
    if (!m_app.System().m_bRelaxDone || !g_bPotentialValid)
        Fail(step.c_str(), "the driver stopped before the potential converged");
}

// No ticks are driven here, so the field has to be ready by the time Command() returns. The range
// test is a negated "inside 0 to 1", which makes a NaN cell fail too.
void CSoakCycle::CalculateField() {
    const char* step = "Calculate Field";
    CChargeSystem& system = m_app.System();
    // Cleared first, so that a field left from an earlier calculation cannot pass for this one.
    system.m_bFieldReady = 0;
    Command(step, ID_SIMULATION_FIELD);
    if (!system.m_bFieldReady || !g_pFieldView) Fail(step, "no field was computed or no field window is open");
    // Normalised: the field runs from 0 to at most 1.
    for (int i = 0; i < kFineCells; ++i)
        if (!(system.m_fieldGrid[i] >= 0.0f && system.m_fieldGrid[i] <= 1.0f))
            Fail(step, "m_fieldGrid[" + std::to_string(i) + "] = " + std::to_string(system.m_fieldGrid[i]) +
                           " lies outside 0 to 1");
}

void CSoakCycle::EachPalette() {
    // The order is significant: an entry's position must equal the index GetPalette() reports once
    // that command has run.
    static const int kPalettes[] = {
        ID_PALETTE_GRAYSCALE, ID_PALETTE_GRAYSCALEINVERSE, ID_PALETTE_RADIOACTIVE, ID_PALETTE_SPECTRUM,
        ID_PALETTE_EARTH,     ID_PALETTE_VIRIDIS,          ID_PALETTE_CIVIDIS};
    for (int palette = 0; palette < int(std::size(kPalettes)); ++palette) {
        const std::string step = "Palette " + std::to_string(palette);
        // Taken before the command, because the repaint happens in the event processing inside
        // Command(). A count that has not moved afterwards means the new palette never reached the
        // map.
        const int paints = g_pPotentialView ? g_pPotentialView->PaintCount() : 0;
        Command(step.c_str(), kPalettes[palette]);
        if (m_app.GetPalette() != palette) Fail(step.c_str(), "the palette is " + std::to_string(m_app.GetPalette()));
        if (!g_pPotentialView) Fail(step.c_str(), "the potential window has gone");
        if (g_pPotentialView->PaintCount() == paints) Fail(step.c_str(), "the potential map was not repainted");
    }
}

// Every overlay on and off at every zoom, with the plots open: what a lesson
// does with the maps.
void CSoakCycle::Instruments() {
    Command("Convergence", ID_VIEW_CONVERGENCE);
    for (int on : {ID_VIEW_LEGEND, ID_VIEW_EQUIPOTENTIALS, ID_VIEW_FIELDARROWS, ID_VIEW_FIELDLINES})
        Command("an overlay", on);
    // All four overlays stay on while the zooms change. The list ends at ID_VIEW_ZOOM100, so that
    // is the last zoom chosen before the next stage.
    for (int zoom : {ID_VIEW_ZOOM200, ID_VIEW_ZOOM400, ID_VIEW_ZOOMFIT, ID_VIEW_ZOOM100}) {
        Command("Zoom", zoom);
        m_app.MainFrame()->repaint();
    }
    for (int off : {ID_VIEW_LEGEND, ID_VIEW_EQUIPOTENTIALS, ID_VIEW_FIELDARROWS, ID_VIEW_FIELDLINES})
        Command("an overlay", off);
    Command("Convergence", ID_VIEW_CONVERGENCE);
}

void CSoakCycle::Polish() {
    const float before = m_app.System().m_fEnergy;
    Command("Polish", ID_SIMULATION_POLISH);
    DriveUntilSettled("Polish", kAnnealTickCap);
    if (m_app.IsPolishPending()) Fail("Polish", "the replay did not end");
    // An unchanged energy passes. Negating <= instead of testing > makes a NaN energy fail as
    // well.
    if (!(m_app.System().m_fEnergy <= before)) Fail("Polish", "the energy rose");
}

void CSoakCycle::SaveThenOpen() {
    CChargeSystem& system = m_app.System();
    const QString path = QDir(m_folder).filePath(QStringLiteral("soak.isc"));
    const int count = system.GetElectronCount();
    // Copies, since the system's own arrays are overwritten before the file is read back.
    const std::vector<float> x(system.m_x, system.m_x + count);
    const std::vector<float> y(system.m_y, system.m_y + count);

    m_prompts.saveAnswers = QStringList{path};
    // A file from an earlier cycle would otherwise satisfy the check that Save wrote one.
    QFile::remove(path);
    Command("Save", ID_FILE_SAVECHARGES);
    if (!QFileInfo(path).isFile()) Fail("Save", "no file was written");

    // What Open puts in force comes from the file alone.
    std::fill(system.m_x, system.m_x + MAX_ELECTRONS, 101.0f);
    std::fill(system.m_y, system.m_y + MAX_ELECTRONS, 101.0f);
    // Always a count other than the saved one: 9 electrons become 1, and 1 becomes 2. An Open that
    // did nothing therefore shows up in the count.
    system.m_pSettings->SetElectronCount(count == 1 ? 2 : 1);
    m_prompts.openAnswers = QStringList{path};
    Command("Open", ID_FILE_OPENCHARGES);
    if (system.GetElectronCount() != count)
        Fail("Open",
             "the file gave " + std::to_string(system.GetElectronCount()) + " electrons, not " + std::to_string(count));
    // The tolerance is the rounding error of six decimals. Between 64 and 128 neighbouring floats
    // lie about 7.6e-6 apart, more than the 0.5e-6 allowed, so a coordinate there must come back
    // as the very same float.
    for (int i = 0; i < count; ++i)
        if (std::fabs(system.m_x[i] - x[i]) > kFileResolution || std::fabs(system.m_y[i] - y[i]) > kFileResolution)
            Fail("Open", "electron " + std::to_string(i) + " came back at (" + std::to_string(system.m_x[i]) + ", " +
                             std::to_string(system.m_y[i]) + "), saved at (" + std::to_string(x[i]) + ", " +
                             std::to_string(y[i]) + ")");
}

long CSoakCycle::DriveUntilSettled(const char* step, long tickCap) {
    long ticks = 0;
    while (m_app.IsWorkPending()) {
        // Tested before the tick, so exactly tickCap ticks may run: work that ends on tick 20000
        // of 20000 passes, and work still pending after it fails.
        if (ticks == tickCap) Fail(step, "still running after " + std::to_string(tickCap) + " idle ticks");
        m_app.OnIdle();
        ++ticks;
        LetTheEventLoopRun();
        // Checking after each tick ties a broken invariant to the step in which it first appeared.
        Check(step);
    }
    return ticks;
}

void CSoakCycle::Check(const char* step) {
    // Every answer is given, so any message is a failure the program reported.
    if (!m_prompts.messages.isEmpty()) {
        const ScriptedPrompts::Message message = m_prompts.messages.takeFirst();
        Fail(step, "the program said \"" + message.caption.toStdString() + ": " + message.text.toStdString() + "\"");
    }
    // An empty string means that every invariant held; otherwise the text describes the broken one
    // and becomes the failure's reason.
    const std::string broken = FindBrokenInvariant(m_app.System());
    if (!broken.empty()) Fail(step, broken);
    // The script's records of what was asked would grow with every cycle.
    m_prompts.saveRequests.clear();
    m_prompts.openRequests.clear();
}

// Never returns. Callers rely on that: EachPalette() uses g_pPotentialView straight after failing
// on a null one.
void CSoakCycle::Fail(const char* step, const std::string& why) const {
    throw SoakFailure(std::string(step) + ": " + why);
}
