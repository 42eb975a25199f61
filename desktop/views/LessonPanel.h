// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTextBrowser>

// The text of a lesson: its title, its paragraphs, and the steps it suggests
// as a numbered list. A paragraph that begins with its number ("1. Press
// F5 ...") is a step; the others are the lesson's prose, in order.
class CLessonPanel : public QTextBrowser {
    Q_OBJECT
public:
    explicit CLessonPanel(QWidget* parent = nullptr);

    void ShowLesson(const QString& title, const QStringList& paragraphs);

    QString Title() const { return m_title; }
    // The prose and the steps as shown, each without its number.
    const QStringList& Paragraphs() const { return m_paragraphs; }
    const QStringList& Steps() const { return m_steps; }

    // Whether a paragraph is a step, and the step without its number.
    static bool IsStep(const QString& paragraph);
    static QString StepText(const QString& paragraph);

private:
    QString m_title;
    QStringList m_paragraphs;
    QStringList m_steps;
};
