// The area pick in a rendered view: a rubber band dragged through our own VTK interactor
// picks points of the shown cloud, fills the point table (at most 10,000 rows), hands the
// crop box to the driver so the next frames carry the points inside it as cloud 1, and the
// measurement grid and point picking draw into the same view. Clear takes the view back
// out of every mode; a replayed frame shows the hover read-out once a pick turned it on.
#include "AppTestSupport.h"

#include <CloudView.h>
#include <manwindow.h>

#include <UdpSocket.h>

#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVTKOpenGLNativeWidget.h>
#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkRendererCollection.h>

#include <gtest/gtest.h>

#include <optional>

namespace {

#define REQUIRE_DISPLAY()                                                                   \
    if (!apptest::displayAvailable())                                                       \
    GTEST_SKIP() << "needs an X display: run under xvfb-run -a -s \"-screen 0 1280x800x24\""

using Cloud = pcl::PointCloud<PointInfo>;

int pointRows(manwindow& window)
{
    return window.findChild<QTableView*>(QStringLiteral("tableView"))->model()->rowCount();
}

// A square of points in front of the top view camera, each with a distance; its centre
// lies a little above the origin, inside the part of the view the picks reach.
Cloud::Ptr squareOf(int side, float width, float yCentre = 0)
{
    Cloud::Ptr cloud(new Cloud);
    for (int i = 0; i < side * side; ++i) {
        PointInfo p{};
        p.x = (i % side) * width / side - width / 2;
        p.y = (i / side) * width / side - width / 2 + yCentre;
        p.Distance = 1 + p.y;
        p.Channel = static_cast<uint8_t>(i % 16);
        p.r = p.g = p.b = 200;
        cloud->push_back(p);
    }
    return cloud;
}

void deliver(manwindow& window, Cloud::Ptr all)
{
    apptest::sendFrame(window, Cloud::Ptr(new Cloud), all);
}

void play(manwindow& window, Cloud::Ptr cloud)
{
    QMetaObject::invokeMethod(&window, "onGetPointCloutPlay_PCD", Qt::DirectConnection,
                              Q_ARG(pcl::PointCloud<PointInfo>::Ptr, cloud));
}

// The renderer the window's visualiser draws into (the corner axes have one of their own).
vtkRenderer* viewRenderer(manwindow& window)
{
    auto* screen = window.findChild<QVTKOpenGLNativeWidget*>(QStringLiteral("screen"));
    return screen->renderWindow()->GetRenderers()->GetFirstRenderer();
}

QToolButton* button(manwindow& window, const char* name)
{
    return window.findChild<QToolButton*>(QString::fromLatin1(name));
}

struct ShownWindow {
    ShownWindow()
    {
        window.resize(1200, 700);
        window.show();
        apptest::waitFor([] { return false; }, 200);
    }
    apptest::ProgramFolder folder;
    manwindow window;
};

TEST(AreaPickView, FrozenPickListsTenThousandRowsAndTakesEveryPointIntoTheBox)
{
    REQUIRE_DISPLAY();
    ShownWindow shown;
    manwindow& window = shown.window;
    deliver(window, squareOf(110, 4, 1.2f));  // 12100 points
    window.SelectPoints();
    ASSERT_TRUE(window.isAreaSelectMode());
    EXPECT_TRUE(window.findChild<QToolButton*>(QStringLiteral("tolbtn_SuspendData"))->isChecked())
        << "the selection freezes the running view";
    EXPECT_FALSE(window.isCropEnabled());

    apptest::dragRubberBand(window, 0, 0, 1, 1);
    EXPECT_FALSE(window.isAreaSelectMode()) << "a completed pick ends the selection";
    EXPECT_EQ(pointRows(window), 10000);
    EXPECT_TRUE(window.cloudView().contains("0")) << "the Selection Number text";
    EXPECT_TRUE(window.cloudView().contains("clicked_points"));
    EXPECT_TRUE(window.isCropEnabled());
    const pick::CropBounds box = window.cropBox();
    EXPECT_NEAR(box.xMin, -2, 1e-4);
    EXPECT_NEAR(box.yMin, -0.8, 1e-4);
    EXPECT_NEAR(box.yMax, 3.2 - 4.0 / 110, 1e-4);
    EXPECT_FALSE(window.findChild<QToolButton*>(QStringLiteral("tolbtn_SuspendData"))->isChecked())
        << "the pick resumes the view it froze";
}

TEST(AreaPickView, PickOfTheRightHalfWidensTheBoxOverThoseOnly)
{
    REQUIRE_DISPLAY();
    ShownWindow shown;
    manwindow& window = shown.window;
    deliver(window, squareOf(40, 4));
    auto* pause = window.findChild<QToolButton*>(QStringLiteral("tolbtn_SuspendData"));
    pause->setChecked(true);
    window.SelectPoints();  // pause was on and no pick resumed it: the selection lets the view run
    EXPECT_FALSE(pause->isChecked());
    apptest::dragRubberBand(window, 0.55, 0, 1, 1);
    const pick::CropBounds box = window.cropBox();
    EXPECT_GT(box.xMin, 0) << "only points right of the centre";
    EXPECT_LE(box.xMax, 2);
}

TEST(MeasurementGridView, DrawTurnAndRemove)
{
    REQUIRE_DISPLAY();
    ShownWindow shown;
    manwindow& window = shown.window;
    deliver(window, squareOf(10, 4));
    window.rotatedGrid_UP();
    EXPECT_EQ(window.gridAngle(), 0) << "nothing turns without a grid";
    window.getMeasurementGrid(0, 0, 0, 20, 10, QStringLiteral("m"), 0);
    EXPECT_TRUE(window.isGridShown());
    EXPECT_TRUE(window.cloudView().contains("x_minGrid_L20.000000"));
    EXPECT_TRUE(window.cloudView().contains("ShowCircleY-200.000000"));
    window.rotatedGrid_DW();
    EXPECT_EQ(window.gridAngle(), 360);
    window.rotatedGrid_DW();
    EXPECT_EQ(window.gridAngle(), 359);
    EXPECT_TRUE(window.cloudView().contains("y_minGrid_B3.000000"));
    window.MeasurementGrid();
    EXPECT_FALSE(window.isGridShown());
    EXPECT_FALSE(window.cloudView().contains("x_minGrid_L20.000000"));
    EXPECT_TRUE(window.cloudView().contains("realTime_points")) << "the frame is shown again";
}

// A shown window with one frame of 900 points that a full-view rubber band picks whole.
class ShownFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_DISPLAY();
        shown.emplace();
        deliver(window(), frame);
    }
    manwindow& window() { return shown->window; }

    const Cloud::Ptr frame = squareOf(30, 4, 1.2f);
    std::optional<ShownWindow> shown;
};
using SlideRefill = ShownFrame;
using ClearView = ShownFrame;
using PcdPlaybackView = ShownFrame;

TEST_F(SlideRefill, WritesTheWindowBelowTheScrollPositionWhileFrozen)
{
    window().SelectPoints();
    apptest::dragRubberBand(window(), 0, 0, 1, 1);
    ASSERT_EQ(pointRows(window()), 900);
    auto* table = window().findChild<QTableView*>(QStringLiteral("tableView"));
    auto* model = static_cast<QStandardItemModel*>(table->model());
    model->removeRows(0, model->rowCount());

    window().OnSlideAction();
    EXPECT_EQ(pointRows(window()), 0) << "the running view keeps its table";

    button(window(), "tolbtn_SuspendData")->setChecked(true);
    window().OnSlideAction();
    EXPECT_EQ(pointRows(window()), 101);
    apptest::waitFor([] { return false; }, 100);  // let the view lay out its new rows
    table->scrollToBottom();
    const int firstRow = table->verticalScrollBar()->value();
    ASSERT_GT(firstRow, 0);
    window().OnSlideAction();
    EXPECT_EQ(pointRows(window()), firstRow + 101);
    EXPECT_FALSE(model->item(firstRow + 100, 1)->text().isEmpty());

    window().clear();
    window().OnSlideAction();
    EXPECT_EQ(pointRows(window()), 0) << "Clear forgets the picked points";
}

TEST_F(ClearView, LeavesTheAreaSelectionSoTheNextDragPicksNothing)
{
    window().SelectPoints();
    ASSERT_TRUE(window().isAreaSelectMode());
    window().clear();
    EXPECT_FALSE(window().isAreaSelectMode());
    EXPECT_FALSE(button(window(), "tolbtn_SuspendData")->isChecked()) << "the frozen view runs again";

    apptest::dragRubberBand(window(), 0, 0, 1, 1);
    EXPECT_FALSE(window().isCropEnabled()) << "the view's rubber band is off";
    EXPECT_EQ(pointRows(window()), 0);
    EXPECT_FALSE(window().cloudView().contains("clicked_points"));
}

TEST_F(ClearView, RemovesTheGridWithItsCirclesAndTheGridCanComeBack)
{
    button(window(), "toolButton_MeaGrid")->setChecked(true);
    window().getMeasurementGrid(0, 0, 0, 20, 10, QStringLiteral("m"), 0);
    ASSERT_TRUE(window().isGridShown());

    window().clear();
    EXPECT_FALSE(window().isGridShown());
    EXPECT_FALSE(button(window(), "toolButton_MeaGrid")->isChecked());
    EXPECT_FALSE(window().cloudView().contains("x_minGrid_L20.000000"));
    EXPECT_EQ(viewRenderer(window())->GetActors()->GetNumberOfItems(), 1) << "only the frame is left";
    window().rotatedGrid_UP();
    EXPECT_EQ(window().gridAngle(), 0) << "no grid is left to turn";

    window().getMeasurementGrid(0, 0, 0, 20, 10, QStringLiteral("m"), 0);
    EXPECT_TRUE(window().cloudView().contains("x_minGrid_L20.000000"));
}

TEST_F(ClearView, EndsPointAnalysisAsClosingTheDialogDoes)
{
    QToolButton* measure = button(window(), "toolButton_measure");
    measure->click();
    ASSERT_TRUE(measure->isChecked());
    vtkCamera* camera = viewRenderer(window())->GetActiveCamera();
    ASSERT_TRUE(camera->GetParallelProjection());
    int clicks = 0;
    QObject::connect(measure, &QToolButton::clicked, [&clicks] { ++clicks; });

    window().clear();
    EXPECT_FALSE(measure->isChecked());
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(camera->GetParallelProjection());
    play(window(), squareOf(10, 4));
    EXPECT_TRUE(window().cloudView().contains("0")) << "the hover read-out is on again";
}

TEST_F(PcdPlaybackView, HoverReadoutFollowsTheAreaPick)
{
    play(window(), squareOf(10, 4));
    EXPECT_FALSE(window().cloudView().contains("0")) << "off until a pick";

    // A pick in a running view writes no "Selection Number:" text under the same id.
    deliver(window(), frame);
    button(window(), "tolbtn_SuspendData")->setChecked(true);
    window().SelectPoints();
    apptest::dragRubberBand(window(), 0, 0, 1, 1);
    ASSERT_TRUE(window().isCropEnabled());
    ASSERT_FALSE(window().cloudView().contains("0"));
    play(window(), squareOf(10, 4));
    EXPECT_TRUE(window().cloudView().contains("0"));
}

}  // namespace
