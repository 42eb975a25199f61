// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QStyleOptionFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "desktop/dialogs/SettingsDialog.h"
#include "tests/desktop/common/ScriptedPrompts.h"

namespace {

// The dialog as the Settings command fills it after start-up.
void FillStartValues(CSettingsDialog& dialog) {
    // The members are set while the dialog is hidden, and showing it copies them into the
    // controls. m_fOmega and m_nStopRule are left as the dialog's constructor made them;
    // theFactorAndTheStopRuleComeBack expects 1.3 and "mean change" from that.
    dialog.m_fTop = dialog.m_fLeft = dialog.m_fRight = dialog.m_fBottom = 10.0f;
    dialog.m_nElectrons = 9;
    dialog.m_fCooling = 0.85f;
    dialog.m_nTrialsPerTemp = 50;
    dialog.m_nRatio = 10;
    dialog.m_bAnimate = 1;
    dialog.m_bAutoCool = 1;
    // The two lists are matched by text, so both strings must be entries that
    // listsHoldTheirEntriesInOrder names.
    dialog.m_strMethod = QStringLiteral("Direct+SOR");
    dialog.m_strFinishup = QStringLiteral("50");
    dialog.m_fTolerance = 0.0005f;
}

// Holds the same numbers as FillStartValues, so the two change together. A failed QCOMPARE in a
// helper returns from the helper and not from the test calling it, which is why callers make this
// their last statement.
void VerifyStartValues(const CSettingsDialog& d) {
    QCOMPARE(d.m_fTop, 10.0f);
    QCOMPARE(d.m_fLeft, 10.0f);
    QCOMPARE(d.m_fRight, 10.0f);
    QCOMPARE(d.m_fBottom, 10.0f);
    QCOMPARE(d.m_nElectrons, 9);
    QCOMPARE(d.m_fCooling, 0.85f);
    QCOMPARE(d.m_nTrialsPerTemp, 50);
    QCOMPARE(d.m_nRatio, 10);
    QCOMPARE(d.m_bAnimate, 1);
    QCOMPARE(d.m_bAutoCool, 1);
    QCOMPARE(d.m_strMethod, QStringLiteral("Direct+SOR"));
    QCOMPARE(d.m_strFinishup, QStringLiteral("50"));
    QCOMPARE(d.m_fTolerance, 0.0005f);
}

// Finds an edit by its object name, which makes those names part of what the dialog promises.
// findChild gives null for an unknown name and the callers dereference the result at once, so
// renaming a control means renaming it here too.
QLineEdit* Edit(CSettingsDialog& dialog, const QString& name) { return dialog.findChild<QLineEdit*>(name); }
QComboBox* List(CSettingsDialog& dialog, const QString& name) { return dialog.findChild<QComboBox*>(name); }
// click() runs the connected slots before it returns, so a test can check the dialog's state and
// the recorded messages on the next line without spinning the event loop.
void Click(CSettingsDialog& dialog, const char* button) {
    dialog.findChild<QPushButton*>(QLatin1String(button))->click();
}

}  // namespace

// Drives a real, shown CSettingsDialog through its named child controls and reads the outcome from
// its members, its result code and the messages that ScriptedPrompts recorded. Every test
// function, and every row of a data-driven one, gets its own dialog with the start values, so no
// test depends on what another left behind.
class SettingsDialogTest : public QObject {
    Q_OBJECT

private slots:
    // The fields' texts below are in the C form; the German form has its own test.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // The prompts exist before the dialog and are destroyed after it in cleanup, so they cover the
    // dialog's whole life. A new object also means the message count starts at nothing for each
    // row.
    void init() {
        m_prompts = std::make_unique<ScriptedPrompts>();
        m_dialog = std::make_unique<CSettingsDialog>();
        // Must come before show(): the edits take their text from the members at that moment, and
        // values assigned later would not appear until the dialog is shown again.
        FillStartValues(*m_dialog);
        m_dialog->show();
    }
    void cleanup() {
        m_dialog.reset();
        m_prompts.reset();
    }

    // Covers the way from members to controls. The floats must appear in their short form: 10.0f
    // as "10" without a decimal point, 0.0005f as "0.0005" and not in exponent form.
    void opensShowingTheMembers() {
        CSettingsDialog& d = *m_dialog;
        QCOMPARE(d.windowTitle(), QStringLiteral("Tools"));
        const std::pair<const char*, const char*> expected[] = {
            {"top", "10"},       {"left", "10"},   {"bottom", "10"}, {"right", "10"},         {"electrons", "9"},
            {"cooling", "0.85"}, {"trials", "50"}, {"ratio", "10"},  {"tolerance", "0.0005"},
        };
        for (const auto& [name, text] : expected) QCOMPARE(Edit(d, QLatin1String(name))->text(), QLatin1String(text));
        QCOMPARE(List(d, "method")->currentText(), QStringLiteral("Direct+SOR"));
        QCOMPARE(List(d, "finishup")->currentText(), QStringLiteral("50"));
        QVERIFY(d.findChild<QCheckBox*>("animate")->isChecked());
        QVERIFY(d.findChild<QCheckBox*>("autoCool")->isChecked());
    }

    // The order matters beyond looks, because other tests choose entries by index: index 2 of the
    // methods is "Directional" and index 4 of the counts is "100". A new entry anywhere but at the
    // end shifts those.
    void listsHoldTheirEntriesInOrder() {
        QComboBox* method = List(*m_dialog, "method");
        QComboBox* finishup = List(*m_dialog, "finishup");
        QStringList methods, counts;
        for (int i = 0; i < method->count(); ++i) methods << method->itemText(i);
        for (int i = 0; i < finishup->count(); ++i) counts << finishup->itemText(i);
        QCOMPARE(methods, (QStringList{"Direct+SOR", "Normal", "Directional", "Red-black SOR", "Conjugate gradient",
                                       "Multigrid-preconditioned CG", "Multigrid V(2,2)"}));
        QCOMPARE(counts, (QStringList{"0", "25", "50", "75", "100"}));
    }

    // Beside the list, the standard name of the method selected, with the
    // factor in the edit where the method takes one.
    void theStandardNameFollowsTheSelection_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("omega");
        QTest::addColumn<QString>("shown");
        QTest::newRow("jacobi") << "Direct+SOR"
                                << "1.3"
                                << "Jacobi";
        // Gauss-Seidel takes no factor, so the 1.9 typed into the edit must not turn up in the
        // label. The Jacobi and multigrid rows check the same with their own factors.
        QTest::newRow("gauss-seidel") << "Normal"
                                      << "1.9"
                                      << "Gauss-Seidel";
        QTest::newRow("sor") << "Directional"
                             << "1.3"
                             << "SOR \u03c9 = 1.3";
        // A second factor for the same method shows that the label takes its number from the edit
        // and not from a fixed text.
        QTest::newRow("sor at 1.75") << "Directional"
                                     << "1.75"
                                     << "SOR \u03c9 = 1.75";
        QTest::newRow("red-black") << "Red-black SOR"
                                   << "1.5"
                                   << "Red-black SOR \u03c9 = 1.5";
        QTest::newRow("multigrid") << "Multigrid V(2,2)"
                                   << "1.5"
                                   << "Multigrid V(2,2)";
    }
    void theStandardNameFollowsTheSelection() {
        QFETCH(QString, entry);
        QFETCH(QString, omega);
        QFETCH(QString, shown);
        CSettingsDialog& d = *m_dialog;
        // The factor goes in first, so selecting the method has to pick up a text already in the
        // edit. In the "jacobi" row the entry is already the selected one, so setCurrentText
        // changes nothing there and the label must be right without a change of selection.
        Edit(d, "omega")->setText(omega);
        List(d, "method")->setCurrentText(entry);
        QCOMPARE(d.findChild<QLabel*>("methodName")->text(), shown);
    }

    // The factor and the stop rule come back with OK; the optimal factor is
    // one click away; a factor outside 1 to 1.99 is refused by name.
    void theFactorAndTheStopRuleComeBack() {
        CSettingsDialog& d = *m_dialog;
        QCOMPARE(Edit(d, "omega")->text(), QStringLiteral("1.3"));
        QCOMPARE(List(d, "stop")->currentText(), QStringLiteral("mean change"));
        auto* optimal = d.findChild<QPushButton*>("optimalOmega");
        QCOMPARE(optimal->text(), QStringLiteral("Optimal \u03c9 = 1.939"));
        // The button puts its value into the edit, and the member follows only with the exchange
        // below: DoDataExchange(true) reads the controls into the members and returns false when a
        // field is refused.
        optimal->click();
        // m_nStopRule holds the index in this list, so entry 2, "largest residual", comes back as
        // 2. Reordering the entries would change the meaning of the number.
        List(d, "stop")->setCurrentIndex(2);
        QCOMPARE(List(d, "stop")->currentText(), QStringLiteral("largest residual"));
        QVERIFY(d.DoDataExchange(true));
        QCOMPARE(d.m_fOmega, 1.939f);
        QCOMPARE(d.m_nStopRule, 2);

        // 1.995 lies just above the upper bound of 1.99. The refused exchange must leave the 1.939
        // of the successful one in place and raise one message; the successful exchange raised
        // none, so the count is 1.
        Edit(d, "omega")->setText(QStringLiteral("1.995"));
        QVERIFY(!d.DoDataExchange(true));
        QCOMPARE(d.m_fOmega, 1.939f);
        QCOMPARE(m_prompts->messages.size(), 1);
        QVERIFY2(m_prompts->messages[0].text.contains(QStringLiteral("1.99")), qPrintable(m_prompts->messages[0].text));
    }

    // The numbers are formatted with six significant digits, which hides the float's own rounding:
    // 0.85f is really about 0.85000002, and 1234.5678f comes out as 1234.57. Very small values
    // switch to an exponent of at least two digits, as in 1e-09.
    void floatsShowSixSignificantDigits_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("fraction") << 0.85f << "0.85";
        QTest::newRow("tolerance bound") << 1e-9f << "1e-09";
        QTest::newRow("rounded to six digits") << 1234.5678f << "1234.57";
        QTest::newRow("wall maximum") << 10000.0f << "10000";
    }
    void floatsShowSixSignificantDigits() {
        QFETCH(float, value);
        QFETCH(QString, text);
        // The dialog is already on screen from init, so it is hidden and shown again to make it
        // read the member anew. The tolerance edit serves for all rows, even for values above its
        // limit of 1, because the range is checked on the way out and not when the dialog opens.
        m_dialog->hide();
        m_dialog->m_fTolerance = value;
        m_dialog->show();
        QCOMPARE(Edit(*m_dialog, "tolerance")->text(), text);
    }

    // Two kinds of refusal have their own wording: text that is no number of the right type, and a
    // number outside the field's range. The rows fix which of the two each input gets.
    void invalidInputKeepsTheDialogOpen_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString wallRange = "Please enter a number between 0 and 10000.";
        const QString electronRange = "Please enter an integer between 1 and 128.";
        QTest::newRow("129 electrons") << "electrons"
                                       << "129" << electronRange;
        QTest::newRow("no electrons") << "electrons"
                                      << "0" << electronRange;
        // 12.5 lies within 1 to 128, but it is not an integer, so the message speaks of the type
        // and not of the range.
        QTest::newRow("fractional electrons") << "electrons"
                                              << "12.5"
                                              << "Please enter an integer.";
        QTest::newRow("negative top wall") << "top"
                                           << "-1" << wallRange;
        // 1e39 exceeds the largest float, about 3.4e38, yet it is a readable number. It has to be
        // refused for its range and not as unreadable text, nor be stored as infinity.
        QTest::newRow("wall beyond float range") << "left"
                                                 << "1e39" << wallRange;
        // A NaN compares false with both bounds, so a check of the form "below the minimum or
        // above the maximum" would let it pass. It must be refused as not being a number.
        QTest::newRow("wall not a number") << "right"
                                           << "nan"
                                           << "Please enter a number.";
        QTest::newRow("empty bottom wall") << "bottom"
                                           << ""
                                           << "Please enter a number.";
        QTest::newRow("cooling 1.5") << "cooling"
                                     << "1.5"
                                     << "Please enter a number between 0 and 1.";
        // Under the C locale set in initTestCase the comma is no decimal sign, so this text is not
        // read as 0.85, nor cut short to 0.
        QTest::newRow("decimal comma") << "cooling"
                                       << "0,85"
                                       << "Please enter a number.";
        QTest::newRow("trials 1001") << "trials"
                                     << "1001"
                                     << "Please enter an integer between 0 and 1000.";
        QTest::newRow("text for ratio") << "ratio"
                                        << "ten"
                                        << "Please enter an integer.";
        QTest::newRow("tolerance 0") << "tolerance"
                                     << "0"
                                     << "Please enter a number between 1e-09 and 1.";
        // The whole text has to be a number; reading the leading 0.5 and dropping the rest would
        // accept a typing error.
        QTest::newRow("trailing text") << "tolerance"
                                       << "0.5x"
                                       << "Please enter a number.";
    }
    void invalidInputKeepsTheDialogOpen() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        CSettingsDialog& d = *m_dialog;
        // Earlier fields change too: a failed OK must not write them either.
        Edit(d, "top")->setText("20");
        List(d, "method")->setCurrentIndex(2);
        // Comes after the edit of "top", so that in the row about the top wall the bad text
        // replaces the valid 20.
        Edit(d, field)->setText(text);
        Click(d, "ok");

        QVERIFY(d.isVisible());
        // Rejected is also the result of a dialog that has not been closed yet, so this line says
        // that OK was not accepted, and the visibility check above tells an open dialog from a
        // cancelled one.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(m_prompts->messages.size(), 1);
        QCOMPARE(m_prompts->messages.first().text, message);
        // The faulty field gets the focus with its whole text selected, so the user can type the
        // correction straight over it. For the empty bottom wall both the text and the selection
        // are empty.
        QCOMPARE(d.focusWidget(), Edit(d, field));
        QCOMPARE(Edit(d, field)->selectedText(), text);
        // The 20 in "top" is valid and is checked before the bad field, so m_fTop still being 10
        // shows that nothing is written until every field has passed.
        if (field != "top") VerifyStartValues(d);
    }

    void fieldsAreCheckedInTheirOrder_data() {
        QTest::addColumn<QStringList>("badFields");
        QTest::addColumn<QString>("reported");
        // The right wall is checked before the bottom wall, the tolerance last.
        QTest::newRow("right before bottom") << QStringList{"bottom", "right"} << "right";
        // In each row the field to be reported stands second in the list and is therefore filled
        // in last. The result thus follows the dialog's order of checks and not the order of
        // typing.
        QTest::newRow("walls before electrons") << QStringList{"electrons", "left"} << "left";
        QTest::newRow("ratio before tolerance") << QStringList{"tolerance", "ratio"} << "ratio";
    }
    void fieldsAreCheckedInTheirOrder() {
        QFETCH(QStringList, badFields);
        QFETCH(QString, reported);
        // -5 is below the minimum of each field used here, so every listed field is bad. One
        // message in spite of two bad fields means the check stops at the first.
        for (const QString& field : badFields) Edit(*m_dialog, field)->setText("-5");
        Click(*m_dialog, "ok");
        QCOMPARE(m_prompts->messages.size(), 1);
        QCOMPARE(m_dialog->focusWidget(), Edit(*m_dialog, reported));
    }

    // The ranges include both ends. Each row puts one field on or near its limit and leaves the
    // others at valid start values, so a refusal can come from that field alone.
    void boundsAreAccepted_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 electron") << "electrons"
                                    << "1";
        QTest::newRow("128 electrons") << "electrons"
                                       << "128";
        QTest::newRow("cooling 1.0") << "cooling"
                                     << "1.0";
        QTest::newRow("cooling 0") << "cooling"
                                   << "0";
        QTest::newRow("tolerance 1.0") << "tolerance"
                                       << "1.0";
        // The float nearest to 1e-9 lies slightly below it, at about 9.9999997e-10. A check that
        // narrowed the text to float first and then compared it with the double 1e-9 would refuse
        // the bound itself.
        QTest::newRow("tolerance 1e-9") << "tolerance"
                                        << "1e-9";
        QTest::newRow("wall 10000") << "top"
                                    << "10000";
        // Blanks around a number are ignored, as they easily come along when a value is pasted.
        QTest::newRow("wall 0 with spaces") << "bottom"
                                            << " 0 ";
        QTest::newRow("no trials") << "trials"
                                   << "0";
        QTest::newRow("ratio 1000") << "ratio"
                                    << "1000";
    }
    void boundsAreAccepted() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        Edit(*m_dialog, field)->setText(text);
        Click(*m_dialog, "ok");
        QVERIFY(m_prompts->messages.isEmpty());
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    }

    // The four walls get different numbers, 1 to 4, so two edits wired to each other's members
    // would be noticed. 0.5 and 0.25 are exact in binary and compare without rounding.
    void okWritesEveryMember() {
        CSettingsDialog& d = *m_dialog;
        const std::pair<const char*, const char*> texts[] = {
            {"top", "1"},       {"left", "2"},   {"right", "3"}, {"bottom", "4"},       {"electrons", "128"},
            {"cooling", "0.5"}, {"trials", "7"}, {"ratio", "0"}, {"tolerance", "0.25"},
        };
        for (const auto& [name, text] : texts) Edit(d, QLatin1String(name))->setText(QLatin1String(text));
        // One box is cleared and the other left ticked, so m_bAnimate must become 0 while
        // m_bAutoCool stays 1; a mix-up of the two would show.
        d.findChild<QCheckBox*>("animate")->setChecked(false);
        List(d, "method")->setCurrentIndex(2);
        List(d, "finishup")->setCurrentIndex(4);
        Click(d, "ok");

        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.m_fTop, 1.0f);
        QCOMPARE(d.m_fLeft, 2.0f);
        QCOMPARE(d.m_fRight, 3.0f);
        QCOMPARE(d.m_fBottom, 4.0f);
        QCOMPARE(d.m_nElectrons, 128);
        QCOMPARE(d.m_fCooling, 0.5f);
        QCOMPARE(d.m_nTrialsPerTemp, 7);
        QCOMPARE(d.m_nRatio, 0);
        QCOMPARE(d.m_bAnimate, 0);
        QCOMPARE(d.m_bAutoCool, 1);
        QCOMPARE(d.m_strMethod, QStringLiteral("Directional"));
        QCOMPARE(d.m_strFinishup, QStringLiteral("100"));
        QCOMPARE(d.m_fTolerance, 0.25f);
    }

    // The lists are changed to valid entries and the electrons to an invalid number. If the failed
    // OK had already stored the lists, Cancel could not take that back, and the check at the end
    // would find "Directional" and "100".
    void cancelAfterAFailedOkWritesNothing() {
        CSettingsDialog& d = *m_dialog;
        List(d, "method")->setCurrentIndex(2);
        List(d, "finishup")->setCurrentIndex(4);
        Edit(d, "electrons")->setText("129");
        Click(d, "ok");
        QVERIFY(d.isVisible());
        Click(d, "cancel");
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        VerifyStartValues(d);
    }

    // Enter in a field presses the default button, OK.
    void enterPressesOk() {
        CSettingsDialog& d = *m_dialog;
        QLineEdit* electrons = Edit(d, "electrons");
        electrons->setText("129");
        // The line edit passes Return on to the dialog, which clicks its default button. The first
        // press meets 129 and is refused; the second, after the correction to 12, closes the
        // dialog.
        QTest::keyClick(electrons, Qt::Key_Return);
        QVERIFY(d.isVisible());
        QCOMPARE(m_prompts->messages.size(), 1);
        electrons->setText("12");
        QTest::keyClick(electrons, Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.m_nElectrons, 12);
    }

    void escapeWritesNothing() {
        CSettingsDialog& d = *m_dialog;
        // 0.5 is a valid cooling factor, so it is Escape that discards it and not a failed check.
        Edit(d, "cooling")->setText("0.5");
        QTest::keyClick(Edit(d, "cooling"), Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        VerifyStartValues(d);
    }

    void defaultsShowTheFileNewValues() {
        CSettingsDialog& d = *m_dialog;
        const char* names[] = {"top",     "left",   "bottom", "right",    "electrons",
                               "cooling", "trials", "ratio",  "tolerance"};
        // 3 differs from all the default values, so a field that the button forgets still shows 3
        // and fails the comparison below.
        for (const char* name : names) Edit(d, QLatin1String(name))->setText("3");
        List(d, "method")->setCurrentIndex(2);
        List(d, "finishup")->setCurrentIndex(0);
        d.findChild<QCheckBox*>("animate")->setChecked(false);
        Click(d, "defaults");

        const std::pair<const char*, const char*> expected[] = {
            {"top", "10"},       {"left", "10"},   {"bottom", "10"}, {"right", "10"},         {"electrons", "9"},
            {"cooling", "0.85"}, {"trials", "50"}, {"ratio", "10"},  {"tolerance", "0.0005"},
        };
        for (const auto& [name, text] : expected) QCOMPARE(Edit(d, QLatin1String(name))->text(), QLatin1String(text));
        QCOMPARE(List(d, "method")->currentText(), QStringLiteral("Direct+SOR"));
        QCOMPARE(List(d, "finishup")->currentText(), QStringLiteral("50"));
        QVERIFY(!d.findChild<QCheckBox*>("animate")->isChecked());  // the options stay
        QVERIFY(d.isVisible());
        // The button changes the controls alone and leaves the dialog open. The 3s typed before
        // were overwritten in the edits and must not have reached the members.
        QCOMPARE(d.m_nElectrons, 9);
        QCOMPARE(d.m_fCooling, 0.85f);
    }

    void tabOrderFollowsTheTemplate() {
        // Tab goes from the left wall to the bottom and then to the right one, while OK checks the
        // right wall before the bottom one. The two orders are separate and each has its own test.
        const QStringList expected{"top",     "left",     "bottom", "right",        "animate",  "autoCool", "electrons",
                                   "cooling", "trials",   "ratio",  "tolerance",    "defaults", "cancel",   "ok",
                                   "method",  "finishup", "omega",  "optimalOmega", "stop"};
        QStringList order;
        QWidget* w = Edit(*m_dialog, "top");
        // The focus chain is a ring that also runs through labels and the dialog itself. The loop
        // starts at "top", goes round once until it is back there, and keeps the named, visible
        // widgets that accept focus by Tab.
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() && w->isVisibleTo(m_dialog.get()))
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != Edit(*m_dialog, "top"));
        QCOMPARE(order, expected);
    }

    void wallEditsSitWhereTheirWallsAre() {
        // Positions are mapped to the dialog, so they stay comparable even if edits sit in
        // different parent widgets. y grows downwards, so "above" means a smaller y.
        const auto centre = [this](const char* name) {
            QWidget* edit = Edit(*m_dialog, QLatin1String(name));
            return edit->mapTo(m_dialog.get(), edit->rect().center());
        };
        QVERIFY(centre("top").y() < centre("left").y());
        QVERIFY(centre("left").y() < centre("bottom").y());
        QCOMPARE(centre("left").y(), centre("right").y());
        QVERIFY(centre("left").x() < centre("top").x());
        QVERIFY(centre("top").x() < centre("right").x());
    }

    // Every edit shows the widest value its range allows, whole.
    void editsShowTheirWidestValue_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("widest");
        for (const char* wall : {"top", "left", "bottom", "right"}) QTest::newRow(wall) << wall << "10000";
        QTest::newRow("electrons") << "electrons"
                                   << "128";
        QTest::newRow("trials") << "trials"
                                << "1000";
        QTest::newRow("tolerance") << "tolerance"
                                   << "0.0005";
    }
    void editsShowTheirWidestValue() {
        QFETCH(QString, edit);
        QFETCH(QString, widest);
        QLineEdit* field = Edit(*m_dialog, edit);
        field->setText(widest);
        field->setCursorPosition(0);
        QStyleOptionFrame option;
        option.initFrom(field);
        // The room for text is the edit's width without the frame the style draws and without the
        // text margins. Measuring against the full width would pass a text whose last digit is cut
        // off.
        const int textRoom = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() -
                             field->textMargins().left() - field->textMargins().right();
        QVERIFY2(field->fontMetrics().horizontalAdvance(widest) < textRoom, qPrintable(edit));
    }

    // No label runs into a control, and no control into another.
    void controlsDoNotOverlap() {
        // Collects the controls a user sees, at any depth. Plain container widgets are left out,
        // because they enclose their children and would count as overlapping them.
        QList<QWidget*> controls;
        for (QWidget* w : m_dialog->findChildren<QWidget*>())
            if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                qobject_cast<QCheckBox*>(w) || qobject_cast<QPushButton*>(w))
                controls << w;
        const auto place = [this](QWidget* w) { return QRect(w->mapTo(m_dialog.get(), QPoint(0, 0)), w->size()); };
        // Starting j at i + 1 compares each pair once and no control with itself. The failure text
        // adds the first control's caption, which helps to identify a label without an object
        // name.
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!place(controls[i]).intersects(place(controls[j])),
                         qPrintable(controls[i]->objectName() + QLatin1Char('/') + controls[j]->objectName() +
                                    QLatin1Char(' ') + controls[i]->property("text").toString()));
    }

    // Opening puts the focus in the first field with its text selected, so
    // typing replaces it.
    void typingAtOnceReplacesTheFirstField() {
        // The application has no focus widget until one of its windows is active, so the checks
        // below have to wait for that.
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
        QLineEdit* top = Edit(*m_dialog, "top");
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(top));
        // The keys go to whatever has the focus, as a user's would. The edit starts with "10";
        // without the selection the digits would join it, giving "1025" or "2510" instead of "25".
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("25"));
        QCOMPARE(top->text(), QStringLiteral("25"));
    }

    void dialogsOfferNoMinimiseOrMaximise() {
        const Qt::WindowFlags flags = m_dialog->windowFlags();
        // With CustomizeWindowHint the title bar gets the buttons the other flags ask for instead
        // of the platform's default set, so the close button must be requested explicitly.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
    }

private:
    // Declared before the dialog because members are destroyed in reverse order: should the test
    // object go without cleanup, the dialog still goes first.
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<CSettingsDialog> m_dialog;
};

// Supplies main() with an application object, which widgets need. The .moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SettingsDialogTest)
#include "SettingsDialogTest.moc"
