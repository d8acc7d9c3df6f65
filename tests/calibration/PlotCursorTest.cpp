// The plot cursor: tracers, cross lines and the plot that moves them with the mouse.
#include <PtkCustomPlot.h>
#include <PtkTraceLine.h>
#include <PtkTracer.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <memory>

namespace {

// A plot laid out at a known size with both axes 0..10.
std::unique_ptr<PtkCustomPlot> laidOutPlot()
{
    // Replotting after the resize lays out the axis rect, so coordToPixel and pixelToCoord in the
    // tests map to the pixels that the mouse events actually hit.
    auto plot = std::make_unique<PtkCustomPlot>();
    plot->resize(400, 300);
    plot->xAxis->setRange(0, 10);
    plot->yAxis->setRange(0, 10);
    plot->replot();
    return plot;
}

void moveMouse(QWidget* widget, QPoint position)
{
    // The event carries no pressed buttons, so the plot sees a plain hover and not a drag.
    QMouseEvent move(QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

}  // namespace

TEST(PlotCursor, DataTracerShowsBothCoordinatesOnceUpdated)
{
    QCustomPlot plot;
    plot.yAxis->setRange(0, 10);
    PtkTracer tracer(&plot, PtkTracer::DataTracer);
    ASSERT_NE(tracer.tracerItem(), nullptr);
    EXPECT_FALSE(tracer.isTracerVisible());
    EXPECT_FALSE(tracer.labelItem()->visible());

    // Before this first update the tracer and its label stay hidden; one update shows the tracer,
    // label and arrow together and writes both coordinates into the label.
    tracer.updateTracer(1.5, 2);
    EXPECT_TRUE(tracer.isTracerVisible());
    EXPECT_TRUE(tracer.tracerItem()->visible() && tracer.labelItem()->visible() && tracer.arrowItem()->visible());
    EXPECT_EQ(tracer.labelItem()->text(), "x:1.5,y:2");
    EXPECT_EQ(tracer.tracerItem()->position->coords(), QPointF(1.5, 2));

    // Hiding the tracer also hides its arrow, not only the marker and the label.
    tracer.setTracerVisible(false);
    EXPECT_FALSE(tracer.arrowItem()->visible());
}

TEST(PlotCursor, AxisTracersHoldTheTopAndUseSixDigits)
{
    QCustomPlot plot;
    plot.yAxis->setRange(-5, 10);
    PtkTracer xTracer(&plot, PtkTracer::XAxisTracer);
    PtkTracer yTracer(&plot, PtkTracer::YAxisTracer);

    // An x tracer's label shows only x, with six significant digits, so 1234567 becomes
    // 1.23457e+06; the y value 50 does not move it.
    xTracer.updateTracer(1234567.0, 50);
    EXPECT_EQ(xTracer.labelItem()->text(), "1.23457e+06");
    EXPECT_EQ(xTracer.tracerItem()->position->coords(), QPointF(1234567.0, 1.0));  // bottom edge of the rect

    // The range is -5..10, so a y of 50 is drawn and labelled as 10.
    yTracer.updateTracer(0, 50);  // above the range: held at its top
    EXPECT_EQ(yTracer.tracerItem()->position->coords(), QPointF(0, 10));
    EXPECT_EQ(yTracer.labelItem()->text(), "10");
    // Only the upper bound is enforced: -7.25 lies below the lower bound -5 yet is shown as given.
    yTracer.updateTracer(0, -7.25);  // below the range: followed
    EXPECT_EQ(yTracer.labelItem()->text(), "-7.25");
}

TEST(PlotCursor, NullPlotKeepsOnlyItsFlag)
{
    PtkTracer tracer(nullptr, PtkTracer::DataTracer);
    EXPECT_EQ(tracer.tracerItem(), nullptr);
    EXPECT_EQ(tracer.labelItem(), nullptr);
    EXPECT_EQ(tracer.arrowItem(), nullptr);
    EXPECT_TRUE(tracer.isTracerVisible());
    // Without a plot no items exist, so the visibility flag starts true, and neither this call nor
    // updateTracer changes it.
    tracer.setTracerVisible(false);
    tracer.updateTracer(1, 2);
    EXPECT_TRUE(tracer.isTracerVisible());

    PtkTraceLine lines(nullptr, PtkTraceLine::BothLines);
    EXPECT_EQ(lines.verticalLineItem(), nullptr);
    EXPECT_EQ(lines.horizontalLineItem(), nullptr);
    lines.updateTraceLine(1, 2);
}

TEST(PlotCursor, CursorObjectsSurviveTheirPlot)
{
    auto plot = std::make_unique<QCustomPlot>();
    PtkTracer tracer(plot.get(), PtkTracer::DataTracer);
    PtkTraceLine lines(plot.get(), PtkTraceLine::VerticalLine);
    // Four items: the data tracer's marker, label and arrow, plus the single line that
    // VerticalLine makes.
    EXPECT_EQ(plot->itemCount(), 4);
    EXPECT_EQ(lines.horizontalLineItem(), nullptr);
    plot.reset();  // the plot deletes its items; the cursor objects must not touch them again
    tracer.updateTracer(1, 1);
    tracer.setTracerVisible(false);
    lines.updateTraceLine(1, 1);
}

TEST(PlotCursor, GoneCursorObjectsTakeTheirItems)
{
    QCustomPlot plot;
    {
        PtkTracer tracer(&plot, PtkTracer::YAxisTracer);
        PtkTraceLine lines(&plot, PtkTraceLine::BothLines);
        // Three tracer items plus the two lines of BothLines; leaving the scope must remove all
        // five from the plot.
        EXPECT_EQ(plot.itemCount(), 5);
    }
    EXPECT_EQ(plot.itemCount(), 0);
}

TEST(PlotCursor, MouseMovePutsTheCrossHairAtThePointer)
{
    auto plot = laidOutPlot();
    // The cursor objects do not exist until the first mouse move creates them.
    EXPECT_EQ(plot->xTracer(), nullptr);
    EXPECT_EQ(plot->traceLine(), nullptr);

    const QPoint inside(plot->xAxis->coordToPixel(2.5), plot->yAxis->coordToPixel(4));
    moveMouse(plot.get(), inside);
    ASSERT_NE(plot->xTracer(), nullptr);
    ASSERT_NE(plot->yTracer(), nullptr);
    ASSERT_NE(plot->traceLine(), nullptr);
    // Expected values are rounded through float to match the precision the plot gives the cursor,
    // so the exact comparisons below hold.
    const double x = static_cast<float>(plot->xAxis->pixelToCoord(inside.x()));
    const double y = static_cast<float>(plot->yAxis->pixelToCoord(inside.y()));
    EXPECT_EQ(plot->xTracer()->labelItem()->text(), QString::number(x, 'g', 6));
    EXPECT_EQ(plot->yTracer()->labelItem()->text(), QString::number(y, 'g', 6));
    // The vertical line spans the whole y range 0..10 at the pointer's x, and the horizontal line
    // starts at x 0.
    EXPECT_EQ(plot->traceLine()->verticalLineItem()->point1->coords(), QPointF(x, 0));
    EXPECT_EQ(plot->traceLine()->verticalLineItem()->point2->coords(), QPointF(x, 10));
    EXPECT_EQ(plot->traceLine()->horizontalLineItem()->point1->coords(), QPointF(0, y));
    // The cursor moves on a buffered layer: following the mouse never redraws the curves.
    EXPECT_EQ(plot->xTracer()->tracerItem()->layer()->mode(), QCPLayer::lmBuffered);
    EXPECT_EQ(plot->traceLine()->verticalLineItem()->layer(), plot->xTracer()->tracerItem()->layer());

    // Above the axis rect: the y marker stays at the top, the horizontal line follows.
    PtkTracer* firstYTracer = plot->yTracer();
    // Ten pixels above the axis rect, this point's y coordinate lies past the range's top of 10.
    const QPoint above(inside.x(), plot->axisRect()->top() - 10);
    moveMouse(plot.get(), above);
    EXPECT_EQ(plot->yTracer(), firstYTracer);  // created once, reused
    EXPECT_EQ(plot->yTracer()->labelItem()->text(), "10");
    const double aboveY = static_cast<float>(plot->yAxis->pixelToCoord(above.y()));
    EXPECT_GT(aboveY, 10);
    EXPECT_EQ(plot->traceLine()->horizontalLineItem()->point1->coords().y(), aboveY);
}
