// SPDX-License-Identifier: GPL-3.0-or-later
// The convergence panel driven as the step drivers drive it, read back
// through its charts' series: what the legend names and what the lines hold.
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QTabWidget>
#include <QValueAxis>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QtTest>
#include <cmath>
#include <limits>

#include "desktop/views/ConvergencePanel.h"
#include "desktop/views/PlotScale.h"
#include "tests/desktop/common/OffscreenNotices.h"

namespace {

// The lowest height at which a point is drawn. A logarithmic axis has no place for 0, so values at
// or below this are raised to it.
constexpr double kFloor = 1e-12;
// The tests rely on these two numbers being different and on nothing else about them: runs with
// the same source are kept side by side for comparison, and a change of source clears the earlier
// ones.
constexpr std::uint64_t kSource = 0x5eed;
constexpr std::uint64_t kOtherSource = 0xface;

// Gives null for a missing name, for a name used twice and for a series that is not a line.
// Callers that use the result directly therefore need the curve to exist exactly once.
QLineSeries* FindSeries(QChart* chart, const QString& name) {
    QLineSeries* found = nullptr;
    for (QAbstractSeries* series : chart->series()) {
        if (series->name() != name) continue;
        if (found) return nullptr;  // a name the legend shows twice is a fault too
        found = qobject_cast<QLineSeries*>(series);
    }
    return found;
}

// The curves drawn: series with points (the legend's key of line styles has none).
QList<QLineSeries*> Drawn(QChart* chart) {
    // Scatter series fail the cast, since they share only a base class with line series, so
    // finish-up marks are not counted here. The tolerance line has two points and is counted.
    QList<QLineSeries*> drawn;
    for (QAbstractSeries* series : chart->series())
        if (auto* line = qobject_cast<QLineSeries*>(series); line && line->count() > 0) drawn << line;
    return drawn;
}

// Sorting makes the comparison independent of the order in which the panel adds its curves.
// Repeated names stay in the list, so a curve drawn twice still fails.
QStringList SeriesNames(QChart* chart) {
    QStringList names;
    for (QLineSeries* series : Drawn(chart)) names << series->name();
    names.sort();
    return names;
}

// The legend's entries as shown, in order, with the pen of the line each draws.
QList<std::pair<QString, QPen>> LegendEntries(QChart* chart) {
    QList<std::pair<QString, QPen>> entries;
    // Without this the markers' visibility could still be that of an earlier layout. Each visible
    // marker must belong to a line series, because the pen is read from it without a check.
    QCoreApplication::processEvents();  // the legend lays its entries out
    for (QLegendMarker* marker : chart->legend()->markers())
        if (marker->isVisible())  // drawn as a short piece of its series' line
            entries << std::pair{marker->label(), qobject_cast<QLineSeries*>(marker->series())->pen()};
    return entries;
}

QStringList LegendLabels(QChart* chart) {
    QStringList labels;
    for (const auto& entry : LegendEntries(chart)) labels << entry.first;
    return labels;
}

QList<QPointF> Points(QChart* chart, const QString& name) {
    QLineSeries* series = FindSeries(chart, name);
    return series ? series->points() : QList<QPointF>{QPointF(-1, -1)};  // a missing curve fails every comparison
}

// Fading is done through the pen's alpha, which leaves the hue alone. The named curve must exist.
bool IsFaded(QChart* chart, const QString& name) { return FindSeries(chart, name)->pen().color().alpha() < 255; }

// A chart can have two vertical axes, so the side tells which of them the series is plotted
// against. Null means the series has no axis there.
QAbstractAxis* AxisAt(QAbstractSeries* series, Qt::Alignment side) {
    for (QAbstractAxis* axis : series->attachedAxes()) {
        if (axis->alignment() == side) return axis;
    }
    return nullptr;
}

// A relaxation whose mean change and errors fall by a factor of ten a step,
// starting from distinct values so every curve is told apart.
void Relax(CConvergencePanel& panel, RelaxMethod method, std::uint64_t source, int steps, double start = 1e-1) {
    panel.BeginRelaxation(method, 5e-4f, source);
    double change = start;
    // The step's values are the mean change, the largest error at three times that and the mean
    // error at twice that. With start 0.1, step 1 adds 0.1, 0.3 and 0.2, and step 2 adds 0.01,
    // 0.03 and 0.02.
    for (int step = 1; step <= steps; ++step, change /= 10.0) {
        panel.AddRelaxationStep(step, change, 3.0 * change, 2.0 * change);
    }
}

// The points Relax should have produced for one quantity: factor 1 for the mean change, 3 for the
// largest error, 2 for the mean error. It repeats the same divisions instead of computing powers,
// so rounding is the same on both sides.
QList<QPointF> Falling(int steps, double start, double factor = 1.0) {
    QList<QPointF> points;
    double change = start;
    for (int step = 1; step <= steps; ++step, change /= 10.0) points << QPointF(step, factor * change);
    return points;
}

}  // namespace

// Feeds a CConvergencePanel with steps, has it draw, and reads the series, axes and legend of its
// two charts. New steps are stored first and reach a chart when Flush is called, when the page
// comes into view or, for a visible panel, shortly afterwards by itself. A page that is not on
// screen is not drawn, so a test either shows the panel first or checks that very delay. Each test
// and each data row starts with a new, hidden panel.
class ConvergencePanelTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CConvergencePanel> panel;

    // The charts belong to the panel, and init makes a new panel every time, so they are fetched
    // on each use and not kept between tests.
    QChart* Convergence() { return panel->ConvergenceChart(); }
    QChart* Annealing() { return panel->AnnealingChart(); }
    // Has to run before a Flush whose result is to be read, because a hidden panel ignores it.
    // Waiting for exposure makes sure the window really is on screen.
    void ShowPanel() {
        panel->resize(640, 480);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    }

private slots:
    void initTestCase() { OffscreenNotices::DropSizeHintNotice(); }
    void init() { panel = std::make_unique<CConvergencePanel>(); }
    void cleanup() { panel.reset(); }

    // The tab order and the page values have to agree: ShowPage must bring forward the tab that
    // carries that page's title, and CurrentPage must report it again.
    void pagesAreConvergenceThenAnnealing() {
        auto* tabs = panel->findChild<QTabWidget*>();
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Convergence"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Annealing"));
        QCOMPARE(panel->CurrentPage(), CConvergencePanel::Page::Convergence);
        panel->ShowPage(CConvergencePanel::Page::Annealing);
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(panel->CurrentPage(), CConvergencePanel::Page::Annealing);
    }

    void relaxationStepsBecomeTheThreeCurvesAndTheTolerance() {
        ShowPanel();
        Relax(*panel, RelaxMethod::Normal, kSource, 5);
        panel->Flush();

        // Five steps with all three quantities give three curves, and the tolerance is a line
        // series of its own, hence four names. They are in alphabetical order because SeriesNames
        // sorts them.
        QCOMPARE(SeriesNames(Convergence()),
                 QStringList({"Gauss-Seidel (Normal): largest error", "Gauss-Seidel (Normal): mean change",
                              "Gauss-Seidel (Normal): mean error", "Tolerance 0.0005"}));
        QCOMPARE(Points(Convergence(), "Gauss-Seidel (Normal): mean change"), Falling(5, 1e-1));
        QCOMPARE(Points(Convergence(), "Gauss-Seidel (Normal): largest error"), Falling(5, 1e-1, 3.0));
        QCOMPARE(Points(Convergence(), "Gauss-Seidel (Normal): mean error"), Falling(5, 1e-1, 2.0));

        // The tolerance is a level line across the whole step axis.
        auto* steps = qobject_cast<QValueAxis*>(Convergence()->axes(Qt::Horizontal).first());
        const QList<QPointF> tolerance = Points(Convergence(), "Tolerance 0.0005");
        QCOMPARE(tolerance.size(), 2);
        // The tolerance is handed over as a float, and 5e-4f widened to double is not the double
        // 5e-4. Expecting the plain double would fail the comparison.
        QCOMPARE(tolerance[0], QPointF(0.0, double(5e-4f)));
        QCOMPARE(tolerance[1], QPointF(steps->max(), double(5e-4f)));
        QVERIFY(steps->max() >= 5.0);

        // The value axis is logarithmic and holds every point: 3e-1 down to 1e-5.
        auto* values = qobject_cast<QLogValueAxis*>(Convergence()->axes(Qt::Vertical).first());
        QVERIFY(values);
        // The mean change at step 5 is 0.1 divided by ten four times, or 1e-5, and the highest
        // value is the largest error of step 1, 0.3. The top may go up to the next power of ten,
        // 1, with a little slack for rounding.
        QVERIFY(values->min() <= 1e-5);
        QVERIFY(values->max() >= 3e-1);
        QVERIFY(values->max() <= 1.0 + 1e-12);

        // The legend names the tolerance, the quantities by their line styles
        // (solid, dashed, dotted) and the method once, by its colour; every
        // entry draws its line, not a square.
        QCOMPARE(LegendLabels(Convergence()), QStringList({"Tolerance 0.0005", "mean change", "largest error",
                                                           "mean error", "Gauss-Seidel (Normal)"}));
        // Positions in the list: 0 is the tolerance, 1 to 3 are the quantities' line styles, and 4
        // is the method. The indices below depend on this order.
        const QList<std::pair<QString, QPen>> entries = LegendEntries(Convergence());
        QCOMPARE(entries[1].second.style(), Qt::SolidLine);
        QCOMPARE(entries[2].second.style(), Qt::DashLine);
        QCOMPARE(entries[3].second.style(), Qt::DotLine);
        QCOMPARE(entries[1].second.color(), entries[2].second.color());  // the key has one neutral colour
        QCOMPARE(entries[4].second.color(),
                 FindSeries(Convergence(), "Gauss-Seidel (Normal): mean change")->pen().color());
        QCOMPARE(Convergence()->legend()->markerShape(), QLegend::MarkerShapeFromSeries);
        QVERIFY(Convergence()->legend()->isVisible());

        // The axis says in words what it shows; where 0 is drawn is a tool tip.
        QCOMPARE(values->titleText(), QStringLiteral("mean change and error"));
        auto* view = qobject_cast<QWidget*>(Convergence()->scene()->views().first());
        QVERIFY(view->toolTip().contains(QStringLiteral("0 is drawn at 1e-12")));
    }

    // Each method is named once, however many runs of the same source stay.
    void theLegendNamesEachMethodOnce() {
        // All three runs share one source, so they stay together, and the legend lists them in the
        // order they were run. The last one started is the live one.
        ShowPanel();
        Relax(*panel, RelaxMethod::DirectSor, kSource, 4);
        Relax(*panel, RelaxMethod::Normal, kSource, 4);
        Relax(*panel, RelaxMethod::Directional, kSource, 4);
        panel->Flush();
        QCOMPARE(LegendLabels(Convergence()),
                 QStringList({"Tolerance 0.0005", "mean change", "largest error", "mean error", "Jacobi (Direct+SOR)",
                              "Gauss-Seidel (Normal)", "SOR \u03c9 = 1.3 (Directional)"}));
        // A faded earlier method keeps its faded colour in the legend.
        const QList<std::pair<QString, QPen>> entries = LegendEntries(Convergence());
        // Entry 4 is the first run and entry 6 the last. The legend reads its pens from the
        // curves' series, so a faded curve has a faded entry.
        QVERIFY(entries[4].second.color().alpha() < 255);
        QCOMPARE(entries[6].second.color().alpha(), 255);
    }

    // The finish-up sweeps after a converged step are marks at that step, in
    // the method's colour, and the value axis holds them; a later method
    // fades them with its curves, another arrangement clears them.
    void finishupSweepsAreMarkedAtTheLastStep() {
        ShowPanel();
        Relax(*panel, RelaxMethod::Normal, kSource, 3);
        // The two results after 50 sweeps are 2e-7 and 4e-8, both at step 3. They lie far below
        // the step's own values of 1e-3 to 3e-3, so the value axis must stretch downwards to take
        // them in.
        panel->AddRelaxationFinishup(3, 50, 2e-7, 4e-8);
        panel->Flush();
        const QString name = QStringLiteral("Gauss-Seidel (Normal): after 50 finish-up sweeps");
        QScatterSeries* marks = nullptr;
        for (QAbstractSeries* series : Convergence()->series())
            if (series->name() == name) marks = qobject_cast<QScatterSeries*>(series);
        QVERIFY(marks);
        // Both marks stand at x = 3 and in the order they were passed. They add nothing to the
        // curves, whose last point remains the step's own value.
        QCOMPARE(marks->points(), QList<QPointF>({QPointF(3, 2e-7), QPointF(3, 4e-8)}));
        QCOMPARE(marks->color(), FindSeries(Convergence(), "Gauss-Seidel (Normal): mean change")->pen().color());
        // The curves end at the step's own values.
        QCOMPARE(Points(Convergence(), "Gauss-Seidel (Normal): largest error").last(), QPointF(3, 3e-3));
        auto* values = qobject_cast<QLogValueAxis*>(Convergence()->axes(Qt::Vertical).first());
        QVERIFY2(values->min() <= 4e-8, qPrintable(QString::number(values->min())));

        Relax(*panel, RelaxMethod::DirectSor, kSource, 2);
        panel->Flush();
        // Reads the series found before the new run was drawn, so it relies on the panel fading
        // the existing object instead of replacing it with another.
        QVERIFY(marks->color().alpha() < 255);
        // The change of source may remove the marks, so the pointer is not used from here on.
        Relax(*panel, RelaxMethod::DirectSor, kOtherSource, 2);
        panel->Flush();
        QVERIFY(!SeriesNames(Convergence()).contains(name));
    }

    // Each row says what a value should become: drawn at a height, or left out. For the rows left
    // out the height column has no meaning and holds 0.
    void valuesALogAxisCannotShow_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<double>("height");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("zero at the floor") << 0.0 << true << kFloor;
        // A negative number has no logarithm either. It is raised to the floor like 0 and not
        // dropped, so the step still has its point.
        QTest::newRow("negative at the floor") << -2.5 << true << kFloor;
        QTest::newRow("below the floor raised to it") << 1e-15 << true << kFloor;
        QTest::newRow("the floor itself") << kFloor << true << kFloor;
        QTest::newRow("small positive kept") << 3e-9 << true << 3e-9;
        // NaN and infinity have no sensible height and would spoil the axis range, so they leave a
        // gap in the points.
        QTest::newRow("not a number left out") << std::numeric_limits<double>::quiet_NaN() << false << 0.0;
        QTest::newRow("infinity left out") << inf << false << 0.0;
    }
    void valuesALogAxisCannotShow() {
        QFETCH(double, value);
        QFETCH(bool, drawn);
        QFETCH(double, height);
        ShowPanel();
        panel->BeginRelaxation(RelaxMethod::Normal, 5e-4f, kSource);
        // Ordinary values stand before and after the one under test. When it is left out, the
        // curve must still hold steps 1 and 3, which shows that one bad value does not end the
        // curve.
        panel->AddRelaxationStep(1, 1e-2, 1e-2, 1e-2);
        panel->AddRelaxationStep(2, value, value, value);
        panel->AddRelaxationStep(3, 1e-3, 1e-3, 1e-3);
        panel->Flush();

        for (const char* curve : {"Gauss-Seidel (Normal): mean change", "Gauss-Seidel (Normal): largest error",
                                  "Gauss-Seidel (Normal): mean error"}) {
            QList<QPointF> expected{QPointF(1, 1e-2)};
            if (drawn) expected << QPointF(2, height);
            expected << QPointF(3, 1e-3);
            QCOMPARE(Points(Convergence(), curve), expected);
        }
        auto* values = qobject_cast<QLogValueAxis*>(Convergence()->axes(Qt::Vertical).first());
        QVERIFY(values->min() > 0.0);
        // The bottom of the axis must reach the lowest point drawn: the raised value if there is
        // one, otherwise the 1e-3 of step 3.
        QVERIFY(values->min() <= (drawn ? height : 1e-3));
        // An infinite step must not leak into the range, or the axis would have no usable top.
        QVERIFY(std::isfinite(values->max()));
    }

    void stepsWithoutTheExactSolutionHaveOnlyTheMeanChange() {
        ShowPanel();
        panel->BeginRelaxation(RelaxMethod::DirectSor, 1e-3f, kSource);
        // std::nullopt means the quantity is unknown for this step, which differs from an error of
        // 0: it gives no point, while 0 would be drawn at the floor.
        panel->AddRelaxationStep(1, 0.5, std::nullopt, std::nullopt);
        panel->AddRelaxationStep(2, 0.25, std::nullopt, 0.125);
        panel->Flush();
        QCOMPARE(SeriesNames(Convergence()), QStringList({"Jacobi (Direct+SOR): mean change",
                                                          "Jacobi (Direct+SOR): mean error", "Tolerance 0.001"}));
        QCOMPARE(Points(Convergence(), "Jacobi (Direct+SOR): mean change"), QList<QPointF>({{1, 0.5}, {2, 0.25}}));
        // The mean error is first known at step 2, so its curve is that one point at x = 2. The
        // largest error was given for neither step and has no drawn curve.
        QCOMPARE(Points(Convergence(), "Jacobi (Direct+SOR): mean error"), QList<QPointF>({{2, 0.125}}));
    }

    void earlierMethodsOfTheSameSourceStayFaded() {
        ShowPanel();
        // The runs differ in length and in starting value, so a curve holding another method's
        // points cannot pass for the right one.
        Relax(*panel, RelaxMethod::DirectSor, kSource, 6, 0.5);
        Relax(*panel, RelaxMethod::Normal, kSource, 4, 0.25);
        Relax(*panel, RelaxMethod::Directional, kSource, 3, 0.125);
        panel->Flush();

        QCOMPARE(Drawn(Convergence()).size(), 10);  // three methods, three curves each, and the tolerance
        QCOMPARE(Points(Convergence(), "Jacobi (Direct+SOR): mean change"), Falling(6, 0.5));
        QCOMPARE(Points(Convergence(), "Gauss-Seidel (Normal): largest error"), Falling(4, 0.25, 3.0));
        QCOMPARE(Points(Convergence(), "SOR \u03c9 = 1.3 (Directional): mean error"), Falling(3, 0.125, 2.0));
        // Fading applies to a whole run: all three curves of both earlier methods are faded and
        // none of the live one's.
        for (const char* quantity : {": mean change", ": largest error", ": mean error"}) {
            QVERIFY(IsFaded(Convergence(), QStringLiteral("Jacobi (Direct+SOR)") + quantity));
            QVERIFY(IsFaded(Convergence(), QStringLiteral("Gauss-Seidel (Normal)") + quantity));
            QVERIFY(!IsFaded(Convergence(), QStringLiteral("SOR \u03c9 = 1.3 (Directional)") + quantity));
        }
        // A method keeps its colour when it fades, so its curves are still known by it.
        QCOMPARE(FindSeries(Convergence(), "Gauss-Seidel (Normal): mean change")->pen().color().rgb(),
                 FindSeries(Convergence(), "Gauss-Seidel (Normal): mean error")->pen().color().rgb());
        // rgb() leaves out the alpha, so a faded and an opaque curve are compared by hue alone,
        // and the two methods must differ in that.
        QVERIFY(FindSeries(Convergence(), "Gauss-Seidel (Normal): mean change")->pen().color().rgb() !=
                FindSeries(Convergence(), "SOR \u03c9 = 1.3 (Directional): mean change")->pen().color().rgb());
        // The step axis reaches the longest relaxation.
        QVERIFY(qobject_cast<QValueAxis*>(Convergence()->axes(Qt::Horizontal).first())->max() >= 6.0);
    }

    void anotherSourceClearsTheEarlierCurves() {
        ShowPanel();
        Relax(*panel, RelaxMethod::DirectSor, kSource, 6);
        Relax(*panel, RelaxMethod::Normal, kSource, 4);
        panel->Flush();
        // The same method is run before and after the change of source, so the names alone would
        // not show that the old curve has gone. Its new length of two points and the start at 0.75
        // do.
        Relax(*panel, RelaxMethod::Normal, kOtherSource, 2, 0.75);
        panel->Flush();
        QCOMPARE(SeriesNames(Convergence()),
                 QStringList({"Gauss-Seidel (Normal): largest error", "Gauss-Seidel (Normal): mean change",
                              "Gauss-Seidel (Normal): mean error", "Tolerance 0.0005"}));
        QCOMPARE(Points(Convergence(), "Gauss-Seidel (Normal): mean change"), Falling(2, 0.75));
        QVERIFY(!IsFaded(Convergence(), "Gauss-Seidel (Normal): mean change"));
    }

    void anotherSourceClearsEvenWhileHidden() {
        Relax(*panel, RelaxMethod::DirectSor, kSource, 6);
        ShowPanel();
        panel->hide();
        // The panel is hidden when the new source arrives, so the old curves are still in the
        // chart at this point. show() has to clear them and draw the new run, with no Flush in
        // between.
        Relax(*panel, RelaxMethod::Normal, kOtherSource, 3, 0.75);
        panel->show();
        QCOMPARE(SeriesNames(Convergence()),
                 QStringList({"Gauss-Seidel (Normal): largest error", "Gauss-Seidel (Normal): mean change",
                              "Gauss-Seidel (Normal): mean error", "Tolerance 0.0005"}));
        QCOMPARE(Points(Convergence(), "Gauss-Seidel (Normal): mean change"), Falling(3, 0.75));
    }

    void aRerunOfOneMethodReplacesItsCurves() {
        ShowPanel();
        Relax(*panel, RelaxMethod::DirectSor, kSource, 3, 0.5);
        Relax(*panel, RelaxMethod::Normal, kSource, 2, 0.25);
        panel->Flush();
        // Running a method again replaces its curves and makes it the live one, so Normal is now
        // the faded run although it was started after the first DirectSor run.
        Relax(*panel, RelaxMethod::DirectSor, kSource, 4, 0.125);
        panel->Flush();

        // Two methods with three curves each and the tolerance make 7. Keeping the replaced run
        // would give 10.
        QCOMPARE(Drawn(Convergence()).size(), 7);
        QCOMPARE(Points(Convergence(), "Jacobi (Direct+SOR): mean change"), Falling(4, 0.125));
        QCOMPARE(Points(Convergence(), "Jacobi (Direct+SOR): largest error"), Falling(4, 0.125, 3.0));
        QCOMPARE(Points(Convergence(), "Gauss-Seidel (Normal): mean change"), Falling(2, 0.25));
        QVERIFY(!IsFaded(Convergence(), "Jacobi (Direct+SOR): mean change"));
        QVERIFY(IsFaded(Convergence(), "Gauss-Seidel (Normal): mean change"));
    }

    void theToleranceLineFollowsTheLiveRelaxation() {
        ShowPanel();
        Relax(*panel, RelaxMethod::DirectSor, kSource, 3);
        // A relaxation that has begun but has no steps yet already moves the tolerance line. There
        // is one such line, for the live run, and the old 0.0005 must be gone.
        panel->BeginRelaxation(RelaxMethod::Normal, 1e-6f, kSource);
        panel->Flush();
        QVERIFY(FindSeries(Convergence(), "Tolerance 0.0005") == nullptr);
        QCOMPARE(Points(Convergence(), "Tolerance 1e-06").first().y(), double(1e-6f));
        // The earlier run goes down to 1e-3 only, so it is the tolerance itself that pulls the
        // axis to 1e-6. Otherwise the line would lie below the frame.
        QVERIFY(qobject_cast<QLogValueAxis*>(Convergence()->axes(Qt::Vertical).first())->min() <= 1e-6);
    }

    void annealingStepsBecomeFourCurves() {
        ShowPanel();
        panel->ShowPage(CConvergencePanel::Page::Annealing);
        panel->BeginAnnealing();
        // The arguments after the step are the energy, the best energy, the temperature and the
        // acceptance ratio. In step 3 the energy rises from 540 to 555 while the best stays at
        // 530, so the two curves cannot be confused.
        panel->AddAnnealingStep(1, 620.0, 610.0, 1.7, 0.82);
        panel->AddAnnealingStep(2, 540.0, 530.0, 1.445, 0.64);
        panel->AddAnnealingStep(3, 555.0, 530.0, 1.228, 0.5);
        panel->Flush();

        QCOMPARE(SeriesNames(Annealing()), QStringList({"Acceptance ratio", "Best energy", "Energy", "Temperature"}));
        QCOMPARE(Points(Annealing(), "Energy"), QList<QPointF>({{1, 620.0}, {2, 540.0}, {3, 555.0}}));
        QCOMPARE(Points(Annealing(), "Best energy"), QList<QPointF>({{1, 610.0}, {2, 530.0}, {3, 530.0}}));
        QCOMPARE(Points(Annealing(), "Temperature"), QList<QPointF>({{1, 1.7}, {2, 1.445}, {3, 1.228}}));
        QCOMPARE(Points(Annealing(), "Acceptance ratio"), QList<QPointF>({{1, 0.82}, {2, 0.64}, {3, 0.5}}));

        // Energies on the left axis, temperature and ratio on the right, each range holding its curves.
        for (const char* name : {"Energy", "Best energy"}) {
            auto* axis = qobject_cast<QValueAxis*>(AxisAt(FindSeries(Annealing(), name), Qt::AlignLeft));
            QVERIFY(axis);
            // Both energy curves share one axis, so it has to span from the lowest best energy,
            // 530, to the highest energy, 620.
            QVERIFY(axis->min() <= 530.0 && axis->max() >= 620.0);
            QVERIFY(axis->min() > 0.0);  // the span of the energies, not from 0
        }
        for (const char* name : {"Temperature", "Acceptance ratio"}) {
            auto* axis = qobject_cast<QValueAxis*>(AxisAt(FindSeries(Annealing(), name), Qt::AlignRight));
            QVERIFY(axis);
            // Temperature and ratio share the right axis, which starts at 0. Its top has to clear
            // the larger of the two, here the temperature of 1.7.
            QCOMPARE(axis->min(), 0.0);
            QVERIFY(axis->max() >= 1.7);
        }
        QStringList legend;
        for (QLegendMarker* marker : Annealing()->legend()->markers()) legend << marker->label();
        legend.sort();
        QCOMPARE(legend, SeriesNames(Annealing()));
    }

    // Without automatic cooling the temperature stays where it started (1 or
    // 2): its line lies inside the frame, below the axis's top, as does an
    // acceptance ratio of 1.
    void aConstantTemperatureIsDrawnInsideTheFrame_data() {
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("ratio");
        QTest::newRow("T 2") << 2.0 << 0.5;
        QTest::newRow("T 1") << 1.0 << 0.4;
        // Here the ratio is the larger value, so the top of the axis cannot be chosen from the
        // temperature alone.
        QTest::newRow("T 0.5, every trial kept") << 0.5 << 1.0;
    }
    void aConstantTemperatureIsDrawnInsideTheFrame() {
        QFETCH(double, temperature);
        QFETCH(double, ratio);
        ShowPanel();
        panel->ShowPage(CConvergencePanel::Page::Annealing);
        panel->BeginAnnealing();
        // All 40 steps have the same temperature and ratio, so both curves are level and the range
        // has no spread of its own to go by.
        for (int step = 1; step <= 40; ++step) panel->AddAnnealingStep(step, 600.0 - step, 560.0, temperature, ratio);
        panel->Flush();
        auto* rates = qobject_cast<QValueAxis*>(AxisAt(FindSeries(Annealing(), "Temperature"), Qt::AlignRight));
        // Strictly greater: a line exactly at the top would coincide with the frame. The next
        // check limits the free space, for a temperature of 2 to a top of at most 3.5.
        QVERIFY2(rates->max() > std::max(temperature, ratio), qPrintable(QString::number(rates->max())));
        QVERIFY(rates->max() <= 1.5 * std::max(temperature, ratio) + 0.5);  // yet not far above
        QCOMPARE(rates->min(), 0.0);
    }

    void aNewAnnealingClearsTheLastOne() {
        ShowPanel();
        panel->ShowPage(CConvergencePanel::Page::Annealing);
        panel->BeginAnnealing();
        // These energies run from 599 down to 580. The check at the end asks for a top below 580,
        // which an axis still fitted to this run could not meet.
        for (int step = 1; step <= 20; ++step) panel->AddAnnealingStep(step, 600.0 - step, 590.0, 2.0, 0.9);
        panel->Flush();
        panel->BeginAnnealing();
        panel->AddAnnealingStep(1, 300.0, 299.0, 0.5, 0.25);
        panel->Flush();
        QCOMPARE(Points(Annealing(), "Energy"), QList<QPointF>({{1, 300.0}}));
        QCOMPARE(Points(Annealing(), "Acceptance ratio"), QList<QPointF>({{1, 0.25}}));
        // Four and not eight: the curves of the first run are gone or used again, not left empty
        // beside the new ones.
        QCOMPARE(Annealing()->series().size(), 4);
        auto* energy = qobject_cast<QValueAxis*>(AxisAt(FindSeries(Annealing(), "Energy"), Qt::AlignLeft));
        QVERIFY(energy->max() < 580.0);  // the axes fit the new run, not the old one
    }

    void anEnergyThatIsNotFiniteGivesNoPoint() {
        ShowPanel();
        panel->ShowPage(CConvergencePanel::Page::Annealing);
        panel->BeginAnnealing();
        panel->AddAnnealingStep(1, 400.0, 400.0, 1.0, 0.5);
        // The infinite energy loses its point, but the other quantities of the same step are kept.
        // The ratio of 0 is an ordinary point here, because this axis is linear and needs no
        // floor.
        panel->AddAnnealingStep(2, std::numeric_limits<double>::infinity(), 400.0, 0.85, 0.0);
        panel->Flush();
        QCOMPARE(Points(Annealing(), "Energy"), QList<QPointF>({{1, 400.0}}));
        QCOMPARE(Points(Annealing(), "Best energy"), QList<QPointF>({{1, 400.0}, {2, 400.0}}));
        QCOMPARE(Points(Annealing(), "Acceptance ratio"), QList<QPointF>({{1, 0.5}, {2, 0.0}}));
    }

    void aHiddenPanelKeepsThePointsAndDrawsThemWhenShown() {
        QVERIFY(!panel->isVisible());
        Relax(*panel, RelaxMethod::DirectSor, kSource, 10, 0.9);
        // Dividing by ten 2000 times takes the values down to 0 after some 325 steps. Those are
        // drawn at the floor, so the curve still has one point for every step.
        Relax(*panel, RelaxMethod::Normal, kSource, 2000, 0.5);
        panel->BeginAnnealing();
        for (int step = 1; step <= 500; ++step) panel->AddAnnealingStep(step, 700.0 - step * 0.5, 450.0, 2.0, 0.7);
        panel->Flush();  // nothing is on screen: nothing is drawn
        QVERIFY(Convergence()->series().isEmpty());
        QVERIFY(Annealing()->series().isEmpty());

        ShowPanel();
        // Showing the panel draws all that was stored while it was hidden, including the fading of
        // the earlier method.
        QCOMPARE(Points(Convergence(), "Jacobi (Direct+SOR): mean change"), Falling(10, 0.9));
        QCOMPARE(Points(Convergence(), "Gauss-Seidel (Normal): mean change").size(), 2000);
        QCOMPARE(Points(Convergence(), "Gauss-Seidel (Normal): mean error").last().x(), 2000.0);
        QVERIFY(IsFaded(Convergence(), "Jacobi (Direct+SOR): mean error"));
        QVERIFY(!IsFaded(Convergence(), "Gauss-Seidel (Normal): mean error"));
        QVERIFY(qobject_cast<QValueAxis*>(Convergence()->axes(Qt::Horizontal).first())->max() >= 2000.0);
        // The annealing page is behind the other tab: it waits until it comes forward.
        QVERIFY(Annealing()->series().isEmpty());
        // Bringing the page forward draws it at once, without a Flush. The last of the 500
        // energies is 700 - 250 = 450.
        panel->ShowPage(CConvergencePanel::Page::Annealing);
        QCOMPARE(Points(Annealing(), "Energy").size(), 500);
        QCOMPARE(Points(Annealing(), "Energy").last(), QPointF(500, 450.0));
    }

    // An endless annealing (no cooling) with the panel closed, then opened:
    // each curve holds a bounded number of points however long the run, the
    // latest few thousand steps every one, the history before them thinned,
    // the first step kept and the axis still reaching the last step.
    void anEndlessRunKeepsABoundedCurve() {
        constexpr int kSteps = 300000;
        constexpr int kWhole = 4096;  // the latest steps kept point for point
        // The limit for one curve: the 4096 latest steps leave room for 6144 points to stand for
        // the rest of the run.
        constexpr qsizetype kBound = 10240;
        panel->BeginAnnealing();
        for (int step = 1; step <= kSteps; ++step)
            panel->AddAnnealingStep(step, 500.0 + (step % 7), 480.0, 1.0, (step % 10) / 10.0);
        ShowPanel();
        panel->ShowPage(CConvergencePanel::Page::Annealing);
        for (const char* name : {"Energy", "Best energy", "Temperature", "Acceptance ratio"}) {
            const QList<QPointF> points = Points(Annealing(), name);
            QVERIFY2(points.size() <= kBound, qPrintable(QStringLiteral("%1: %2 points").arg(name).arg(points.size())));
            QCOMPARE(points.first().x(), 1.0);
            // Thinning must spare both ends. The last point has to be the last step, or the curve
            // would seem to lag behind the run.
            QCOMPARE(points.last().x(), double(kSteps));
            // Steps have to increase strictly, so a point may neither be kept twice nor end up out
            // of order where the thinned part meets the whole one.
            for (qsizetype i = 1; i < points.size(); ++i) QVERIFY(points[i].x() > points[i - 1].x());
            // Walks back from the end: the last 4096 points must be steps 300000, 299999 and so on
            // down to 295905, with no gap.
            for (int back = 0; back < kWhole; ++back)
                QCOMPARE(points[points.size() - 1 - back].x(), double(kSteps - back));
        }
        // The thinned history covers the whole run evenly: no stretch of it is
        // left to one straight line.
        const QList<QPointF> energy = Points(Annealing(), "Energy");
        // The widest distance between neighbouring points may be at most 300000 / 256, about 1172
        // steps. Dropping one long stretch of the history would keep the bound on the size but
        // fail this.
        double widestGap = 0.0;
        for (qsizetype i = 1; i < energy.size(); ++i)
            widestGap = std::max(widestGap, energy[i].x() - energy[i - 1].x());
        QVERIFY2(widestGap <= kSteps / 256.0, qPrintable(QString::number(widestGap)));
        auto* steps = qobject_cast<QValueAxis*>(Annealing()->axes(Qt::Horizontal).first());
        QVERIFY(steps->max() >= kSteps);
        // The energy axis holds every value appended, thinned or not.
        auto* energies = qobject_cast<QValueAxis*>(AxisAt(FindSeries(Annealing(), "Energy"), Qt::AlignLeft));
        // The energies repeat from 500 to 506 and the best energy is 480. The range must come from
        // all values added, since a thinned curve may have lost the step that held an extreme.
        QVERIFY(energies->min() <= 480.0 && energies->max() >= 506.0);

        // A relaxation that runs as long gives bounded curves too.
        panel->ShowPage(CConvergencePanel::Page::Convergence);
        panel->BeginRelaxation(RelaxMethod::Normal, 1e-9f, kSource);
        // 30000 steps are still about three times the bound, so these curves have to be thinned as
        // well.
        for (int step = 1; step <= kSteps / 10; ++step) panel->AddRelaxationStep(step, 1e-3, 1e-2, 1e-3);
        panel->Flush();
        QVERIFY(Points(Convergence(), "Gauss-Seidel (Normal): mean change").size() <= kBound);
        QCOMPARE(Points(Convergence(), "Gauss-Seidel (Normal): mean change").last().x(), double(kSteps / 10));
    }

    void pointsKeepComingWhileHiddenAndShowUpOnReopening() {
        ShowPanel();
        Relax(*panel, RelaxMethod::Normal, kSource, 3);
        panel->Flush();
        panel->hide();
        // Seven more steps arrive while the panel is hidden. Flush leaves the chart with its 3
        // points, and showing the panel brings the curve to 10.
        for (int step = 4; step <= 10; ++step) panel->AddRelaxationStep(step, 1e-4, 1e-3, 1e-4);
        panel->Flush();
        QCOMPARE(Points(Convergence(), "Gauss-Seidel (Normal): mean change").size(), 3);  // hidden: not drawn
        panel->show();
        QCOMPARE(Points(Convergence(), "Gauss-Seidel (Normal): mean change").size(), 10);
        QCOMPARE(Points(Convergence(), "Gauss-Seidel (Normal): mean change").last(), QPointF(10, 1e-4));
    }

    void aShownPanelDrawsWithinAFrameOnItsOwn() {
        ShowPanel();
        Relax(*panel, RelaxMethod::Directional, kSource, 4);
        // There is no Flush here: the panel has to schedule its own drawing. The macro runs the
        // event loop and tries again until the count is right or two seconds have passed.
        QTRY_COMPARE_WITH_TIMEOUT(Points(Convergence(), "SOR \u03c9 = 1.3 (Directional): mean change").size(), 4, 2000);
        // A step added after the first drawing must cause another one, so the scheduling has to
        // work more than once.
        panel->AddRelaxationStep(5, 1e-6, 1e-6, 1e-6);
        QTRY_COMPARE_WITH_TIMEOUT(Points(Convergence(), "SOR \u03c9 = 1.3 (Directional): mean change").size(), 5, 2000);
    }

    void stepsBeforeAnyRelaxationAreIgnored() {
        ShowPanel();
        // No BeginRelaxation has said which method or tolerance this step belongs to, so it is
        // dropped and not even a tolerance line is drawn.
        panel->AddRelaxationStep(1, 0.5, 0.5, 0.5);
        panel->Flush();
        QVERIFY(Convergence()->series().isEmpty());
    }

    // Both pages plot against the same kind of axis, in whole numbers
    // from 0, ten steps wide before any point, then ending on the round number
    // past the last step; every line keeps its width at any screen scale.
    void bothPagesShareTheStepAxisAndItsPens_data() {
        QTest::addColumn<bool>("annealing");
        QTest::newRow("convergence") << false;
        QTest::newRow("annealing") << true;
    }
    void bothPagesShareTheStepAxisAndItsPens() {
        QFETCH(bool, annealing);
        ShowPanel();
        if (annealing) panel->ShowPage(CConvergencePanel::Page::Annealing);
        QChart* chart = annealing ? Annealing() : Convergence();
        // value(0) gives null for an empty list, where first() would require an element, so a
        // chart without the axis fails the next check cleanly.
        auto* steps = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
        QVERIFY(steps);
        QCOMPARE(steps->alignment(), Qt::AlignBottom);
        // The relaxations' axis counts work, so methods whose steps cost
        // more are compared on equal work; the annealing's counts steps.
        QCOMPARE(steps->titleText(), annealing ? QStringLiteral("Step") : QStringLiteral("Work (double sweeps)"));
        QCOMPARE(steps->labelFormat(), QStringLiteral("%d"));
        QCOMPARE(steps->min(), 0.0);
        QCOMPARE(steps->max(), 10.0);

        // 37 is not a round number, so the axis must end beyond the last step: the next number in
        // the 1, 2, 5 series is 50.
        constexpr int kSteps = 37;
        if (annealing) {
            panel->BeginAnnealing();
            for (int step = 1; step <= kSteps; ++step) panel->AddAnnealingStep(step, 600.0 - step, 590.0, 1.0, 0.5);
        } else {
            // From 1e3 the mean change falls to the floor of 1e-12 at step 16, and the steps after
            // that are drawn at the floor. The step axis must still count them.
            Relax(*panel, RelaxMethod::Normal, kSource, kSteps, 1e3);
        }
        panel->Flush();
        QCOMPARE(steps->min(), 0.0);
        QCOMPARE(steps->max(), PlotScale::NiceCeiling(kSteps));
        QVERIFY(steps->max() > kSteps);
        QVERIFY(!chart->series().isEmpty());
        for (QAbstractSeries* series : chart->series()) {
            auto* line = qobject_cast<QLineSeries*>(series);
            QVERIFY(line);
            // A cosmetic pen keeps its width in device pixels whatever scaling is applied to the
            // painter.
            QVERIFY2(line->pen().isCosmetic(), qPrintable(line->name()));
            QCOMPARE(AxisAt(line, Qt::AlignBottom), steps);
        }
    }

    // The ceiling is the smallest number of the form 1, 2 or 5 times a power of ten that is not
    // below the value. 21 goes past 20 to 50, 51 to 100 and 3189 to 5000, while 10, 20 and 1000
    // already have that form and stay.
    void niceCeiling_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("ceiling");
        QTest::newRow("1") << 1.0 << 1.0;
        QTest::newRow("10") << 10.0 << 10.0;
        QTest::newRow("11") << 11.0 << 20.0;
        QTest::newRow("20") << 20.0 << 20.0;
        QTest::newRow("21") << 21.0 << 50.0;
        QTest::newRow("51") << 51.0 << 100.0;
        QTest::newRow("1000") << 1000.0 << 1000.0;
        QTest::newRow("3189") << 3189.0 << 5000.0;
        QTest::newRow("0.3") << 0.3 << 0.5;
        // Powers of ten below 1 are inexact in binary. Rounding must not push such a value on to
        // the next number, 0.002.
        QTest::newRow("0.001") << 0.001 << 0.001;
    }
    void niceCeiling() {
        QFETCH(double, value);
        QFETCH(double, ceiling);
        QCOMPARE(PlotScale::NiceCeiling(value), ceiling);
    }

    void decadeRange_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("top");
        // The range widens to whole decades: 2e-4 goes down to 1e-4 and 5e-4 goes up to 1e-3.
        QTest::newRow("within one decade") << 2e-4 << 5e-4 << 1e-4 << 1e-3;
        QTest::newRow("exact powers kept") << 1e-4 << 1e-1 << 1e-4 << 1e-1;
        // With both ends on the same power the range would have no height, so the top moves up one
        // decade.
        QTest::newRow("one value on a power") << 1e-3 << 1e-3 << 1e-3 << 1e-2;
        QTest::newRow("down to the floor") << kFloor << 0.3 << kFloor << 1.0;
    }
    void decadeRange() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, bottom);
        QFETCH(double, top);
        const auto [b, t] = PlotScale::DecadeRange(low, high);
        // The ends are compared by their ratio, because at a bottom of 1e-12 a fixed absolute
        // tolerance would say nothing about the exponent.
        QVERIFY(std::abs(b / bottom - 1.0) < 1e-12);
        QVERIFY(std::abs(t / top - 1.0) < 1e-12);
    }

    void niceLinearRange() {
        const PlotScale::LinearRange energies = PlotScale::NiceLinearRange(531.2, 618.9);
        QVERIFY(energies.min <= 531.2 && energies.max >= 618.9);
        // The lower end has to stay near the data, above 500, so that the 88 units between the
        // energies fill the plot.
        QVERIFY(energies.min > 500.0);
        QVERIFY(energies.tickCount >= 4 && energies.tickCount <= 11);
        // A single value has no spread, so the range must open on both sides of 300; otherwise the
        // axis would have no length.
        const PlotScale::LinearRange one = PlotScale::NiceLinearRange(300.0, 300.0);
        QVERIFY(one.min < 300.0 && one.max > 300.0);
        // Ends that are already round are kept exactly: no margin may be added below 0 or above 1.
        const PlotScale::LinearRange rates = PlotScale::NiceLinearRange(0.0, 1.0);
        QCOMPARE(rates.min, 0.0);
        QCOMPARE(rates.max, 1.0);
    }
};

QTEST_MAIN(ConvergencePanelTest)
#include "ConvergencePanelTest.moc"
