// SPDX-License-Identifier: GPL-3.0-or-later
// The idle-time driver and the commands that steer it.
#include <QAction>
#include <QStatusTipEvent>

#include "tests/desktop/AppFixture.h"
#include "desktop/app/CommandIds.h"
#include "desktop/app/Globals.h"
#include "desktop/app/RelaxPacing.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/FieldView.h"
#include "desktop/views/PotentialView.h"

// Exercises the loop that advances the simulation in small slices, sometimes by letting its timer
// run and sometimes by calling OnIdle directly, one call being one tick. Tests that count steps or
// paints call it directly, after FlushPaints has cleared what was waiting, so that a difference in
// PaintCount belongs to the tick under test. A fake pacing clock decides how many relaxation steps
// fit in a tick, which makes those counts independent of the machine's speed. Commands go through
// their menu actions, so the tests also cover which commands are enabled.
class DriverTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeApp> app;

    CChargeSystem& System() { return app->System(); }
    QString Message() const { return app->MainFrame()->MessageText(); }

    // A pacing clock that moves on by `step` nanoseconds at every reading.
    void UseSteppingClock(std::int64_t step) {
        // The counter is shared with the lambda, so it outlives this function and copies of the
        // lambda advance the same time. A reading returns the value after the increment: a step of
        // 5 gives 5, 10, 15.
        auto now = std::make_shared<std::int64_t>(0);
        app->SetPacingClock([now, step] { return *now += step; });
    }

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void init() {
        app = AppFixture::Start();
        QVERIFY(app);
    }
    void cleanup() { app.reset(); }

    void nothingRunsWhileNothingIsRequested() {
        QVERIFY(!app->IsDriverRunning());
        // Waiting runs the event loop, so a timer left on by mistake would have had its chance to
        // tick.
        QTest::qWait(100);
        QCOMPARE(app->Ticks(), std::int64_t(0));
        // Stop is offered although nothing runs; it sets both done flags.
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        QVERIFY(!app->Action(ID_SIMULATION_STOP)->isEnabled());
        QVERIFY(!app->IsDriverRunning());
    }

    void driverRunsOnlyWhileWorkIsPending() {
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        QVERIFY(app->IsDriverRunning());
        // At most 50 ms between frames means at least 20 frames a second.
        QVERIFY(app->FrameIntervalMs() > 0 && app->FrameIntervalMs() <= 50);
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        QVERIFY(!app->IsDriverRunning());
        // The done flags set by Stop must not block a later request: the driver has to start
        // again.
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        QVERIFY(app->IsDriverRunning());
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        QVERIFY(!app->IsDriverRunning());
    }

    void annealRunsAndSettlesByItself() {
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        QVERIFY(Message().startsWith(QStringLiteral("Annealing: step")));
        // No OnIdle here: the event loop runs while this waits, so the program's own timer has to
        // do all the steps.
        QTRY_VERIFY_WITH_TIMEOUT(System().m_bAnnealDone, 30000);
        QVERIFY(System().m_nAnnealSteps > 1);
        QVERIFY(!app->IsDriverRunning());
        // The result stays on screen until the next command.
        QVERIFY2(Message().startsWith(
                     QStringLiteral("Annealing settled after %1 steps: energy ").arg(System().m_nAnnealSteps)),
                 qPrintable(Message()));
        AppFixture::Trigger(*app, ID_PALETTE_EARTH);
        QCOMPARE(Message(), QStringLiteral("Ready"));
        // Settled charges are not a computed potential, so there is still no field to offer.
        QVERIFY(!app->Action(ID_SIMULATION_FIELD)->isEnabled());
    }

    void oneAnnealingStepPerTickDrawnAtOnce() {
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        // Read after the command, so that whatever the command itself did to the counter is left
        // out of the comparison.
        const int steps = System().m_nAnnealSteps;
        AppFixture::FlushPaints(*app);
        const int paints = g_pChargesView->PaintCount();
        app->OnIdle();
        QCOMPARE(System().m_nAnnealSteps, steps + 1);
        // No events are processed between the tick and this check, so the paint has to happen
        // inside OnIdle and not be queued for later.
        QCOMPARE(g_pChargesView->PaintCount(), paints + 1);
    }

    void stopThenAnnealResumesWithoutNewCharges() {
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        for (int i = 0; i < 3; ++i) app->OnIdle();
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        const int steps = System().m_nAnnealSteps;
        // The first charge's place stands for the arrangement: newly generated charges would
        // almost surely move it.
        const float x0 = System().m_x[0];
        app->OnIdle();  // stopped: no step
        QCOMPARE(System().m_nAnnealSteps, steps);
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        // Compared before the next tick, since a step may itself move the charge.
        QCOMPARE(System().m_x[0], x0);
        app->OnIdle();
        QCOMPARE(System().m_nAnnealSteps, steps + 1);
    }

    void closingTheChargesWindowClearsTheRequest() {
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        AppFixture::Windows(*app).at(0)->close();
        // One tick after the close is all the program gets to notice that the window is gone and
        // to drop the request.
        app->OnIdle();
        QCOMPARE(app->m_bAnnealing(), 0);
        QVERIFY(!app->IsDriverRunning());
        QCOMPARE(Message(), QStringLiteral("Ready"));
        // Carries out the pending deletion now, so that File New starts with nothing left of the
        // closed window.
        AppFixture::FlushDeletes();

        AppFixture::Trigger(*app, ID_FILE_NEW);
        QCOMPARE(AppFixture::Windows(*app).size(), 1);
        // A new charges window must not bring the old request back to life.
        QCOMPARE(app->m_bAnnealing(), 0);
        QVERIFY(!app->IsDriverRunning());
    }

    void closingThePotentialWindowClearsTheRequest() {
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        AppFixture::WindowTitled(*app, QStringLiteral("Potential Energy"))->close();
        const int steps = app->RelaxRedrawCount();
        app->OnIdle();
        QCOMPARE(app->m_bRelaxing(), 0);
        // The tick after the close must do no relaxation step, not merely skip the drawing.
        QCOMPARE(app->RelaxRedrawCount(), steps);
        QVERIFY(!app->IsDriverRunning());
    }

    void potentialConvergesAndOffersTheField() {
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        QMdiSubWindow* window = AppFixture::WindowTitled(*app, QStringLiteral("Potential Energy"));
        QVERIFY(window);
        // The exact rectangle holds only with the Fusion style that the fixture sets, since the
        // frame's borders count in it.
        QCOMPARE(window->geometry(), QRect(230, 0, 210, 230));
        QVERIFY(!app->Action(ID_SIMULATION_FIELD)->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(System().m_bRelaxDone, 30000);
        QCOMPARE(g_bPotentialValid, 1);
        QVERIFY(app->Action(ID_SIMULATION_FIELD)->isEnabled());
        // Stop may stay enabled after convergence only if annealing is not done, and this test
        // never asked for annealing.
        QVERIFY(!app->Action(ID_SIMULATION_STOP)->isEnabled() || !System().m_bAnnealDone);
        QVERIFY(!app->IsDriverRunning());
        // The default finish-up sweeps are counted apart from the steps.
        QVERIFY2(Message().startsWith(QStringLiteral("Converged after %1 steps + 50 finish-up sweeps: mean change ")
                                          .arg(app->RelaxStepsThisRun())),
                 qPrintable(Message()));
        QVERIFY(Message().contains(QStringLiteral("\u2264 5e-4")));
    }

    // Animated relaxation: the first frames show one step each, every frame
    // is drawn; then the steps per frame grow.
    void animatedRelaxationShowsTheFirstStepsOneByOne() {
        System().m_pSettings->m_bAnimateRelaxation = 1;
        // A tolerance this tight keeps the relaxation from converging while the frames are being
        // counted.
        System().m_pSettings->m_fTolerance = 1e-9f;
        UseSteppingClock(1);  // the budget never cuts a frame short
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        CPotentialView* view = g_pPotentialView;
        QVERIFY(view);
        AppFixture::FlushPaints(*app);
        // During this phase the tick number equals the total of steps: after tick 3, exactly three
        // steps and three paints have been made.
        for (int tick = 1; tick <= CRelaxPacing::kOneByOneFrames; ++tick) {
            const int paints = view->PaintCount();
            app->OnIdle();
            QCOMPARE(app->RelaxRedrawCount(), tick);
            QCOMPARE(view->PaintCount(), paints + 1);
        }
        int steps = app->RelaxRedrawCount();
        // The last frame of the loop above made one step, so the growth is measured from one.
        int previousFrame = 1;
        for (int tick = 0; tick < 60; ++tick) {
            app->OnIdle();
            // The counter runs on over the frames, so the difference is this frame's share: from
            // 40 to 47 makes a frame of 7 steps.
            const int frame = app->RelaxRedrawCount() - steps;
            steps = app->RelaxRedrawCount();
            QVERIFY(frame >= previousFrame);  // never fewer than the frame before
            previousFrame = frame;
        }
        // The check in the loop would also pass if the frames stayed at one step; this one demands
        // real growth within the 60 frames.
        QVERIFY2(previousFrame > 10, qPrintable(QString::number(previousFrame)));
    }

    // Any relaxation, whatever its tolerance and method, ends its animation
    // within a few seconds of frames.
    void animationEndsWithinFiveSecondsOfFrames_data() {
        QTest::addColumn<int>("method");
        // The rows run separately, each with a fresh program from init, so one method's result
        // cannot help the next to converge.
        for (int method = 0; method < 3; ++method) QTest::addRow("method %d", method) << method;
    }
    void animationEndsWithinFiveSecondsOfFrames() {
        QFETCH(int, method);
        System().m_pSettings->m_bAnimateRelaxation = 1;
        System().m_pSettings->SetRelaxation(method, 0, 1e-9f);
        UseSteppingClock(1);  // the budget never cuts a frame short
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        int frames = 0;
        // The cap turns a relaxation that does not converge into a failed check instead of a test
        // that hangs.
        while (!System().m_bRelaxDone && frames < 10000) {
            app->OnIdle();
            ++frames;
        }
        QVERIFY(System().m_bRelaxDone);
        // Five seconds at 60 frames a second are 300 frames. Frames are counted rather than time,
        // so a slow machine does not fail the test.
        QVERIFY2(frames <= 5 * 60, qPrintable(QString::number(frames)));
    }

    // Whatever the parity of the step that converges, the window ends on the
    // computed potential.
    void theConvergingStepIsAlwaysDrawn() {
        System().m_pSettings->m_bAnimateRelaxation = 1;
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        CPotentialView* view = g_pPotentialView;
        AppFixture::FlushPaints(*app);
        int paints = view->PaintCount();
        for (int tick = 0; tick < 100000 && !System().m_bRelaxDone; ++tick) {
            // Taken anew before each tick, so after the loop it holds the count from just before
            // the converging tick. That tick must then add exactly one paint.
            paints = view->PaintCount();
            app->OnIdle();
        }
        QVERIFY(System().m_bRelaxDone);
        QCOMPARE(view->PaintCount(), paints + 1);
    }

    // Without animation the steps fill half a frame and the map waits for the
    // converged potential.
    void relaxationWithoutAnimationFillsHalfAFrameUndrawn() {
        System().m_pSettings->m_bAnimateRelaxation = 0;
        // Every reading of the clock moves an eighth of a frame on: four steps
        // fill half a frame.
        UseSteppingClock(std::int64_t(app->FrameIntervalMs()) * 125000);
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        CPotentialView* view = g_pPotentialView;
        AppFixture::FlushPaints(*app);
        const int paints = view->PaintCount();
        app->OnIdle();
        QVERIFY(!System().m_bRelaxDone);
        QCOMPARE(app->RelaxRedrawCount(), 4);
        // The steps advance the grid and the message, but the map must not be painted yet.
        QCOMPARE(view->PaintCount(), paints);
        QVERIFY(Message().contains(QStringLiteral("Relaxing: step 4")));
        while (!System().m_bRelaxDone) app->OnIdle();
        // However many ticks the rest took, the whole run adds a single paint, the one for the
        // converged potential.
        QCOMPARE(view->PaintCount(), paints + 1);
    }

    void relaxationFollowsEachAnnealingStepWhileChargesMove() {
        System().m_pSettings->m_bAnimateRelaxation = 0;
        UseSteppingClock(1);  // a clock that would allow a great many steps
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        CPotentialView* view = g_pPotentialView;
        AppFixture::FlushPaints(*app);
        const int paints = view->PaintCount();
        app->OnIdle();
        // One step in spite of the generous clock: while the charges still move, relaxing further
        // would be work for an arrangement about to change. It is also drawn, although animation
        // is off.
        QCOMPARE(app->RelaxRedrawCount(), 1);
        QCOMPARE(view->PaintCount(), paints + 1);
    }

    void progressShowsUnlessAnItemIsHighlighted() {
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        app->OnIdle();
        QVERIFY(Message().contains(QStringLiteral("Relaxing: step 1, mean change")));
        QVERIFY(Message().contains(QStringLiteral("(tolerance 0.0005)")));
        // Conditional because annealing might already settle on the first tick, and the message
        // would then begin differently.
        if (!System().m_bAnnealDone) QVERIFY(Message().startsWith(QStringLiteral("Annealing: step")));
        // Sends the status tip that highlighting the menu item would send. The tick after it must
        // not write its progress over that text.
        app->Action(ID_SIMULATION_GENERATE)->showStatusText(app->MainFrame());
        app->OnIdle();
        QCOMPARE(Message(), QStringLiteral("Generate new charges"));
        // An empty status tip is what Qt sends when the highlight leaves an item, and it frees the
        // line for the program's own messages.
        QStatusTipEvent leave{QString()};
        QCoreApplication::sendEvent(app->MainFrame(), &leave);
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        QCOMPARE(Message(), QStringLiteral("Ready"));
    }

    void calculatePotentialAgainOnlyClearsDone() {
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        // Charges and potential: the second command must reuse the open window and not add a
        // third.
        QCOMPARE(AppFixture::Windows(*app).size(), 2);
        // Stop had set this flag; asking again clears it, and that makes the work pending once
        // more.
        QCOMPARE(System().m_bRelaxDone, 0);
        QCOMPARE(app->m_bRelaxing(), 1);
        QVERIFY(app->IsDriverRunning());
    }

    // The rows marked false change the charges or are about to, which makes a computed potential
    // outdated. The rows marked true leave the charges where they are.
    void changingChargesWithdrawsTheField_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("offered");
        QTest::newRow("Generate New Charges") << int(ID_SIMULATION_GENERATE) << false;
        QTest::newRow("Anneal") << int(ID_SIMULATION_ANNEAL) << false;
        QTest::newRow("Restore Minimum") << int(ID_SIMULATION_RESTOREMINIMUM) << false;
        QTest::newRow("File New") << int(ID_FILE_NEW) << false;
        QTest::newRow("Calculate Potential") << int(ID_SIMULATION_POTENTIAL) << true;
        QTest::newRow("Stop") << int(ID_SIMULATION_STOP) << true;
        QTest::newRow("a palette") << int(ID_PALETTE_EARTH) << true;
    }
    void changingChargesWithdrawsTheField() {
        QFETCH(int, command);
        QFETCH(bool, offered);
        // Set by hand to spare a full relaxation. The refresh is needed because writing the flag
        // does not by itself update the menu action.
        g_bPotentialValid = 1;
        app->RefreshCommandState();
        QVERIFY(app->Action(ID_SIMULATION_FIELD)->isEnabled());
        AppFixture::Trigger(*app, command);
        QCOMPARE(app->Action(ID_SIMULATION_FIELD)->isEnabled(), offered);
        // The flag is checked besides the action, so that a later refresh cannot offer the field
        // again.
        QCOMPARE(g_bPotentialValid != 0, offered);
    }

    void generateWithoutWindowStillGenerates() {
        AppFixture::Windows(*app).at(0)->close();
        AppFixture::FlushDeletes();
        const float x0 = System().m_x[0], y0 = System().m_y[0];
        AppFixture::Trigger(*app, ID_SIMULATION_GENERATE);
        // One changed coordinate is enough; a new position might share the other with the old one.
        QVERIFY(System().m_x[0] != x0 || System().m_y[0] != y0);
        QCOMPARE(AppFixture::Windows(*app).size(), 0);
    }

    void paletteRepaintsOnlyAnOpenPotentialWindow() {
        AppFixture::Trigger(*app, ID_PALETTE_SPECTRUM);
        QCOMPARE(app->GetPalette(), std::int16_t(3));
        QCOMPARE(AppFixture::Windows(*app).size(), 1);  // no potential window appears

        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        g_bPotentialValid = 1;
        app->RefreshCommandState();
        AppFixture::Trigger(*app, ID_SIMULATION_FIELD);
        CPotentialView* potential = g_pPotentialView;
        CFieldView* field = g_pFieldView;
        QVERIFY(potential && field);
        // The first paints arrive through the event loop. Both are awaited and the remaining
        // events processed, so that the counts taken next are not raised by paints from opening
        // the windows.
        QTRY_VERIFY(potential->PaintCount() > 0 && field->PaintCount() > 0);
        QCoreApplication::processEvents();
        const int potentialPaints = potential->PaintCount();
        const int fieldPaints = field->PaintCount();
        AppFixture::Trigger(*app, ID_PALETTE_RADIOACTIVE);
        QCOMPARE(app->GetPalette(), std::int16_t(2));
        QTRY_VERIFY(potential->PaintCount() > potentialPaints);
        // The wait above ran the event loop, so a repaint wrongly asked of the field window had
        // its chance to show up.
        QCOMPARE(field->PaintCount(), fieldPaints);
    }

    void fieldCommandOnlyShowsTheWindowWhileAStepIsInProgress() {
        g_bPotentialValid = 1;
        app->RefreshCommandState();
        // Set by hand to stand for a relaxation step under way, a state that a test could not
        // otherwise hold still.
        System().m_nState = StateRelaxing;
        // The cell x = 101, y = 101 lies at x * 202 + y = 20503. The value is a marker: computing
        // the field again would be expected to overwrite it.
        System().m_fieldGrid[101 * 202 + 101] = 0.5f;
        AppFixture::Trigger(*app, ID_SIMULATION_FIELD);
        QVERIFY(AppFixture::WindowTitled(*app, QStringLiteral("Energy Field")));
        QCOMPARE(System().m_fieldGrid[101 * 202 + 101], 0.5f);  // not recomputed
        // Put back so that the program is closed in its idle state.
        System().m_nState = StateIdle;
    }
};

QTEST_MAIN(DriverTest)
#include "DriverTest.moc"
