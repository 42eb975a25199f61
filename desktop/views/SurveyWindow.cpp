// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/SurveyWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

// Shows the progress of a survey and then its histogram. CSurveyWindow passes a click on Stop on
// as a signal and hands the finished picture to CSurveyHistogram, which keeps a copy and redraws
// everything from it at each paint. Nothing is counted here: bins, lowest energy and best known
// energy arrive ready in SurveyPicture.
CSurveyHistogram::CSurveyHistogram(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("histogram"));
    setMinimumSize(480, 260);
}

void CSurveyHistogram::SetPicture(const SurveyPicture& picture) {
    m_picture = picture;
    update();
}

void CSurveyHistogram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const SurveyPicture& p = m_picture;
    // Before the first result there is only the background. The return also keeps max_element
    // below from being dereferenced on an empty list.
    if (p.counts.empty()) return;
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    // The margins are in text lines, so they grow with the font: three on the left for the counts,
    // three below for the energies and the axis title.
    const QRect plot = rect().adjusted(3 * line, line, -line, -3 * line);
    // The second survey is drawn only when it has a count for every bin of the first, since both
    // are read with the same index.
    const bool two = p.secondCounts.size() == p.counts.size();
    // At least 1, because bar divides by it even when all counts are 0.
    int most = std::max(1, *std::max_element(p.counts.begin(), p.counts.end()));
    if (two) most = std::max(most, *std::max_element(p.secondCounts.begin(), p.secondCounts.end()));
    const int bins = static_cast<int>(p.counts.size());
    // When all energies are equal the width is 0; a span of 1 avoids dividing by zero and puts
    // that energy at the left edge.
    const double span = p.width > 0.0 ? p.width * bins : 1.0;
    // Energies to x: the bins fill the plot; a single bin of equal energies too.
    const auto xOf = [&](double energy) { return plot.left() + (energy - p.low) / span * plot.width(); };
    painter.setPen(palette().text().color());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawText(QRect(0, plot.top() - line / 2, 3 * line - 4, line), Qt::AlignRight, QLocale().toString(most));
    painter.drawText(QRect(0, plot.bottom() - line / 2, 3 * line - 4, line), Qt::AlignRight, QStringLiteral("0"));
    // With two surveys each bin holds two bars side by side, the first
    // cooling's on the left.
    const QColor firstColour(0x00, 0x72, 0xB2), secondColour(0xE6, 0x9F, 0x00);
    const auto bar = [&](double left, double right, int count, QColor colour) {
        // Both surveys share one scale: with most at 12, a count of 3 fills a quarter of the
        // plot's height in either colour.
        const double height = double(count) / most * plot.height();
        // One pixel is left free on each side, so neighbouring bars stay apart.
        painter.fillRect(QRectF(left + 1, plot.bottom() - height, right - left - 2, height), colour);
    };
    for (int k = 0; k < bins; ++k) {
        // Edges are worked out from k rather than added up, so rounding does not build up and a
        // bin starts exactly where the one before it ends.
        const double left = plot.left() + double(k) / bins * plot.width();
        const double right = plot.left() + double(k + 1) / bins * plot.width();
        if (!two) {
            bar(left, right, p.counts[std::size_t(k)], firstColour);
            continue;
        }
        const double middle = (left + right) / 2.0;
        bar(left, middle, p.counts[std::size_t(k)], firstColour);
        bar(middle, right, p.secondCounts[std::size_t(k)], secondColour);
    }
    if (two) {
        const auto key = [&](QColor colour, double cooling, int row) {
            const QString label = tr("cooling %L1").arg(cooling, 0, 'g', 4);
            // The key is placed from the right edge by the width of its own label, so longer
            // numbers move it left instead of being cut off.
            const int x = plot.right() - metrics.horizontalAdvance(label) - line - 4;
            const int y = plot.top() + line * row;
            painter.fillRect(QRect(x, y + 2, line - 4, line - 4), colour);
            painter.drawText(QPoint(x + line, y + metrics.ascent()), label);
        };
        key(firstColour, p.cooling, 0);
        key(secondColour, p.secondCooling, 1);
    }
    const QString lowText = QLocale().toString(p.low, 'f', 4);
    // The right edge of the last bin: a low of -10 with 4 bins of 0.5 gives -8.
    const QString highText = QLocale().toString(p.low + p.width * bins, 'f', 4);
    painter.drawText(QPointF(plot.left(), plot.bottom() + line + 2), lowText);
    painter.drawText(QPointF(plot.right() - metrics.horizontalAdvance(highText), plot.bottom() + line + 2), highText);
    painter.drawText(QRect(plot.left(), plot.bottom() + line + 4, plot.width(), line), Qt::AlignHCenter,
                     tr("final energy"));
    // The lowest found, and the best known where the table has it.
    const auto mark = [&](double energy, QColor colour, const QString& label, int row) {
        // An energy outside the bins, as the best known may be, is marked at the nearer edge of
        // the plot.
        const double x = std::clamp(xOf(energy), double(plot.left()), double(plot.right()));
        painter.setPen(QPen(colour, 2, Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        // Each mark writes its label on its own row, so the two stay readable when their lines
        // coincide.
        painter.drawText(QPointF(x + 4, plot.top() + line * (row + 1)), label);
    };
    // The marks come last, so they lie over the bars and their pens do not colour the axis texts.
    mark(p.lowest, QColor(0xD5, 0x5E, 0x00), tr("lowest found"), 0);
    if (p.bestKnown) mark(*p.bestKnown, QColor(0x00, 0x9E, 0x73), tr("best known"), 1);
}

CSurveyWindow::CSurveyWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("survey"));
    setWindowTitle(tr("Survey Annealing"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_pProgress = new QProgressBar(this);
    m_pStop = new QPushButton(tr("S&top"), this);
    m_pStop->setObjectName(QStringLiteral("stop"));
    top->addWidget(m_pProgress, 1);
    top->addWidget(m_pStop);
    layout->addLayout(top);
    m_pHistogram = new CSurveyHistogram(this);
    layout->addWidget(m_pHistogram, 1);
    m_pSummary = new QLabel(this);
    m_pSummary->setObjectName(QStringLiteral("summary"));
    m_pSummary->setWordWrap(true);
    layout->addWidget(m_pSummary);
    connect(m_pStop, &QPushButton::clicked, this, &CSurveyWindow::stopRequested);
}

void CSurveyWindow::ShowProgress(int finished, int runs) {
    // The range goes first because QProgressBar ignores a value outside its current range.
    m_pProgress->setRange(0, runs);
    m_pProgress->setValue(finished);
    m_pProgress->setFormat(tr("%L1 of %L2 runs").arg(finished).arg(runs));
    // ShowResult disables the button, so the first progress report of a further survey has to
    // enable it again.
    m_pStop->setEnabled(true);
}

void CSurveyWindow::ShowResult(const SurveyPicture& picture, const QString& summary) {
    m_pHistogram->SetPicture(picture);
    m_pSummary->setText(summary);
    m_pStop->setEnabled(false);
}

QString CSurveyWindow::SummaryText() const { return m_pSummary->text(); }
