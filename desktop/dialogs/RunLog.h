// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTime>
#include <optional>

#include "core/settings/Region.h"
#include "core/settings/RunOutcome.h"

// One run that ended: an annealing, a polish or a relaxation.
struct RunRecord {
    QTime time;
    int electrons = 0;
    WallCharges walls{};
    QString run;  // what ran, with its parameters: "anneal, cooling 0.85, 50 trials"
    RunOutcome ended = RunOutcome::Stopped;
    int steps = 0;
    float finalEnergy = 0.0f;
    float bestEnergy = 0.0f;
    std::optional<float> meanChange;     // a relaxation's last mean change
    std::optional<double> largestError;  // a relaxation's largest error against the exact solution
    QString bestKnown;                   // how the positions stand to the best known; empty for no entry

    // The record as one line of tab-separated fields, in Header's order.
    QString ToText() const;
    // The names of the fields.
    static QString Header();
    // The same headings one by one, English (the clipboard's), marked for translation.
    static QList<const char*> Headings();
};

// The runs of this program's session, oldest first. They are recorded whether
// or not the Notebook shows them; only Clear empties the list.
class CRunLog : public QObject {
    Q_OBJECT
public:
    void Add(const RunRecord& record);
    void Clear();
    const QList<RunRecord>& Records() const { return m_records; }

    // The header line and a line a record, each ended by a newline.
    QString AsText() const;

signals:
    void changed();

private:
    QList<RunRecord> m_records;
};
