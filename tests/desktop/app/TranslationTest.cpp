// SPDX-License-Identifier: GPL-3.0-or-later
// The program in other languages: every text a user sees goes through Qt's
// translation (a pseudo-translation marks each one, so a text that comes out
// unmarked was never translated), the languages' files load, and numbers
// follow the language in the window but not on the clipboard or in files.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTranslator>
#include <QValueAxis>
#include <QXmlStreamReader>

#include "desktop/app/ChargeApp.h"
#include "desktop/app/CommandIds.h"
#include "desktop/app/CommandTable.h"
#include "desktop/app/Language.h"
#include "desktop/app/LessonTexts.h"
#include "desktop/app/Lessons.h"
#include "desktop/app/MainFrame.h"
#include "desktop/common/ProgramTitle.h"
#include "desktop/common/Vocabulary.h"
#include "core/field/StopRules.h"
#include "core/model/ChargeSystem.h"
#include "core/settings/Palettes.h"
#include "core/settings/RelaxMethod.h"
#include "core/settings/RunOutcome.h"
#include "tests/desktop/AppFixture.h"
#include "tests/desktop/common/PseudoTranslator.h"
#include "tests/desktop/common/ScriptedPrompts.h"

namespace {

// A text that needs no translation: the program's name, one without a word
// in it, only numbers, symbols and units ("0.05", "100%", "ω", "px"), a
// file's name, or a key sequence. Anything else a user reads must come out marked.
bool NeedsNoTranslation(const QString& shown) {
    // The program's name is a name in every language.
    if (shown == ProgramTitle()) return true;
    QString text = shown;
    text.remove(QLatin1Char('&'));
    text = text.section(QLatin1Char('\t'), 0, 0).trimmed();
    static const QRegularExpression kFileName(QStringLiteral("^[\\w.-]+\\.(isc|csv|png|svg)$"));
    static const QRegularExpression kUnitsOnly(QStringLiteral("^(\\W|\\d|_|px|ms|s|ω|Δ|U|F|V|E|x|y|W|log)*$"));
    if (text.isEmpty() || kFileName.match(text).hasMatch() || kUnitsOnly.match(text).hasMatch()) return true;
    const QKeySequence key(text, QKeySequence::NativeText);
    return !key.isEmpty() && key.toString(QKeySequence::NativeText) == text;
}

// Texts shown by widgets: HTML and rich text read as their plain text.
QString Plain(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The source texts of a Qt Linguist file still waiting for their
// translation (unfinished, or empty); a file that cannot be read is one.
QStringList UnfinishedMessages(const QByteArray& contents) {
    QStringList waiting;
    QXmlStreamReader xml(contents);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const bool obsolete = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!obsolete && (type == QLatin1String("unfinished") || text.isEmpty())) waiting << source;
        }
    }
    if (xml.hasError()) waiting << xml.errorString();
    return waiting;
}

class UnmarkedTexts {
public:
    // Every text a widget and its visible children show: titles, labels,
    // buttons, group boxes, tabs, lists, table headers, charts, actions.
    void Walk(QWidget* root, const QString& where) {
        m_walked << QString::fromLatin1(root->metaObject()->className());
        Check(root->windowTitle(), where + QStringLiteral(" title"));
        Visit(root, where);
        for (QWidget* child : root->findChildren<QWidget*>()) {
            if (!child->isVisibleTo(root)) continue;
            Visit(child, where + QStringLiteral(" > ") + child->metaObject()->className());
        }
    }

    // Every item of the menus and their submenus: text and status tip.
    void WalkMenu(QMenu* menu, const QString& where) {
        const QString here = where + QStringLiteral(" > ") + menu->title();
        Check(menu->title(), here);
        for (QAction* item : menu->actions()) {
            if (item->isSeparator()) continue;
            if (QMenu* submenu = item->menu()) {
                WalkMenu(submenu, here);
                continue;
            }
            Check(item->text(), here + QStringLiteral(" item"));
            Check(item->statusTip(), here + QStringLiteral(" > ") + item->text() + QStringLiteral(" status tip"));
        }
    }

    void Check(const QString& text, const QString& where) {
        for (const QString& line : Plain(text).split(QLatin1Char('\n'))) {
            if (NeedsNoTranslation(line) || CPseudoTranslator::IsMarked(line)) continue;
            // A text put together from translated parts carries their marks;
            // a data value beside them (a number, a name) is not a text.
            m_found.append(where + QStringLiteral(": \"") + line + QLatin1Char('"'));
        }
    }

    // The windows and dialogs walked, by class.
    QStringList Walked() const { return m_walked; }

    QStringList Found() const {
        QStringList found = m_found;
        found.removeDuplicates();
        return found;
    }

private:
    void Visit(QWidget* widget, const QString& where) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(widget)) {
            m_walked << window->windowTitle();
            Check(window->windowTitle(), where + QStringLiteral(" title"));
        }
        // What a screen reader says of it, and its tool tip.
        Check(widget->accessibleName(), where + QStringLiteral(" accessible name"));
        Check(widget->accessibleDescription(), where + QStringLiteral(" accessible description"));
        Check(widget->toolTip(), where + QStringLiteral(" tool tip"));
        if (auto* label = qobject_cast<QLabel*>(widget)) Check(label->text(), where);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) Check(button->text(), where);
        if (auto* group = qobject_cast<QGroupBox*>(widget)) Check(group->title(), where);
        if (auto* dock = qobject_cast<QDockWidget*>(widget))
            Check(dock->windowTitle(), where + QStringLiteral(" title"));
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i) Check(tabs->tabText(i), where + QStringLiteral(" tab"));
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i) Check(combo->itemText(i), where + QStringLiteral(" item"));
        if (auto* text = qobject_cast<QTextEdit*>(widget)) Check(text->toPlainText(), where);
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            for (int column = 0; column < model->columnCount(); ++column)
                Check(model->headerData(column, Qt::Horizontal).toString(), where + QStringLiteral(" heading"));
        }
        if (auto* chartView = qobject_cast<QChartView*>(widget); chartView && chartView->chart()) {
            QChart* chart = chartView->chart();
            Check(chart->title(), where + QStringLiteral(" chart title"));
            for (QAbstractAxis* axis : chart->axes()) Check(axis->titleText(), where + QStringLiteral(" axis title"));
        }
    }

    QStringList m_found;
    QStringList m_walked;
};

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void noVisibleTextEscapesTranslation();
    void coreNamesAreInTheVocabulary();
    void lessonTextsAreListed();
    void everyLanguageLoads();
    void unfinishedMessagesAreFound();
    void everyMessageIsFinished();
    void languageOptionIsRead_data();
    void languageOptionIsRead();
    void systemLanguageIsTheFirstKnown_data();
    void systemLanguageIsTheFirstKnown();
    void numbersFollowTheLanguageInTheWindowOnly();
    void everyMenuHasItsOwnAccessKeys_data();
    void everyMenuHasItsOwnAccessKeys();
    // Last: the language it puts in force stays for the rest of the program.
    void germanIsPutInForce();
};

void TranslationTest::noVisibleTextEscapesTranslation() {
    ScopedPseudoTranslation pseudo;
    ScriptedPrompts prompts;
    UnmarkedTexts unmarked;
    // A dialog is read while it is up, then closed as by Cancel; the
    // survey's is accepted, so its window opens too (and is stopped below).
    prompts.onModal = [&](QDialog& dialog) {
        unmarked.Walk(&dialog, dialog.metaObject()->className());
        if (dialog.inherits("CSurveyDialog"))
            dialog.accept();
        else
            dialog.reject();
    };
    auto app = AppFixture::Start();
    QVERIFY(app);
    CMainFrame* frame = app->MainFrame();
    for (int menu : {IDR_MAINFRAME, IDR_CHILDMENU})
        for (QMenu* popup : frame->Popups(menu)) unmarked.WalkMenu(popup, QStringLiteral("menu"));

    // Every child window and the plot dock, then every dialog. The field
    // is there once the potential is.
    // A lesson first, so its panel is read too.
    AppFixture::Trigger(*app, int(ID_LESSON_FIRST));
    AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
    QTRY_VERIFY_WITH_TIMEOUT(app->Action(ID_SIMULATION_FIELD)->isEnabled(), 30000);
    for (int command : {ID_SIMULATION_FIELD, ID_VIEW_CONVERGENCE, ID_SIMULATION_RACE, ID_SIMULATION_OMEGACURVE,
                        ID_SIMULATION_SURVEY, ID_SIMULATION_SETTINGS, ID_METHOD_OMEGA, ID_NOTEBOOK_SHOW, ID_APP_ABOUT,
                        ID_HELP_MODEL, ID_HELP_KEYBOARDSHORTCUTS}) {
        AppFixture::Trigger(*app, command);
        QTest::qWait(50);
    }
    // A run's end leaves its result line in the status bar.
    AppFixture::Trigger(*app, ID_SIMULATION_STOP);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) unmarked.Walk(window, window->metaObject()->className());
    unmarked.Check(frame->statusBar()->currentMessage(), QStringLiteral("status bar"));

    // The walk reached every dialog and every child window.
    const QStringList walked = unmarked.Walked();
    for (const char* dialog : {"CSettingsDialog", "COmegaDialog", "CSurveyDialog", "CNotebookDialog", "CAboutDialog",
                               "CModelDialog", "CKeyboardShortcutsDialog", "CMainFrame"})
        QVERIFY2(walked.contains(QString::fromLatin1(dialog)), dialog);
    for (const char* window : {"CRaceWindow", "CSurveyWindow", "COmegaCurveChart"})
        QVERIFY2(walked.contains(QString::fromLatin1(window)), window);
    for (const char* window : {"Electron Charges", "Potential Energy", "Energy Field"})
        QVERIFY2(walked.contains(CPseudoTranslator().translate("Window", window)), window);

    const QStringList found = unmarked.Found();
    // Each on its own line: the failure's message alone would cut a long list.
    for (const QString& text : found) qWarning().noquote() << "untranslated:" << text;
    QVERIFY2(found.isEmpty(), "texts shown untranslated: see the lines above");
}

// The core's names reach the window through the vocabulary; one missing from
// it would stay English in every language.
void TranslationTest::coreNamesAreInTheVocabulary() {
    QStringList entries;
    for (const char* entry : VocabularyEntries()) entries << QString::fromUtf8(entry);
    QStringList missing;
    auto need = [&](const char* name) {
        if (!entries.contains(QString::fromUtf8(name))) missing << QString::fromUtf8(name);
    };
    for (const PaletteTerms& palette : kPalettes) {
        need(palette.menuText);
        need(palette.name);
    }
    for (const RelaxMethodTerms& method : kRelaxMethods) {
        need(method.listText);
        need(method.standardName);
    }
    for (StopRule rule : {StopRule::Change, StopRule::Error, StopRule::Residual}) need(StopRuleName(rule));
    for (RunOutcome outcome : {RunOutcome::Settled, RunOutcome::Converged, RunOutcome::Done, RunOutcome::Stopped,
                               RunOutcome::Refused, RunOutcome::NotReached})
        need(OutcomeText(outcome));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

// The lessons' texts reach the translation tools through one list; a line
// changed in a lesson and not there would stay English in every language.
void TranslationTest::lessonTextsAreListed() {
    QStringList entries;
    for (const char* entry : LessonTextEntries()) entries << QString::fromUtf8(entry);
    QStringList missing;
    int lessons = 0;
    for (const QString& file : BuiltInLessonFiles()) {
        Lesson lesson;
        QString message;
        QVERIFY2(ReadLesson(file, lesson, message), qPrintable(message));
        ++lessons;
        QStringList texts{QString::fromStdString(lesson.stage.title.value_or(std::string()))};
        for (const std::string& line : lesson.stage.text) texts << QString::fromStdString(line);
        for (const QString& text : texts)
            if (!entries.contains(text)) missing << file + QStringLiteral(": ") + text;
    }
    QVERIFY(lessons > 0);
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("add to desktop/app/LessonTexts.cpp:\n") + missing.join(QLatin1Char('\n'))));
}

// Each language's file is in the resources and loads; Qt's own for the
// standard buttons is found where Qt keeps its translations.
void TranslationTest::everyLanguageLoads() {
    for (const QString& code : KnownLanguages()) {
        if (code == QLatin1String("en")) continue;
        QTranslator own;
        QVERIFY2(own.load(QStringLiteral("ionoscape_") + code, QStringLiteral(":/translations")), qPrintable(code));
        QTranslator qt;
        QVERIFY2(qt.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                 qPrintable(code));
        QVERIFY2(!qt.translate("QPlatformTheme", "Cancel").isEmpty(), qPrintable(code));
#ifdef IONOSCAPE_REQUIRE_TRANSLATIONS
        QVERIFY2(!own.isEmpty(), qPrintable(code));
#endif
    }
}

// The completeness check finds what it is there to find.
void TranslationTest::unfinishedMessagesAreFound() {
    const QByteArray file = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context><name>Command</name>
<message><source>&amp;File</source><translation>&amp;Datei</translation></message>
<message><source>&amp;Edit</source><translation type="unfinished"></translation></message>
<message><source>&amp;View</source><translation type="unfinished">&amp;Ansicht</translation></message>
<message><source>&amp;Help</source><translation></translation></message>
<message><source>Gone</source><translation type="vanished">Weg</translation></message>
<message numerus="yes"><source>%n runs</source><translation><numerusform>%n Lauf</numerusform><numerusform>%n Läufe</numerusform></translation></message>
</context>
</TS>
)";
    QCOMPARE(UnfinishedMessages(file), (QStringList{"&Edit", "&View", "&Help"}));
    QVERIFY(!UnfinishedMessages("<TS><context><message>").isEmpty());
}

// Every message of every language finished; reported always, required once
// the translations are in (IONOSCAPE_REQUIRE_TRANSLATIONS).
void TranslationTest::everyMessageIsFinished() {
    QStringList problems;
    for (const QString& code : KnownLanguages()) {
        if (code == QLatin1String("en")) continue;
        QFile file(QStringLiteral(IONOSCAPE_TRANSLATIONS_FOLDER "/ionoscape_") + code + QStringLiteral(".ts"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QStringList waiting = UnfinishedMessages(file.readAll());
        if (!waiting.isEmpty())
            problems << QStringLiteral("%1: %2 messages not finished, such as \"%3\"")
                            .arg(file.fileName())
                            .arg(waiting.size())
                            .arg(waiting.first());
    }
#ifdef IONOSCAPE_REQUIRE_TRANSLATIONS
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
#else
    for (const QString& problem : problems) qInfo().noquote() << problem;
#endif
}

void TranslationTest::languageOptionIsRead_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("remaining");
    const QString program = QStringLiteral("ionoscape");
    const QString file = QStringLiteral("nine.isc");
    QTest::newRow("none") << QStringList{program, file} << QString() << false << QStringList{program, file};
    QTest::newRow("separate") << QStringList{program, QStringLiteral("--lang"), QStringLiteral("de"), file}
                              << QStringLiteral("de") << false << QStringList{program, file};
    QTest::newRow("joined") << QStringList{program, file, QStringLiteral("--lang=fr")} << QStringLiteral("fr") << false
                            << QStringList{program, file};
    QTest::newRow("one dash") << QStringList{program, QStringLiteral("-lang"), QStringLiteral("es")}
                              << QStringLiteral("es") << false << QStringList{program};
    QTest::newRow("english") << QStringList{program, QStringLiteral("--lang=en")} << QStringLiteral("en") << false
                             << QStringList{program};
    QTest::newRow("unknown") << QStringList{program, QStringLiteral("--lang"), QStringLiteral("xx")}
                             << QStringLiteral("xx") << true << QStringList{program};
    QTest::newRow("region is no code") << QStringList{program, QStringLiteral("--lang=de_DE")}
                                       << QStringLiteral("de_DE") << true << QStringList{program};
    QTest::newRow("missing code") << QStringList{program, QStringLiteral("--lang")} << QString() << true
                                  << QStringList{program};
}

void TranslationTest::languageOptionIsRead() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, code);
    QFETCH(bool, refused);
    QFETCH(QStringList, remaining);
    const LanguageRequest request = ReadLanguageRequest(arguments);
    QCOMPARE(request.code, code);
    QCOMPARE(request.remaining, remaining);
    QCOMPARE(!request.error.isEmpty(), refused);
    // A refusal names the code asked for (or the option, when it has none)
    // and every code known.
    if (refused) {
        const QString named = code.isEmpty() ? QStringLiteral("--lang") : QLatin1Char('"') + code + QLatin1Char('"');
        QVERIFY2(request.error.contains(named), qPrintable(request.error));
        for (const QString& known : KnownLanguages()) QVERIFY(request.error.contains(known));
    }
}

void TranslationTest::systemLanguageIsTheFirstKnown_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("code");
    QTest::newRow("german of Austria") << QStringList{QStringLiteral("de-AT"), QStringLiteral("en-US")}
                                       << QStringLiteral("de");
    QTest::newRow("first unknown") << QStringList{QStringLiteral("nl-NL"), QStringLiteral("fr-CA")}
                                   << QStringLiteral("fr");
    QTest::newRow("underscore") << QStringList{QStringLiteral("es_MX")} << QStringLiteral("es");
    QTest::newRow("none known") << QStringList{QStringLiteral("ja-JP")} << QStringLiteral("en");
    QTest::newRow("empty") << QStringList{} << QStringLiteral("en");
}

void TranslationTest::systemLanguageIsTheFirstKnown() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, code);
    QCOMPARE(SystemLanguage(uiLanguages), code);
}

// In German the status bar's result line shows a decimal comma, while the
// Notebook's clipboard text and a saved file keep the point.
void TranslationTest::numbersFollowTheLanguageInTheWindowOnly() {
    const QLocale before;
    SetNumberLocale(QLocale(QLocale::German, QLocale::Germany));
    ScriptedPrompts prompts;
    auto app = AppFixture::Start();
    QVERIFY(app);
    // SOR, whose name carries its factor: "SOR ω = 1,3" on screen, 1.3 in the record.
    AppFixture::Trigger(*app, ID_METHOD_FIRST + 2);
    AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
    QTRY_VERIFY_WITH_TIMEOUT(app->MainFrame()->ResultText().contains(QLatin1Char(',')), 20000);
    QVERIFY2(app->MainFrame()->ResultText().contains(QStringLiteral("\u03c9 = 1,3")),
             qPrintable(app->MainFrame()->ResultText()));
    const QString result = app->MainFrame()->ResultText();
    static const QRegularExpression kGermanDecimal(QStringLiteral("\\d,\\d"));
    static const QRegularExpression kEnglishDecimal(QStringLiteral("\\d\\.\\d"));
    QVERIFY2(kGermanDecimal.match(result).hasMatch(), qPrintable(result));
    QVERIFY2(!kEnglishDecimal.match(result).hasMatch(), qPrintable(result));

    AppFixture::Trigger(*app, ID_NOTEBOOK_COPYASCII);
    const QString clipboard = QApplication::clipboard()->text();
    QVERIFY2(kEnglishDecimal.match(clipboard).hasMatch(), qPrintable(clipboard));
    QVERIFY2(clipboard.contains(QStringLiteral("\u03c9 = 1.3")), qPrintable(clipboard));
    QVERIFY2(!kGermanDecimal.match(clipboard).hasMatch(), qPrintable(clipboard));

    // The Notebook shows the same row with the window's decimal sign.
    AppFixture::Trigger(*app, ID_NOTEBOOK_SHOW);
    QTableWidget* table = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->inherits("CNotebookDialog"))
            table = window->findChild<QTableWidget*>(QStringLiteral("list"));
    QVERIFY(table && table->rowCount() > 0);
    QStringList shown;
    for (int column = 0; column < table->columnCount(); ++column)
        if (table->item(0, column)) shown << table->item(0, column)->text();
    const QString row = shown.join(QLatin1Char('\t'));
    QVERIFY2(kGermanDecimal.match(row).hasMatch(), qPrintable(row));
    QVERIFY2(!kEnglishDecimal.match(row.section(QLatin1Char('\t'), 4)).hasMatch(), qPrintable(row));

    // The Settings dialog shows its values so, and reads them so.
    QString shownCooling;
    prompts.onModal = [&](QDialog& dialog) {
        auto* cooling = dialog.findChild<QLineEdit*>(QStringLiteral("cooling"));
        QVERIFY(cooling);
        shownCooling = cooling->text();
        cooling->setText(QStringLiteral("0,85"));
        dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    };
    AppFixture::Trigger(*app, ID_SIMULATION_SETTINGS);
    QVERIFY2(kGermanDecimal.match(shownCooling).hasMatch(), qPrintable(shownCooling));
    QCOMPARE(app->System().m_pSettings->m_fCoolingFactor, 0.85f);

    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("nine.isc"));
    prompts.saveAnswers << saved;
    AppFixture::Trigger(*app, ID_FILE_SAVEWITHSETTINGS);
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(kEnglishDecimal.match(text).hasMatch(), qPrintable(text));
    QVERIFY2(!kGermanDecimal.match(text).hasMatch(), qPrintable(text));
    SetNumberLocale(before);
}

// German in force: Qt's standard buttons read "Abbrechen", %L numbers take
// the decimal comma without grouping the digits, and the program's own file
// is loaded (its texts German once the translations are in).
// Alt and a letter, then a letter, reach one item: in no language do two
// titles of the menu bar, or two items of one menu, share their access key.
void TranslationTest::everyMenuHasItsOwnAccessKeys_data() {
    QTest::addColumn<QString>("code");
    for (const QString& code : KnownLanguages()) QTest::newRow(qPrintable(code)) << code;
}

namespace {

// The items of a menu, or titles of a menu bar, that share an access key.
QStringList SharedAccessKeys(const QList<QAction*>& actions, const QString& where) {
    QStringList shared;
    QHash<QKeySequence, QString> taken;
    for (const QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (key.isEmpty()) continue;
        if (taken.contains(key))
            shared << QStringLiteral("%1: \"%2\" and \"%3\"").arg(where, taken.value(key), action->text());
        else
            taken.insert(key, action->text());
        if (action->menu()) shared << SharedAccessKeys(action->menu()->actions(), action->text());
    }
    return shared;
}

}  // namespace

void TranslationTest::everyMenuHasItsOwnAccessKeys() {
    QFETCH(QString, code);
    QTranslator own;
    if (code != QLatin1String("en")) {
        QVERIFY(own.load(QStringLiteral("ionoscape_") + code, QStringLiteral(":/translations")));
        QCoreApplication::installTranslator(&own);
    }
    ScriptedPrompts prompts;
    auto app = AppFixture::Start();
    QVERIFY(app);
    QStringList shared;
    for (int menu : {IDR_MAINFRAME, IDR_CHILDMENU}) {
        QList<QAction*> titles;
        for (QMenu* popup : app->MainFrame()->Popups(menu)) titles << popup->menuAction();
        shared << SharedAccessKeys(titles, QStringLiteral("menu bar"));
    }
    QCoreApplication::removeTranslator(&own);
    shared.removeDuplicates();
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
}

void TranslationTest::germanIsPutInForce() {
    QVERIFY(InstallLanguage(QStringLiteral("de")));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Abbrechen"));
    QCOMPARE(QStringLiteral("%L1").arg(2650.69, 0, 'f', 2), QStringLiteral("2650,69"));
#ifdef IONOSCAPE_REQUIRE_TRANSLATIONS
    QCOMPARE(QCoreApplication::translate("Command", "&File").remove(QLatin1Char('&')), QStringLiteral("Datei"));
#endif
    // A menu item's key in the desktop's German words.
    for (const CommandSpec& spec : CommandSpecs())
        if (spec.id == ID_SIMULATION_STEP)
            QVERIFY2(CommandItemText(spec).endsWith(QStringLiteral("\tUmschalt+F7")),
                     qPrintable(CommandItemText(spec)));
}

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
