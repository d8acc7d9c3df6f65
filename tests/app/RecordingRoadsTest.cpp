// The main window's recording roads: the record button through the packet-type chooser to
// the live capture or a PCD recording, the LAS button, the CSV export from its options
// form, and the end of a pcap-to-PCD conversion. File dialogs and boxes are answered and
// read through the seams. Also frames that arrive faster than the view draws: the recorders
// still take every one. Offscreen, no rendering.
#include "AppTestSupport.h"
#include "NotRegularFiles.h"

#include "../playback/PcapFixtures.h"

#include <CloudView.h>
#include <LidarIntegration.h>
#include <NetWorkAdapterView.h>
#include <OffLineClass.h>
#include <SaveData.h>
#include <manwindow.h>
#include <selectSaveDataPacket.h>

#include <pcl/io/pcd_io.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QSet>
#include <QStatusBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>

namespace {

using Cloud = pcl::PointCloud<PointInfo>;
using apptest::child;
using apptest::madeSince;
using apptest::topLevels;
using cw::ui::PathKind;
using cw::ui::PathQuestion;

// Answers the file dialogs in turn and keeps what they asked.
class PathAnswers {
public:
    PathAnswers()
        : m_Previous(cw::ui::setPathHook([this](QWidget*, const PathQuestion& question) {
              asked.push_back(question);
              if (m_Answers.empty())
                  return QString();
              const QString answer = m_Answers.front();
              m_Answers.pop_front();
              return answer;
          }))
    {
    }
    ~PathAnswers() { cw::ui::setPathHook(m_Previous); }
    void answer(const QString& path) { m_Answers.push_back(path); }

    std::vector<PathQuestion> asked;

private:
    std::deque<QString> m_Answers;
    cw::ui::PathHook m_Previous;
};

PointInfo point(int channel, float x, float distance)
{
    PointInfo p{};
    p.Channel = static_cast<uint8_t>(channel);
    p.x = x;
    p.y = 1.0f;
    p.z = 0.5f;
    p.Distance = distance;
    p.Intensity = 7;
    return p;
}

// A frame whose points tell it apart: x is the frame's number.
Cloud::Ptr frameNumbered(int number, int points = 3)
{
    Cloud::Ptr cloud(new Cloud);
    for (int i = 0; i < points; ++i)
        cloud->push_back(point(i, float(number), 2.0f + i));
    return cloud;
}

void sendFrame(manwindow& window, const Cloud::Ptr& all)
{
    apptest::sendFrame(window, Cloud::Ptr(new Cloud), all);
}

QStringList filesIn(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList tipsLines(const manwindow& window)
{
    auto* view = child<QListView>(window, "listView_tips");
    return static_cast<QStringListModel*>(view->model())->stringList();
}

bool tipsContain(const manwindow& window, const QString& part)
{
    return !tipsLines(window).filter(part).isEmpty();
}

// A device packet, then frames of two RK16 datagrams, the second with the frame mark.
std::string rk16Capture(const std::string& name, int frames)
{
    std::vector<fixture::Frame> out{fixture::udpFrame(fixture::rk16Datagram(0, false))};
    for (int f = 1; f <= frames; ++f) {
        out.push_back(fixture::udpFrame(fixture::rk16Datagram(1000 + f * 100, false)));
        out.push_back(fixture::udpFrame(fixture::rk16Datagram(1050 + f * 100, true)));
    }
    return fixture::writePcap(name, out);
}

struct RecordingWindow {
    apptest::ProgramFolder folder{QStringLiteral("[Config]\nLidarTypeLineNumber=16\n")};
    apptest::BoxRecorder boxes;
    PathAnswers paths;
    QTemporaryDir dir;
    QSet<QWidget*> before = topLevels();
    manwindow window;
    QToolButton* recordButton = child<QToolButton>(window, "toolButton_SavePacketData");
    QToolButton* lasButton = child<QToolButton>(window, "toolButton_SaveLasPacket");
    NetWorkAdapterView* adapters = madeSince<NetWorkAdapterView>(before);
    OffLineClass* player = window.findChild<OffLineClass*>();

    RecordingWindow() { g_LidarTypeName = QStringLiteral("GetLidarDataType_RK16"); }
    ~RecordingWindow() { g_LidarTypeName.clear(); }

    bool sawBoxContaining(const QString& part) const
    {
        for (const apptest::Box& box : boxes.boxes())
            if (box.text.contains(part))
                return true;
        return false;
    }
};

// ---- record button and capture -------------------------------------------------------

TEST(RecordButton, ChooserCancelLeavesTheButtonUncheckedAndOtherTypesDoNothing)
{
    RecordingWindow w;
    w.recordButton->click();
    EXPECT_TRUE(w.recordButton->isChecked());
    selectSaveDataPacket* chooser = madeSince<selectSaveDataPacket>(w.before, true);
    ASSERT_NE(chooser, nullptr);
    child<QPushButton>(*chooser, "pushButton_Cencel")->click();
    EXPECT_FALSE(w.recordButton->isChecked());
    EXPECT_FALSE(w.window.isCapturing());

    w.window.getSelectPacketType(2, 5);
    EXPECT_TRUE(w.paths.asked.empty());
    EXPECT_TRUE(w.boxes.boxes().empty());
}

TEST(CaptureRoad, SaveDialogCancelledShowsTheHintAndNoAdapterWindow)
{
    RecordingWindow w;
    g_LidarTypeName.clear();
    w.recordButton->setChecked(true);
    w.window.getSelectPacketType(0, 1);
    ASSERT_EQ(w.paths.asked.size(), 1u);
    const PathQuestion& asked = w.paths.asked[0];
    EXPECT_EQ(asked.kind, PathKind::SaveFile);
    EXPECT_EQ(asked.caption, "Save PCAP");
    EXPECT_EQ(asked.filter, "WireSharkCaptureFile (*.pcap)");
    // No model chosen yet: the name starts with the empty type name.
    EXPECT_TRUE(asked.proposed.startsWith("_20")) << asked.proposed.toStdString();
    EXPECT_TRUE(asked.proposed.endsWith(".pcap"));
    EXPECT_TRUE(w.boxes.saw("Hint", "The path of saving the file is incorrect!"));
    EXPECT_FALSE(w.recordButton->isChecked());
    EXPECT_FALSE(w.window.isCapturing());
    EXPECT_FALSE(w.adapters->isVisible());
}

TEST(CaptureRoad, AdapterWindowCancelEndsTheRoadAndThePressDuringItStopsIt)
{
    RecordingWindow w;
    w.paths.answer(w.dir.filePath("a.pcap"));
    w.recordButton->setChecked(true);
    w.window.getSelectPacketType(0, 1);
    EXPECT_TRUE(w.window.isCapturing());
    EXPECT_TRUE(w.adapters->isVisible());
    EXPECT_EQ(w.adapters->filterChoice(), 1);
    child<QPushButton>(*w.adapters, "Btn_Cancel")->click();
    EXPECT_FALSE(w.window.isCapturing());
    EXPECT_FALSE(w.recordButton->isChecked());
    EXPECT_FALSE(QFile::exists(w.dir.filePath("a.pcap")));

    // A press while the adapter window is open takes the stop road; the window stays.
    w.paths.answer(w.dir.filePath("b.pcap"));
    w.window.getSelectPacketType(0, 0);
    w.recordButton->click();
    EXPECT_TRUE(w.boxes.saw("Hint", "Finished recording"));
    EXPECT_FALSE(w.window.isCapturing());
    EXPECT_TRUE(w.adapters->isVisible());
    w.adapters->hide();
}

// A capture confirmed on the loopback adapter is stopped by the next press, also when
// the stop road already ran while the adapter window was open.
TEST(CaptureRoad, ConfirmedCaptureIsStoppedByTheRecordButton)
{
    RecordingWindow w;
    const QString path = w.dir.filePath("lo.pcap");
    w.paths.answer(path);
    w.recordButton->setChecked(true);
    w.window.getSelectPacketType(0, 0);
    w.recordButton->click();  // stop road while the window is open
    ASSERT_TRUE(w.boxes.saw("Hint", "Finished recording"));
    w.boxes.clear();

    auto* table = child<QTableWidget>(*w.adapters, "tableWidget");
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->data(NetWorkAdapterView::DeviceNameRole).toString() == "lo")
            table->setCurrentCell(row, 0);
    child<QPushButton>(*w.adapters, "Btn_Ensure")->click();
    if (!w.boxes.boxes().empty()) {
        // No capture rights here: reported, and the road ends without "Finished recording".
        EXPECT_FALSE(w.window.isCapturing());
        EXPECT_FALSE(w.recordButton->isChecked());
        EXPECT_FALSE(w.sawBoxContaining("Finished recording"));
        GTEST_SKIP() << "no capture here: " << w.boxes.boxes()[0].text.toStdString();
    }
    EXPECT_TRUE(w.window.isCapturing());
    EXPECT_TRUE(w.recordButton->isChecked());
    ASSERT_TRUE(w.adapters->isCapturing());

    w.recordButton->click();
    EXPECT_TRUE(w.boxes.saw("Hint", "Finished recording"));
    EXPECT_FALSE(w.window.isCapturing());
    EXPECT_TRUE(apptest::waitFor([&] { return !w.adapters->isCapturing(); }, 1000));
    EXPECT_TRUE(QFile::exists(path));
}

// ---- PCD and LAS recording -----------------------------------------------------------

TEST(PcdRecording, RefusesAZeroTargetAndAnEmptyFolder)
{
    RecordingWindow w;
    w.recordButton->setChecked(true);
    w.window.getSelectPacketType(1, 0);
    EXPECT_TRUE(w.paths.asked.empty());  // refused before asking for a folder
    EXPECT_TRUE(w.sawBoxContaining("at least 1"));
    EXPECT_FALSE(w.recordButton->isChecked());

    w.recordButton->setChecked(true);
    w.window.getSelectPacketType(1, 2);
    ASSERT_EQ(w.paths.asked.size(), 1u);
    EXPECT_EQ(w.paths.asked[0].kind, PathKind::ExistingFolder);
    EXPECT_EQ(w.paths.asked[0].caption, "Open PCD File...");
    EXPECT_TRUE(w.boxes.saw("Tips", "The selected path is empty"));
    EXPECT_FALSE(w.recordButton->isChecked());
    sendFrame(w.window, frameNumbered(1));
    EXPECT_TRUE(filesIn(w.dir.path(), "*").isEmpty());
}

// PCD and LAS at once: each recorder gets every frame meant for it, the last PCD frame
// included, and the PCD files read back equal.
TEST(PcdRecording, WritesTheTargetWhileLasRecordsEveryFrame)
{
    RecordingWindow w;
    const QString pcdFolder = w.dir.filePath("pcd");
    const QString lasFolder = w.dir.filePath("las");
    QDir().mkpath(pcdFolder);
    QDir().mkpath(lasFolder);

    w.paths.answer(lasFolder);
    w.lasButton->click();
    EXPECT_TRUE(w.lasButton->isChecked());
    w.paths.answer(pcdFolder);
    w.window.getSelectPacketType(1, 3);
    for (int n = 1; n <= 4; ++n)
        sendFrame(w.window, frameNumbered(n));
    ASSERT_TRUE(apptest::waitFor([&] { return w.boxes.saw("information", "Save file finished"); }));

    const QStringList pcds = filesIn(pcdFolder, "*.pcd");
    ASSERT_EQ(pcds.size(), 3);
    for (int n = 1; n <= 3; ++n) {
        const QString name = pcds.filter(QStringLiteral("_%1.pcd").arg(n)).value(0);
        ASSERT_FALSE(name.isEmpty()) << n;
        EXPECT_TRUE(name.startsWith("GetLidarDataType_RK16_"));
        Cloud back;
        ASSERT_EQ(pcl::PCDReader().read(QDir(pcdFolder).filePath(name).toStdString(), back), 0);
        ASSERT_EQ(back.size(), 3u);
        EXPECT_EQ(back[0].x, float(n));
        EXPECT_EQ(back[2].Distance, 4.0f);
    }

    w.lasButton->click();  // stop: what is queued is still written
    EXPECT_TRUE(apptest::waitFor([&] { return filesIn(lasFolder, "*.las").size() == 4; }));
    EXPECT_FALSE(w.lasButton->isChecked());
    EXPECT_FALSE(w.recordButton->isChecked());
}

TEST(LasRecording, EmptyFolderChoiceLeavesTheButtonOff)
{
    RecordingWindow w;
    w.lasButton->click();
    EXPECT_TRUE(w.boxes.saw("Tips", "The selected path is empty"));
    EXPECT_FALSE(w.lasButton->isChecked());
    w.paths.answer(w.dir.filePath("missing"));
    w.lasButton->click();
    EXPECT_FALSE(w.lasButton->isChecked());
    EXPECT_TRUE(w.sawBoxContaining("does not exist"));
}

// A conversion whose playback yields fewer frames than its index counted ends with the
// playback and says how many files it wrote.
// A folder that stops taking files mid-recording ends the LAS recording with one box, as
// the CSV and capture roads do: the button is off and the next press asks for a folder.
TEST(LasRecording, AFolderThatStopsTakingFilesEndsTheRecordingWithOneBox)
{
    RecordingWindow w;
    const QString folder = w.dir.filePath("las");
    ASSERT_TRUE(QDir().mkpath(folder));
    w.paths.answer(folder);
    w.lasButton->click();
    ASSERT_TRUE(w.lasButton->isChecked());
    sendFrame(w.window, frameNumbered(1));
    ASSERT_TRUE(apptest::waitFor([&] { return filesIn(folder, "*.las").size() == 1; }));
    ASSERT_TRUE(QDir(folder).removeRecursively());
    for (int n = 2; n <= 5; ++n)
        sendFrame(w.window, frameNumbered(n));
    ASSERT_TRUE(apptest::waitFor([&] { return !w.lasButton->isChecked(); }));
    ASSERT_TRUE(apptest::waitFor([&] { return tipsContain(w.window, "LAS recording finished"); }));
    sendFrame(w.window, frameNumbered(6));
    apptest::waitFor([] { return false; }, 100);
    ASSERT_EQ(w.boxes.boxes().size(), 1u);
    EXPECT_EQ(w.boxes.boxes()[0].title, "Tips");
    EXPECT_TRUE(w.sawBoxContaining("Cannot create the file"));
    EXPECT_TRUE(tipsContain(w.window, "LAS recording finished: 1 files written. 1 files could not be written."))
        << tipsLines(w.window).join(" | ").toStdString();

    const size_t asked = w.paths.asked.size();
    w.lasButton->click();
    EXPECT_EQ(w.paths.asked.size(), asked + 1) << "a new recording asks for its folder";
}

TEST(PcdRecording, ConversionEndsWithThePlaybackAndReportsTheFilesWritten)
{
    RecordingWindow w;
    ASSERT_NE(w.player, nullptr);
    w.paths.answer(w.dir.path());
    w.player->setConverting(true);
    w.window.getSelectPacketType(1, 5);
    ASSERT_TRUE(w.player->isPcdRecordAccepted());
    sendFrame(w.window, frameNumbered(1));
    sendFrame(w.window, frameNumbered(2));
    w.window.getOffLineFinish(true);
    ASSERT_TRUE(apptest::waitFor([&] { return !w.player->isConverting(); }));
    EXPECT_TRUE(w.boxes.saw("information", "Wrote 2 of 5 PCD files; the playback yielded fewer frames"));
    EXPECT_EQ(filesIn(w.dir.path(), "*.pcd").size(), 2);
    EXPECT_TRUE(w.player->isEnabled());
}

// A window with the RK16 model configured, whose player opens a generated RK16 capture.
struct Rk16PlaybackWindow {
    apptest::NoLongWaits noWaits;
    apptest::ProgramFolder folder{QStringLiteral("[Config]\nLidarType_RK=GetLidarDataType_RK16\n")};
    apptest::BoxRecorder boxes;
    PathAnswers paths;
    QTemporaryDir dir;
    manwindow window;
    OffLineClass* player = window.findChild<OffLineClass*>();
    int playbacksEnded = 0;

    Rk16PlaybackWindow()
    {
        // The player's worker emits the finish: counted on this thread, where the test reads it.
        QObject::connect(player, &OffLineClass::sendFinish, player, [this](bool end) { playbacksEnded += end ? 1 : 0; });
    }

    // The pcap choice: the window picks the model and opens the file (once the driver an
    // earlier playback left has stopped).
    bool open(const std::string& name, int frames)
    {
        paths.answer(QString::fromStdString(rk16Capture(name, frames)));
        player->getSelectPacketType(0, 0);
        return apptest::waitFor([] { return g_LidarTypeName == "GetLidarDataType_RK16"; });
    }
};

// The whole road through the real RK16 driver: the player's conversion asks the window for
// a PCD recording, plays the pcap undrawn and is enabled again when the files are written.
TEST(PcdRecording, ConversionThroughTheRk16DriverWritesOneFilePerFrame)
{
    Rk16PlaybackWindow w;
    ASSERT_NE(w.player, nullptr);
    ASSERT_TRUE(w.open("rk16_conversion", 3));
    w.paths.answer(w.dir.path());
    auto* convert = child<QToolButton>(*w.player, "toolButton_PcapToPcd");
    ASSERT_TRUE(convert->isEnabled());
    convert->click();
    EXPECT_TRUE(w.player->isConverting());
    ASSERT_TRUE(apptest::waitFor([&] { return !w.player->isConverting(); }, 20000));
    EXPECT_TRUE(w.boxes.saw("information", "Save file finished"));
    const QStringList names = filesIn(w.dir.path(), "*.pcd");
    ASSERT_EQ(names.size(), 3);
    for (const QString& name : names) {
        Cloud back;
        ASSERT_EQ(pcl::PCDReader().read(w.dir.filePath(name).toStdString(), back), 0);
        EXPECT_GT(back.size(), 0u);
    }
    EXPECT_TRUE(w.player->isEnabled());
    w.window.onDisconnect();
}

// A conversion plays the file once even with looping checked: no duplicate frames, and no
// playback running on after it.
TEST(PcdRecording, ConversionWithLoopingCheckedPlaysTheFileOnce)
{
    Rk16PlaybackWindow w;
    ASSERT_NE(w.player, nullptr);
    ASSERT_TRUE(w.open("rk16_conversion_looping", 3));
    auto* looping = child<QCheckBox>(*w.player, "checkBox_round");
    looping->setChecked(true);
    w.paths.answer(w.dir.path());
    child<QToolButton>(*w.player, "toolButton_PcapToPcd")->click();
    EXPECT_FALSE(looping->isChecked());
    ASSERT_TRUE(apptest::waitFor([&] { return !w.player->isConverting(); }, 20000));
    apptest::waitFor([] { return false; }, 300);  // a loop would have started again by now
    EXPECT_EQ(w.playbacksEnded, 1);
    EXPECT_EQ(filesIn(w.dir.path(), "*.pcd").size(), 3);
    EXPECT_TRUE(w.boxes.saw("information", "Save file finished"));
    w.window.onDisconnect();
}

// A pcap open that plays nothing (the dialog cancelled, a file refused, a file without
// frames) gives Connect back at once; one with frames keeps Connect until its playback
// ends. Every open first closes the recording played before it, so one that plays nothing
// leaves no trace of that recording: no status line, a counter of nothing, only Open.
TEST(PlaybackOpen, AnOpenThatPlaysNothingGivesConnectBackAndForgetsTheLastRecording)
{
    Rk16PlaybackWindow w;
    ASSERT_NE(w.player, nullptr);
    auto* connectButton = child<QToolButton>(w.window, "toolButton_Lidar");
    const auto statusLine = [&] {
        QStringList texts;
        for (const QLabel* label : child<QStatusBar>(w.window, "statusBar")->findChildren<QLabel*>())
            texts << label->text();
        return texts.join(QLatin1Char('|'));
    };
    const auto enabled = [&](const char* name) { return child<QToolButton>(*w.player, name)->isEnabled(); };
    const auto count = [&] { return child<QLabel>(*w.player, "label_Count")->text(); };

    // Each capture written empties the fixture folder: the test keeps its own copies.
    const auto kept = [&](const std::string& capture) {
        const QString copy = w.dir.filePath(QFileInfo(QString::fromStdString(capture)).fileName());
        return QFile::copy(QString::fromStdString(capture), copy) ? copy : QString();
    };
    const QString frames = kept(rk16Capture("rk16_open_frames", 2));
    const QString empty = kept(rk16Capture("rk16_no_frames", 0));
    ASSERT_FALSE(frames.isEmpty() || empty.isEmpty());
    const auto openFrames = [&] {
        const size_t asked = w.paths.asked.size();
        w.paths.answer(frames);
        w.player->getSelectPacketType(0, 0);
        return apptest::waitFor([&] { return w.paths.asked.size() > asked; });
    };
    ASSERT_TRUE(openFrames());
    EXPECT_FALSE(connectButton->isEnabled());
    EXPECT_TRUE(statusLine().contains("Current play Pcap pcaket: " + frames));

    const QString notPcap = w.dir.filePath("notes.pcap");
    const QString zeroBytes = w.dir.filePath("zero.pcap");
    {
        QFile file(notPcap);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a capture at all, just some words");
        QFile zero(zeroBytes);
        ASSERT_TRUE(zero.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* what;
        QString path;
        const char* refusal;  // the box's text begins so; null: no box
    } cases[] = {{"cancelled", QString(), nullptr},
                 {"not a pcap", notPcap, "Not a pcap file: unknown magic number"},
                 {"zero bytes", zeroBytes, "Not a pcap file: shorter than the pcap file header"},
                 {"no frames", empty, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Played to its end first: the recording is loaded, playable, its counter at "0/2".
        const int ended = w.playbacksEnded;
        ASSERT_TRUE(openFrames());
        w.player->onPlay();
        ASSERT_TRUE(apptest::waitFor([&] { return w.playbacksEnded > ended && connectButton->isEnabled(); }, 20000));
        EXPECT_EQ(count(), "0/2");
        EXPECT_TRUE(enabled("toolButton_Play"));

        w.boxes.clear();
        const size_t asked = w.paths.asked.size();
        if (!c.path.isEmpty())
            w.paths.answer(c.path);
        w.player->getSelectPacketType(0, 0);
        ASSERT_TRUE(apptest::waitFor([&] { return w.paths.asked.size() > asked; }));
        EXPECT_TRUE(connectButton->isEnabled());
        EXPECT_FALSE(statusLine().contains("Current play Pcap pcaket"));
        EXPECT_EQ(count(), "0/0");
        EXPECT_EQ(w.player->filePath(), c.path == empty ? empty : QString());
        EXPECT_TRUE(enabled("toolButton_OpenPacket"));
        // Only the file without frames is open (and says so when played).
        EXPECT_EQ(enabled("toolButton_Play"), c.path == empty);
        EXPECT_EQ(enabled("toolButton_PcapToPcd"), c.path == empty);
        if (c.refusal) {
            ASSERT_EQ(w.boxes.boxes().size(), 1u);
            EXPECT_TRUE(w.boxes.boxes()[0].text.startsWith(c.refusal)) << w.boxes.boxes()[0].text.toStdString();
        } else {
            EXPECT_TRUE(w.boxes.boxes().empty());
        }
    }
    w.window.onDisconnect();
}

// The driver shows the last frame of a playback once more when the playback ends: the view
// gets it, the LAS recorder does not. The finish message counts the files.
TEST(LasRecording, APlaybackOfThreeFramesGivesThreeFiles)
{
    Rk16PlaybackWindow w;
    ASSERT_NE(w.player, nullptr);
    ASSERT_TRUE(w.open("rk16_las", 3));
    w.paths.answer(w.dir.path());
    child<QToolButton>(w.window, "toolButton_SaveLasPacket")->click();
    w.player->onPlay();
    ASSERT_TRUE(apptest::waitFor([&] { return w.playbacksEnded == 1 && !w.window.integration()->isDecoding(); }, 20000));
    apptest::waitFor([] { return false; }, 100);  // the frames the decoder posted arrive
    child<QToolButton>(w.window, "toolButton_SaveLasPacket")->click();
    ASSERT_TRUE(apptest::waitFor([&] { return tipsContain(w.window, "LAS recording finished"); }))
        << tipsLines(w.window).join(" | ").toStdString();
    EXPECT_EQ(filesIn(w.dir.path(), "*.las").size(), 3);
    EXPECT_TRUE(tipsContain(w.window, "LAS recording finished: 3 files written."));
    w.window.onDisconnect();
}

// ---- CSV export ----------------------------------------------------------------------

struct CsvWindow : RecordingWindow {
    SaveData* form = madeSince<SaveData>(before);

    void pressOk(int frames)
    {
        child<QLineEdit>(*form, "lineEdit_DataFrameNum")->setText(QString::number(frames));
        child<QPushButton>(*form, "pushButton_OK")->click();
    }
    QProgressDialog* progress() const { return window.findChild<QProgressDialog*>(); }
};

// A named pipe, a folder or a device chosen to save a capture or a CSV recording to is
// refused at once with one box naming it, and so is a link that leads nowhere, as such: no
// capture is prepared, no recording starts.
TEST(SavePaths, PathsThatAreNoRegularFileAreRefusedAtOnce)
{
    CsvWindow w;
    NotRegularFiles odd;
    struct Place {
        const char* name;
        const char* fileName;
        std::function<void()> choose;
        const char* title;
    };
    const Place places[] = {
        {"capture", "capture.pcap",
         [&] {
             w.recordButton->setChecked(true);
             w.window.getSelectPacketType(0, 1);
         },
         "Hint"},
        {"CSV recording", "frames.csv", [&] { w.pressOk(1); }, "Tips"},
    };
    for (const Place& place : places) {
        for (const NotRegularFile& file : odd.withDanglingLink(place.fileName)) {
            SCOPED_TRACE(std::string(place.name) + ", " + file.kind);
            w.boxes.clear();
            w.paths.answer(file.path);
            EXPECT_LT(millisecondsOf(place.choose), kAtOnceMs);
            ASSERT_EQ(w.boxes.boxes().size(), 1u);
            EXPECT_EQ(w.boxes.boxes()[0].title, place.title);
            EXPECT_EQ(w.boxes.boxes()[0].text, NotRegularFiles::refusal(file, file.path));
            EXPECT_FALSE(w.recordButton->isChecked());
            EXPECT_FALSE(w.window.isCapturing());
            EXPECT_FALSE(w.adapters->isVisible());
            EXPECT_EQ(w.progress(), nullptr);
        }
    }
}

TEST(CsvRecording, WritesTheRequestedFramesAndFinishes)
{
    CsvWindow w;
    const QString path = w.dir.filePath("frames.csv");
    w.paths.answer(path);
    w.pressOk(2);
    ASSERT_EQ(w.paths.asked.size(), 1u);
    EXPECT_EQ(w.paths.asked[0].caption, "Save CSV");
    EXPECT_TRUE(w.paths.asked[0].proposed.endsWith("_2Frame.csv"));
    // The dialog shows the frames written less one, and the full count at the end.
    QPointer<QProgressDialog> dialog = w.progress();
    ASSERT_NE(dialog, nullptr);
    std::vector<int> shown;
    QObject::connect(dialog->findChild<QProgressBar*>(), &QProgressBar::valueChanged,
                     [&](int value) { shown.push_back(value); });
    sendFrame(w.window, frameNumbered(1, 1));
    sendFrame(w.window, frameNumbered(2, 1));
    sendFrame(w.window, frameNumbered(3, 1));
    ASSERT_TRUE(apptest::waitFor([&] { return w.boxes.saw("information", "Save file finished"); }));
    const QStringList lines = readAll(path).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("FrameNumber,Channel,Points_X"));
    EXPECT_TRUE(lines[1].startsWith("1,0,1,"));
    EXPECT_TRUE(lines[2].startsWith("2,0,2,"));
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(dialog.isNull()) << "an ended recording lets its dialog go";
}

TEST(CsvRecording, CancelDeletesTheFileAndAnUnopenableFileIsReportedFirst)
{
    CsvWindow w;
    const QString path = w.dir.filePath("cancelled.csv");
    w.paths.answer(path);
    w.pressOk(5);
    sendFrame(w.window, frameNumbered(1));
    ASSERT_TRUE(apptest::waitFor([&] { return w.progress() && w.progress()->isVisible(); }));
    EXPECT_EQ(w.progress()->value(), 0);
    w.progress()->findChild<QPushButton*>()->click();
    EXPECT_FALSE(QFile::exists(path));

    w.paths.answer(w.dir.filePath("no/such/folder/x.csv"));
    w.pressOk(1);
    EXPECT_EQ(w.boxes.boxes().size(), 1u);
    sendFrame(w.window, frameNumbered(2));
    apptest::waitFor([] { return false; }, 100);
    EXPECT_FALSE(w.boxes.saw("information", "Save file finished"));
}

// OK on a paused view writes the frame on screen and, for one frame, ends without a new one.
TEST(CsvRecording, PausedViewSavesTheFrameOnScreen)
{
    CsvWindow w;
    sendFrame(w.window, frameNumbered(9, 2));
    child<QToolButton>(w.window, "tolbtn_SuspendData")->setEnabled(true);
    child<QToolButton>(w.window, "tolbtn_SuspendData")->setChecked(true);
    const QString path = w.dir.filePath("paused.csv");
    w.paths.answer(path);
    w.pressOk(1);
    ASSERT_TRUE(apptest::waitFor([&] { return w.boxes.saw("information", "Save file finished"); }));
    const QStringList lines = readAll(path).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith("1,0,9,"));
}

// A second recording started while the first one runs: each takes the frames from its
// start on, ends on its own count and keeps its own complete file.
TEST(CsvRecording, TwoRecordingsStartedOneAfterTheOtherBothFinish)
{
    CsvWindow w;
    const QString first = w.dir.filePath("first.csv");
    const QString second = w.dir.filePath("second.csv");
    w.paths.answer(first);
    w.pressOk(3);
    sendFrame(w.window, frameNumbered(1, 1));
    w.paths.answer(second);
    w.pressOk(2);
    for (int n = 2; n <= 5; ++n)
        sendFrame(w.window, frameNumbered(n, 1));
    ASSERT_TRUE(apptest::waitFor([&] {
        return std::count_if(w.boxes.boxes().begin(), w.boxes.boxes().end(),
                             [](const apptest::Box& box) { return box.text == "Save file finished"; }) == 2;
    }));
    const QStringList a = readAll(first).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(a.size(), 4);
    EXPECT_TRUE(a[1].startsWith("1,0,1,"));
    EXPECT_TRUE(a[2].startsWith("2,0,2,"));
    EXPECT_TRUE(a[3].startsWith("3,0,3,"));
    const QStringList b = readAll(second).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(b.size(), 3);
    EXPECT_TRUE(b[1].startsWith("1,0,2,"));
    EXPECT_TRUE(b[2].startsWith("2,0,3,"));
}

// A second recording given the file a running one writes (the proposed names go to the
// minute) is refused: the first file is neither truncated nor lost to the second's Cancel.
TEST(CsvRecording, TheFileOfARunningRecordingIsRefusedToASecond)
{
    CsvWindow w;
    const QString path = w.dir.filePath("shared.csv");
    w.paths.answer(path);
    w.pressOk(3);
    sendFrame(w.window, frameNumbered(1, 1));
    ASSERT_TRUE(apptest::waitFor([&] { return readAll(path).split("\r\n", Qt::SkipEmptyParts).size() == 2; }));
    w.paths.answer(w.dir.path() + "/sub/../shared.csv");
    w.pressOk(3);
    EXPECT_TRUE(w.sawBoxContaining("is being written by a CSV recording that is still running"));
    EXPECT_EQ(w.window.findChildren<QProgressDialog*>().size(), 1);
    sendFrame(w.window, frameNumbered(2, 1));
    sendFrame(w.window, frameNumbered(3, 1));
    ASSERT_TRUE(apptest::waitFor([&] { return w.boxes.saw("information", "Save file finished"); }));
    const QStringList lines = readAll(path).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[1].startsWith("1,0,1,"));
    EXPECT_TRUE(lines[3].startsWith("3,0,3,"));

    // Once the first has ended, the name is free again.
    w.paths.answer(path);
    w.pressOk(1);
    sendFrame(w.window, frameNumbered(4, 1));
    ASSERT_TRUE(apptest::waitFor([&] {
        return std::count_if(w.boxes.boxes().begin(), w.boxes.boxes().end(),
                             [](const apptest::Box& box) { return box.text == "Save file finished"; }) == 2;
    }));
    EXPECT_TRUE(readAll(path).split("\r\n", Qt::SkipEmptyParts)[1].startsWith("1,0,4,"));
}

// The options form's Cancel ends the recording that is writing; its file keeps the frames
// written, and the message log says how many.
TEST(CsvRecording, TheFormsCancelEndsTheRecordingAndKeepsItsFile)
{
    CsvWindow w;
    const QString path = w.dir.filePath("stopped.csv");
    w.paths.answer(path);
    w.pressOk(5);
    sendFrame(w.window, frameNumbered(1, 1));
    sendFrame(w.window, frameNumbered(2, 1));
    ASSERT_TRUE(apptest::waitFor([&] { return readAll(path).split("\r\n", Qt::SkipEmptyParts).size() == 3; }));
    w.form->show();
    child<QPushButton>(*w.form, "pushButton_Cancel")->click();
    EXPECT_TRUE(tipsContain(w.window, "CSV recording stopped: " + path + " keeps 2 of 5 frames."))
        << tipsLines(w.window).join(" | ").toStdString();
    sendFrame(w.window, frameNumbered(3, 1));
    apptest::waitFor([] { return false; }, 100);
    EXPECT_EQ(readAll(path).split("\r\n", Qt::SkipEmptyParts).size(), 3);
    EXPECT_FALSE(w.boxes.saw("information", "Save file finished"));
    EXPECT_EQ(w.progress(), nullptr);
}

// ---- frames faster than the view draws -----------------------------------------------

QStringList skipReports(const manwindow& window)
{
    return tipsLines(window).filter(QStringLiteral("The 3D view skipped"));
}

QString tableCell(const manwindow& window, const char* table, int row, int column)
{
    const QAbstractItemModel* model = child<QTableView>(window, table)->model();
    return model->index(row, column).data().toString();
}

// Bursts of four frames between two draws, as a window whose view draws slower than its
// lidar sends takes them: the view, the point table and the statistics table follow the
// newest frame, a stack holds only frames the view showed, and the message log reports the
// skipped frames at once and then at most once every 5 s.
TEST(FramesFasterThanDrawn, TheViewAndTablesFollowTheNewestAndStackOnlyShownFrames)
{
    const struct {
        const char* what;
        bool hvw;
        int stack;
    } cases[] = {{"one frame shown", false, 1},
                 {"three frames stacked", false, 3},
                 {"HVW", true, 1},
                 {"HVW, three model clouds stacked", true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingWindow w;
        child<QToolButton>(w.window, "toolButton_ref")->click();  // crop box on: the tables take frames
        std::map<int, Cloud::Ptr> all, model, selection;
        const auto arrive = [&](int n) {
            all[n] = frameNumbered(n, 3);
            model[n] = frameNumbered(100 + n, 1);
            selection[n] = frameNumbered(n, 2);
            if (c.hvw)
                apptest::hvwFrameArrives(w.window, all[n], model[n], selection[n], c.stack);
            else
                apptest::frameArrives(w.window, selection[n], all[n], QString(), c.stack);
        };
        std::vector<int> shown;
        for (int round = 1; round <= 3; ++round) {
            for (int n = 10 * round + 1; n <= 10 * round + 4; ++n)
                arrive(n);
            apptest::drawPendingFrame(w.window);
            const int newest = 10 * round + 4;
            shown.push_back(newest);
            EXPECT_EQ(w.window.currentFrame(), selection[newest]) << round;
            // Point table: "x y z"; statistics table: channel 0's largest x in centimetres.
            const QString x = QStringLiteral("%1.0000 ").arg(newest);
            ASSERT_TRUE(apptest::waitFor([&] { return tableCell(w.window, "tableView", 0, 1).startsWith(x); }))
                << round << ": " << tableCell(w.window, "tableView", 0, 1).toStdString();
            EXPECT_EQ(tableCell(w.window, "tableView_R", 0, 10), QStringLiteral("%1.00").arg(newest * 100)) << round;
        }

        // The ring: the frames drawn last, never a skipped one (HVW: the newest frame in
        // slot 0, the model clouds of the last frames drawn behind it).
        std::multiset<const Cloud*> ring, expected;
        const int firstModelSlot = c.hvw ? 1 : 0;
        if (c.hvw)
            expected.insert(all[shown.back()].get());
        for (int k = 0; k < c.stack; ++k) {
            const int frame = shown[shown.size() - 1 - size_t(k)];
            expected.insert(c.hvw ? model[frame].get() : all[frame].get());
        }
        for (int slot = 0; slot < firstModelSlot + c.stack; ++slot)
            ring.insert(w.window.frameRing()[slot].get());
        EXPECT_EQ(ring, expected);
        EXPECT_TRUE(w.window.cloudView().contains(c.stack >= 2 ? "realTime_points_2" : "realTime_points"));

        // The first skip at once; the eight after it, within 5 s, not before 5 s have passed,
        // and then with the next frame.
        QStringList reports = skipReports(w.window);
        ASSERT_EQ(reports.size(), 1) << reports.join(" | ").toStdString();
        EXPECT_TRUE(reports[0].endsWith(": The 3D view skipped 1 frame to show the newest: frames arrived faster "
                                        "than it could draw them. Recordings keep every frame."))
            << reports[0].toStdString();
        cw::advanceMonotonicClock(std::chrono::milliseconds(5000));
        arrive(42);
        apptest::drawPendingFrame(w.window);
        reports = skipReports(w.window);
        ASSERT_EQ(reports.size(), 2);
        EXPECT_TRUE(reports[1].contains(": The 3D view skipped 8 frames to show the newest")) << reports[1].toStdString();
        EXPECT_EQ(w.window.currentFrame(), selection[42]);
    }
}

// Recorders take every frame as it arrives while the view skips frames: as many frames
// recorded as sent, each the frame it was (stacked: the latest frames when it came).
TEST(FramesFasterThanDrawn, EveryFrameReachesTheActiveRecorder)
{
    enum class Recorder { Csv, Pcd, Las };
    const struct {
        const char* what;
        Recorder recorder;
        int stack;
    } cases[] = {{"CSV", Recorder::Csv, 1},
                 {"CSV, two frames stacked", Recorder::Csv, 2},
                 {"PCD", Recorder::Pcd, 1},
                 {"LAS", Recorder::Las, 1}};
    constexpr int kFrames = 12;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CsvWindow w;
        const QString csv = w.dir.filePath("frames.csv");
        switch (c.recorder) {
        case Recorder::Csv:
            w.paths.answer(csv);
            w.pressOk(kFrames);
            break;
        case Recorder::Pcd:
            w.paths.answer(w.dir.path());
            w.window.getSelectPacketType(1, kFrames);
            break;
        case Recorder::Las:
            w.paths.answer(w.dir.path());
            w.lasButton->click();
            break;
        }
        for (int n = 1; n <= kFrames; ++n) {
            apptest::frameArrives(w.window, Cloud::Ptr(new Cloud), frameNumbered(n, 1), QString(), c.stack);
            if (n % 4 == 0)
                apptest::drawPendingFrame(w.window);
        }
        EXPECT_FALSE(skipReports(w.window).isEmpty()) << "the view skipped frames";

        // The frame numbers (x) in each recorded frame, by the frame's place in the recording.
        std::map<int, std::multiset<int>> recorded;
        if (c.recorder == Recorder::Las) {
            w.lasButton->click();  // stop: what is queued is still written
            ASSERT_TRUE(apptest::waitFor([&] { return tipsContain(w.window, "LAS recording finished"); }));
            EXPECT_TRUE(tipsContain(w.window, QStringLiteral("LAS recording finished: %1 files written.").arg(kFrames)))
                << tipsLines(w.window).join(" | ").toStdString();
            EXPECT_EQ(filesIn(w.dir.path(), "*.las").size(), kFrames);
            continue;
        }
        ASSERT_TRUE(apptest::waitFor([&] { return w.boxes.saw("information", "Save file finished"); }));
        if (c.recorder == Recorder::Csv) {
            const QStringList lines = readAll(csv).split("\r\n", Qt::SkipEmptyParts);
            for (int row = 1; row < lines.size(); ++row) {
                const QStringList values = lines[row].split(',');
                recorded[values[0].toInt()].insert(values[2].toInt());
            }
        } else {
            const QStringList files = filesIn(w.dir.path(), "*.pcd");
            for (int k = 1; k <= kFrames; ++k) {
                const QString name = files.filter(QStringLiteral("_%1.pcd").arg(k)).value(0);
                Cloud back;
                ASSERT_EQ(pcl::PCDReader().read(QDir(w.dir.path()).filePath(name).toStdString(), back), 0) << k;
                for (const PointInfo& p : back)
                    recorded[k].insert(int(p.x));
            }
        }
        ASSERT_EQ(recorded.size(), size_t(kFrames));
        for (int k = 1; k <= kFrames; ++k) {
            const std::multiset<int> frames =
                c.stack == 1 || k == 1 ? std::multiset<int>{k} : std::multiset<int>{k - 1, k};
            EXPECT_EQ(recorded[k], frames) << k;
        }
    }
}

// A paused view drops the frames that arrive, as it always did, and so the frame still
// waiting for the view when the pause came: none of them is drawn or counted as skipped,
// and the recorders have only the frames that came before the pause.
TEST(FramesFasterThanDrawn, APausedViewStillDropsFrames)
{
    RecordingWindow w;
    w.paths.answer(w.dir.path());
    w.lasButton->click();
    auto* pause = child<QToolButton>(w.window, "tolbtn_SuspendData");
    pause->setEnabled(true);
    sendFrame(w.window, frameNumbered(1));
    const Cloud::Ptr shown = w.window.frameRing()[0];
    apptest::frameArrives(w.window, Cloud::Ptr(new Cloud), frameNumbered(2));  // waits for the view
    pause->setChecked(true);
    apptest::frameArrives(w.window, Cloud::Ptr(new Cloud), frameNumbered(3));
    apptest::frameArrives(w.window, Cloud::Ptr(new Cloud), frameNumbered(4));
    apptest::drawPendingFrame(w.window);
    EXPECT_EQ(w.window.frameRing()[0], shown);

    pause->setChecked(false);
    const Cloud::Ptr five = frameNumbered(5);
    sendFrame(w.window, five);
    EXPECT_EQ(w.window.frameRing()[0], five);
    EXPECT_TRUE(skipReports(w.window).isEmpty());
    w.lasButton->click();
    ASSERT_TRUE(apptest::waitFor([&] { return tipsContain(w.window, "LAS recording finished"); }));
    EXPECT_TRUE(tipsContain(w.window, "LAS recording finished: 3 files written."))  // frames 1, 2 and 5
        << tipsLines(w.window).join(" | ").toStdString();
}

// ---- memory after recordings ---------------------------------------------------------

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Frames made on a thread of their own, as the driver's decoder thread makes them: it has
// long made and freed frames of this size (so the allocator serves them from its arena
// rather than mapping each by itself), and after the recorded frames it holds the next
// one, its working frame, above them.
struct DecodedFrames {
    static constexpr size_t kPoints = 48 * 1024;  // 3 MB a frame
    static constexpr int kCount = 48;
    std::vector<Cloud::Ptr> frames;
    Cloud::Ptr working;

    DecodedFrames()
    {
        std::thread decoder([this] {
            const auto frame = [] {
                Cloud::Ptr cloud(new Cloud);
                cloud->resize(kPoints);  // every page written
                for (PointInfo& p : *cloud) {
                    p.Distance = 4.0f;
                    p.H_angle = 90.0f;  // outside the CSV form's angle window: no rows, only the frame's passage
                }
                return cloud;
            };
            frame().reset();
            for (int i = 0; i < kCount; ++i)
                frames.push_back(frame());
            working = frame();
        });
        decoder.join();
    }
    static long kilobytes() { return long(kCount * kPoints * sizeof(PointInfo) / 1024); }
};

// The writers free the frames a recording was behind on once they are written; the
// allocator keeps that memory in the decoder thread's arena. Once the last recording has
// ended, the process gives it back: its resident memory returns near its level before.
TEST(RecordingMemory, FramesAreGivenBackWhenTheLastRecordingEnds)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory in its quarantine";
#endif
    const struct {
        const char* what;
        bool csv, pcd, las;
    } cases[] = {{"CSV", true, false, false},
                 {"PCD", false, true, false},
                 {"LAS", false, false, true},
                 {"CSV, PCD and LAS at once", true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CsvWindow w;
#ifdef __GLIBC__
        // Memory an earlier case left free but resident would take these frames unseen.
        malloc_trim(0);
#endif
        const long before = residentKilobytes();
        {
            DecodedFrames decoded;
            if (c.csv) {
                w.paths.answer(w.dir.filePath("frames.csv"));
                w.pressOk(DecodedFrames::kCount);
            }
            if (c.pcd) {
                w.paths.answer(w.dir.path());
                w.window.getSelectPacketType(1, DecodedFrames::kCount);
            }
            if (c.las) {
                w.paths.answer(w.dir.path());
                w.lasButton->click();
            }
            for (const Cloud::Ptr& frame : decoded.frames)
                sendFrame(w.window, frame);
            if (c.las)
                w.lasButton->click();  // stop: what is queued is still written
            // From here on only the recorders (and the view, the latest frame) hold them.
            decoded.frames.clear();
            const int boxes = int(c.csv) + int(c.pcd);
            ASSERT_TRUE(apptest::waitFor([&] {
                int finished = 0;
                for (const apptest::Box& box : w.boxes.boxes())
                    finished += box.text == "Save file finished";
                return finished == boxes && (!c.las || tipsContain(w.window, "LAS recording finished"));
            }, 30000));
            EXPECT_TRUE(apptest::waitFor(
                [&] { return residentKilobytes() - before < DecodedFrames::kilobytes() / 3; }, 10000))
                << "resident " << residentKilobytes() - before << " kB above the level before, frames "
                << DecodedFrames::kilobytes() << " kB";
        }
    }
}

}  // namespace
