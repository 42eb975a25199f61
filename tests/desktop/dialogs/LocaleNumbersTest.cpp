// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

#include <optional>

#include "desktop/dialogs/FieldExchange.h"
#include "desktop/dialogs/OmegaDialog.h"
#include "desktop/dialogs/SettingsDialog.h"
#include "tests/desktop/common/ScriptedPrompts.h"

// Checks how dialog fields write and read numbers when the default locale is German, French,
// Spanish or C. Each test puts a locale in force through a ScopedLocale, then either calls
// FieldExchange directly or drives a dialog: set the members, load them into the edits, change the
// text, save back. The messages a refused entry raises are looked up in the ScriptedPrompts object
// that init makes anew for each test. The metatype declaration lets an optional number travel
// through the data table of the reading test.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The user's locale for the lifetime of the object.
class ScopedLocale {
public:
    // The old default is saved in the initializer, before the body replaces it; a QLocale() built
    // after setDefault would already be the new one.
    explicit ScopedLocale(const QString& name) : m_before(QLocale()) { QLocale::setDefault(QLocale(name)); }
    // Runs also when a failed QCOMPARE returns early, so one test's locale does not reach the next
    // test or data row.
    ~ScopedLocale() { QLocale::setDefault(m_before); }
    // A copy would put the old default back a second time, perhaps while another locale should be
    // in force.
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale m_before;
};

// Searches the dialog's children by object name and gives null when no edit has it, so the names
// passed here must match those the dialogs set.
QLineEdit* Edit(QWidget& dialog, const char* name) { return dialog.findChild<QLineEdit*>(QLatin1String(name)); }

}  // namespace

class LocaleNumbersTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_prompts = std::make_unique<ScriptedPrompts>(); }
    // Destroys the object before the next init makes its successor, so two never exist side by
    // side.
    void cleanup() { m_prompts.reset(); }

    // A field shows a number in the user's form, without group separators.
    void numbersShowInTheUsersForm_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German fraction") << "de" << 0.5f << "0,5";
        // Grouped, this would be "10.000", a text the reading test expects to be refused; what a
        // field shows must be readable again.
        QTest::newRow("German thousands ungrouped") << "de" << 10000.0f << "10000";
        QTest::newRow("German small") << "de" << 1e-9f << "1E-09";
        // Six significant digits are kept, not six decimals: 1234.5678 becomes 1234,57.
        QTest::newRow("French six digits") << "fr" << 1234.5678f << "1234,57";
        QTest::newRow("Spanish") << "es" << 0.85f << "0,85";
        QTest::newRow("C") << "C" << 0.85f << "0.85";
    }
    void numbersShowInTheUsersForm() {
        QFETCH(QString, locale);
        QFETCH(float, value);
        QFETCH(QString, shown);
        // The object needs a name: an unnamed temporary would restore the old locale before the
        // next line ran.
        const ScopedLocale inForce(locale);
        QCOMPARE(FieldExchange::FormatFloat(value), shown);
    }

    // A field reads the user's form and the C form of files, but not a text
    // that may be either of two numbers.
    void numbersAreReadInEitherForm_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("read");
        // An empty optional is the expected result for a text that must not be read as a number.
        const std::optional<double> refused;
        QTest::newRow("German comma") << "de"
                                      << "0,5" << std::optional(0.5);
        QTest::newRow("German, C form") << "de"
                                        << "0.5" << std::optional(0.5);
        // Four digits after the point cannot be a group of thousands, so only the C form fits.
        QTest::newRow("German, C form with four decimals") << "de"
                                                           << "0.0005" << std::optional(0.0005);
        // Three digits do follow the point, but a grouped number does not start with a lone 0, so
        // this is still read as 0.001.
        QTest::newRow("German, C form with three decimals") << "de"
                                                            << "0.001" << std::optional(0.001);
        QTest::newRow("German, C form of a factor") << "de"
                                                    << "1.75" << std::optional(1.75);
        // Could be 1939 with a German group separator or 1.939 in the C form, so neither is taken.
        QTest::newRow("German factor or year") << "de"
                                               << "1.939" << refused;
        QTest::newRow("German with spaces") << "de"
                                            << " 0,85 " << std::optional(0.85);
        QTest::newRow("German exponent") << "de"
                                         << "1,5e-3" << std::optional(0.0015);
        QTest::newRow("German thousand or one") << "de"
                                                << "1.000" << refused;
        // Only the German form fits here, as 1000.5, yet it is refused: group separators are not
        // accepted even where they are unambiguous.
        QTest::newRow("German grouped with decimals") << "de"
                                                      << "1.000,5" << refused;
        QTest::newRow("German negative thousand or one") << "de"
                                                         << "-1.000" << refused;
        QTest::newRow("Spanish ten thousand or ten") << "es"
                                                     << "10.000" << refused;
        QTest::newRow("Spanish thousand or one") << "es"
                                                 << "1.000" << refused;
        // French does not group with a point, so the text refused in German and Spanish has one
        // reading here.
        QTest::newRow("French, C form") << "fr"
                                        << "1.000" << std::optional(1.0);
        QTest::newRow("C comma") << "C"
                                 << "0,5" << refused;
        QTest::newRow("C grouped") << "C"
                                   << "1,000" << refused;
        QTest::newRow("C point") << "C"
                                 << "0.5" << std::optional(0.5);
    }
    void numbersAreReadInEitherForm() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(std::optional<double>, read);
        const ScopedLocale inForce(locale);
        // Optionals are compared with ==, without the tolerance QCOMPARE gives plain doubles, so
        // the value read must be exactly the expected double.
        QCOMPARE(FieldExchange::ReadNumber(text), read);
    }

    // The rule for ambiguous texts holds for integers too: "1.000" may be 1 or 1000. A fraction
    // such as "12,5" is refused, not rounded.
    void wholeNumbersAreReadInEitherForm() {
        const ScopedLocale german(QStringLiteral("de"));
        QCOMPARE(FieldExchange::ReadInteger(QStringLiteral("128")), std::optional(128));
        QCOMPARE(FieldExchange::ReadInteger(QStringLiteral("1.000")), std::optional<int>());
        QCOMPARE(FieldExchange::ReadInteger(QStringLiteral("12,5")), std::optional<int>());
    }

    // In German the Settings dialog shows "0,5", reads "0,25" typed, and
    // refuses a value out of range as before, naming the range in German form.
    void germanSettingsShowAndReadTheirForm() {
        const ScopedLocale german(QStringLiteral("de"));
        CSettingsDialog dialog;
        dialog.m_fCooling = 0.5f;
        dialog.m_fTolerance = 0.0005f;
        dialog.m_nElectrons = 9;
        dialog.m_fOmega = 1.3f;
        dialog.m_strMethod = QStringLiteral("Directional");
        dialog.m_strFinishup = QStringLiteral("50");
        // The members are set before this because the edits are expected to hold them once the
        // dialog is shown.
        dialog.show();
        QCOMPARE(Edit(dialog, "cooling")->text(), QStringLiteral("0,5"));
        QCOMPARE(Edit(dialog, "tolerance")->text(), QStringLiteral("0,0005"));
        QCOMPARE(Edit(dialog, "omega")->text(), QStringLiteral("1,3"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("methodName"))->text(), QStringLiteral("SOR \u03c9 = 1,3"));
        auto* optimal = dialog.findChild<QPushButton*>(QStringLiteral("optimalOmega"));
        QCOMPARE(optimal->text(), QStringLiteral("Optimal \u03c9 = 1,939"));
        // The click must write the factor with a comma: "1.939" in the edit would be refused in
        // German when the fields are read back.
        optimal->click();
        QCOMPARE(Edit(dialog, "omega")->text(), QStringLiteral("1,939"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("methodName"))->text(), QStringLiteral("SOR \u03c9 = 1,939"));

        Edit(dialog, "cooling")->setText(QStringLiteral("0,25"));
        // Typed in the C form while cooling has the German one, so both forms pass in a single
        // exchange.
        Edit(dialog, "tolerance")->setText(QStringLiteral("0.001"));
        // True moves the edits into the members, false the members into the edits. On failure the
        // first recorded message is reported, if there is one.
        QVERIFY2(dialog.DoDataExchange(true),
                 m_prompts->messages.isEmpty() ? "" : qPrintable(m_prompts->messages.first().text));
        QCOMPARE(dialog.m_fCooling, 0.25f);
        QCOMPARE(dialog.m_fTolerance, 0.001f);
        QCOMPARE(dialog.m_fOmega, 1.939f);
        QVERIFY(m_prompts->messages.isEmpty());

        // One text, 2,5, serves all three fields because it lies above each upper limit: 1, 1 and
        // 1,99.
        const std::pair<const char*, const char*> outOfRange[] = {
            {"cooling", "Please enter a number between 0 and 1."},
            {"tolerance", "Please enter a number between 1E-09 and 1."},
            {"omega", "Please enter a number between 1 and 1,99."},
        };
        for (const auto& [field, message] : outOfRange) {
            m_prompts->messages.clear();
            // Reloads the edits from the members, which wipes the 2,5 left by the previous pass;
            // otherwise an earlier field would still be at fault and its message could come first.
            dialog.DoDataExchange(false);
            Edit(dialog, field)->setText(QStringLiteral("2,5"));
            QVERIFY(!dialog.DoDataExchange(true));
            QCOMPARE(m_prompts->messages.size(), 1);
            QCOMPARE(m_prompts->messages.first().text, QLatin1String(message));
            // A refused exchange must leave the last accepted cooling value in place, whichever
            // field was wrong.
            QCOMPARE(dialog.m_fCooling, 0.25f);
        }
    }

    void germanFactorDialogShowsAndReadsItsForm() {
        const ScopedLocale german(QStringLiteral("de"));
        COmegaDialog dialog;
        dialog.m_fOmega = 1.3f;
        // Fills the edit from the member without showing the dialog; Save is the way back.
        dialog.Load();
        QCOMPARE(Edit(dialog, "omega")->text(), QStringLiteral("1,3"));
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("optimalOmega"))->text(),
                 QStringLiteral("Optimal \u03c9 = 1,939"));
        Edit(dialog, "omega")->setText(QStringLiteral("1,75"));
        QVERIFY(dialog.Save());
        QCOMPARE(dialog.m_fOmega, 1.75f);
        Edit(dialog, "omega")->setText(QStringLiteral("2,5"));
        QVERIFY(!dialog.Save());
        QCOMPARE(dialog.m_fOmega, 1.75f);
        // Exactly one message also proves that the accepted Save of 1,75 raised none.
        QCOMPARE(m_prompts->messages.size(), 1);
        QCOMPARE(m_prompts->messages.first().text, QStringLiteral("Please enter a number between 1 and 1,99."));
    }

private:
    std::unique_ptr<ScriptedPrompts> m_prompts;
};

QTEST_MAIN(LocaleNumbersTest)
#include "LocaleNumbersTest.moc"
