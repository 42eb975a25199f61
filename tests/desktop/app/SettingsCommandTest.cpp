// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QAction>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/SettingsCommand.h"
#include "desktop/dialogs/SettingsDialog.h"
#include "tests/desktop/common/ScriptedPrompts.h"
#include "tests/desktop/AppFixture.h"
#include "desktop/views/ElectronChargesView.h"

namespace {

// findChild gives null when no child of that type has the object name, and the tests use the
// result at once, so the names passed here must match the ones the dialog gives its widgets.
QLineEdit* Edit(QDialog& dialog, const char* name) { return dialog.findChild<QLineEdit*>(QLatin1String(name)); }
QComboBox* List(QDialog& dialog, const char* name) { return dialog.findChild<QComboBox*>(QLatin1String(name)); }
void Click(QDialog& dialog, const char* name) { dialog.findChild<QPushButton*>(QLatin1String(name))->click(); }

// A position GenerateCharges never makes: still there means no charges were generated.
constexpr float kUntouched = -1.0f;

}  // namespace

// Each test first puts a script into m_prompts->onModal and then calls RunSettingsDialog, which
// hands the open dialog to that script. The script edits widgets and presses buttons. Afterwards
// the test looks at the returned bool (true for OK only), the settings record and the first
// charge's position.
class SettingsCommandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void init() {
        m_prompts = std::make_unique<ScriptedPrompts>();
        m_system = std::make_unique<CChargeSystem>(11u);
        m_system->m_pSettings->ApplyNewDefaults(9);  // as after start-up
        // Marks the first charge. If it still reads -1 after the dialog has closed, no new charges
        // were generated.
        m_system->m_x[0] = kUntouched;
    }
    void cleanup() {
        // The reverse of the order in init, so the scripted prompts outlive the system.
        m_system.reset();
        m_prompts.reset();
    }

    // method is a position in the method list, while finishup is the iteration count itself: a
    // record holding 100 must show the entry "100", not the entry at index 100.
    void dialogShowsTheRecord_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("finishup");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("methodText");
        QTest::addColumn<QString>("finishupText");
        QTest::newRow("after start-up") << 0 << 50 << 1 << "Direct+SOR"
                                        << "50";
        QTest::newRow("directional, none") << 2 << 0 << 0 << "Directional"
                                           << "0";
        QTest::newRow("normal, most") << 1 << 100 << 1 << "Normal"
                                      << "100";
    }
    void dialogShowsTheRecord() {
        QFETCH(int, method);
        QFETCH(int, finishup);
        QFETCH(int, options);
        QFETCH(QString, methodText);
        QFETCH(QString, finishupText);
        CChargeSettings& s = *m_system->m_pSettings;
        s.SetRelaxation(method, finishup, 0.0005f);
        // One value drives both check boxes, so a row sees them both on or both off.
        s.m_bAnimateRelaxation = s.m_bAutoCooling = options;
        m_prompts->onModal = [&](QDialog& d) {
            QCOMPARE(List(d, "method")->currentText(), methodText);
            QCOMPARE(List(d, "finishup")->currentText(), finishupText);
            QCOMPARE(d.findChild<QCheckBox*>("animate")->isChecked(), options != 0);
            QCOMPARE(d.findChild<QCheckBox*>("autoCool")->isChecked(), options != 0);
            QCOMPARE(Edit(d, "electrons")->text(), QStringLiteral("9"));
            // The record holds a float, which has no exact 0.85. The field must still show the
            // short form, without the digits of the rounding error.
            QCOMPARE(Edit(d, "cooling")->text(), QStringLiteral("0.85"));
        };
        // The script presses no button, and a dialog that ends without OK must report false.
        QVERIFY(!RunSettingsDialog(*m_system, nullptr));
    }

    void okWritesTheWholeRecordAndGeneratesCharges() {
        m_prompts->onModal = [](QDialog& d) {
            const std::pair<const char*, const char*> texts[] = {
                {"top", "1"},       {"left", "2"},    {"right", "3"},  {"bottom", "4"},        {"electrons", "17"},
                {"cooling", "0.5"}, {"trials", "70"}, {"ratio", "20"}, {"tolerance", "0.001"},
            };
            // Every text field gets a value of its own, so two fields swapped on the way into the
            // record would show up below.
            for (const auto& [name, text] : texts) Edit(d, name)->setText(QLatin1String(text));
            d.findChild<QCheckBox*>("animate")->setChecked(false);
            List(d, "method")->setCurrentIndex(2);
            List(d, "finishup")->setCurrentIndex(3);
            Click(d, "ok");
        };
        QVERIFY(RunSettingsDialog(*m_system, nullptr));
        const CChargeSettings& s = *m_system->m_pSettings;
        QCOMPARE(s.m_fWallTop, 1.0f);
        QCOMPARE(s.m_fWallLeft, 2.0f);
        QCOMPARE(s.m_fWallRight, 3.0f);
        QCOMPARE(s.m_fWallBottom, 4.0f);
        QCOMPARE(s.m_nElectrons, 17);
        QCOMPARE(s.m_fCoolingFactor, 0.5f);
        QCOMPARE(s.m_nTrialsPerTemp, 70);
        QCOMPARE(s.m_nTempStepRatio, 20);
        QCOMPARE(s.m_nMethod, 2);
        // The list index is translated into a count: entry 3 stands for 75 iterations. The method,
        // in contrast, is stored as its index, 2.
        QCOMPARE(s.m_nFinishupIterations, 75);
        // QCOMPARE compares floats with a small relative tolerance, so a number parsed from text
        // need not match the literal bit for bit.
        QCOMPARE(s.m_fTolerance, 0.001f);
        QCOMPARE(s.m_bAnimateRelaxation, 0);
        // The script leaves this box alone, so the 1 set by the defaults must come through OK
        // unchanged.
        QCOMPARE(s.m_bAutoCooling, 1);
        QVERIFY(m_system->GetX(0) != kUntouched);
    }

    // OK is itself the request for new charges. The dialog must not skip generating them because
    // no field differs from the record.
    void okWithoutAChangeStillGeneratesCharges() {
        m_prompts->onModal = [](QDialog& d) { Click(d, "ok"); };
        QVERIFY(RunSettingsDialog(*m_system, nullptr));
        QCOMPARE(m_system->GetElectronCount(), 9);
        QCOMPARE(m_system->m_pSettings->m_nMethod, 0);
        QVERIFY(m_system->GetX(0) != kUntouched);
    }

    // A failed OK writes nothing, not even the lists, so a later Cancel
    // leaves the record as it was.
    void cancelAfterAFailedOkWritesNothing_data() {
        QTest::addColumn<int>("closeBy");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close box") << 2;
    }
    void cancelAfterAFailedOkWritesNothing() {
        QFETCH(int, closeBy);
        // The method, finish-up and top wall are changed along with the refused entries, so a
        // dialog that wrote its fields one by one before finding the error would leave traces in
        // the record.
        m_prompts->onModal = [&](QDialog& d) {
            List(d, "method")->setCurrentIndex(2);
            List(d, "finishup")->setCurrentIndex(4);
            Edit(d, "top")->setText("50");
            Edit(d, "electrons")->setText("129");
            Click(d, "ok");
            // A refused OK keeps the dialog open. If this check fails, it returns from the script
            // only, and the checks after RunSettingsDialog still run.
            QVERIFY(d.isVisible());
            if (closeBy == 0) Click(d, "cancel");
            if (closeBy == 1) QTest::keyClick(&d, Qt::Key_Escape);
            if (closeBy == 2) d.close();
        };
        // All three ways of closing must count as a cancel, and the single message is the one from
        // the failed OK: closing adds none.
        QVERIFY(!RunSettingsDialog(*m_system, nullptr));
        QCOMPARE(m_prompts->messages.size(), 1);
        const CChargeSettings& s = *m_system->m_pSettings;
        QCOMPARE(s.m_nMethod, 0);
        QCOMPARE(s.m_nFinishupIterations, 50);
        QCOMPARE(s.m_fWallTop, 10.0f);
        QCOMPARE(s.m_nElectrons, 9);
        QCOMPARE(m_system->GetX(0), kUntouched);
    }

    void defaultsReachTheRecordOnlyOnOk() {
        CChargeSettings& s = *m_system->m_pSettings;
        // Values that differ from the defaults, so the checks can tell whether the defaults were
        // written: the top wall goes from 1 to 10 and the electrons from 100 to 9.
        s.SetWallCharges(1.0f, 2.0f, 3.0f, 4.0f);
        s.SetElectronCount(100);
        s.SetRelaxation(2, 0, 0.25f);
        m_prompts->onModal = [](QDialog& d) {
            Click(d, "defaults");
            Click(d, "cancel");
        };
        QVERIFY(!RunSettingsDialog(*m_system, nullptr));
        QCOMPARE(s.m_fWallTop, 1.0f);
        QCOMPARE(s.m_nElectrons, 100);

        // The second run starts from the record the cancelled run left alone. Here the same button
        // followed by OK must replace the values.
        m_prompts->onModal = [](QDialog& d) {
            Click(d, "defaults");
            Click(d, "ok");
        };
        QVERIFY(RunSettingsDialog(*m_system, nullptr));
        QCOMPARE(s.m_fWallTop, 10.0f);
        QCOMPARE(s.m_fWallRight, 10.0f);
        QCOMPARE(s.m_nElectrons, 9);
        QCOMPARE(s.m_nMethod, 0);
        QCOMPARE(s.m_nFinishupIterations, 50);
        QCOMPARE(s.m_fTolerance, 0.0005f);
    }

    // In the running program: the command leaves the run flags and the offer
    // of Calculate Field as they are, and opens no window of its own.
    void settingsInTheProgram_data() {
        QTest::addColumn<bool>("windowOpen");
        QTest::newRow("charges window open") << true;
        QTest::newRow("charges window closed") << false;
    }
    void settingsInTheProgram() {
        QFETCH(bool, windowOpen);
        const auto app = AppFixture::Start();
        QVERIFY(app);
        QVERIFY(app->Action(ID_SIMULATION_SETTINGS)->isEnabled());
        if (!windowOpen) {
            app->MainFrame()->MdiArea()->closeAllSubWindows();
            // Closed windows are deleted later, through the event queue. Delivering those
            // deletions now makes the charges view really gone before the command runs.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Annealing asked for and stopped.
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        // Set by hand so that Calculate Field is on offer without a calculation. The commands take
        // up the new value in RefreshCommandState, so that call has to follow.
        g_bPotentialValid = 1;
        app->RefreshCommandState();
        m_prompts->onModal = [](QDialog& d) {
            Edit(d, "electrons")->setText("5");
            Click(d, "ok");
        };
        AppFixture::Trigger(*app, ID_SIMULATION_SETTINGS);
        QCOMPARE(app->System().GetElectronCount(), 5);
        // Stop leaves this flag at 1 after Anneal, and the settings command must not clear it,
        // although it replaces the charges.
        QCOMPARE(app->m_bAnnealing(), 1);
        QCOMPARE(g_bPotentialValid, 0);  // new charges: the potential was of the old ones
        QVERIFY(!app->Action(ID_SIMULATION_FIELD)->isEnabled());
        // A closed charges window stays closed: the command changes the system but does not bring
        // up a view.
        QCOMPARE(app->LookUpChargesView() != nullptr, windowOpen);
        if (windowOpen) {
            // repaint draws at once instead of queueing a paint event, so the view has taken up
            // the new count before it is read. The view exists only in the row with the window
            // open.
            app->MainFrame()->repaint();
            QCOMPARE(g_pChargesView->m_nCharges, 5);  // repainted with the new charges
        }
    }

private:
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<CChargeSystem> m_system;
};

// Provides main with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(SettingsCommandTest)
#include "SettingsCommandTest.moc"
