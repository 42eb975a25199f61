// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/io/IscFile.h"
#include "core/settings/StageSettings.h"

class CLessonPanel;
class QDockWidget;
class QMainWindow;

// A built-in lesson: a configuration file with its settings block (title,
// text, walls, count, values, a seed or fixed positions, the windows it
// opens), read from the program's resources like any file a user opens.
struct Lesson {
    QString file;  // its resource path
    IscPositions positions;
    StageSettings stage;

    QString Title() const;
    QStringList Paragraphs() const;
};

// The folder of the lessons among the resources; they are listed in the
// order of their file names.
inline const QString kLessonFolder = QStringLiteral(":/lessons");
QStringList BuiltInLessonFiles();

// Reads one lesson through the configuration reader; false with a message
// naming the file, the line and the problem.
bool ReadLesson(const QString& file, Lesson& lesson, QString& message);

// The lessons of the Lessons menu and the dockable "Lesson" panel that shows
// the text of the one chosen. A lesson that does not read is left out of
// the menu, and its message kept.
class CLessonBoard {
public:
    CLessonBoard();

    const std::vector<Lesson>& Lessons() const { return m_lessons; }
    const QStringList& Problems() const { return m_problems; }

    // Makes the panel's dock in the window, hidden until a lesson is shown.
    void AttachTo(QMainWindow& window);
    QDockWidget* Dock() const { return m_pDock; }
    CLessonPanel* Panel() const { return m_pPanel; }

    // Shows the title and text a stage carries in the panel; a stage with
    // neither leaves the panel as it is.
    void Show(const StageSettings& stage);

private:
    std::vector<Lesson> m_lessons;
    QStringList m_problems;
    QDockWidget* m_pDock = nullptr;
    CLessonPanel* m_pPanel = nullptr;
};
