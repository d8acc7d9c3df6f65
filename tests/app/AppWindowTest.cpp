// The main window without rendering: build switches and title, start-up fields, the fit
// on a small screen, the Connect road's refusals and bind failures, the driver's stop off
// the GUI thread, the two logs, the zero-distance box and language switching.
#include "AppTestSupport.h"

#include <TestHelpers.h>

#include <SelectLidar.h>
#include <SelectPointRange.h>
#include <WindowTexts.h>
#include <manwindow.h>

#include <LidarIntegration.h>
#include <UdpSocket.h>

#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QLayout>
#include <QScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QSettings>
#include <QStringListModel>
#include <QToolButton>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QTranslator>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace {

using apptest::child;

// Returns the lines that a named list view shows. The view's model is cast with static_cast and
// not checked, so this only works for a view that exists and holds a QStringListModel.
QStringList viewLines(const manwindow& window, const char* listName)
{
    auto* view = child<QListView>(window, listName);
    return static_cast<QStringListModel*>(view->model())->stringList();
}

void logSoftwareError(manwindow& window, int code)
{
    // Calls the slot by its name through Qt's meta-object system. DirectConnection makes it run
    // before this call returns, so the log can be read straight after. The text is empty and the
    // third argument is always 10000.
    QMetaObject::invokeMethod(&window, "setMessageEventLog_SoftwareErrorCode", Qt::DirectConnection,
                              Q_ARG(QString, QString()), Q_ARG(int, code), Q_ARG(int, 10000));
}

// With the default build switches, the title carries the plain version and all four launchers are
// hidden. Disconnect starts disabled because nothing runs yet, and the integration starts in
// restricted mode.
TEST(MainWindow, ShippedSwitchesHideTheEngineeringLaunchers)
{
    apptest::ProgramFolder folder;
    manwindow window;
    EXPECT_TRUE(window.windowTitle().endsWith("_v2.5.6_202405")) << window.windowTitle().toStdString();
    EXPECT_EQ(window.windowTitle(), "Lidar Viewer_v2.5.6_202405");
    for (const char* name : {"toolButton_AdvancedParamSet", "toolButton_accuracy", "toolButton_ref",
                             "toolButton_PointDetectioRate"})
        EXPECT_TRUE(child<QToolButton>(window, name)->isHidden()) << name;
    EXPECT_FALSE(child<QToolButton>(window, "toolButton_Lidar_Discon")->isEnabled());
    EXPECT_TRUE(window.integration()->m_bRestrictedMode);
}

TEST(MainWindow, SwitchesFlippedAtRunTime)
{
    apptest::ProgramFolder folder;
    // The switches are set before the window is built, so every check below sees a window built
    // under them.
    buildSwitches() = BuildSwitches{true, false, true};
    manwindow window;
    // Unbranded: the version carries its one-letter suffix.
    EXPECT_TRUE(window.windowTitle().endsWith("_" + versionText(true))) << window.windowTitle().toStdString();
    // The suffixed and plain version texts differ, so the endsWith check above proves that the
    // suffixed form was chosen.
    EXPECT_NE(versionText(true), versionText(false));
    for (const char* name : {"toolButton_AdvancedParamSet", "toolButton_accuracy", "toolButton_ref"})
        EXPECT_FALSE(child<QToolButton>(window, name)->isHidden()) << name;
    // This launcher stays hidden even under these switches, while the other three appear.
    EXPECT_TRUE(child<QToolButton>(window, "toolButton_PointDetectioRate")->isHidden());
    EXPECT_FALSE(window.integration()->m_bRestrictedMode);
    // Alias: no language choice, the Korean catalogue stored.
    EXPECT_TRUE(child<QComboBox>(window, "comboBox_Language")->isHidden());
    // The global catalogue name and the stored config.ini value must agree. This shows that the
    // switch both picks the catalogue and writes it back.
    EXPECT_EQ(g_LanguageType, "language_ko.qm");
    EXPECT_EQ(QSettings(folder.configPath(), QSettings::IniFormat).value("Config/LanguageType").toString(),
              "language_ko.qm");
}

// The inner block builds a window from an empty program folder and destroys it, with its folder,
// before the second folder and window are made. That way each window reads only its own
// config.ini.
TEST(MainWindow, FieldsStartFromTheSettings)
{
    {
        apptest::ProgramFolder folder;
        manwindow window;
        EXPECT_EQ(child<QLineEdit>(window, "lineEdit_ComputerIP")->text(), "192.168.1.102");
        EXPECT_EQ(child<QLineEdit>(window, "lineEdit_GroupIP")->text(), "224.1.1.1");
        EXPECT_EQ(child<QLineEdit>(window, "lineEdit_DataPort")->text(), "2368");
        EXPECT_EQ(child<QLineEdit>(window, "lineEdit_DevPort")->text(), "2369");
        // No LidarType_RK key means the chooser has no entries.
        EXPECT_EQ(window.modelChooser()->list()->count(), 0);
    }
    // LidarType_RK holds space-separated type names: the two names here become the chooser's two
    // entries. The ports and addresses left out keep their defaults.
    apptest::ProgramFolder folder("[Config]\nLidarDestIP=127.0.0.1\nLidarDataPort=3368\n"
                                  "LidarType_RK=GetLidarDataType_RK16 GetLidarDataType_RK64\n");
    manwindow window;
    EXPECT_EQ(child<QLineEdit>(window, "lineEdit_ComputerIP")->text(), "127.0.0.1");
    EXPECT_EQ(child<QLineEdit>(window, "lineEdit_DataPort")->text(), "3368");
    EXPECT_EQ(window.modelChooser()->list()->count(), 2);
    // The "no types" hint is hidden whenever the chooser has entries.
    EXPECT_TRUE(child<QLabel>(*window.modelChooser(), "label_NoTypes")->isHidden());
}

TEST(MainWindow, FitsA1280By720ScreenInEveryLanguage)
{
    // Room for the title bar on a 1280 x 720 screen.
    const QSize screen(1280, 720 - 40);
    // Each language gets a fresh folder and window, so a catalogue loaded for one language cannot
    // leak into the next.
    for (const char* language : {"language_en.qm", "language_zh.qm", "language_ko.qm"}) {
        SCOPED_TRACE(language);
        apptest::ProgramFolder folder(QStringLiteral("[Config]\nLanguageType=%1\n").arg(language));
        manwindow window;
        // Both side docks are shown so that the size hint counts their width and height too.
        for (const char* dock : {"LidraDataDock", "LidraDataDock_R"})
            child<QDockWidget>(window, dock)->show();
        // The layout is invalidated so that minimumSizeHint is worked out again with the docks now
        // visible.
        window.layout()->invalidate();
        const QSize needed = window.minimumSizeHint();
        EXPECT_LE(needed.width(), screen.width()) << needed.width();
        EXPECT_LE(needed.height(), screen.height()) << needed.height();
        // Ribbon controls wider than the window scroll into reach.
        for (const char* name : {"lineEdit_ComputerIP", "lineEdit_DevPort", "comboBox_Language",
                                 "toolButton_SaveLasPacket", "doubleSpinBox_maxAngle", "toolButton_AboutQt"}) {
            QWidget* control = child<QWidget>(window, name);
            // Walks up the parent chain until it meets a QScrollArea or runs out of parents. A
            // null result means the control sits outside any scroll area and could be cut off on a
            // narrow screen.
            while (control && !qobject_cast<QScrollArea*>(control))
                control = control->parentWidget();
            EXPECT_NE(control, nullptr) << name;
        }
    }
}

TEST(MainWindow, AddressValidatorsRefuseBadInput)
{
    apptest::ProgramFolder folder;
    manwindow window;
    // QValidator::validate takes the text and the cursor position by non-const reference, so the
    // lambda copies the text and uses a local position of 0.
    auto check = [](QLineEdit* edit, QString text) {
        int position = 0;
        return edit->validator()->validate(text, position);
    };
    auto* address = child<QLineEdit>(window, "lineEdit_ComputerIP");
    auto* port = child<QLineEdit>(window, "lineEdit_DataPort");
    EXPECT_EQ(check(address, "192.168.1.102"), QValidator::Acceptable);
    // An octet of 256 is out of range, so the address is not Acceptable even though it has four
    // parts.
    EXPECT_NE(check(address, "192.168.1.256"), QValidator::Acceptable);
    EXPECT_EQ(check(port, "2368"), QValidator::Acceptable);
    // The port validator accepts 2368 but not 1023 or 70000, so its range lies strictly between
    // those two values.
    EXPECT_NE(check(port, "1023"), QValidator::Acceptable);
    EXPECT_NE(check(port, "70000"), QValidator::Acceptable);
}

TEST(Connect, RefusesEmptyOrIncompleteAddresses)
{
    // One listed type, so Connect reaches the address checks without opening the chooser.
    apptest::ProgramFolder folder("[Config]\nLidarType_RK=GetLidarDataType_RK16\n");
    manwindow window;
    apptest::BoxRecorder boxes;
    // The group address is cleared first: an empty field gets the "Tips" refusal before any other
    // check.
    child<QLineEdit>(window, "lineEdit_GroupIP")->clear();
    window.onConnect();
    EXPECT_TRUE(boxes.saw("Tips", "Dest IP or Multi IP is empty"));

    child<QLineEdit>(window, "lineEdit_GroupIP")->setText("224.1.1.1");
    child<QLineEdit>(window, "lineEdit_ComputerIP")->setText("192.168.1.");
    // Clearing the recorder makes the next saw() match only boxes from the second Connect.
    boxes.clear();
    window.onConnect();
    EXPECT_TRUE(boxes.saw("warning", "Please enter the full Lidar IP address"));
    // After either refusal the lidar is not started and Connect stays usable.
    EXPECT_FALSE(window.isLidarRunning());
    EXPECT_TRUE(child<QToolButton>(window, "toolButton_Lidar")->isEnabled());
}

TEST(Connect, UnknownTypeIsReportedAndNothingRuns)
{
    // A single listed type is opened directly. An unknown name gives two "Tips" boxes, one for the
    // lookup and one for the failed model.
    apptest::ProgramFolder folder("[Config]\nLidarType_RK=GetLidarDataType_NoSuchModel\nLidarDestIP=127.0.0.1\n");
    manwindow window;
    apptest::BoxRecorder boxes;
    window.onConnect();
    EXPECT_TRUE(boxes.saw("Tips", "Do not Find"));
    EXPECT_TRUE(boxes.saw("Tips",
                          "Failed to open this LidarType model! Please determine if this type of lidar is available"));
    EXPECT_FALSE(window.isLidarRunning());
    EXPECT_TRUE(child<QToolButton>(window, "toolButton_Lidar")->isEnabled());
    EXPECT_FALSE(window.modelChooser()->isVisible()) << "one entry is opened without the chooser";
}

TEST(Connect, WithoutEntriesTheChooserAsksForOne)
{
    // With no types listed, Connect opens the chooser instead of reporting a failure.
    apptest::ProgramFolder folder;
    manwindow window;
    apptest::BoxRecorder boxes;
    window.onConnect();
    EXPECT_TRUE(window.modelChooser()->isVisible());
    auto* hint = child<QLabel>(*window.modelChooser(), "label_NoTypes");
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->text().startsWith("config.ini lists no lidar types."));
    // The hint names the config.ini path of this program folder, so the user knows which file to
    // edit.
    EXPECT_TRUE(hint->text().endsWith(folder.configPath())) << hint->text().toStdString();
    // Confirming with nothing selected gives a warning and leaves the chooser open. CloseWindow
    // then hides it so the window can be destroyed cleanly.
    window.modelChooser()->ReturnCurrentItem();
    EXPECT_TRUE(boxes.saw("warring", "Please select sensor."));
    EXPECT_TRUE(window.modelChooser()->isVisible());
    window.modelChooser()->CloseWindow();
}

TEST(Connect, FailedBindEndsDisconnectedAndSaysWhy)
{
    // Binding to port 0 lets the system pick a free port. The socket stays open for the whole
    // test, so any bind to takenPort in the cases below fails.
    cw::UdpSocket taken;
    ASSERT_TRUE(taken.open() && taken.bind(INADDR_ANY, 0));
    const uint16_t takenPort = taken.localPort();
    const uint16_t dataPort = FreePort(), devPort = FreePort();
    struct Case {
        QString address;
        uint16_t dataPort, devPort;
        QString bindLine;  // the driver's own message in the error log
        QString reason;
    };
    // Each case fails a different bind. A non-local address fails the data port first. The taken
    // port fails either the data port or the device port, depending on where it is placed.
    const Case cases[] = {
        // 192.0.2.1 is a documentation address: never one of this computer's.
        {"192.0.2.1", dataPort, devPort, "1: Failed to bind the data port",
         "Connect failed: the Dest IP 192.0.2.1 is not an address of this computer."},
        {"127.0.0.1", takenPort, devPort, "1: Failed to bind the data port",
         QStringLiteral("Connect failed: the data port %1 is in use by another program.").arg(takenPort)},
        {"127.0.0.1", dataPort, takenPort, "1: Failed to bind the device port",
         QStringLiteral("Connect failed: the device port %1 is in use by another program.").arg(takenPort)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        // Each case writes its own address and ports into a fresh config.ini before the window is
        // built.
        apptest::ProgramFolder folder(QStringLiteral("[Config]\nLidarType_RK=GetLidarDataType_RK16\n"
                                                     "LidarDestIP=%1\nLidarDataPort=%2\nLidarDevPort=%3\n")
                                          .arg(c.address)
                                          .arg(c.dataPort)
                                          .arg(c.devPort));
        manwindow window;
        apptest::BoxRecorder boxes;
        apptest::NoLongWaits noWaits;
        window.onConnect();
        EXPECT_FALSE(window.isLidarRunning());
        EXPECT_TRUE(boxes.saw("Tips", c.reason));
        const QStringList errors = viewLines(window, "listView_tips_Error");
        // The error log keeps the driver's own bind line, and the last line ends with the reason
        // in plain words, so the reason is added after the driver's message.
        EXPECT_TRUE(errors.contains(c.bindLine)) << errors.join(" | ").toStdString();
        EXPECT_TRUE(errors.last().endsWith(c.reason)) << errors.join(" | ").toStdString();
        EXPECT_FALSE(child<QToolButton>(window, "toolButton_Lidar_Discon")->isEnabled());
        // A failed Connect leaves the title without connection details, no driver object, and
        // Disconnect disabled.
        EXPECT_EQ(window.windowTitle(), "Lidar Viewer_v2.5.6_202405");
        EXPECT_EQ(g_pLidarDriver, nullptr);
        // Connect is enabled again only after a while, so the test polls for it instead of
        // checking at once.
        EXPECT_TRUE(apptest::waitFor([&] { return child<QToolButton>(window, "toolButton_Lidar")->isEnabled(); }));
    }
}

// Holds the driver's 2-s stop grace until released (at most 5 s, so a stop on the GUI
// thread fails the test instead of hanging it).
std::atomic<bool> g_StopReleased{true};
// Stands in for every sleep routed through cw::setSleepHook. It ignores the requested length,
// polls each millisecond until released, and gives up after 5 s.
void heldStopGrace(std::chrono::milliseconds)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!g_StopReleased && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Installs heldStopGrace for its lifetime and holds stops from construction on. The member
// initializer runs before the constructor body, so the hook is already in place when the flag goes
// false.
struct HeldStops {
    cw::SleepHook previous = cw::setSleepHook(&heldStopGrace);
    HeldStops() { g_StopReleased = false; }
    // Releases before restoring the previous hook, so a driver thread still polling in
    // heldStopGrace returns at once instead of waiting out the 5 s.
    ~HeldStops()
    {
        g_StopReleased = true;
        cw::setSleepHook(previous);
    }
    void hold() { g_StopReleased = false; }
    void release() { g_StopReleased = true; }
};

TEST(Disconnect, StopsOffTheGuiThreadAndWhatComesMeanwhileWaitsForIt)
{
    apptest::ProgramFolder folder(QStringLiteral("[Config]\nLidarType_RK=GetLidarDataType_RK16\n"
                                                 "LidarDestIP=127.0.0.1\nLidarDataPort=%1\nLidarDevPort=%2\n")
                                      .arg(FreePort())
                                      .arg(FreePort()));
    // The window is made on the heap with WA_DeleteOnClose so that a close ends in deleteLater.
    // The QPointer turns null once it is really deleted, which the last section checks.
    auto* window = new manwindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<manwindow> alive(window);
    auto* connectButton = child<QToolButton>(*window, "toolButton_Lidar");
    HeldStops stops;
    window->onConnect();
    ASSERT_TRUE(window->isLidarRunning());

    QElapsedTimer clock;
    clock.start();
    qint64 firedAfter = -1;
    // A zero-delay timer can only fire once the GUI thread gets back to its event loop. The time
    // at which it fires shows whether onDisconnect blocked that thread.
    QTimer::singleShot(0, [&] { firedAfter = clock.elapsed(); });
    window->onDisconnect();
    // A stop on the GUI thread would hold the timer for the 5 s of the held grace.
    ASSERT_TRUE(apptest::waitFor([&] { return firedAfter >= 0; }, 10000));
    // Under 1000 ms while the grace is held for up to 5 s: the stop must be running off the GUI
    // thread.
    EXPECT_LT(firedAfter, 1000);
    EXPECT_TRUE(window->integration()->isStopping()) << "the stop is still held";
    // During the stop, Connect stays disabled and the title already drops the connection details.
    EXPECT_FALSE(connectButton->isEnabled());
    EXPECT_EQ(window->windowTitle(), "Lidar Viewer_v2.5.6_202405");

    // A Connect during the stop runs once the stop has ended.
    window->onConnect();
    // A Connect issued during the stop is queued rather than started. It starts only after
    // release, and Connect stays disabled because the new run is live.
    EXPECT_FALSE(window->isLidarRunning());
    stops.release();
    ASSERT_TRUE(apptest::waitFor([&] { return window->isLidarRunning(); }));
    EXPECT_FALSE(connectButton->isEnabled());

    // A Disconnect with nothing waiting: Connect comes back once the stop has ended.
    auto* disconnectButton = child<QToolButton>(*window, "toolButton_Lidar_Discon");
    EXPECT_TRUE(disconnectButton->isEnabled());
    // The stop is held again so that the in-between state, stopping with Connect disabled, can be
    // seen before release.
    stops.hold();
    window->onDisconnect();
    EXPECT_TRUE(window->integration()->isStopping());
    EXPECT_FALSE(connectButton->isEnabled());
    stops.release();
    // Once the stop ends with nothing queued, Connect comes back, Disconnect goes off and the
    // title is plain again.
    ASSERT_TRUE(apptest::waitFor([&] { return connectButton->isEnabled(); }));
    EXPECT_FALSE(window->integration()->isStopping());
    EXPECT_FALSE(window->isLidarRunning());
    EXPECT_FALSE(disconnectButton->isEnabled());
    EXPECT_EQ(window->windowTitle(), "Lidar Viewer_v2.5.6_202405");
    window->onConnect();
    ASSERT_TRUE(window->isLidarRunning());

    // Closing a running window stops the driver first and closes when it has stopped.
    stops.hold();
    // close() returns false while the driver stops: the close is refused for now, and the lidar no
    // longer counts as running.
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(window->isLidarRunning());
    // Processing events once shows the window is not deleted while the stop is still held.
    QCoreApplication::processEvents();
    EXPECT_FALSE(alive.isNull());
    stops.release();
    EXPECT_TRUE(apptest::waitFor([&] {
        // Deferred deletes are sent explicitly on each poll, because deleteLater's event is not
        // guaranteed to be handled by plain event processing outside an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return alive.isNull();
    }));
}

TEST(Connect, DriverLeftByAPlaybackStopsOffTheGuiThreadBeforeTheNextChoice)
{
    apptest::ProgramFolder folder(QStringLiteral("[Config]\nLidarType_RK=GetLidarDataType_RK16\n"
                                                 "LidarDestIP=127.0.0.1\nLidarDataPort=%1\nLidarDevPort=%2\n")
                                      .arg(FreePort())
                                      .arg(FreePort()));
    apptest::NoLongWaits noWaits;  // for the stop at the end
    manwindow window;
    // A finished playback leaves its driver in place.
    ASSERT_TRUE(window.integration()->initClassLidarType(std::string("GetLidarDataType_RK16")));
    window.integration()->startRun(2368, 2369, "127.0.0.1", "224.1.1.1", true);
    // The hook is installed only after that start, so only the stop triggered by the next Connect
    // is held.
    HeldStops stops;
    window.onConnect();
    // Connect first stops the leftover driver off the GUI thread. It reports stopping, not
    // running, and keeps Connect disabled until its own run starts after release.
    EXPECT_TRUE(window.integration()->isStopping());
    EXPECT_FALSE(window.isLidarRunning());
    EXPECT_FALSE(child<QToolButton>(window, "toolButton_Lidar")->isEnabled());
    stops.release();
    ASSERT_TRUE(apptest::waitFor([&] { return window.isLidarRunning(); }));
    window.onDisconnect();
}

// The end of a playback reported after a live run has started (a PCD folder playing when
// Connect was pressed), or while a stop is under way, leaves Connect to that run or stop.
TEST(Connect, APlaybackEndDuringALiveRunOrAStopKeepsConnectOff)
{
    apptest::ProgramFolder folder(QStringLiteral("[Config]\nLidarType_RK=GetLidarDataType_RK16\n"
                                                 "LidarDestIP=127.0.0.1\nLidarDataPort=%1\nLidarDevPort=%2\n")
                                      .arg(FreePort())
                                      .arg(FreePort()));
    apptest::NoLongWaits noWaits;
    manwindow window;
    auto* connectButton = child<QToolButton>(window, "toolButton_Lidar");
    // Stops start released here, so the Connect below is not delayed. Holding is switched on
    // later, only around the Disconnect.
    HeldStops stops;
    stops.release();
    window.onConnect();
    ASSERT_TRUE(window.isLidarRunning());
    // A playback end reported during a live run must not turn Connect back on.
    window.getOffLineFinish(true);
    EXPECT_FALSE(connectButton->isEnabled());

    stops.hold();
    window.onDisconnect();
    ASSERT_TRUE(window.integration()->isStopping());
    // Nor may a playback end during a stop turn Connect on; the stop decides that when it ends.
    window.getOffLineFinish(true);
    EXPECT_FALSE(connectButton->isEnabled());
    stops.release();
    ASSERT_TRUE(apptest::waitFor([&] { return connectButton->isEnabled(); }));
    // With nothing running or stopping, a playback end leaves Connect enabled.
    window.getOffLineFinish(true);
    EXPECT_TRUE(connectButton->isEnabled());
}

TEST(Logs, LostDatagramsAreReportedInTheMessageLog)
{
    // Binds a throwaway socket to port 0 to learn a free port number. The socket closes when the
    // lambda returns, so the port is free again for the window to bind.
    auto freePort = [] {
        cw::UdpSocket probe;
        probe.open();
        probe.bind(INADDR_ANY, 0);
        return probe.localPort();
    };
    const uint16_t dataPort = freePort(), devPort = freePort();
    apptest::ProgramFolder folder(QStringLiteral("[Config]\nLidarType_RK=GetLidarDataType_RK16\n"
                                                 "LidarDestIP=127.0.0.1\nLidarDataPort=%1\nLidarDevPort=%2\n")
                                      .arg(dataPort)
                                      .arg(devPort));
    manwindow window;
    apptest::NoLongWaits noWaits;
    window.onConnect();
    ASSERT_TRUE(window.isLidarRunning());
    cw::UdpSocket sender;
    ASSERT_TRUE(sender.open());
    const std::vector<uint8_t> cut(600, 0x11);  // half a datagram: nothing to decode
    // A single 600-byte datagram to the data port is too short to decode, so it should be counted
    // as one lost datagram.
    sender.sendTo(*cw::parseIPv4("127.0.0.1"), dataPort, cut.data(), cut.size());
    EXPECT_TRUE(apptest::waitFor([&] {
        return viewLines(window, "listView_tips")
            .contains("1: Lost 1 datagram: 1 was shorter than this lidar's datagrams.");
    })) << viewLines(window, "listView_tips").join(" | ").toStdString();
    // Loss is reported only in the message log; the error log has no "Lost" line.
    EXPECT_TRUE(viewLines(window, "listView_tips_Error").filter("Lost").isEmpty());
    window.onDisconnect();
}

TEST(Logs, ErrorLogSkipsTenThousandAndRestartsAfterHundredOne)
{
    apptest::ProgramFolder folder;
    manwindow window;
    // Code 10000 adds nothing to the error log.
    logSoftwareError(window, 10000);
    EXPECT_TRUE(viewLines(window, "listView_tips_Error").isEmpty());
    logSoftwareError(window, 10022);
    logSoftwareError(window, 10011);
    // Lines are numbered from 1 in order of arrival, and 10011 produces a line with empty text
    // after its number.
    EXPECT_EQ(viewLines(window, "listView_tips_Error"), (QStringList{"1: All points have a distance of 0", "2: "}));
    for (int i = 0; i < 99; ++i)
        logSoftwareError(window, 10004);
    // 2 lines plus 99 more makes 101, the limit this test sets up.
    ASSERT_EQ(viewLines(window, "listView_tips_Error").size(), 101);
    logSoftwareError(window, 10001);
    // The next entry after 101 lines clears the log and starts numbering again at 1.
    EXPECT_EQ(viewLines(window, "listView_tips_Error"), QStringList{"1: Failed to bind the data port"});
}

TEST(Logs, MessageLogShowsStatusBitsAndFaultCodes)
{
    apptest::ProgramFolder folder;
    manwindow window;
    // Calls the showErrorTips slot synchronously with a value and a kind. The checks read the
    // message log straight after.
    auto tips = [&](int value, int kind) {
        QMetaObject::invokeMethod(&window, "showErrorTips", Qt::DirectConnection, Q_ARG(int, value),
                                  Q_ARG(int, kind));
    };
    tips(0x181, 1);
    tips(261, 0);
    tips(768, 0);
    tips(768, 2);
    // Four calls leave three numbered lines, so one of them adds nothing. Two of the lines end in
    // a tab.
    EXPECT_EQ(viewLines(window, "listView_tips"),
              (QStringList{"1: Overvoltage (beyond 36V)", "2: APD high voltage (greater than standard 10V)\t",
                           "3: Abnormal motor speed\t"}));
    // clear() empties the message log.
    window.clear();
    EXPECT_TRUE(viewLines(window, "listView_tips").isEmpty());
}

TEST(Logs, PlayerMessageOpensABoxOnlyForCodeZero)
{
    apptest::ProgramFolder folder;
    manwindow window;
    apptest::BoxRecorder boxes;
    // A player message with code 1 opens no box; only code 0 shows it in a "Tips" box.
    QMetaObject::invokeMethod(&window, "showErrorMessage", Qt::DirectConnection,
                              Q_ARG(std::string, std::string("note")), Q_ARG(int, 1));
    EXPECT_TRUE(boxes.boxes().empty());
    QMetaObject::invokeMethod(&window, "showErrorMessage", Qt::DirectConnection,
                              Q_ARG(std::string, std::string("note")), Q_ARG(int, 0));
    EXPECT_TRUE(boxes.saw("Tips", "note"));
}

TEST(MainWindow, ZeroDistanceFilterWithoutDriverFails)
{
    apptest::ProgramFolder folder;
    manwindow window;
    apptest::BoxRecorder boxes;
    // setChecked emits the toggle signal synchronously, so the box recorder sees the result before
    // the next line. No driver exists, so both directions fail.
    auto* box = child<QCheckBox>(window, "checkBo_FilerDisZero");
    box->setChecked(false);
    EXPECT_TRUE(boxes.saw("Tips", "Setup failed"));
    // A failed uncheck leaves the box checkable.
    EXPECT_TRUE(box->isCheckable()) << "a box just unchecked stays as it is";
    boxes.clear();
    box->setChecked(true);
    EXPECT_TRUE(boxes.saw("Tips", "Setup failed"));
    // A failed check leaves the box uncheckable and unchecked.
    EXPECT_FALSE(box->isCheckable());
    EXPECT_FALSE(box->isChecked());
}

TEST(Language, SwitchWritesTheFileNameAndRetranslates)
{
    // The default folder starts the window in English.
    apptest::ProgramFolder folder;
    manwindow window;
    auto* language = child<QComboBox>(window, "comboBox_Language");
    auto* connect = child<QToolButton>(window, "toolButton_Lidar");
    EXPECT_EQ(connect->text(), "Connect");
    EXPECT_EQ(language->currentText(), "English");

    // Choosing an entry in the combo box retranslates the window, including its title, and writes
    // the catalogue name to config.ini at once.
    language->setCurrentText(QStringLiteral("中文"));
    EXPECT_EQ(connect->text(), QStringLiteral("连接"));
    EXPECT_EQ(language->currentText(), QStringLiteral("中文"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("雷达视图_v2.5.6_202405"));
    EXPECT_EQ(QSettings(folder.configPath(), QSettings::IniFormat).value("Config/LanguageType").toString(),
              "language_zh.qm");

    // The range form follows the language too; its labels' source texts are Chinese.
    QLabel* rangeLabel = window.selectPointRangeForm()->findChild<QLabel*>(QStringLiteral("label_X"));
    ASSERT_NE(rangeLabel, nullptr);
    EXPECT_EQ(rangeLabel->text(), QStringLiteral("选取 X 的范围（单位m)："));
    EXPECT_EQ(window.selectPointRangeForm()->windowTitle(), QStringLiteral("框选范围"));

    language->setCurrentText(QStringLiteral("English"));
    EXPECT_EQ(connect->text(), "Connect");
    EXPECT_EQ(language->currentText(), "English");
    // Back in English, the range form's Chinese source texts get their English wording from the
    // English catalogue.
    EXPECT_EQ(rangeLabel->text(), "Select the range of X (unit m) :");
    EXPECT_EQ(window.selectPointRangeForm()->windowTitle(), "SelectPointRange");
    EXPECT_EQ(QSettings(folder.configPath(), QSettings::IniFormat).value("Config/LanguageType").toString(),
              "language_en.qm");
    // The global catalogue name follows the switch as well as config.ini.
    EXPECT_EQ(g_LanguageType, "language_en.qm");
}

// The selector shows the language the window speaks, none for one it does not list, and
// either listed entry chosen from there switches and is stored.
TEST(Language, TheSelectorShowsTheLanguageInUseAndSwitchesFromIt)
{
    // Each case gives the configured catalogue, what the window shows at start-up, one entry
    // chosen from there, and the expected Connect text and stored file name afterwards.
    struct Case {
        const char* configured;
        const char* shownConnect;  // the Connect button's text at start-up
        const char* shownEntry;    // empty: no entry
        const char* chosen;
        const char* connectAfter;
        const char* storedAfter;
    };
    // Korean has no entry in the selector, so it shows none. The unknown file falls back to
    // English with English selected.
    const Case cases[] = {
        {"language_ko.qm", "라이다 연결", "", "English", "Connect", "language_en.qm"},
        {"language_ko.qm", "라이다 연결", "", "中文", "连接", "language_zh.qm"},
        {"language_zh.qm", "连接", "中文", "English", "Connect", "language_en.qm"},
        {"no_such.qm", "Connect", "English", "中文", "连接", "language_zh.qm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.configured) + " then " + c.chosen);
        apptest::ProgramFolder folder(QStringLiteral("[Config]\nLanguageType=%1\n").arg(c.configured));
        manwindow window;
        auto* language = child<QComboBox>(window, "comboBox_Language");
        auto* connect = child<QToolButton>(window, "toolButton_Lidar");
        EXPECT_EQ(connect->text(), QString::fromUtf8(c.shownConnect));
        EXPECT_EQ(language->currentText(), QString::fromUtf8(c.shownEntry));
        // The combo box has no current index exactly when the case expects no entry shown.
        EXPECT_EQ(language->currentIndex() < 0, *c.shownEntry == '\0');

        // Choosing from a start with no entry must still switch and store, and must not depend on
        // the previous index.
        language->setCurrentText(QString::fromUtf8(c.chosen));
        EXPECT_EQ(connect->text(), QString::fromUtf8(c.connectAfter));
        EXPECT_EQ(language->currentText(), QString::fromUtf8(c.chosen));
        EXPECT_EQ(QSettings(folder.configPath(), QSettings::IniFormat).value("Config/LanguageType").toString(),
                  c.storedAfter);
    }
}

// Qt's own dialogs (the message boxes' standard buttons, the file dialog the player opens)
// follow the language from start-up through every switch, and are English again for English.
TEST(Language, QtsOwnDialogsFollowTheLanguage)
{
    // The test is skipped when Qt's own Chinese or Korean catalogue is not installed in Qt's
    // translations folder, since the checks need them.
    const QDir qtCatalogues(QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    for (const char* name : {"qtbase_zh_CN.qm", "qtbase_ko.qm"}) {
        if (!qtCatalogues.exists(name))
            GTEST_SKIP() << "Qt's own catalogue is not installed: " << qtCatalogues.filePath(name).toStdString();
    }
    // A new message box is built on each call, so its Cancel text comes from whichever translators
    // are installed at that moment.
    const auto cancelText = [] {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text();
    };
    // The non-native dialog is forced so that Qt builds its own widgets, including the lookInLabel
    // label. "<no label>" turns a missing label into a failed comparison instead of a crash.
    const auto fileDialogLabel = [] {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        return label ? label->text() : QStringLiteral("<no label>");
    };

    apptest::ProgramFolder folder("[Config]\nLanguageType=language_ko.qm\n");
    manwindow window;
    // Qt's own texts already follow the language configured at start-up, before any switch.
    EXPECT_EQ(cancelText(), QStringLiteral("취소"));
    EXPECT_EQ(fileDialogLabel(), QStringLiteral("다음에서 찾기:"));

    auto* language = child<QComboBox>(window, "comboBox_Language");
    language->setCurrentText(QStringLiteral("中文"));
    EXPECT_EQ(cancelText(), QStringLiteral("取消"));
    EXPECT_EQ(fileDialogLabel(), QStringLiteral("查找范围："));
    // The program's own texts still win over Qt's.
    EXPECT_EQ(child<QToolButton>(window, "toolButton_Lidar")->text(), QStringLiteral("连接"));

    // Switching to English removes Qt's translations, so its dialogs show their built-in English
    // again.
    language->setCurrentText(QStringLiteral("English"));
    EXPECT_EQ(cancelText(), "Cancel");
    EXPECT_EQ(fileDialogLabel(), "Look in:");
}

// Each catalogue is loaded straight from the resources into its own QTranslator, without a window.
// translate() then looks up one context and source text.
TEST(Language, CataloguesTranslateTableHeadersAndFormCaptions)
{
    struct Case {
        const char* catalogue;
        const char* context;
        const char* source;
        const char* translation;
    };
    const Case cases[] = {
        {"language_zh.qm", "manwindow", "Points_m_XYZ", "点_m_XYZ"},
        {"language_ko.qm", "manwindow", "Points_m_XYZ", "점_m_XYZ"},
        {"language_zh.qm", "manwindow", "Speed", "速度"},
        {"language_ko.qm", "manwindow", "YaveMzx-YaveMin(cm)", "Y 최대 평균-Y 최소 평균(cm)"},
        {"language_zh.qm", "manwindow", "Channel", "通道"},
        {"language_ko.qm", "manwindow", "Channel", "채널"},
        {"language_ko.qm", "manwindowClass", "MeaGrid", "측정 격자"},
        {"language_zh.qm", "QLaserSelectionMuch", "QLaserSelectionMuch", "线号筛选"},
        {"language_ko.qm", "QLaserSelectionMuch", "Switch selection", "교차 선택"},
        {"language_zh.qm", "PointAnalysisDlg", "H-Angle:", "水平角度："},
        {"language_ko.qm", "PointAnalysisDlg", "Angle between point:", "점 사이의 각도:"},
        {"language_zh.qm", "manwindow", "Connect failed: the data port %1 is in use by another program.",
         "连接失败：数据端口 %1 已被其他程序占用。"},
        {"language_ko.qm", "manwindow", "Connect failed: the Dest IP %1 is not an address of this computer.",
         "연결 실패: 대상 IP %1은(는) 이 컴퓨터의 주소가 아닙니다."},
        // The English catalogue keeps English source texts as they are.
        {"language_en.qm", "manwindow", "Channel", "Channel"},
        {"language_en.qm", "QLaserSelectionMuch", "All/All no choice", "All/All no choice"},
    };
    // QTranslator::translate returns an empty string for a missing entry. So the English cases
    // pass only if the English catalogue holds those texts as entries.
    for (const Case& c : cases) {
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/Language/Resources/Language/") + c.catalogue)) << c.catalogue;
        EXPECT_EQ(catalogue.translate(c.context, c.source), QString::fromUtf8(c.translation))
            << c.catalogue << " " << c.context << " " << c.source;
    }
}

TEST(Language, ConfiguredCatalogueLoadsAtStartUp)
{
    // One folder serves both windows. The first window is destroyed at the end of the inner block,
    // before the config is rewritten for the second.
    apptest::ProgramFolder folder("[Config]\nLanguageType=language_zh.qm\n");
    {
        manwindow window;
        EXPECT_EQ(child<QComboBox>(window, "comboBox_Language")->currentText(), QStringLiteral("中文"));
        EXPECT_EQ(child<QToolButton>(window, "toolButton_Lidar")->text(), QStringLiteral("连接"));
        // The test launchers' source texts are Chinese and stay so.
        EXPECT_EQ(child<QToolButton>(window, "toolButton_ref")->text(), QStringLiteral("反射率测试"));
    }
    // An unknown catalogue name falls back to English at start-up, with English selected in the
    // combo box.
    folder.writeConfig("[Config]\nLanguageType=no_such.qm\n");
    manwindow window;
    EXPECT_EQ(child<QComboBox>(window, "comboBox_Language")->currentText(), "English");
    EXPECT_EQ(child<QToolButton>(window, "toolButton_Lidar")->text(), "Connect");
}

}  // namespace
