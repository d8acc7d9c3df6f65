// The main window with a real model driver and the 3D view under an X display: a loopback
// sender plays RK16 datagrams to 127.0.0.1, the window shows the frames and their title,
// the render proves the points are drawn, and Disconnect stops the driver. Also the frame
// handler's ring, pause and stacking, Clear and the view's keys.
#include "AppTestSupport.h"

#include <CloudView.h>
#include <manwindow.h>

#include <LidarIntegration.h>
#include <Rk16Datagrams.h>
#include <UdpSocket.h>

#include <QComboBox>
#include <QLabel>
#include <QStatusBar>
#include <QTableView>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QToolButton>
#include <QVTKOpenGLNativeWidget.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <vector>

namespace {

// Skips the test when no X display can be reached, because the window and its VTK view need one.
// The message gives the xvfb-run line that supplies a 1280x800 screen at 24 bits.
#define REQUIRE_DISPLAY()                                                                   \
    if (!apptest::displayAvailable())                                                       \
    GTEST_SKIP() << "needs an X display: run under xvfb-run -a -s \"-screen 0 1280x800x24\""

// Returns the port the system chose for a socket bound to port 0. Nothing holds the port once this
// returns, so another socket could take it before the driver binds it.
uint16_t freePort()
{
    cw::UdpSocket probe;
    probe.open();
    probe.bind(INADDR_ANY, 0);
    return probe.localPort();
}

// Sends RK16 frames to the loopback address on a single port. The tests pass the data port that
// LiveWindow wrote into the driver's config.
class Sender {
public:
    explicit Sender(uint16_t port) : m_Port(port) { m_Socket.open(); }
    // A frame of datagrams, then one whose first record is the marker that publishes it.
    void sendFrame(uint8_t intensity)
    {
        // The datagrams go out one after another. UDP does not promise delivery, so callers send
        // frames again on each poll inside waitFor rather than sending once.
        for (const std::vector<uint8_t>& packet : rk16::frameDatagrams(9, intensity))
            send(packet);
    }

private:
    void send(const std::vector<uint8_t>& packet)
    {
        // INADDR_LOOPBACK is in host byte order, so htonl turns it into network order for the
        // destination address.
        m_Socket.sendTo(htonl(INADDR_LOOPBACK), m_Port, packet.data(), packet.size());
    }
    cw::UdpSocket m_Socket;
    uint16_t m_Port;
};

// Sends frames until the window shows one.
bool untilAFrameShows(manwindow& window, Sender& sender)
{
    // Each poll sends one more frame, so a lost or early datagram only costs one extra round. The
    // check looks at the newest ring slot, and the result is false if waitFor gives up.
    return apptest::waitFor([&] {
        sender.sendFrame(100);
        return !window.frameRing()[0]->empty();
    });
}

QImage grabView(manwindow& window)
{
    // The widget is found by its object name "screen". The view renders and events are processed
    // before the grab, so the image shows the current scene.
    auto* screen = window.findChild<QVTKOpenGLNativeWidget*>(QStringLiteral("screen"));
    window.cloudView().render();
    QCoreApplication::processEvents();
    // The Format_RGB32 conversion is what lets pixelsOfColours read each scanline as QRgb values.
    return screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int pixelsOfColours(const QImage& image, const std::set<QRgb>& colours)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // This reinterpret_cast is valid only for 32-bit formats such as the RGB32 image from
        // grabView. Forcing the alpha byte to 0xFF makes each pixel equal to the opaque qRgb
        // values that colorsOf stores.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += colours.count(line[x] | 0xFF000000u) ? 1 : 0;
    }
    return count;
}

// Collects the distinct point colours as opaque qRgb values. A set keeps each colour once, so a
// one-colour cloud from cloudOf gives a single entry.
std::set<QRgb> colorsOf(const pcl::PointCloud<PointInfo>& cloud)
{
    std::set<QRgb> colours;
    for (const PointInfo& p : cloud)
        colours.insert(qRgb(p.r, p.g, p.b));
    return colours;
}

// The members are initialised in declaration order. The two ports are therefore chosen before
// folder's config text formats them through %1 and %2. The window is built in the body, after
// folder and boxes exist. Because it is declared last, it is destroyed first.
struct LiveWindow {
    LiveWindow()
        : dataPort(freePort()),
          devPort(freePort()),
          folder(QStringLiteral("[Config]\nLidarType_RK=GetLidarDataType_RK16\nLidarDestIP=127.0.0.1\n"
                                "LidarDataPort=%1\nLidarDevPort=%2\n")
                     .arg(dataPort)
                     .arg(devPort))
    {
        window = std::make_unique<manwindow>();
        window->resize(1200, 700);
        window->show();
        // The predicate never holds, so waitFor simply spends its 200 timeout and the shown window
        // gets time to settle.
        apptest::waitFor([] { return false; }, 200);
    }
    uint16_t dataPort;
    uint16_t devPort;
    apptest::ProgramFolder folder;
    apptest::BoxRecorder boxes;
    std::unique_ptr<manwindow> window;
};

TEST(LiveView, ConnectShowsFramesAndDisconnectStopsTheDriver)
{
    REQUIRE_DISPLAY();
    LiveWindow live;
    manwindow& window = *live.window;
    // Selects the second view entry before the first grab, so both grabs come from the same view
    // setting.
    window.findChild<QComboBox*>(QStringLiteral("comboBox_View"))->setCurrentIndex(1);

    const QImage before = grabView(window);
    window.onConnect();
    ASSERT_TRUE(window.isLidarRunning());
    EXPECT_FALSE(window.findChild<QToolButton*>(QStringLiteral("toolButton_Lidar"))->isEnabled());
    // Before any frame arrives, the title names only the lidar type. The echo text is added by the
    // frames themselves, as expectedTitle shows.
    EXPECT_EQ(window.windowTitle(), "Lidar Viewer_v2.5.6_202405 --GetLidarDataType_RK16");

    Sender sender(live.dataPort);
    const QString expectedTitle = "Lidar Viewer_v2.5.6_202405 --GetLidarDataType_RK16 --Single Echo Version";
    // Waits for three signs together: the title with the echo text, the realTime_points item, and
    // a filled newest slot. On failure, the message prints the last title seen.
    ASSERT_TRUE(apptest::waitFor([&] {
        sender.sendFrame(100);
        return window.windowTitle() == expectedTitle && window.cloudView().contains("realTime_points") &&
               !window.frameRing()[0]->empty();
    })) << window.windowTitle().toStdString();
    EXPECT_TRUE(window.findChild<QComboBox*>(QStringLiteral("comboBox_EchoSelection"))->isHidden());
    EXPECT_TRUE(window.cloudView().contains("clicked_points_select"));

    const std::set<QRgb> colours = colorsOf(*window.frameRing()[0]);
    ASSERT_FALSE(colours.empty());
    const QImage after = grabView(window);
    EXPECT_EQ(pixelsOfColours(before, colours), 0) << "the axes alone must not show the cloud's colours";
    // The threshold of 50 pixels requires a visible patch of the cloud's colours, not a few stray
    // matching pixels.
    EXPECT_GT(pixelsOfColours(after, colours), 50) << "grab " << after.width() << "x" << after.height();

    // Frames still queued when the driver stops must not bring the run's title back.
    sender.sendFrame(100);
    // The frame sent just before this call may still be in flight. The title check below shows it
    // did not restore the run's title.
    window.onDisconnect();
    apptest::waitFor([] { return false; }, 300);
    EXPECT_FALSE(window.isLidarRunning());
    // Disconnect must also clear the global driver pointer, not just stop the driver.
    EXPECT_EQ(g_pLidarDriver, nullptr);
    EXPECT_EQ(window.windowTitle(), "Lidar Viewer_v2.5.6_202405");
    // The driver no longer holds the data port once its stop (off the GUI thread) has ended,
    // and frames stop.
    EXPECT_TRUE(apptest::waitFor(
        [&] {
            // Each poll opens a new socket. Binding succeeds only once nothing holds the data
            // port, so the poll runs for up to 10000.
            cw::UdpSocket rebind;
            return rebind.open() && rebind.bind(INADDR_ANY, live.dataPort);
        },
        10000));
    // Compares shared pointers, not contents. Any new frame would replace slot 0 with a different
    // cloud.
    const auto frameBefore = window.frameRing()[0];
    sender.sendFrame(100);
    apptest::waitFor([] { return false; }, 300);
    EXPECT_EQ(window.frameRing()[0], frameBefore);
    EXPECT_EQ(window.windowTitle(), "Lidar Viewer_v2.5.6_202405");
}

TEST(LiveView, AreaPickMakesTheNextFramesCarryTheBoxPointsAsCloudOne)
{
    REQUIRE_DISPLAY();
    LiveWindow live;
    manwindow& window = *live.window;
    window.findChild<QComboBox*>(QStringLiteral("comboBox_View"))->setCurrentIndex(1);
    window.onConnect();
    ASSERT_TRUE(window.isLidarRunning());
    Sender sender(live.dataPort);
    ASSERT_TRUE(apptest::waitFor([&] {
        sender.sendFrame(100);
        return !window.frameRing()[0]->empty();
    }));
    // Without a box, currentFrame stays empty even when the ring holds points.
    EXPECT_TRUE(window.currentFrame()->empty()) << "no box yet, so cloud 1 is empty";

    window.SelectPoints();
    apptest::dragRubberBand(window, 0, 0, 1, 1);
    ASSERT_TRUE(window.isCropEnabled()) << "the pick must have taken shown points";
    // inBox treats every bound as inclusive, so a point lying exactly on a face of the box counts
    // as inside.
    const pick::CropBounds box = window.cropBox();
    const auto inBox = [&](const PointInfo& p) {
        return p.x >= box.xMin && p.x <= box.xMax && p.y >= box.yMin && p.y <= box.yMax && p.z >= box.zMin &&
               p.z <= box.zMax;
    };

    // Every frame the driver sends from now on carries the points inside the box as cloud 1.
    // The frame running when the box arrived holds only its later points: take the next one.
    ASSERT_TRUE(apptest::waitFor([&] {
        sender.sendFrame(100);
        return !window.currentFrame()->empty();
    }));
    // firstWithBox is the partly filled frame. The next wait needs a different pointer, so the
    // checks use a frame that was built entirely with the box.
    const auto firstWithBox = window.currentFrame();
    ASSERT_TRUE(apptest::waitFor([&] {
        sender.sendFrame(100);
        return window.currentFrame() != firstWithBox && !window.currentFrame()->empty();
    }));
    // Both clouds are read right after the wait, so they describe the same frame the wait just
    // saw.
    const auto all = window.frameRing()[0];
    const auto selection = window.currentFrame();
    size_t inside = 0;
    for (const PointInfo& p : *all)
        inside += inBox(p) ? 1 : 0;
    for (const PointInfo& p : *selection)
        EXPECT_TRUE(inBox(p)) << p.x << "," << p.y << "," << p.z;
    EXPECT_GT(inside, 0u);
    // The count of points inside the box from the full cloud can equal the selection size only
    // because every sent frame is identical.
    EXPECT_EQ(selection->size(), inside) << "the sender plays the same frame every time";
    window.onDisconnect();
}

// Frames straight into the handler, as the relay delivers them, each drawn before the next.
using Cloud = pcl::PointCloud<PointInfo>;

// Places the points on a circle of the given radius in the xy-plane. z is zero from
// value-initialisation, and the angle steps by 0.1 rad. For example, 10 points cover 0 to 0.9 rad,
// and with radius 2 point 0 sits at (2,0,0). Every point gets the same colour, (10,200,60).
Cloud::Ptr cloudOf(int points, float radius)
{
    Cloud::Ptr cloud(new Cloud);
    for (int i = 0; i < points; ++i) {
        PointInfo p{};
        p.x = radius * std::cos(i * 0.1f);
        p.y = radius * std::sin(i * 0.1f);
        p.r = 10;
        p.g = 200;
        p.b = 60;
        cloud->push_back(p);
    }
    return cloud;
}

// Always sends an empty cloud as the first cloud, with the given cloud, text and stack depth after
// it.
void deliver(manwindow& window, Cloud::Ptr all, int stack, const QString& text)
{
    apptest::sendFrame(window, Cloud::Ptr(new Cloud), all, text, stack);
}

// hvwFrameArrives only hands the frame over, and the third cloud is empty. drawPendingFrame then
// draws it before the caller delivers the next one.
void deliver3(manwindow& window, Cloud::Ptr all, Cloud::Ptr model, int stack)
{
    apptest::hvwFrameArrives(window, all, model, Cloud::Ptr(new Cloud), stack);
    apptest::drawPendingFrame(window);
}

// The static_cast does no check. It assumes the list view's model is a QStringListModel.
QStringList errorLines(manwindow& window)
{
    auto* view = window.findChild<QListView*>(QStringLiteral("listView_tips_Error"));
    return static_cast<QStringListModel*>(view->model())->stringList();
}

TEST(FrameHandler, StackingUsesTheRingAndDropsStaleSlots)
{
    REQUIRE_DISPLAY();
    apptest::ProgramFolder folder;
    manwindow window;
    g_LidarTypeName = QStringLiteral("GetLidarDataType_RK16");
    // The radii differ so each frame has its own cloud pointer for the ring comparisons.
    const auto a = cloudOf(10, 1), b = cloudOf(10, 2), c = cloudOf(10, 3);
    deliver(window, a, 2, QString());
    deliver(window, b, 2, QString());
    // Slot 0 holds the newest frame and slot 1 the one before it. With a stack depth of 2, each
    // slot is drawn under its own numbered id, and the plain id is absent.
    EXPECT_EQ(window.frameRing()[1], a);
    EXPECT_EQ(window.frameRing()[0], b);
    EXPECT_TRUE(window.cloudView().contains("realTime_points_0"));
    EXPECT_TRUE(window.cloudView().contains("realTime_points_1"));
    EXPECT_FALSE(window.cloudView().contains("realTime_points"));

    for (int i = 0; i < 45; ++i)  // more than the ring holds
        deliver(window, c, 25, QString());
    // After 45 frames at a stack depth of 25, the index must still be below 20, and the highest
    // numbered id is 19. The depth is bounded by the ring's 20 slots.
    EXPECT_LT(window.frameRing().index(), 20);
    EXPECT_TRUE(window.cloudView().contains("realTime_points_19"));

    // Going back to a stack depth of 1 brings back the single plain id and removes every numbered
    // slot id.
    deliver(window, a, 1, QString());
    EXPECT_TRUE(window.cloudView().contains("realTime_points"));
    for (int slot = 0; slot < 20; ++slot)
        EXPECT_FALSE(window.cloudView().contains("realTime_points_" + std::to_string(slot))) << slot;
}

TEST(FrameHandler, ThreeCloudFormKeepsModelCloudsWithinTheRing)
{
    REQUIRE_DISPLAY();
    apptest::ProgramFolder folder;
    manwindow window;
    for (int i = 0; i < 30; ++i)
        deliver3(window, cloudOf(5, 1), cloudOf(5, 2), 40);
    EXPECT_GE(window.frameRing().index(), 1);
    EXPECT_LT(window.frameRing().index(), 20);
    EXPECT_TRUE(window.cloudView().contains("realTime_points"));
    deliver3(window, cloudOf(5, 1), cloudOf(5, 2), 1);
    EXPECT_FALSE(window.cloudView().contains("realTime_points_1"));
}

TEST(FrameHandler, PauseDropsFramesButEmptiesTheErrorLog)
{
    REQUIRE_DISPLAY();
    apptest::ProgramFolder folder;
    manwindow window;
    g_LidarTypeName = QStringLiteral("GetLidarDataType_RK16");
    // The text delivered with a frame becomes the suffix of the title, after the type name.
    deliver(window, cloudOf(5, 1), 1, " --Double Echo Version");
    const QString title = window.windowTitle();
    EXPECT_TRUE(title.endsWith("--GetLidarDataType_RK16 --Double Echo Version"));
    deliver(window, cloudOf(5, 1), 1, QString());
    EXPECT_EQ(window.windowTitle(), title) << "an empty text leaves the title";

    // Calls the slot by name through the meta-object system. DirectConnection runs it immediately,
    // so the error line exists before the size check.
    QMetaObject::invokeMethod(&window, "setMessageEventLog_SoftwareErrorCode", Qt::DirectConnection,
                              Q_ARG(QString, QString()), Q_ARG(int, 10004), Q_ARG(int, 10000));
    ASSERT_EQ(errorLines(window).size(), 1);
    auto* pause = window.findChild<QToolButton*>(QStringLiteral("tolbtn_SuspendData"));
    pause->setEnabled(true);
    pause->setChecked(true);
    // Keeps the frame shown before the pause, so the check can show that the paused delivery did
    // not replace it.
    const auto shown = window.frameRing()[0];
    deliver(window, cloudOf(5, 1), 1, " --Single Echo Version");
    // The paused delivery changes nothing visible except emptying the error log. The title keeps
    // its Double Echo text.
    EXPECT_TRUE(errorLines(window).isEmpty());
    EXPECT_EQ(window.frameRing()[0], shown);
    EXPECT_EQ(window.windowTitle(), title);
}

TEST(Clear, RemovesItsItemsSoTheAxesComeBack)
{
    REQUIRE_DISPLAY();
    apptest::ProgramFolder folder;
    manwindow window;
    deliver(window, cloudOf(20, 1), 1, QString());
    window.onCoordinate();
    EXPECT_TRUE(window.cloudView().contains("coordinate"));
    window.clear();
    EXPECT_FALSE(window.cloudView().contains("coordinate"));
    EXPECT_FALSE(window.cloudView().contains("clicked_points_select"));
    EXPECT_TRUE(window.cloudView().contains("realTime_points")) << "the frame is put back";
    // clear also unchecks the coordinate button, so the next onCoordinate turns the axes back on
    // and checks the button again.
    EXPECT_FALSE(window.findChild<QToolButton*>(QStringLiteral("toolButton_Coor"))->isChecked());
    window.onCoordinate();
    EXPECT_TRUE(window.cloudView().contains("coordinate"));
    EXPECT_TRUE(window.findChild<QToolButton*>(QStringLiteral("toolButton_Coor"))->isChecked());
}

// Disconnect, then Connect to another type whose lidar sends nothing: whatever the previous
// lidar left in the view, the point table, the statistics table and the status bar's
// selection statistics, the window shows none of it, and a statistics pass of the old frames
// that finishes late does not bring the tables back.
TEST(LiveView, ConnectToAnotherTypeShowsNothingOfThePreviousLidar)
{
    REQUIRE_DISPLAY();
    // Each case leaves a different kind of state from the first run. A named case makes the
    // SCOPED_TRACE output show which one failed.
    struct Case {
        const char* what;
        std::function<void(manwindow&, uint16_t dataPort)> fill;
    };
    const Case cases[] = {
        {"live frames through a selection box",
         [](manwindow& window, uint16_t dataPort) {
             Sender sender(dataPort);
             ASSERT_TRUE(untilAFrameShows(window, sender));
             window.SelectPoints();
             apptest::dragRubberBand(window, 0, 0, 1, 1);  // the pick lets the view run again
             ASSERT_TRUE(window.isCropEnabled());
             // The box travels with the next frames and the statistics thread tabulates them.
             const auto* table = window.findChild<QTableView*>(QStringLiteral("tableView"));
             ASSERT_TRUE(apptest::waitFor([&] {
                 sender.sendFrame(100);
                 return table->model()->rowCount() > 0 && !window.currentFrame()->empty();
             }));
             sender.sendFrame(100);  // frames still on their way when the run stops
         }},
        {"a selection picked while paused",
         [](manwindow& window, uint16_t dataPort) {
             Sender sender(dataPort);
             ASSERT_TRUE(untilAFrameShows(window, sender));
             apptest::waitFor([] { return false; }, 200);  // the sender rests: the last frame stays
             window.SelectPoints();  // freezes the view for the pick
             apptest::dragRubberBand(window, 0, 0, 1, 1);
             ASSERT_TRUE(window.cloudView().contains("clicked_points"));
             EXPECT_GT(window.findChild<QTableView*>(QStringLiteral("tableView"))->model()->rowCount(), 0);
             EXPECT_TRUE(window.cloudView().contains("0")) << "the selection's point count";
             bool statistics = false;
             for (const QLabel* label : window.statusBar()->findChildren<QLabel*>())
                 statistics = statistics || label->text().contains("Y_max");
             EXPECT_TRUE(statistics);
         }},
        {"stacked frames", [](manwindow& window, uint16_t) {
             for (int i = 0; i < 4; ++i)
                 deliver(window, cloudOf(200, 2), 3, QString());
             EXPECT_TRUE(window.cloudView().contains("realTime_points_2"));
         }},
        {"three-cloud frames", [](manwindow& window, uint16_t) {
             for (int i = 0; i < 4; ++i)
                 deliver3(window, cloudOf(200, 2), cloudOf(200, 3), 3);
             EXPECT_TRUE(window.cloudView().contains("realTime_points"));
         }},
    };
    // Lists every item id the old run could leave in the view, including the 20 numbered ids of
    // both kinds that stacked frames use.
    const std::vector<std::string> frameIds = [] {
        std::vector<std::string> ids{"realTime_points", "realTime_points_mPointShow", "clicked_points",
                                     "clicked_points_select", "accuracy_test_points", "0" /* point count */};
        for (int slot = 0; slot < 20; ++slot) {
            ids.push_back("realTime_points_" + std::to_string(slot));
            ids.push_back("clicked_points_select_" + std::to_string(slot));
        }
        return ids;
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        apptest::NoLongWaits noWaits;
        LiveWindow live;
        manwindow& window = *live.window;
        window.findChild<QComboBox*>(QStringLiteral("comboBox_View"))->setCurrentIndex(1);
        window.onConnect();
        ASSERT_TRUE(window.isLidarRunning());
        c.fill(window, live.dataPort);
        std::set<QRgb> shownColours = colorsOf(*window.frameRing()[0]);
        shownColours.insert(qRgb(196, 18, 205));  // the selection's colour
        ASSERT_GT(pixelsOfColours(grabView(window), shownColours), 0);

        window.onDisconnect();
        // Switches to a type whose lidar nothing sends data for, so anything left in the view can
        // only come from the previous run.
        window.getLidarType(QStringLiteral("GetLidarDataType_TQ_v3_0"));
        // The title ending in the new type marks that the new Connect has taken effect.
        ASSERT_TRUE(apptest::waitFor([&] { return window.windowTitle().endsWith("--GetLidarDataType_TQ_v3_0"); }));
        apptest::waitFor([] { return false; }, 300);  // late passes and frames of the old run

        for (const std::string& id : frameIds)
            EXPECT_FALSE(window.cloudView().contains(id)) << id;
        EXPECT_EQ(pixelsOfColours(grabView(window), shownColours), 0);
        // Both the newest ring slot and the current frame must be empty, not just hidden from the
        // view.
        EXPECT_TRUE(window.frameRing()[0]->empty());
        EXPECT_TRUE(window.currentFrame()->empty());
        for (const char* name : {"tableView", "tableView_R"})
            EXPECT_EQ(window.findChild<QTableView*>(QString::fromLatin1(name))->model()->rowCount(), 0) << name;
        for (const QLabel* label : window.statusBar()->findChildren<QLabel*>())
            EXPECT_FALSE(label->text().contains("Y_max")) << label->text().toStdString();
        // Stops the new type's run before the next case builds its own LiveWindow.
        window.onDisconnect();
    }
}

TEST(ViewKeys, SynthesisedKeysReachOurOwnView)
{
    REQUIRE_DISPLAY();
    apptest::ProgramFolder folder;
    manwindow window;
    // Each loop presses more times than there are steps between the expected values. The expected
    // results of 10 and then 1 are therefore the points where the size stops changing.
    for (int i = 0; i < 11; ++i)
        window.cloudView().pressKey('+', "plus");
    EXPECT_EQ(window.pointSize(), 10);
    for (int i = 0; i < 12; ++i)
        window.cloudView().pressKey('-', "minus");
    EXPECT_EQ(window.pointSize(), 1);
}

}  // namespace
