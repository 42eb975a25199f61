// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

// What the histogram of a survey shows: given by the survey run.
struct SurveyPicture {
    double low = 0.0;    // the left edge of the first bin
    double width = 0.0;  // of a bin; 0 where every energy was the same
    std::vector<int> counts;
    // A survey at a second cooling factor, on the same bins, drawn beside the
    // first's bars; empty where there is none.
    std::vector<int> secondCounts;
    double cooling = 0.0;
    double secondCooling = 0.0;
    double lowest = 0.0;
    std::optional<double> bestKnown;
};

// The bars of the histogram with the lowest energy found and, where there is
// one, the best known energy marked; it paints what it is given.
class CSurveyHistogram : public QWidget {
    Q_OBJECT
public:
    explicit CSurveyHistogram(QWidget* parent = nullptr);
    void SetPicture(const SurveyPicture& picture);
    const SurveyPicture& Picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SurveyPicture m_picture;
};

// Simulation > Survey Annealing...: the progress of the runs, Stop, and the
// histogram of their final energies with a line of their spread.
class CSurveyWindow : public QWidget {
    Q_OBJECT
public:
    explicit CSurveyWindow(QWidget* parent = nullptr);

    void ShowProgress(int finished, int runs);
    void ShowResult(const SurveyPicture& picture, const QString& summary);

    CSurveyHistogram* Histogram() const { return m_pHistogram; }
    QProgressBar* Progress() const { return m_pProgress; }
    QPushButton* StopButton() const { return m_pStop; }
    QString SummaryText() const;

signals:
    void stopRequested();

private:
    QProgressBar* m_pProgress = nullptr;
    QPushButton* m_pStop = nullptr;
    CSurveyHistogram* m_pHistogram = nullptr;
    QLabel* m_pSummary = nullptr;
};
