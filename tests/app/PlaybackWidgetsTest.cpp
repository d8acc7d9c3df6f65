// The player widget and the packet-type chooser, offscreen: the chooser's choices and
// layouts, and the player driven through small generated captures (empty and foreign files,
// pause, step, stop, looping, the live lock, and frames back through the RK16 driver).
#include "AppTestSupport.h"
#include "NotRegularFiles.h"

#include "../playback/PcapFixtures.h"

#include <OffLineClass.h>
#include <UiSeams.h>
#include <selectSaveDataPacket.h>

#include <GetLidarData.h>
#include <LidarIntegration.h>

#include <pcl/io/pcd_io.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using apptest::child;

// ---------------------------------------------------------------- chooser

struct ChooserSignals {
    std::vector<std::pair<int, int>> choices;
    int cancels = 0;
    explicit ChooserSignals(selectSaveDataPacket& chooser)
    {
        QObject::connect(&chooser, &selectSaveDataPacket::SendSelectType,
                         [this](int type, int number) { choices.emplace_back(type, number); });
        QObject::connect(&chooser, &selectSaveDataPacket::sendCancel_Clicked, [this] { ++cancels; });
    }
};

TEST(PacketChooser, OkSendsTheCheckedChoiceOnceAndClosesWithoutACancel)
{
    struct Case {
        const char* type;
        const char* strategy;
        QString count;
        std::pair<int, int> sent;
    };
    const Case cases[] = {
        {"radioButton_Pcap", "radioButton_SourcePort", "7", {0, 0}},
        {"radioButton_Pcap", "radioButton_DestinationPort", "7", {0, 1}},
        {"radioButton_PCD", "radioButton_DestinationPort", "25", {1, 25}},
        {"radioButton_PCD", "radioButton_SourcePort", "", {1, 0}},
    };
    for (const Case& c : cases) {
        selectSaveDataPacket chooser;
        ChooserSignals seen(chooser);
        chooser.showRecordChoices();
        chooser.show();
        child<QRadioButton>(chooser, c.type)->setChecked(true);
        child<QRadioButton>(chooser, c.strategy)->setChecked(true);
        child<QLineEdit>(chooser, "lineEdit_savePCD_Number")->setText(c.count);
        child<QPushButton>(chooser, "pushButton_OK")->click();
        EXPECT_EQ(seen.choices, (std::vector<std::pair<int, int>>{c.sent})) << c.type << " " << c.strategy;
        EXPECT_EQ(seen.cancels, 0);
        EXPECT_FALSE(chooser.isVisible());
    }
}

TEST(PacketChooser, CancelAndTitleBarCloseReportLeaving)
{
    selectSaveDataPacket chooser;
    ChooserSignals seen(chooser);
    chooser.show();
    child<QPushButton>(chooser, "pushButton_Cencel")->click();
    EXPECT_EQ(seen.cancels, 2);  // the button, then the close it causes
    EXPECT_FALSE(chooser.isVisible());
    chooser.show();
    chooser.close();
    EXPECT_EQ(seen.cancels, 3);
    EXPECT_TRUE(seen.choices.empty());
}

TEST(PacketChooser, LayoutFollowsTheTypeAndTheModeAndRetranslateResetsTheCount)
{
    selectSaveDataPacket chooser;
    auto hidden = [&](const char* name) { return chooser.findChild<QWidget*>(name)->isHidden(); };
    auto* count = child<QLineEdit>(chooser, "lineEdit_savePCD_Number");
    const auto* validator = qobject_cast<const QIntValidator*>(count->validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->bottom(), 1);
    EXPECT_EQ(validator->top(), 10000000);
    EXPECT_TRUE(child<QRadioButton>(chooser, "radioButton_Pcap")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(chooser, "radioButton_SourcePort")->isChecked());
    EXPECT_EQ(child<QLabel>(chooser, "label_savePCD_Number")->text(), QString::fromUtf8("Number of saved PCD files："));

    chooser.showRecordChoices();
    EXPECT_FALSE(hidden("label_SavePcap"));
    EXPECT_FALSE(hidden("label_SavePCD"));
    EXPECT_TRUE(hidden("label_OpenPcap"));
    EXPECT_TRUE(hidden("lineEdit_savePCD_Number"));
    child<QRadioButton>(chooser, "radioButton_PCD")->setChecked(true);
    EXPECT_TRUE(hidden("groupBox_SelectSavePort"));
    EXPECT_FALSE(hidden("label_savePCD_Number"));
    EXPECT_FALSE(hidden("lineEdit_savePCD_Number"));
    count->setText("42");
    chooser.retranslate();
    EXPECT_EQ(count->text(), "1");
    EXPECT_TRUE(child<QRadioButton>(chooser, "radioButton_PCD")->isChecked());

    child<QRadioButton>(chooser, "radioButton_Pcap")->setChecked(true);
    EXPECT_FALSE(hidden("groupBox_SelectSavePort"));
    EXPECT_TRUE(hidden("label_savePCD_Number"));
    chooser.showOpenChoices();
    EXPECT_FALSE(hidden("label_OpenPcap"));
    EXPECT_FALSE(hidden("label_OpenPCD"));
    EXPECT_TRUE(hidden("label_SavePcap"));
    EXPECT_TRUE(hidden("label_SavePCD"));
    EXPECT_TRUE(hidden("lineEdit_savePCD_Number"));
    EXPECT_FALSE(hidden("groupBox_SelectSavePort"));
}

// ---------------------------------------------------------------- player

// Pacing: a frame's delay takes a millisecond, or holds the worker while the test acts.
std::atomic<bool> g_HoldPacing{false};
void testPacing(std::chrono::milliseconds)
{
    while (g_HoldPacing)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

QString g_ChosenPcap;
QString g_ChosenFolder;

fixture::Bytes tagged(fixture::Bytes payload, uint8_t tag)
{
    payload[100] = tag;
    return payload;
}

// Frames of two data datagrams each, the second with the frame mark, among device packets.
std::string standardCapture(const std::string& name, int frames)
{
    std::vector<fixture::Frame> out{fixture::udpFrame(fixture::deviceInfoPayload(), 2369)};
    for (int f = 1; f <= frames; ++f) {
        out.push_back(fixture::udpFrame(tagged(fixture::markPayload(false), uint8_t(f))));
        out.push_back(fixture::udpFrame(tagged(fixture::markPayload(true, 14), uint8_t(f))));
    }
    return fixture::writePcap(name, out);
}

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_LidarDataType = 1;
        g_LidarTypeName = "GetLidarDataType_RK16";
        g_HoldPacing = false;
        m_PreviousSleep = cw::setSleepHook(&testPacing);
        m_PreviousChooser = cw::ui::setPathHook([](QWidget*, const cw::ui::PathQuestion& question) {
            return question.kind == cw::ui::PathKind::ExistingFolder ? g_ChosenFolder : g_ChosenPcap;
        });
        // The worker emits the finish: counted on the test's thread, which reads the count.
        QObject::connect(&player, &OffLineClass::sendFinish, &player,
                         [this](bool finished) { finishes += finished ? 1 : 0; });
    }
    void TearDown() override
    {
        g_HoldPacing = false;
        cw::setSleepHook(m_PreviousSleep);
        cw::ui::setPathHook(m_PreviousChooser);
    }

    bool open(const std::string& path)
    {
        g_ChosenPcap = QString::fromStdString(path);
        return player.OpenOffLine();
    }
    bool enabled(const char* name) { return child<QWidget>(player, name)->isEnabled(); }
    QString count() { return child<QLabel>(player, "label_Count")->text(); }
    bool countShows(const char* text)
    {
        return apptest::waitFor([&] { return count() == text; });
    }
    bool isReady()
    {
        return finishes > 0 && player.isPaused() && enabled("toolButton_Play") && enabled("toolButton_OpenPacket") &&
               !enabled("toolButton_SeekForward") && !enabled("toolButton_GoToEnd");
    }
    // Plays a three-frame capture and pauses it: the frame being fed when Pause is pressed
    // is completed and counted before the worker waits.
    void playAndPauseAtFrameTwo()
    {
        ASSERT_TRUE(open(standardCapture("three", 3)));
        EXPECT_EQ(count(), "0/3");
        g_HoldPacing = true;
        player.onPlay();
        ASSERT_TRUE(countShows("1/3"));
        EXPECT_FALSE(player.isPaused());
        EXPECT_FALSE(enabled("toolButton_OpenPacket"));
        EXPECT_TRUE(enabled("toolButton_SeekBackward"));
        EXPECT_FALSE(enabled("toolButton_PcapToPcd"));
        player.onPlay();
        EXPECT_TRUE(player.isPaused());
        g_HoldPacing = false;
        ASSERT_TRUE(countShows("2/3"));
        apptest::waitFor([] { return false; }, 150);
        EXPECT_EQ(count(), "2/3");
        EXPECT_EQ(finishes, 0);
    }

    apptest::BoxRecorder boxes;
    OffLineClass player;
    int finishes = 0;

private:
    cw::SleepHook m_PreviousSleep = nullptr;
    cw::ui::PathHook m_PreviousChooser;
};

TEST_F(PlayerTest, CapturesWithoutFramesAndForeignFiles)
{
    EXPECT_FALSE(player.isPaused());  // a live view is not frozen by a player that opened nothing
    EXPECT_FALSE(open(""));  // nothing chosen
    EXPECT_FALSE(enabled("toolButton_Play"));

    // Only the file header; only device and configuration packets.
    const std::vector<std::vector<fixture::Frame>> empties = {
        {},
        {fixture::udpFrame(fixture::deviceInfoPayload(), 2369), fixture::udpFrame(fixture::commandPayload(), 40000)},
    };
    for (const auto& frames : empties) {
        boxes.clear();
        const std::string path = fixture::writePcap("no_frames", frames);  // the fixture folder is fresh per file
        ASSERT_TRUE(open(path)) << path;
        EXPECT_EQ(count(), "0/0");
        EXPECT_TRUE(enabled("toolButton_Play"));
        player.onPlay();
        EXPECT_TRUE(boxes.saw("warning", "The Pcap file is Empty")) << path;
        EXPECT_TRUE(player.isPaused());
        EXPECT_TRUE(enabled("toolButton_OpenPacket"));
        EXPECT_FALSE(enabled("toolButton_SeekForward"));
    }
    apptest::waitFor([] { return false; }, 50);
    EXPECT_EQ(finishes, 0);  // nothing started

    // Cut by a snapshot length of 100 bytes: the empty file says why.
    boxes.clear();
    ASSERT_TRUE(open(fixture::writePcap("snap100", {fixture::udpFrame(fixture::markPayload(true)),
                                                    fixture::udpFrame(fixture::markPayload(true))},
                                        1, 100)));
    EXPECT_TRUE(boxes.boxes().empty());
    player.onPlay();
    EXPECT_TRUE(boxes.saw("warning", "The Pcap file is Empty\nDatagrams cut short by the capture's snapshot length "
                                     "(100 bytes) are skipped: 2."));
    // With frames left to play, the open says it at once.
    boxes.clear();
    std::vector<fixture::Frame> partly = {fixture::udpFrame(fixture::markPayload(true))};
    partly[0].bytes.resize(200);
    partly.push_back(fixture::udpFrame(fixture::markPayload(true)));
    ASSERT_TRUE(open(fixture::writePcap("partly_cut", partly)));
    EXPECT_EQ(count(), "0/1");
    EXPECT_TRUE(boxes.saw("warning",
                          "Datagrams cut short by the capture's snapshot length (262144 bytes) are skipped: 1."));
    // A capture on a wireless adapter is refused with its link type.
    boxes.clear();
    EXPECT_FALSE(open(fixture::writePcap("wifi", {fixture::udpFrame(fixture::markPayload(true))}, 105)));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.contains("IEEE802_11")) << boxes.boxes()[0].text.toStdString();
    EXPECT_FALSE(enabled("toolButton_Play"));
    EXPECT_EQ(count(), "0/0") << "the refused file's predecessor is closed and counted no more";
    EXPECT_TRUE(player.filePath().isEmpty());

    boxes.clear();
    const std::string foreign = fixture::tempDir("foreign") + "/notes.pcap";
    QFile file(QString::fromStdString(foreign));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a capture file at all");
    file.close();
    EXPECT_FALSE(open(foreign));
    EXPECT_FALSE(enabled("toolButton_Play"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "warning");
    EXPECT_FALSE(boxes.boxes()[0].text.isEmpty());
}

TEST_F(PlayerTest, PauseStepsOneFrameAndTheLastStepRunsToTheEnd)
{
    playAndPauseAtFrameTwo();
    player.onSeekForward();
    ASSERT_TRUE(countShows("3/3"));
    apptest::waitFor([] { return false; }, 50);
    EXPECT_EQ(finishes, 0);
    player.onSeekForward();  // at the last frame: play on to the end of the file
    ASSERT_TRUE(apptest::waitFor([&] { return isReady(); }));
    EXPECT_EQ(count(), "0/3");
    EXPECT_TRUE(enabled("toolButton_PcapToPcd"));
}

TEST_F(PlayerTest, StopWhilePausedReleasesTheWorkerAndEndsLooping)
{
    child<QCheckBox>(player, "checkBox_round")->setChecked(true);
    playAndPauseAtFrameTwo();
    player.onSeekGoToEnd();
    EXPECT_FALSE(child<QCheckBox>(player, "checkBox_round")->isChecked());
    ASSERT_TRUE(apptest::waitFor([&] { return isReady(); }));
    apptest::waitFor([] { return false; }, 100);
    EXPECT_EQ(finishes, 1);  // no loop restarted it

    child<QCheckBox>(player, "checkBox_round")->setChecked(true);
    player.onPlay();
    ASSERT_TRUE(apptest::waitFor([&] { return finishes >= 3; }));  // it starts again by itself
    player.onSeekGoToEnd();
    ASSERT_TRUE(apptest::waitFor([&] { return isReady(); }));
    const int ended = finishes;
    apptest::waitFor([] { return false; }, 100);
    EXPECT_EQ(finishes, ended);
}

TEST_F(PlayerTest, LiveRunEndsThePlaybackAndLocksTheControlsUntilDisconnect)
{
    child<QCheckBox>(player, "checkBox_round")->setChecked(true);
    playAndPauseAtFrameTwo();
    EXPECT_TRUE(player.isPlaybackPaused());
    player.setPlayerLocked(false);
    ASSERT_TRUE(apptest::waitFor([&] { return finishes == 1; }));
    EXPECT_TRUE(player.isPaused());
    EXPECT_FALSE(player.isPlaybackPaused());  // the live frames are not frozen
    apptest::waitFor([] { return false; }, 100);
    EXPECT_EQ(finishes, 1);  // the loop does not restart it under the live run
    for (const char* name : {"toolButton_OpenPacket", "toolButton_Play", "toolButton_SeekForward",
                             "toolButton_SeekBackward", "toolButton_GoToEnd", "toolButton_PcapToPcd"})
        EXPECT_FALSE(enabled(name)) << name;
    player.setPlayerLocked(true);
    EXPECT_TRUE(enabled("toolButton_OpenPacket"));
    EXPECT_FALSE(enabled("toolButton_Play"));
}

TEST_F(PlayerTest, ConversionPlaysOnceWhenTheRecordingStartsAndReturnsAtOnceWhenRefused)
{
    ASSERT_TRUE(open(standardCapture("convert", 2)));
    bool accept = false;
    std::vector<std::pair<int, int>> requests;
    QObject::connect(&player, &OffLineClass::SendSelectType, [&](int type, int number) {
        requests.emplace_back(type, number);
        player.setPcdRecordAccepted(accept);  // the main window's recording start answers in the emit
    });

    player.onTbn_PcapToPcd_Slot();  // refused: no folder, or a recording already runs
    EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_FALSE(player.isConverting());
    EXPECT_TRUE(player.isEnabled());
    EXPECT_TRUE(enabled("toolButton_PcapToPcd"));
    EXPECT_EQ(finishes, 0);

    accept = true;
    player.onTbn_PcapToPcd_Slot();
    EXPECT_TRUE(player.isConverting());
    EXPECT_FALSE(player.isEnabled());
    ASSERT_TRUE(apptest::waitFor([&] { return finishes == 1 && player.isPaused(); }));
    EXPECT_FALSE(player.isEnabled());  // until the writer reports completion
    player.setConverting(false);
    EXPECT_TRUE(player.isEnabled());
    EXPECT_TRUE(isReady());
}

TEST_F(PlayerTest, RecordedFramesComeBackThroughTheRk16Driver)
{
    LidarIntegration integration;
    ASSERT_TRUE(integration.initClassLidarType(std::string("GetLidarDataType_RK16")));
    std::vector<size_t> framePoints;
    QObject gui;
    QObject::connect(integration.m_GetLidarData,
                     QOverload<pcl::PointCloud<PointInfo>::Ptr, pcl::PointCloud<PointInfo>::Ptr, int, QString>::of(
                         &GetLidarData::SendLidarDataPrt),
                     &gui, [&](pcl::PointCloud<PointInfo>::Ptr all, pcl::PointCloud<PointInfo>::Ptr, int, QString) {
                         framePoints.push_back(all ? all->size() : 0);
                     });
    integration.startRun(2368, 2369, "127.0.0.1", "224.1.1.1", true);
    player.setIntegration(&integration);

    std::vector<fixture::Frame> frames{fixture::udpFrame(fixture::rk16Datagram(0, false))};
    for (int f = 1; f <= 3; ++f) {
        frames.push_back(fixture::udpFrame(fixture::rk16Datagram(1000 + f * 100, false), 2368, f == 1 ? 1 : 0));
        frames.push_back(fixture::udpFrame(fixture::rk16Datagram(1050 + f * 100, true)));
    }
    ASSERT_TRUE(open(fixture::writePcap("rk16_player", frames)));
    EXPECT_EQ(count(), "0/3");
    player.onPlay();
    ASSERT_TRUE(apptest::waitFor([&] { return isReady(); }));
    // Three frames, then the frame the decoder held once more at the end block.
    ASSERT_TRUE(apptest::waitFor([&] { return framePoints.size() >= 3; }));
    for (size_t points : framePoints)
        EXPECT_GT(points, 0u);
    integration.stoptRun();
}

// A cloud of n points whose x holds the point's number.
pcl::PointCloud<PointInfo> numberedCloud(int n)
{
    pcl::PointCloud<PointInfo> cloud;
    for (int i = 0; i < n; ++i) {
        PointInfo p{};
        p.x = float(i);
        cloud.push_back(p);
    }
    return cloud;
}

TEST_F(PlayerTest, PcdFolderLoadsReadableFilesAndPlaysThemInNameOrder)
{
    qRegisterMetaType<pcl::PointCloud<PointInfo>::Ptr>("pcl::PointCloud<PointInfo>::Ptr");
    const std::string dir = fixture::tempDir("pcd_folder");
    pcl::PCDWriter writer;
    // Upper case sorts first; the unreadable file and the other extension are left out.
    ASSERT_EQ(writer.writeBinary(dir + "/a.pcd", numberedCloud(2)), 0);
    ASSERT_EQ(writer.writeBinary(dir + "/B.pcd", numberedCloud(1)), 0);
    ASSERT_EQ(writer.writeBinary(dir + "/c.pcd", numberedCloud(3)), 0);
    ASSERT_EQ(writer.writeBinary(dir + "/d.txt", numberedCloud(4)), 0);
    QFile broken(QString::fromStdString(dir + "/b_broken.pcd"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("VERSION nonsense\n");
    broken.close();

    std::vector<size_t> shown;
    QObject::connect(&player, &OffLineClass::SendLidarData_PCD,
                     [&](pcl::PointCloud<PointInfo>::Ptr cloud) { shown.push_back(cloud->size()); });
    g_ChosenFolder.clear();
    player.getSelectPacketType(1, 0);  // no folder chosen: nothing loads
    EXPECT_FALSE(enabled("toolButton_Play"));
    g_ChosenFolder = QString::fromStdString(dir);
    player.getSelectPacketType(1, 0);
    // The frames read, and the file left out named: no success box.
    ASSERT_TRUE(apptest::waitFor([&] { return !boxes.boxes().empty(); }));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "warning");
    EXPECT_EQ(boxes.boxes()[0].text, "PCD files read: 3. These files were left out:\n" + QString::fromStdString(dir) +
                                         "/b_broken.pcd cannot be read as a PCD file.");
    EXPECT_EQ(count(), "0/3");
    EXPECT_TRUE(enabled("toolButton_Play"));
    EXPECT_TRUE(enabled("toolButton_OpenPacket"));
    EXPECT_FALSE(enabled("toolButton_PcapToPcd"));

    player.onPlay();
    ASSERT_TRUE(apptest::waitFor([&] { return isReady(); }));
    EXPECT_EQ(shown, (std::vector<size_t>{1, 2, 3}));
    EXPECT_FALSE(enabled("toolButton_PcapToPcd"));  // a folder cannot be converted

    // Paused at the first cloud, a backward step ends the playback.
    shown.clear();
    finishes = 0;
    g_HoldPacing = true;
    player.onPlay();
    player.onPlay();
    g_HoldPacing = false;
    ASSERT_TRUE(apptest::waitFor([&] { return !shown.empty(); }));
    apptest::waitFor([] { return false; }, 150);  // and no more
    EXPECT_EQ(shown, (std::vector<size_t>{1}));
    player.onSeekBackward();
    ASSERT_TRUE(apptest::waitFor([&] { return isReady(); }));
    EXPECT_EQ(shown, (std::vector<size_t>{1}));
}

// A named pipe, a folder or an endless device chosen as a capture is refused at once with
// one box naming it.
TEST_F(PlayerTest, ACaptureThatIsNoRegularFileIsRefusedAtOnce)
{
    NotRegularFiles odd;
    for (const NotRegularFile& file : odd.named("capture.pcap")) {
        SCOPED_TRACE(file.kind);
        boxes.clear();
        bool opened = true;
        EXPECT_LT(millisecondsOf([&] { opened = open(file.path.toStdString()); }), kAtOnceMs);
        EXPECT_FALSE(opened);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].title, "warning");
        EXPECT_EQ(boxes.boxes()[0].text, NotRegularFiles::refusal(file.path));
        EXPECT_FALSE(enabled("toolButton_Play"));
    }
    // A capture swapped for a named pipe around the moment it is looked at is never waited on.
    const std::string path = fixture::tempDir("pcap_swapped") + "/swapped.pcap";
    SwappingPath swapping(QString::fromStdString(path), QByteArray());
    EXPECT_EQ(swapping.runsThatWaited([&] { open(path); }, 30), 0);
}

// A PCD folder may hold entries named *.pcd that are no file: a pipe, a folder, a link to a
// device, to a pipe or to a terminal. They are left out unopened and named in the one box at
// the end; the other files load at once. Without a frame read there is no success box and
// nothing to play.
TEST_F(PlayerTest, PcdFilesLeftOutAreNamedAndAFolderWithoutFramesIsNoSuccess)
{
    NotRegularFiles odd;
    const auto nodes = odd.named("x.pcd");
    const auto fillFolder = [&](const std::string& name, bool withGoodFile) {
        const std::string dir = fixture::tempDir(name);
        const QString folder = QString::fromStdString(dir);
        if (withGoodFile)
            EXPECT_EQ(pcl::PCDWriter().writeBinary(dir + "/1.pcd", numberedCloud(2)), 0);
        EXPECT_EQ(::mkfifo((dir + "/a.pcd").c_str(), 0600), 0);
        EXPECT_TRUE(QDir().mkpath(folder + "/x.pcd"));
        EXPECT_TRUE(QFile::link("/dev/null", folder + "/n.pcd"));
        EXPECT_TRUE(QFile::link(nodes[0].path, folder + "/p.pcd"));  // the fixture's pipe
        EXPECT_TRUE(QFile::link(nodes[3].path, folder + "/t.pcd"));  // its terminal
        return folder;
    };
    struct Case {
        const char* name;
        bool withGoodFile;
        const char* header;
        const char* count;
        bool playable;
    } const cases[] = {
        {"nothing_readable", false, "No PCD file could be read. These files were left out:", "0/0", false},
        {"one_readable", true, "PCD files read: 1. These files were left out:", "0/1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = fillFolder(c.name, c.withGoodFile);
        NodeOpenWatch folderNodes;
        ASSERT_TRUE(folderNodes.watch(QFile::encodeName(folder + "/a.pcd").toStdString()));
        ASSERT_TRUE(folderNodes.watch(QFile::encodeName(folder + "/x.pcd").toStdString()));
        boxes.clear();
        g_ChosenFolder = folder;
        EXPECT_LT(millisecondsOf([&] { player.getSelectPacketType(1, 0); }), kAtOnceMs);
        ASSERT_TRUE(apptest::waitFor([&] { return enabled("toolButton_OpenPacket"); }, 5000));
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].title, "warning");
        QStringList lines{c.header};
        for (const char* name : {"/a.pcd", "/n.pcd", "/p.pcd", "/t.pcd", "/x.pcd"})
            lines << NotRegularFiles::refusal(folder + name);
        EXPECT_EQ(boxes.boxes()[0].text, lines.join('\n'));
        EXPECT_EQ(count(), c.count);
        EXPECT_EQ(enabled("toolButton_Play"), c.playable);
        EXPECT_EQ(folderNodes.opens(), 0);
    }

    // An empty folder is no success either.
    boxes.clear();
    g_ChosenFolder = QString::fromStdString(fixture::tempDir("pcd_empty"));
    player.getSelectPacketType(1, 0);
    ASSERT_TRUE(apptest::waitFor([&] { return !boxes.boxes().empty(); }));
    EXPECT_EQ(boxes.boxes()[0].title + "|" + boxes.boxes()[0].text,
              "warning|The folder " + g_ChosenFolder + " holds no PCD file.");
    EXPECT_FALSE(enabled("toolButton_Play"));

    // A folder of many bad files names the first twenty, and counts the rest.
    const std::string manyDir = fixture::tempDir("pcd_many_bad");
    for (int i = 10; i < 32; ++i)
        ASSERT_EQ(::mkfifo((manyDir + "/" + std::to_string(i) + ".pcd").c_str(), 0600), 0);
    boxes.clear();
    g_ChosenFolder = QString::fromStdString(manyDir);
    player.getSelectPacketType(1, 0);
    ASSERT_TRUE(apptest::waitFor([&] { return !boxes.boxes().empty(); }));
    const QStringList lines = boxes.boxes()[0].text.split('\n');
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[20], NotRegularFiles::refusal(g_ChosenFolder + "/29.pcd"));
    EXPECT_EQ(lines[21], "And 2 more.");

    // A file swapped for a named pipe after the folder was listed is never waited on; when
    // it was left out, the box names it.
    const std::string swappedDir = fixture::tempDir("pcd_swapped");
    ASSERT_EQ(pcl::PCDWriter().writeBinary(swappedDir + "/1.pcd", numberedCloud(2)), 0);
    QFile first(QString::fromStdString(swappedDir + "/1.pcd"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    SwappingPath swapping(QString::fromStdString(swappedDir + "/2.pcd"), first.readAll());
    g_ChosenFolder = QString::fromStdString(swappedDir);
    EXPECT_EQ(swapping.runsThatWaited(
                  [&] {
                      boxes.clear();
                      player.getSelectPacketType(1, 0);
                      ASSERT_TRUE(apptest::waitFor([&] { return !boxes.boxes().empty(); }, 5000));
                      const apptest::Box& box = boxes.boxes()[0];
                      if (box.title == "warning")
                          EXPECT_TRUE(box.text.startsWith("PCD files read: 1. These files were left out:\n" +
                                                          g_ChosenFolder + "/2.pcd "))
                              << box.text.toStdString();
                      else
                          EXPECT_EQ(box.text, "Open the PCD file successfully");
                  },
                  10),
              0);
}

TEST_F(PlayerTest, CancelledPcdLoadLeavesNothingToPlay)
{
    const std::string dir = fixture::tempDir("pcd_cancel");
    pcl::PCDWriter writer;
    for (const char* name : {"1.pcd", "2.pcd", "3.pcd"})
        ASSERT_EQ(writer.writeBinary(dir + "/" + name, numberedCloud(2)), 0);
    g_ChosenFolder = QString::fromStdString(dir);
    player.getSelectPacketType(1, 0);
    EXPECT_FALSE(enabled("toolButton_OpenPacket"));
    player.getProgDlgCanceled();  // however far the loader got, its clouds are dropped
    ASSERT_TRUE(apptest::waitFor([&] { return enabled("toolButton_OpenPacket"); }));
    apptest::waitFor([] { return false; }, 50);
    EXPECT_FALSE(enabled("toolButton_Play"));
    EXPECT_FALSE(boxes.saw("information", "Open the PCD file successfully"));
    EXPECT_EQ(count(), "0/0");
}

}  // namespace
