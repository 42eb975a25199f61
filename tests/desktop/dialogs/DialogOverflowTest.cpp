// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

#include "desktop/common/DialogUnits.h"
#include "desktop/common/UserPrompts.h"
#include "desktop/dialogs/AboutDialog.h"
#include "desktop/dialogs/KeyboardShortcutsDialog.h"
#include "desktop/dialogs/ModelDialog.h"
#include "desktop/dialogs/NotebookDialog.h"
#include "desktop/dialogs/OmegaDialog.h"
#include "desktop/dialogs/RunLog.h"
#include <QLibraryInfo>

#include "desktop/dialogs/SettingsDialog.h"
#include "desktop/dialogs/SurveyDialog.h"
#include "tests/desktop/common/OffscreenNotices.h"
#include "tests/desktop/common/PseudoTranslator.h"
#include "tests/desktop/common/TextFits.h"

namespace {

// The languages every dialog is opened in: English as written, and the
// pseudo-translation, which makes every text about 40% longer. A real
// language is listed by its code ("de") and loads the program's translation
// as the build compiled it (ionoscape_de.qm), with Qt's own for the standard
// buttons; a listed language whose file is missing fails, so none is skipped
// unseen.
const QStringList kLanguages = {QStringLiteral("en"), QStringLiteral("pseudo"), QStringLiteral("de"),
                                QStringLiteral("fr"), QStringLiteral("es")};

// The language of one test row, in force for the lifetime of the object:
// its translator and its form of numbers.
class ScopedLanguage {
public:
    explicit ScopedLanguage(const QString& code) : m_locale(QLocale()) {
        if (code == QLatin1String("en")) return;
        if (code == QLatin1String("pseudo")) {
            m_pTranslator = std::make_unique<CPseudoTranslator>();
        } else {
            m_pTranslator = std::make_unique<QTranslator>();
            m_loaded =
                m_pTranslator->load(QStringLiteral("ionoscape_") + code, QStringLiteral(IONOSCAPE_TRANSLATIONS_BUILT));
            if (!m_loaded) return;
            m_qtTranslator = std::make_unique<QTranslator>();
            if (m_qtTranslator->load(QStringLiteral("qtbase_") + code,
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(m_qtTranslator.get());
            QLocale::setDefault(QLocale(code));
        }
        QCoreApplication::installTranslator(m_pTranslator.get());
    }
    ~ScopedLanguage() {
        if (m_pTranslator) QCoreApplication::removeTranslator(m_pTranslator.get());
        if (m_qtTranslator) QCoreApplication::removeTranslator(m_qtTranslator.get());
        QLocale::setDefault(m_locale);
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

    bool Loaded() const { return m_loaded; }

private:
    QLocale m_locale;
    std::unique_ptr<QTranslator> m_pTranslator;
    std::unique_ptr<QTranslator> m_qtTranslator;
    bool m_loaded = true;
};

// The texts the test hands the prompts and the list of keys go through the
// translation as the program's own do, so the pseudo-translation lengthens
// them too.
QString Translated(const char* text) { return QCoreApplication::translate("DialogOverflowTest", text); }

// Runs a modal prompt and checks it while it waits for the user, then
// closes it: the problems found.
QStringList ProblemsOfModal(const std::function<void()>& open) {
    QStringList problems{QStringLiteral("the prompt never opened")};
    auto* watch = new QTimer;
    QObject::connect(watch, &QTimer::timeout, [&problems, watch] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        watch->stop();
        problems = TextFits::Problems(dialog);
        dialog->done(QDialog::Rejected);
    });
    watch->start(10);
    open();
    delete watch;
    return problems;
}

// A file prompt opens in the working folder and shows its path, which is the
// user's and as long as it is: these prompts are checked from the root
// folder, so a deep build tree cannot make its path look like a cut text.
QStringList ProblemsOfFilePrompt(const std::function<void()>& open) {
    const QString before = QDir::currentPath();
    QDir::setCurrent(QDir::rootPath());
    QStringList problems = ProblemsOfModal(open);
    QDir::setCurrent(before);
    return problems;
}

// Each dialog as a user opens it: its problems once it is on the screen.
QStringList ProblemsOfShown(QWidget& dialog) {
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return {QStringLiteral("the dialog never showed")};
    return TextFits::Problems(&dialog);
}

struct DialogCase {
    const char* name;
    std::function<QStringList()> problems;
};

const std::vector<DialogCase>& Dialogs() {
    static const std::vector<DialogCase> dialogs = {
        {"Settings",
         [] {
             CSettingsDialog dialog;
             dialog.m_fTop = dialog.m_fLeft = dialog.m_fRight = dialog.m_fBottom = 10.0f;
             dialog.m_nElectrons = 9;
             dialog.m_fCooling = 0.85f;
             dialog.m_nTrialsPerTemp = 50;
             dialog.m_nRatio = 10;
             dialog.m_strMethod = CSettingsDialog::MethodNames().first();
             dialog.m_strFinishup = QStringLiteral("50");
             dialog.m_fTolerance = 0.0005f;
             return ProblemsOfShown(dialog);
         }},
        {"Over-Relaxation Factor",
         [] {
             COmegaDialog dialog;
             return ProblemsOfShown(dialog);
         }},
        {"Survey Annealing",
         [] {
             CSurveyDialog dialog(100, 0.85f);
             return ProblemsOfShown(dialog);
         }},
        {"Notebook",
         [] {
             CRunLog log;
             RunRecord record;
             record.time = QTime(9, 5, 0);
             record.electrons = 9;
             record.walls = WallCharges{10.0f, 10.0f, 10.0f, 10.0f};
             record.run = QStringLiteral("anneal, cooling 0.85, 50 trials");
             record.steps = 155;
             log.Add(record);
             CNotebookDialog dialog(nullptr, &log);
             return ProblemsOfShown(dialog);
         }},
        {"About",
         [] {
             CAboutDialog dialog;
             return ProblemsOfShown(dialog);
         }},
        {"The Model",
         [] {
             CModelDialog dialog;
             return ProblemsOfShown(dialog);
         }},
        {"Keyboard Shortcuts",
         [] {
             CKeyboardShortcutsDialog dialog;
             dialog.SetRows({{QStringLiteral("Ctrl+N"), Translated("New"), Translated("Everywhere")},
                             {QStringLiteral("Left, Right, Up, Down"), Translated("Move the probe by one cell"),
                              Translated("Potential Energy, Energy Field")}});
             return ProblemsOfShown(dialog);
         }},
        {"message",
         [] {
             return ProblemsOfModal([] {
                 QtUserPrompts().ShowMessage(nullptr, QStringLiteral("Ionoscape"),
                                             Translated("Please enter a number between 0 and 10000."),
                                             UserPrompts::Icon::Warning);
             });
         }},
        {"message with a detail",
         [] {
             return ProblemsOfModal([] {
                 QtUserPrompts().ShowDetailedMessage(
                     nullptr, QStringLiteral("Ionoscape"),
                     Translated("The file /home/student/lessons/nine electrons.isc could not be read."),
                     Translated("Line 3 holds no number."), UserPrompts::Icon::Warning);
             });
         }},
        {"file to open",
         [] {
             return ProblemsOfFilePrompt([] {
                 QtUserPrompts().AskOpenFileName(nullptr, {Translated("Open Charges"), Translated("Ionoscape (*.isc)"),
                                                           QStringLiteral("isc"), false});
             });
         }},
        {"file to save",
         [] {
             return ProblemsOfFilePrompt([] {
                 QtUserPrompts().AskSaveFileName(
                     nullptr,
                     {Translated("Save With Settings"), Translated("Ionoscape (*.isc)"), QStringLiteral("isc"), true});
             });
         }},
        {"whole number",
         [] {
             return ProblemsOfModal([] {
                 QtUserPrompts().AskInteger(nullptr, Translated("Survey Annealing"),
                                            Translated("Runs (seeds 0 and up)"), 100, 1, 100000);
             });
         }},
    };
    return dialogs;
}

}  // namespace

class DialogOverflowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        OffscreenNotices::DropSizeHintNotice();
        QLocale::setDefault(QLocale::c());
    }

    // Every dialog in every language: no text cut, none outside its parent,
    // none over another control.
    void noTextOverflows_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("dialog");
        for (const QString& language : kLanguages)
            for (std::size_t i = 0; i < Dialogs().size(); ++i)
                QTest::addRow("%s, %s", qPrintable(language), Dialogs()[i].name) << language << int(i);
    }
    void noTextOverflows() {
        QFETCH(QString, language);
        QFETCH(int, dialog);
        const ScopedLanguage inForce(language);
        QVERIFY2(inForce.Loaded(), qPrintable(QStringLiteral("no translation for %1").arg(language)));
        const QStringList problems = Dialogs()[std::size_t(dialog)].problems();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The standard name beside the Method list changes with the selection;
    // every one of them shows whole.
    void everyMethodNameShowsWhole_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language;
    }
    void everyMethodNameShowsWhole() {
        QFETCH(QString, language);
        const ScopedLanguage inForce(language);
        QVERIFY(inForce.Loaded());
        CSettingsDialog dialog;
        dialog.m_fOmega = CSettingsDialog::OptimalOmega();
        dialog.show();
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("method"));
        auto* name = dialog.findChild<QLabel*>(QStringLiteral("methodName"));
        for (int i = 0; i < list->count(); ++i) {
            list->setCurrentIndex(i);
            QVERIFY2(!name->text().isEmpty(), qPrintable(list->currentText()));
            QVERIFY2(name->width() >= name->sizeHint().width(), qPrintable(name->text()));
        }
    }

    // The list of keys opens as wide as its columns: no key, action or
    // place runs under the edge.
    void everyShortcutShowsWhole_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language;
    }
    void everyShortcutShowsWhole() {
        QFETCH(QString, language);
        const ScopedLanguage inForce(language);
        QVERIFY(inForce.Loaded());
        CKeyboardShortcutsDialog dialog;
        // As long as fits the tests' screen (800 pixels across) in the
        // pseudo-translation; a longer list scrolls within the screen.
        dialog.SetRows({{QStringLiteral("Shift+Up"), Translated("Move the probe cross by ten cells"),
                         Translated("Potential Energy, Energy Field")},
                        {QStringLiteral("Home"), Translated("Centre the probe cross"), Translated("Everywhere")}});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTableWidget* table = dialog.Table();
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                QVERIFY2(table->visualItemRect(table->item(row, column)).width() >=
                             table->fontMetrics().horizontalAdvance(table->item(row, column)->text()),
                         qPrintable(table->item(row, column)->text()));
    }

    // In English the dialog stands exactly where it stood before its units
    // could grow: every control at the pixel, for the font the tests run in.
    void englishSettingsAreLaidOutAsBefore() {
        CSettingsDialog dialog;
        dialog.show();
        QVERIFY2(DialogUnits(dialog.font()).Size(4, 8) == QSize(7, 14),
                 "the positions below were taken in a font whose dialog unit base is 7 by 14 pixels");
        QCOMPARE(dialog.size(), QSize(823, 478));
        const std::pair<const char*, QRect> expected[] = {
            {"Settings", {12, 12, 798, 454}},
            {"&Wall Charges", {39, 30, 169, 173}},
            {"top", {102, 65, 45, 24}},
            {"left", {54, 105, 45, 25}},
            {"bottom", {103, 147, 45, 25}},
            {"right", {147, 105, 45, 25}},
            {"&Options", {40, 214, 170, 192}},
            {"animate", {47, 240, 143, 20}},
            {"autoCool", {47, 273, 136, 20}},
            {"&Annealing variables", {252, 30, 270, 173}},
            {"Number of electrons", {268, 58, 123, 14}},
            {"Cooling factor", {268, 91, 84, 14}},
            {"Trials per temperature", {268, 124, 134, 14}},
            {"Temp to step ratio", {268, 158, 109, 14}},
            {"electrons", {409, 56, 70, 25}},
            {"cooling", {409, 89, 70, 25}},
            {"trials", {409, 123, 70, 24}},
            {"ratio", {409, 156, 70, 24}},
            {"&Relaxation Parameters", {252, 214, 557, 192}},
            {"Method", {266, 250, 45, 14}},
            {"Finishup Iterations", {266, 284, 111, 14}},
            {"Tolerance", {266, 320, 58, 14}},
            {"tolerance", {390, 312, 121, 22}},
            {"methodName", {609, 242, 193, 17}},
            {"Over-relaxation factor", {266, 348, 132, 14}},
            {"omega", {420, 343, 53, 22}},
            {"optimalOmega", {483, 341, 123, 25}},
            {"Stop when", {266, 378, 64, 14}},
            {"method", {390, 238, 210, 25}},
            {"finishup", {390, 275, 121, 24}},
            {"stop", {420, 373, 186, 24}},
            {"defaults", {215, 420, 88, 25}},
            {"cancel", {326, 420, 87, 25}},
            {"ok", {436, 420, 87, 25}},
        };
        // A control is known by its name, or else by its text or title.
        QMap<QString, QRect> placed;
        for (QWidget* w : dialog.findChildren<QWidget*>()) {
            if (w->isWindow() || !w->isVisibleTo(&dialog) || TextFits::IsPartOfAControl(w, &dialog)) continue;
            QString key = w->objectName();
            if (const auto* group = qobject_cast<QGroupBox*>(w)) key = group->title();
            if (key.isEmpty()) key = w->property("text").toString();
            placed.insert(key, QRect(w->mapTo(&dialog, QPoint()), w->size()));
        }
        QCOMPARE(placed.size(), qsizetype(std::size(expected)));
        for (const auto& [key, rect] : expected) QCOMPARE(placed.value(QLatin1String(key)), rect);
    }

    // Longer texts widen the whole dialog: in the pseudo-translation it is
    // wider than in English, and its controls keep their order across.
    void longerTextsWidenTheSettings() {
        CSettingsDialog english;
        const QSize englishSize = english.size();
        const ScopedPseudoTranslation pseudo;
        CSettingsDialog longer;
        QVERIFY2(longer.width() > englishSize.width(), qPrintable(QString::number(longer.width())));
        const auto x = [](CSettingsDialog& d, const char* name) {
            QWidget* w = d.findChild<QWidget*>(QLatin1String(name));
            return w->mapTo(&d, QPoint()).x();
        };
        QVERIFY(x(longer, "left") < x(longer, "top"));
        QVERIFY(x(longer, "top") < x(longer, "electrons"));
        QVERIFY(x(longer, "tolerance") < x(longer, "methodName"));
        QVERIFY(x(longer, "defaults") < x(longer, "cancel"));
        QVERIFY(x(longer, "cancel") < x(longer, "ok"));
    }
};

QTEST_MAIN(DialogOverflowTest)
#include "DialogOverflowTest.moc"
