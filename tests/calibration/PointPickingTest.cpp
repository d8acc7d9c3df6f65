// Point picking: the pick rules as tables over PickSet, and roads through the picking
// window driven by mouse events.
#include "IntegrationTestSupport.h"

#include <ChannelPicks.h>
#include <CurveMarks.h>
#include <DrawAndChoose.h>
#include <PickSet.h>
#include <PtkCustomPlot.h>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <limits>
#include <numeric>

namespace {

// An expected (x, y) pair, either a clicked point or a fixed point that the set appends.
struct Point {
    double x;
    double y;
};

// One row of the click table: clicks are replayed in order into a PickSet of the given mode, and
// the outcome is compared field by field.
struct ClickCase {
    const char* name;
    int mode;
    // Passed with every click; in mode 3 it picks which fixed y values are appended (compare the
    // two mode 3 rows).
    bool nv500w;
    std::vector<double> clicks;
    int count;                   // points afterwards
    // Compared against the end of the set, so a row need not list every point.
    std::vector<Point> tail;     // the last points
    PickSet::Added lastResult;   // result of the last click
    bool complete;
};

TEST(PickSetRules, ClicksFixedPointsAndCompleteness)
{
    // clicks(n, from) makes n x values that start at from and step by 1000; clicks(4) gives 1000,
    // 2000, 3000, 4000.
    auto clicks = [](int n, double from = 1000) {
        std::vector<double> xs(n);
        std::iota(xs.begin(), xs.end(), 0.0);
        for (double& x : xs)
            x = from + 1000 * x;
        return xs;
    };
    // Mode 0 closes each group of four clicks with two fixed points at x 70000 and 300000, so four
    // clicks give 6 points and twelve give 18 = 3 × (4 + 2), and a further click returns
    // SetComplete. Mode 3 reaches 18 after thirteen clicks. Mode 1 refuses x below 10 and is
    // complete at six points. An unknown mode such as 11 returns NoMode.
    const ClickCase cases[] = {
        {"mode 0, first group", 0, false, clicks(4), 6, {{4000, 4}, {70000, 7000}, {300000, 2000}}, PickSet::Added::Point,
         false},
        {"mode 0 complete after twelve", 0, false, clicks(12), 18, {{70000, 1000}, {300000, 15}}, PickSet::Added::Point,
         true},
        {"mode 0 thirteenth click", 0, false, clicks(13), 18, {{300000, 15}}, PickSet::Added::SetComplete, true},
        {"mode 3 eight-channel model", 3, true, clicks(6), 9, {{60000, 550}, {80000, 250}, {150000, 150}},
         PickSet::Added::Point, false},
        {"mode 3 eight-channel model complete", 3, true, clicks(13), 18, {{60000, 150}, {150000, 10}},
         PickSet::Added::Point, true},
        {"mode 3 fourteenth click", 3, true, clicks(14), 18, {{150000, 10}}, PickSet::Added::SetComplete, true},
        {"mode 3 other models", 3, false, clicks(6), 9, {{60000, 1000}, {80000, 700}, {150000, 300}},
         PickSet::Added::Point, false},
        {"mode 3 other models complete", 3, false, clicks(13), 18, {{60000, 450}, {150000, 100}}, PickSet::Added::Point,
         true},
        {"mode 1 below ten", 1, false, {5}, 0, {}, PickSet::Added::XBelowTen, false},
        {"mode 1 at ten", 1, false, {10}, 1, {{10, 10}}, PickSet::Added::Point, false},
        {"mode 1 six clicks", 1, false, clicks(6), 6, {{6000, 6}}, PickSet::Added::Point, true},
        {"mode 0 takes x below ten", 0, false, {5}, 1, {{5, 5}}, PickSet::Added::Point, false},
        {"no mode", 11, false, {1000}, 0, {}, PickSet::Added::NoMode, false},
    };
    for (const ClickCase& c : cases) {
        PickSet picks(c.mode);
        // Starts as NoMode so that a row without clicks would compare against NoMode.
        PickSet::Added last = PickSet::Added::NoMode;
        for (double x : c.clicks)
            last = picks.add(x, x >= 1000 ? x / 1000 : x, c.nv500w);
        EXPECT_EQ(last, c.lastResult) << c.name;
        EXPECT_EQ(picks.count(), c.count) << c.name;
        EXPECT_EQ(picks.isComplete(), c.complete) << c.name;
        for (size_t i = 0; i < c.tail.size(); ++i) {
            // Indexes count back from the end: with count 6 and three tail points, indexes 3, 4
            // and 5 are checked.
            const int index = picks.count() - int(c.tail.size()) + int(i);
            EXPECT_EQ(picks.xs()[index], c.tail[i].x) << c.name << " point " << index;
            EXPECT_EQ(picks.ys()[index], c.tail[i].y) << c.name << " point " << index;
        }
    }
}

TEST(PickSetRules, UndoTakesFixedPointsLikePicks)
{
    PickSet picks(0);
    for (double x : {1000.0, 2000.0, 3000.0, 4000.0})
        picks.add(x, 1, false);
    // Four picks in mode 0 make six points, because the group's two fixed points close it.
    EXPECT_TRUE(picks.endsAGroup());
    // Undo takes off only the last fixed point (300000), leaving five points that end with 70000,
    // so the group is open again.
    ASSERT_TRUE(picks.undo());
    EXPECT_EQ(picks.count(), 5);
    EXPECT_EQ(picks.xs().last(), 70000);
    EXPECT_FALSE(picks.endsAGroup());
    picks.add(5000, 2, false);  // takes the fixed point's place; nothing is appended
    EXPECT_EQ(picks.count(), 6);
    EXPECT_EQ(picks.xs().last(), 5000);
    // Indexes start at 0, so group 1 is the second group, which point 6 opens.
    EXPECT_EQ(picks.groupOf(picks.count()), 1);  // the next point opens the second group

    picks.clear();
    // Undo on an empty set reports failure instead of removing anything.
    EXPECT_FALSE(picks.undo());
}

TEST(PickSetRules, SortOrdersEachGroupOfModeZeroKeepingExactValues)
{
    PickSet picks(0);
    const double first[] = {500.7, 300.2, 400.9, 450};
    const double second[] = {900, 100, 500, 700};
    for (double x : first)
        picks.add(x, x + 0.25, false);
    for (double x : second)
        picks.add(x, -x, false);
    // Within each group of mode 0 the four picks are sorted by x and carry their y along (300.2
    // keeps 300.45); the fixed points stay at the group's end with their own y values.
    picks.sortGroups();
    const QVector<double> expectedX{300.2, 400.9, 450, 500.7, 70000, 300000, 100, 500, 700, 900, 70000, 300000};
    const QVector<double> expectedY{300.45, 401.15, 450.25, 500.95, 7000, 2000, -100, -500, -700, -900, 1500, 400};
    EXPECT_EQ(picks.xs(), expectedX);
    EXPECT_EQ(picks.ys(), expectedY);

    PickSet stable(0);  // equal x keep their order
    for (double y : {1.0, 2.0, 3.0, 4.0})
        stable.add(100, y, false);
    // Sorting is stable, so four picks at the same x keep their click order 1, 2, 3, 4.
    stable.sortGroups();
    EXPECT_EQ(stable.ys().mid(0, 4), (QVector<double>{1, 2, 3, 4}));

    PickSet range(1);  // other modes go in click order
    for (double x : {300.0, 200.0, 100.0, 50.0, 40.0, 30.0})
        range.add(x, 0, false);
    range.sortGroups();
    // Mode 1 is never sorted, so the first click, 300, stays first.
    EXPECT_EQ(range.xs().first(), 300);
}

TEST(PickSetRules, DragChoiceNeedsACompleteSetAndTheModesTolerance)
{
    PickSet picks(0);
    // Picks at x 10000..120000 with y 0, 50, ..., 550; with two fixed points after each four
    // picks, the sixth pick (i = 5) lands at index 7.
    for (int i = 0; i < 12; ++i)
        picks.add(10000 * (i + 1), 50 * i, false);
    ASSERT_TRUE(picks.isComplete());
    // Point 7 is the second pick of the second group: (60000, 250).
    EXPECT_EQ(picks.pointNear(60000 + 499, 250 + 99), 7);
    EXPECT_EQ(picks.pointNear(60000 + 500, 250), -1);
    EXPECT_EQ(picks.pointNear(60000, 250 + 100), -1);

    PickSet range(1);
    for (int i = 0; i < 6; ++i)
        range.add(1000 * (i + 1), 0, false);
    // In mode 1, a y distance of 199 still finds point 2 at x 3000.
    EXPECT_EQ(range.pointNear(3000, 199), 2);
    range.undo();
    EXPECT_EQ(range.pointNear(3000, 0), -1);  // incomplete: nothing to drag
}

// ---- The window ----

class PickingWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Windows read and write the shared per-channel store, so its entries must exist before
        // any window is built.
        ChannelPicks::shared().ensureChannels();
        // Held by a QPointer, so closed() can tell when the window has deleted itself.
        window = new DrawAndChoose;
        connect();
    }
    void TearDown() override
    {
        // When the window has already closed, data() is null and the delete does nothing.
        delete window.data();
        // Restores the hook that connect() replaced, so later tests don't report into this
        // fixture's log.
        cw::seam::setMessageBoxParentHook(previousBoxHook);
    }

    void connect()
    {
        // Each signal is logged as text in arrival order, so a test can compare the whole sequence
        // of signals and boxes at once.
        QObject::connect(window.data(), &DrawAndChoose::SendXY,
                         [this](QVector<QVector<double>>& x, QVector<QVector<double>>&, int mode) {
                             events << QStringLiteral("SendXY %1").arg(mode);
                             sentX = x;
                         });
        QObject::connect(window.data(), &DrawAndChoose::SendSingleLoad,
                         [this](QVector<QVector<double>>&, QVector<QVector<double>>&, int channel) {
                             events << QStringLiteral("SendSingleLoad %1").arg(channel);
                         });
        // Message boxes are not shown; the hook logs their title and text and keeps their parent,
        // so tests can check which widget a box stands over.
        previousBoxHook = cw::seam::setMessageBoxParentHook(
            [this](cw::seam::BoxKind, const QString& title, const QString& text, QWidget* parent) {
                events << QStringLiteral("box %1 %2").arg(title, text);
                boxParents.push_back(parent);
            });
    }

    // A window of `channel` on the page of `mode`, laid out with curves spanning x 0..10000.
    void open(const QString& channel, int mode, int page, std::vector<int> graphs)
    {
        // The title names the channel that the window writes to and sends.
        window->setWindowTitle(channel);
        std::vector<double> x(200), y(200);
        for (size_t i = 0; i < x.size(); ++i)
            x[i] = 50.0 * double(i + 1), y[i] = double(i % 50) * 10;
        for (int g : graphs)
            window->setCurveData(x, y, mode, g);
        window->resize(1187, 879);
        window->show();
        window->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->setCurrentIndex(page);
        // Lets the show and the page switch take effect before the ranges are fixed and pixels are
        // computed.
        QCoreApplication::processEvents();
        plot()->xAxis->setRange(0, 10000);
        plot()->yAxis->setRange(0, 1000);
        plot()->replot();
    }

    PtkCustomPlot* plot() const { return window->activePlot(); }
    // Pixel positions are truncated to whole pixels, which is why a dragged value is later checked
    // only to within 5.
    QPoint at(double x, double y) const { return {int(plot()->xAxis->coordToPixel(x)), int(plot()->yAxis->coordToPixel(y))}; }
    void click(double x, double y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(plot(), button, Qt::NoModifier, at(x, y));
    }
    // Passing a held button turns the move into a drag, which the plot handles differently from a
    // hover.
    void move(double x, double y, Qt::MouseButtons held = Qt::NoButton)
    {
        QMouseEvent event(QEvent::MouseMove, at(x, y), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(plot(), &event);
    }
    void press(const QString& button) { QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton); }
    bool closed()
    {
        // A window that closed with deleteLater only disappears once deferred deletes run; after
        // that the QPointer reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }

    QPointer<DrawAndChoose> window;
    QStringList events;
    QVector<QVector<double>> sentX;
    std::vector<QWidget*> boxParents;
    cw::seam::MessageBoxParentHook previousBoxHook;
};

TEST_F(PickingWindowTest, ModeZeroPicksDragsAndConfirms)
{
    open(QStringLiteral("2"), 0, 0, {0, 5, 6});
    // The mode 0 page has 18 readout pairs, one for each point of a complete set.
    ASSERT_EQ(window->readoutsX().size(), 18);
    EXPECT_EQ(window->readoutsX()[0]->objectName(), "lineEdit_x_1");

    click(4000, 100);
    move(5000, 300);  // rubber band from the last point
    // After the first pick, a hover draws a two-point band in graph 2 from the last point to the
    // pointer.
    EXPECT_EQ(plot()->graph(2)->dataCount(), 2);
    for (double x : {1000.0, 3000.0, 2000.0})
        click(x, 100);
    // The fourth click closes the group, so readouts 4 and 5 show its fixed points.
    EXPECT_EQ(window->readoutsX()[4]->text(), "X:70000");
    EXPECT_EQ(window->readoutsY()[5]->text(), "Y:2000");
    move(6000, 300);  // the group is closed: no band
    EXPECT_EQ(plot()->graph(2)->dataCount(), 0);
    EXPECT_EQ(plot()->graph(1)->dataCount(), 6);

    for (double x : {6000.0, 7000.0, 8000.0, 9000.0, 1500.0, 2500.0, 3500.0, 4500.0})
        click(x, 500);
    ASSERT_TRUE(window->picks().isComplete());
    // A complete set ignores further clicks instead of replacing a point.
    click(5000, 500);  // a complete set takes no click
    EXPECT_EQ(window->picks().count(), 18);

    // Drag point 7 (second pick of the second group) up by 200.
    const double px = window->picks().xs()[7], py = window->picks().ys()[7];
    // Pressing on a point of a complete set selects it for dragging, and releasing clears the
    // selection.
    QTest::mousePress(plot(), Qt::LeftButton, Qt::NoModifier, at(px, py));
    EXPECT_EQ(window->selectedIndex(), 7);
    move(px, py + 200, Qt::LeftButton);
    QTest::mouseRelease(plot(), Qt::LeftButton, Qt::NoModifier, at(px, py + 200));
    EXPECT_EQ(window->selectedIndex(), -1);
    EXPECT_EQ(window->picks().count(), 18);
    EXPECT_NEAR(window->picks().ys()[7], py + 200, 5);
    EXPECT_EQ(plot()->xAxis->range(), QCPRange(0, 10000));  // the drag did not pan the plot

    events.clear();
    // OK sends the points for mode 0, shows a box, then closes the window. Entry 2 of the sent x
    // (the channel from the title) holds all 18 values, and the first group, clicked as 4000,
    // 1000, 3000, 2000, comes back in ascending order.
    press(QStringLiteral("Btn_Ok"));
    EXPECT_EQ(events, (QStringList{"SendXY 0", "box Tips Setup completed"}));
    ASSERT_EQ(sentX.value(2).size(), 18);
    EXPECT_TRUE(std::is_sorted(sentX[2].begin(), sentX[2].begin() + 6));
    EXPECT_TRUE(std::is_sorted(sentX[2].begin() + 12, sentX[2].end()));
    EXPECT_TRUE(closed());
}

TEST_F(PickingWindowTest, SingleLineWritesAndStaysOpen)
{
    // In mode 1 the readouts are named from 19 onward and are the custom line edit class.
    open(QStringLiteral("5"), 1, 1, {0, 4, 5});
    EXPECT_EQ(window->currentMode(), 1);
    EXPECT_EQ(window->readoutsX().first()->objectName(), "lineEdit_x_19");
    EXPECT_EQ(window->readoutsX().first()->metaObject()->className(), QStringLiteral("MyLineEdit"));
    EXPECT_EQ(window->referenceX().size(), 200);

    // An x of 5 is below 10, so it is refused with a box naming the x, and no point is added.
    click(5, 100);
    ASSERT_EQ(events.size(), 1);
    EXPECT_TRUE(events[0].startsWith(QStringLiteral("box 提示： 错误 选点的横坐标不能小于10 ，当前选的点横坐标为：")));
    EXPECT_EQ(window->picks().count(), 0);

    for (double x : {1000.0, 2000.0, 3000.0, 4000.0, 5000.0, 6000.0})
        click(x, 100);
    // A readout emptied by hand does not make room for a seventh point.
    window->readoutsX()[2]->clear();
    // The set still holds six picks and is complete, so this seventh click is refused.
    click(7000, 100);
    EXPECT_EQ(window->picks().count(), 6);

    events.clear();
    // Single load sends the points, shows a box, then sends the channel number from the title, and
    // the window stays open; the shared store's entry 5 now holds the picks' x values.
    press(QStringLiteral("Btn_SingleLoad"));
    EXPECT_EQ(events, (QStringList{"SendXY 1", "box Tips Setup completed", "SendSingleLoad 5"}));
    EXPECT_EQ(boxParents.back(), window.data());  // boxes stand over their window
    EXPECT_FALSE(closed());
    EXPECT_EQ(ChannelPicks::shared().allChannelX[5], window->picks().xs());

    events.clear();
    // Once the picks are cleared, the write is refused with a box, and the picked-points graph is
    // emptied.
    press(QStringLiteral("Btn_Pause_2"));  // clear, then the write refuses
    press(QStringLiteral("Btn_SingleLoad"));
    EXPECT_EQ(events, QStringList{QStringLiteral("box 提示： 点数未选够！")});
    EXPECT_EQ(plot()->graph(1)->dataCount(), 0);
}

TEST_F(PickingWindowTest, ReadBackTableLoadsSixPointsAsTheChannelsPicks)
{
    // Mode 11 with graph 11 loads six points straight in as the channel's picks without any
    // clicks, switches the window to mode 1, and sends them at once.
    window->setWindowTitle(QStringLiteral("3"));
    const std::vector<double> x{100, 200, 300, 400, 500, 600}, y{-5, 0.5, 7, 9, 11, 300000};
    for (int repeat = 0; repeat < 2; ++repeat)  // a second load replaces, never adds
        window->setCurveData(x, y, 11, 11);
    EXPECT_EQ(events, (QStringList{"SendXY 11", "SendXY 11"}));
    EXPECT_EQ(window->currentMode(), 1);
    EXPECT_EQ(window->picks().count(), 6);
    EXPECT_EQ(window->readoutsX()[5]->text(), "X:600");
    EXPECT_EQ(window->readoutsY()[5]->text(), "Y:300000");
    EXPECT_EQ(window->readoutsY()[1]->text(), "Y:0.5");
    EXPECT_EQ(ChannelPicks::shared().allChannelX[3], (QVector<double>{100, 200, 300, 400, 500, 600}));
    // The loaded points are drawn joined by lines.
    EXPECT_EQ(plot()->graph(11)->lineStyle(), QCPGraph::lsLine);

    // A title that names no channel sends nothing, whatever the points.
    events.clear();
    // The shared store has eight entries, so title 9 matches none of them, and neither the load
    // nor OK sends anything.
    window->setWindowTitle(QStringLiteral("9"));
    window->setCurveData(x, y, 11, 11);
    press(QStringLiteral("Btn_Ok_2"));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(closed());
}

TEST_F(PickingWindowTest, SharedPicksOutliveWindowsAndKeepOtherChannels)
{
    // Set directly so the test can check that building another window does not reset an entry it
    // holds.
    ChannelPicks::shared().allChannelX[2] = {1, 2, 3};
    DrawAndChoose other;  // a new window keeps what the entries hold
    EXPECT_EQ(ChannelPicks::shared().allChannelX.size(), 8);
    EXPECT_EQ(ChannelPicks::shared().allChannelX[2], (QVector<double>{1, 2, 3}));
    window->setWindowTitle(QStringLiteral("6"));
    // This load writes only entry 6 and leaves entry 2 unchanged.
    window->setCurveData({1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, 11, 11);
    EXPECT_EQ(ChannelPicks::shared().allChannelX[2], (QVector<double>{1, 2, 3}));
}

TEST_F(PickingWindowTest, ShiftRedrawsTheReferenceCurve)
{
    open(QStringLiteral("1"), 1, 1, {0, 5});
    auto* field = window->findChild<QLineEdit*>(QStringLiteral("lineEdit_VerticalMove"));
    // The shift is read when Return is pressed; text that is not a number counts as 0, so the
    // drawn curve matches the unshifted reference.
    for (auto [text, shift] : {std::pair{"2.5", 2.5}, std::pair{"abc", 0.0}}) {
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
        const auto first = plot()->graph(0)->data()->constBegin();
        EXPECT_DOUBLE_EQ(first->value, window->referenceY().first() + shift) << text;
    }
    EXPECT_EQ(window->referenceY().first(), 0);  // the reference itself never moves
}

// A curve above the stamping count has its marks stamped, in and out of a selection; over
// blocks of 8 x 8 pixels (a stamp sits on a whole pixel, a stroke anywhere) it looks as its
// stroked marks did (a stamp one pixel off already differs by twice the bound). Small
// curves keep stroked marks.
TEST(CurveMarksTest, LargeCurvesAreStampedAndLookAsStroked)
{
    struct Case {
        const char* name;
        int mode;
        int graph;
    };
    const Case cases[] = {{"range, solid pen of 2", 1, 4}, {"reflectivity, translucent pen of 1", 3, 5}};
    // Isolated marks on a grid, more than the stamping count.
    std::vector<double> x, y;
    // 50 × 45 = 2250 marks, spaced well apart so that each one stands alone.
    for (int i = 0; i < 50; ++i)
        for (int j = 0; j < 45; ++j)
            x.push_back(100 + 195.3 * i), y.push_back(12 + 21.7 * j);
    ASSERT_GT(int(x.size()), curvemarks::stampAbove());

    auto render = [&](const Case& c, int stampAbove, bool selected, QCPScatterStyle::ScatterShape* shape) {
        // The threshold is read while the curve data is set, so it is changed only around
        // setCurveData and restored at once; int max forces stroked marks.
        const int before = curvemarks::setStampAbove(stampAbove);
        DrawAndChoose window;
        window.setWindowTitle(QStringLiteral("0"));
        window.setCurveData(x, y, c.mode, c.graph);
        curvemarks::setStampAbove(before);
        PtkCustomPlot* plot = window.activePlot();
        QCPGraph* curve = plot->graph(c.graph);
        *shape = curve->scatterStyle().shape();
        if (selected)
            curve->setSelection(QCPDataSelection(curve->data()->dataRange()));
        plot->xAxis->setRange(0, 10000);
        plot->yAxis->setRange(0, 1000);
        // A fixed 800 × 600 size makes the stamped and stroked renders comparable pixel for pixel.
        return plot->toPixmap(800, 600).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    // The largest difference of a colour channel's mean over any 8 x 8 block.
    auto blockDifference = [](const QImage& a, const QImage& b) {
        int largest = 0;
        for (int by = 0; by + 8 <= a.height(); by += 8)
            for (int bx = 0; bx + 8 <= a.width(); bx += 8) {
                int sums[3] = {0, 0, 0};
                for (int py = by; py < by + 8; ++py)
                    for (int px = bx; px < bx + 8; ++px) {
                        const QRgb p = a.pixel(px, py), q = b.pixel(px, py);
                        sums[0] += qRed(p) - qRed(q), sums[1] += qGreen(p) - qGreen(q), sums[2] += qBlue(p) - qBlue(q);
                    }
                for (int sum : sums)
                    largest = std::max(largest, std::abs(sum) / 64);
            }
        return largest;
    };
    // A pixel counts when the sum of its three channel distances from the colour is under 30.
    auto pixelsNear = [](const QImage& image, QColor colour) {
        int count = 0;
        for (int py = 0; py < image.height(); ++py)
            for (int px = 0; px < image.width(); ++px) {
                const QRgb p = image.pixel(px, py);
                count += std::abs(qRed(p) - colour.red()) + std::abs(qGreen(p) - colour.green()) +
                             std::abs(qBlue(p) - colour.blue()) <
                         30;
            }
        return count;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QCPScatterStyle::ScatterShape stampedShape{}, strokedShape{};
        const QImage stamped = render(c, curvemarks::stampAbove(), false, &stampedShape);
        const QImage stroked = render(c, std::numeric_limits<int>::max(), false, &strokedShape);
        EXPECT_EQ(stampedShape, QCPScatterStyle::ssPixmap);
        EXPECT_EQ(strokedShape, QCPScatterStyle::ssCross);
        EXPECT_LT(blockDifference(stamped, stroked), 16);

        const QImage selected = render(c, curvemarks::stampAbove(), true, &stampedShape);
        const QImage selectedStroked = render(c, std::numeric_limits<int>::max(), true, &strokedShape);
        EXPECT_LT(blockDifference(selected, selectedStroked), 16);
        // More selection-coloured pixels than marks means that the selection colour reached the
        // marks.
        EXPECT_GT(pixelsNear(selected, QColor(80, 80, 255)), int(x.size()));  // the selection's colour
    }

    DrawAndChoose window;  // six points of a table read back keep stroked marks
    window.setWindowTitle(QStringLiteral("0"));
    // Only six points, well below the stamping count, so the marks stay stroked crosses.
    window.setCurveData({100, 200, 300, 400, 500, 600}, {1, 2, 3, 4, 5, 6}, 1, 4);
    EXPECT_EQ(window.activePlot()->graph(4)->scatterStyle().shape(), QCPScatterStyle::ssCross);
}

}  // namespace
