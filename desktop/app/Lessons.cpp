// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/Lessons.h"

#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>

#include "desktop/app/LessonTexts.h"
#include "desktop/views/LessonPanel.h"

// Finds the lesson files built into the program, parses each into a Lesson, and shows the title
// and text of a stage in a dockable panel. Constructing a CLessonBoard drives the reading:
// BuiltInLessonFiles lists the resource paths and ReadLesson turns each into an entry of m_lessons
// or a message in m_problems. Texts are stored as the file has them and pass through LessonText
// only when they are asked for. AttachTo has to run before Show has any effect, since it creates
// the panel. Q_INIT_RESOURCE cannot be used inside a namespace, so its call sits in a function at
// global scope.
static void LoadLessonResources() { Q_INIT_RESOURCE(lessons); }

// A stage without a title gives an empty string, which a caller cannot tell from a title that is
// present but empty.
QString Lesson::Title() const { return stage.title ? LessonText(*stage.title) : QString(); }

// Gives one translated string for each entry of stage.text, in the same order, and an empty list
// when the stage has no text.
QStringList Lesson::Paragraphs() const {
    QStringList paragraphs;
    for (const std::string& paragraph : stage.text) paragraphs << LessonText(paragraph);
    return paragraphs;
}

QStringList BuiltInLessonFiles() {
    // Registration comes before the folder is listed: where the resources are not registered yet,
    // the listing would come back empty and without an error.
    LoadLessonResources();
    QStringList files;
    const QDir folder(kLessonFolder);
    // Sorting by name is what puts the lessons in order, so the two-digit prefixes matter: "02-"
    // sorts before "10-", while a plain "2-" would sort after it.
    for (const QString& name : folder.entryList({QStringLiteral("*.isc")}, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

// On failure the caller's lesson is left untouched and only message is set; on success only lesson
// is set, and message keeps whatever it held.
bool ReadLesson(const QString& file, Lesson& lesson, QString& message) {
    QFile resource(file);
    if (!resource.open(QIODevice::ReadOnly)) {
        message = QCoreApplication::translate("Lessons", "%1: the lesson cannot be read").arg(file);
        return false;
    }
    // The parser gets a view into these bytes, not a copy, so the array has to stay alive and
    // unchanged until ParseIsc returns.
    const QByteArray text = resource.readAll();
    // Parsing fills a local lesson, so a file that fails halfway cannot leave the caller with
    // positions from one lesson and settings from another.
    Lesson read;
    read.file = file;
    // The parser is given the bare file name to report under: for ":/lessons/03-annealing.isc" it
    // receives "03-annealing.isc".
    const IscResult result = ParseIsc(std::string_view(text.constData(), std::size_t(text.size())), read.positions,
                                      read.stage, QFileInfo(file).fileName().toStdString());
    if (!result.ok()) {
        message = QString::fromStdString(result.message);
        return false;
    }
    lesson = std::move(read);
    return true;
}

// One unreadable file does not stop the rest. An index into m_lessons therefore counts only the
// lessons that were read: if the second of six files fails, the third file takes index 1, and the
// menu, which numbers from index + 1, shows it as 2.
CLessonBoard::CLessonBoard() {
    for (const QString& file : BuiltInLessonFiles()) {
        // Declared anew on each pass, because a successful pass moves the lesson's contents into
        // the list.
        Lesson lesson;
        QString message;
        if (ReadLesson(file, lesson, message))
            m_lessons.push_back(std::move(lesson));
        else
            m_problems << message;
    }
}

// The window owns the dock and the dock owns the panel through Qt's parent links; the board keeps
// plain pointers that hold only while the window lives. Another call would add a second dock and
// leave the board tracking just the newer one.
void CLessonBoard::AttachTo(QMainWindow& window) {
    m_pDock = new QDockWidget(QCoreApplication::translate("Lessons", "Lesson"), &window);
    // QMainWindow saves and restores dock layouts by object name, so this is an identifier: it is
    // not translated, and changing it detaches the dock from any layout saved under the old name.
    m_pDock->setObjectName(QStringLiteral("LessonDock"));
    m_pPanel = new CLessonPanel(m_pDock);
    m_pDock->setWidget(m_pPanel);
    window.addDockWidget(Qt::LeftDockWidgetArea, m_pDock);
    // Without this the dock would appear together with the window, empty, before any stage has
    // text to show.
    m_pDock->hide();
}

// Takes any stage, not just a built-in lesson's, and so works from the settings instead of a
// Lesson.
void CLessonBoard::Show(const StageSettings& stage) {
    // Either a title or some text is enough to go on. Before AttachTo there is no panel, and the
    // call does nothing.
    if (!m_pPanel || (!stage.title && stage.text.empty())) return;
    QStringList paragraphs;
    for (const std::string& paragraph : stage.text) paragraphs << LessonText(paragraph);
    // A stage with text but no title clears the title of the one shown before, and a title alone
    // clears the old paragraphs.
    m_pPanel->ShowLesson(stage.title ? LessonText(*stage.title) : QString(), paragraphs);
    // Also brings the dock back if the user has closed it.
    m_pDock->show();
}
