// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dialogs/RunLog.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Keeps the session's runs and writes them as tab-separated text with C-locale numbers. CRunLog
// stores the records and emits changed, on which an open notebook rereads them and splits each
// ToText line at its tabs. Headings and ToText must therefore keep the same fields in the same
// order.
QString Number(double value, int digits = 6) { return QString::number(value, 'g', digits); }

}  // namespace

// The strings are only marked for translation here; the notebook translates them when it builds
// its columns. It also finds the outcome by position, so "ended" must stay at index 4.
QList<const char*> RunRecord::Headings() {
    return {QT_TRANSLATE_NOOP("Notebook", "time"),
            QT_TRANSLATE_NOOP("Notebook", "electrons"),
            QT_TRANSLATE_NOOP("Notebook", "walls (top bottom left right)"),
            QT_TRANSLATE_NOOP("Notebook", "run"),
            QT_TRANSLATE_NOOP("Notebook", "ended"),
            QT_TRANSLATE_NOOP("Notebook", "steps"),
            QT_TRANSLATE_NOOP("Notebook", "final energy"),
            QT_TRANSLATE_NOOP("Notebook", "best energy"),
            QT_TRANSLATE_NOOP("Notebook", "mean change"),
            QT_TRANSLATE_NOOP("Notebook", "largest error"),
            QT_TRANSLATE_NOOP("Notebook", "best known")};
}

// The clipboard's text is for other programs: English headings, C numbers.
QString RunRecord::Header() {
    QStringList headings;
    for (const char* heading : Headings()) headings << QString::fromLatin1(heading);
    return headings.join(QLatin1Char('\t'));
}

QString RunRecord::ToText() const {
    QStringList fields;
    // The four walls share one field, separated by spaces. Nine significant digits are enough to
    // restore a float exactly. An absent optional gives an empty field, which keeps later columns
    // in place; run and bestKnown go in as they are and must hold no tab.
    fields << time.toString(QStringLiteral("HH:mm:ss")) << QString::number(electrons)
           << QStringLiteral("%1 %2 %3 %4")
                  .arg(Number(walls.top), Number(walls.bottom), Number(walls.left), Number(walls.right))
           << run << QString::fromLatin1(OutcomeText(ended)) << QString::number(steps) << Number(finalEnergy, 9)
           << Number(bestEnergy, 9) << (meanChange ? Number(*meanChange, 3) : QString())
           << (largestError ? Number(*largestError, 3) : QString()) << bestKnown;
    return fields.join(QLatin1Char('\t'));
}

void CRunLog::Add(const RunRecord& record) {
    m_records.append(record);
    // Emitted after the append, because the notebook rereads the whole list in its slot.
    emit changed();
}

void CRunLog::Clear() {
    if (m_records.isEmpty()) return;
    m_records.clear();
    emit changed();
}

QString CRunLog::AsText() const {
    QString text = RunRecord::Header() + QLatin1Char('\n');
    for (const RunRecord& record : m_records) text += record.ToText() + QLatin1Char('\n');
    return text;
}
