// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/LessonPanel.h"

#include <QRegularExpression>

namespace {

// Splits a lesson into prose and numbered steps and shows both as HTML. One pattern, built once,
// both recognises a step and strips its number: digits at the very start, a dot, then at least one
// space, so "1.5 units" stays prose.
const QRegularExpression& StepNumber() {
    static const QRegularExpression number(QStringLiteral("^\\d+\\.\\s+"));
    return number;
}

}  // namespace

CLessonPanel::CLessonPanel(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("LessonPanel"));
    // A clicked link does not navigate, so the lesson stays in place.
    setOpenLinks(false);
    // Wide enough for a line of a dozen words beside the maps.
    setMinimumWidth(260);
}

bool CLessonPanel::IsStep(const QString& paragraph) { return StepNumber().match(paragraph).hasMatch(); }

QString CLessonPanel::StepText(const QString& paragraph) {
    QString text = paragraph;
    text.remove(StepNumber());
    return text;
}

void CLessonPanel::ShowLesson(const QString& title, const QStringList& paragraphs) {
    m_title = title;
    m_paragraphs.clear();
    m_steps.clear();
    for (const QString& paragraph : paragraphs) {
        if (IsStep(paragraph))
            m_steps << StepText(paragraph);
        else
            m_paragraphs << paragraph;
    }
    // Lesson text is escaped throughout, so a "<" in it shows as typed and is not read as markup.
    QString html = QStringLiteral("<h2>%1</h2>").arg(m_title.toHtmlEscaped());
    for (const QString& paragraph : m_paragraphs) html += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
    // The list numbers its items itself from 1, so steps given as "3." and "5." show as 1 and 2,
    // after all the prose.
    if (!m_steps.isEmpty()) {
        html += QStringLiteral("<h3>%1</h3><ol>").arg(tr("Try this").toHtmlEscaped());
        for (const QString& step : m_steps) html += QStringLiteral("<li>%1</li>").arg(step.toHtmlEscaped());
        html += QStringLiteral("</ol>");
    }
    setHtml(html);
}
