// The frame player: cutting record files, pacing, pause and steps, seeking back, looping,
// going to the end; and the waveform plot's mouse read-out.
#include "NotRegularFiles.h"
#include "NvToolsTestSupport.h"
#include "../recording/SmallDisk.h"

#include <DimmingRecordFile.h>
#include <LGraphView.h>
#include <PtkTraceLine.h>
#include <PtkTracer.h>
#include <SaveAndPlay.h>
#include <Sleep.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QFileInfo>
#include <QToolButton>

#include <atomic>
#include <mutex>

using cw::dimming::RecordedFrames;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// Cuts the recording with RecordedFrames and copies each frame body out in order, so a case can
// compare against a plain list.
QList<QByteArray> framesOf(const QByteArray& recording)
{
    const RecordedFrames frames(recording);
    QList<QByteArray> list;
    for (int i = 0; i < frames.size(); ++i)
        list << frames.frame(i);
    return list;
}

TEST(RecordedFrames, EachFrameIsTheBodyBetweenItsMarkers)
{
    struct Case {
        const char* name;
        QByteArray file;
        QList<QByteArray> frames;
    };
    // An empty body between markers is kept as an empty frame. An end marker with no start before
    // it, a start with no end, and bytes between frames are all skipped. Where both kinds of
    // markers appear, only the network ones cut frames, so the serial frame before 06 is dropped.
    const std::vector<Case> cases = {
        {"serial frames", hex("AA11BB0102CC22DDAA11BBCC22DDAA11BB03CC22DD"), {hex("0102"), QByteArray(), hex("03")}},
        {"network frames", hex("A55A1122AA11BB01FAFB3344A55A112202FAFB3344"), {hex("AA11BB01"), hex("02")}},
        {"network markers win", hex("AA11BB05CC22DDA55A112206FAFB3344"), {hex("06")}},
        {"no markers", hex("0102030405"), {}},
        {"empty", QByteArray(), {}},
        {"end marker before any start", hex("0708CC22DDAA11BB09CC22DD"), {hex("09")}},
        {"start without end", hex("AA11BB0ACC22DDAA11BB0B0C"), {hex("0A")}},
        {"stray bytes between frames", hex("AA11BB01CC22DD7777AA11BB02CC22DD"), {hex("01"), hex("02")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(framesOf(c.file), c.frames) << c.name;
}

// However small the frames, the player holds the recording once and four bytes per frame:
// a recording of empty frames (the smallest there are) stays below twice its size.
TEST(RecordedFrames, MemoryStaysBelowTwiceTheRecording)
{
    struct Case {
        const char* name;
        QByteArray start, body, end;
    };
    const std::vector<Case> cases = {
        {"serial, empty bodies", hex("AA11BB"), {}, hex("CC22DD")},
        {"serial, 1-byte bodies", hex("AA11BB"), hex("01"), hex("CC22DD")},
        {"network, empty bodies", hex("A55A1122"), {}, hex("FAFB3344")},
    };
    // For the serial case with empty bodies each frame is 6 bytes: the recording is 600000 bytes,
    // the index must be 400000 bytes, and everything held must stay under 1200000.
    const int count = 100000;
    for (const Case& c : cases) {
        const QByteArray recording = (c.start + c.body + c.end).repeated(count);
        const RecordedFrames frames(recording);
        ASSERT_EQ(frames.size(), count) << c.name;
        EXPECT_EQ(frames.indexBytes(), count * sizeof(uint32_t)) << c.name;
        EXPECT_LT(frames.heldBytes(), 2 * size_t(recording.size())) << c.name;
        // The last frame's body shows that the index still points right at the end of a long
        // recording.
        EXPECT_EQ(frames.frame(count - 1), c.body) << c.name;
    }
}

// A disk that fills up in the middle of a frame, brought about by a file size limit: the
// frame is taken back, the file closed, and the frames before it stay whole.
TEST(RecordedFrames, AFrameThatDoesNotFitIsTakenBackAndTheFileClosed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rec.bin");
    cw::dimming::DimmingRecordFile file;
    ASSERT_TRUE(file.open(path));
    const QByteArray frame = hex("AA11BB") + QByteArray(294, 'x') + hex("CC22DD");  // 300 bytes

    std::vector<bool> accepted;
    {
        // Under the 1000-byte limit three 300-byte frames fit in 900 bytes. The fourth would reach
        // 1200, so its append fails and its partial bytes are taken back.
        FileSizeLimit limit(1000);
        for (int i = 0; i < 5; ++i)
            accepted.push_back(file.append(frame));
    }

    EXPECT_EQ(accepted, (std::vector<bool>{true, true, true, false, true}));  // closed after the failure
    EXPECT_FALSE(file.isOpen());
    // The file holds the three whole frames and nothing of the fourth, although the fifth append
    // reported true.
    EXPECT_EQ(QFileInfo(path).size(), 900);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The limit ended with its block, so the file is read back without it, and cutting it yields
    // three frames.
    EXPECT_EQ(RecordedFrames(written.readAll()).size(), 3);
}

// The play thread's delays, and a hold that keeps it in the delay of a chosen frame.
std::mutex g_mutex;
std::vector<int> g_sleeps;  // milliseconds; a frame's index marks where its delay starts (negative: -1 - index)
std::atomic<bool> g_hold{false};
std::atomic<bool> g_held{false};  // the play thread is inside a held delay
std::atomic<int> g_holdAt{-1};
std::atomic<int> g_holdAfter{0};  // frames handed on before the hold applies

// Replaces the player's sleep. Each duration is logged under the mutex, because the play thread
// writes while the test reads. While a hold is on, the call sets g_held and spins in 1 ms steps
// until release() clears g_hold. The duration logged is the one asked for before the hold, so a
// change made during the hold does not alter it.
void pace(std::chrono::milliseconds duration)
{
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_sleeps.push_back(int(duration.count()));
    }
    if (g_hold)
        g_held = true;
    while (g_hold)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Cleared on leaving, so waitForHold only sees a delay that is held at that moment.
    g_held = false;
}

class PlayerTest : public ::testing::Test {
protected:
    TempWorkingDir workingDir;
    BoxLog boxes;
    PathAnswers paths;
    std::unique_ptr<SaveAndPlay> player = std::make_unique<SaveAndPlay>();
    std::mutex mutex;
    QList<int> played;  // the frames handed on, by their one-byte bodies
    int finishes = 0;
    cw::SleepHook previousSleep;

    // The globals outlive each test, so every SetUp clears the log and any hold before putting
    // pace in as the sleep hook.
    void SetUp() override
    {
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            g_sleeps.clear();
        }
        g_hold = false;
        g_holdAt = -1;
        g_holdAfter = 0;
        previousSleep = cw::setSleepHook(&pace);
        // A direct connection runs the handler on the play thread as each frame is handed on. The
        // hold is therefore armed before that frame's delay starts, and the marker lands in
        // g_sleeps ahead of the delay's durations.
        QObject::connect(
            player.get(), &SaveAndPlay::sendShowData, player.get(),
            [this](const QByteArray& frame) {
                // The one-byte body gives the frame's number; an empty frame is logged as -1.
                const int index = frame.isEmpty() ? -1 : uint8_t(frame[0]);
                int handedOn = 0;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    played << index;
                    handedOn = played.size();
                }
                {
                    std::lock_guard<std::mutex> lock(g_mutex);
                    g_sleeps.push_back(-1 - index);
                }
                // Example: with g_holdAfter 4 and g_holdAt 1 in a looping three-frame run, frame 1
                // is handed on second and fifth. Only the fifth time (handedOn 5 > 4) arms the
                // hold.
                if (index == g_holdAt && handedOn > g_holdAfter)
                    g_hold = true;
            },
            Qt::DirectConnection);
        // Not direct: finishes is counted on the test thread when its events are processed.
        QObject::connect(player.get(), &SaveAndPlay::sendFinish, player.get(), [this](bool) { ++finishes; });
    }
    // The hold is lifted before the player is destroyed, so the play thread can leave pace and be
    // joined. The sleep hook goes back only once no thread can call pace.
    void TearDown() override
    {
        g_hold = false;
        player.reset();
        cw::setSleepHook(previousSleep);
    }

    QToolButton* button(const char* name) { return child<QToolButton>(player.get(), name); }
    QString count() { return child<QLabel>(player.get(), "label_Count")->text(); }
    QList<int> playedFrames()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return played;
    }
    // A serial record whose frame i has the one-byte body i.
    void open(int frames)
    {
        QByteArray data;
        for (int i = 0; i < frames; ++i)
            data += hex("AA11BB") + QByteArray(1, char(i)) + hex("CC22DD");
        // Each frame count gets its own file in the temporary working directory, and the next file
        // dialog is answered with it.
        const QString path = workingDir.file(QStringLiteral("rec%1.bin").arg(frames));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        file.close();
        paths.answers = QStringList{path};
        button("toolButton_OpenPacket")->click();
    }
    bool waitForFrames(int n)
    {
        return processEventsUntil([&] { return playedFrames().size() >= n; });
    }
    bool waitForFinish(int n = 1)
    {
        return processEventsUntil([&] { return finishes >= n; });
    }
    // Holds the player in the delay of the given frame until release().
    void holdAt(int frame) { g_holdAt = frame; }
    void release()
    {
        // g_holdAt is cleared before g_hold, so a frame handed on right after the release cannot
        // arm the hold again.
        g_holdAt = -1;
        g_hold = false;
    }
    // True once the play thread sits inside a held delay.
    bool waitForHold() { return processEventsUntil([] { return g_held.load(); }); }
};

}  // namespace

TEST_F(PlayerTest, OpeningCutsTheFramesAndRefusesWhatHoldsNone)
{
    open(3);
    ASSERT_EQ(paths.questions.size(), 1);
    EXPECT_EQ(paths.questions[0].caption, "WireSharkCaptureFile");
    EXPECT_EQ(paths.questions[0].filter, "Supported Files (*.bin)");
    EXPECT_TRUE(paths.questions[0].qtDialog);
    // The label shows the current frame over the last index, so three frames read 0/2 and the
    // slider runs to 2. Stepping forward stays off until the player is paused.
    EXPECT_EQ(count(), "0/2");
    EXPECT_EQ(child<QSlider>(player.get(), "Slider_Frame")->maximum(), 2);
    EXPECT_TRUE(button("toolButton_Play")->isEnabled());
    EXPECT_FALSE(button("toolButton_SeekForward")->isEnabled());

    button("toolButton_OpenPacket")->click();  // cancelled: the frames stay
    EXPECT_EQ(player->frameCount(), 3);
    button("toolButton_Play")->click();
    ASSERT_TRUE(waitForFinish());
    EXPECT_EQ(playedFrames(), (QList<int>{0, 1, 2}));

    QFile empty(workingDir.file("empty.bin"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    paths.answers = QStringList{empty.fileName()};
    // The empty file is refused, and playing afterwards hands on nothing, so the three frames of
    // the first run stay the only ones.
    button("toolButton_OpenPacket")->click();
    button("toolButton_Play")->click();
    QStringList texts;
    // The boxes of the whole test, in the order shown, joined as title|text.
    for (const auto& box : boxes.boxes)
        texts << box.title + "|" + box.text;
    EXPECT_EQ(texts, (QStringList{"Hint|The path of opening the file is incorrect!", "Hint|File data error!",
                                  "warning|The open file is Empty!"}));
    EXPECT_EQ(playedFrames().size(), 3);
}

// A named pipe, a folder or an endless device chosen as a record is refused at once with one
// box naming it, and so is a link that leads nowhere, as such; the frames opened before stay.
TEST_F(PlayerTest, ARecordThatIsNoRegularFileIsRefusedAtOnce)
{
    open(3);
    NotRegularFiles odd;
    for (const NotRegularFile& file : odd.withDanglingLink("NV_2024-05-01-10-20.bin")) {
        SCOPED_TRACE(file.kind);
        boxes.boxes.clear();
        paths.answers = QStringList{file.path};
        // Each refusal must come back within kAtOnceMs with one box, and must leave the three
        // frames, the count and the play button as they were.
        EXPECT_LT(millisecondsOf([&] { button("toolButton_OpenPacket")->click(); }), kAtOnceMs);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].title + "|" + boxes.boxes[0].text, "Hint|" + NotRegularFiles::refusal(file, file.path));
        EXPECT_EQ(player->frameCount(), 3);
        EXPECT_EQ(count(), "0/2");
        EXPECT_TRUE(button("toolButton_Play")->isEnabled());
    }
    // A record swapped for a named pipe around the moment it is looked at is never waited on.
    QTemporaryDir dir;
    const QString path = dir.filePath("NV_swapped.bin");
    SwappingPath swapping(path, QByteArray());
    // Over 30 runs the path is swapped for a named pipe while the open looks at it; no run may
    // wait.
    EXPECT_EQ(swapping.runsThatWaited(
                  [&] {
                      paths.answers = QStringList{path};
                      button("toolButton_OpenPacket")->click();
                  },
                  30),
              0);
}

TEST_F(PlayerTest, FramesFollowAtTheChosenSpeed)
{
    open(3);
    // Holding frame 0 lets the speed change fall between frame 0's delay and frame 1's.
    holdAt(0);
    button("toolButton_Play")->click();
    ASSERT_TRUE(waitForHold());
    child<QComboBox>(player.get(), "comboBox_PlaySpeed")->setCurrentIndex(4);  // "2.5x" from the next frame on
    release();
    ASSERT_TRUE(waitForFinish());
    std::vector<int> perFrame;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Each negative entry starts a new frame, and the durations after it add up to that
        // frame's delay, giving one total per frame.
        for (int value : g_sleeps) {
            if (value < 0)
                perFrame.push_back(0);
            else
                perFrame.back() += value;
        }
    }
    // Frame 0 keeps the 1000 ms delay it started under; frames 1 and 2 use entry 4 of the table,
    // 250 ms.
    EXPECT_EQ(perFrame, (std::vector<int>{1000, 250, 250}));
    EXPECT_EQ(SaveAndPlay::kSpeeds, (cw::playback::SpeedTable{2000, 1500, 1000, 500, 250}));
    // An index past the table's five entries gives 1000 ms, the same as entry 2.
    EXPECT_EQ(cw::playback::frameDelay(7, SaveAndPlay::kSpeeds).count(), 1000);
}

TEST_F(PlayerTest, SeekingBackwardPlaysBackToTheFirstFrame)
{
    open(8);
    holdAt(5);
    button("toolButton_Play")->click();
    ASSERT_TRUE(waitForHold());
    // Pressed during frame 5's delay, seeking backward makes the run step back through 4, 3, 2, 1
    // and 0. The run ends at the first frame, where seeking backward turns off.
    button("toolButton_SeekBackward")->click();
    release();
    ASSERT_TRUE(waitForFinish());
    EXPECT_EQ(playedFrames(), (QList<int>{0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(count(), "0/7");
    EXPECT_TRUE(button("toolButton_OpenPacket")->isEnabled());
    EXPECT_FALSE(button("toolButton_SeekBackward")->isEnabled());

    button("toolButton_Play")->click();  // the next run goes forward again
    ASSERT_TRUE(waitForFinish(2));
    // The first run handed on 11 frames; the second starts forward from frame 0 and plays all
    // eight.
    EXPECT_EQ(playedFrames().mid(11), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(PlayerTest, PausedThePlayerStepsOneFrameAtATime)
{
    open(6);
    holdAt(3);
    button("toolButton_Play")->click();
    ASSERT_TRUE(waitForHold());
    // Pausing during frame 3's delay enables the forward step and disables opening a record.
    button("toolButton_Play")->click();  // pause
    EXPECT_TRUE(button("toolButton_SeekForward")->isEnabled());
    EXPECT_FALSE(button("toolButton_OpenPacket")->isEnabled());
    button("toolButton_SeekForward")->click();  // before the player waits: only the direction
    release();
    // The player finishes frame 3's delay and then waits at the pause; the count label reaches 3/5
    // only as events are processed.
    ASSERT_TRUE(processEventsUntil([&] { return player->isWaitingAtPause(); }));
    EXPECT_EQ(playedFrames(), (QList<int>{0, 1, 2, 3}));
    EXPECT_TRUE(processEventsUntil([&] { return count() == "3/5"; }));

    // Each forward step while paused hands on exactly one more frame and waits again.
    button("toolButton_SeekForward")->click();
    ASSERT_TRUE(waitForFrames(5));
    ASSERT_TRUE(processEventsUntil([&] { return player->isWaitingAtPause(); }));
    EXPECT_EQ(playedFrames(), (QList<int>{0, 1, 2, 3, 4}));

    button("toolButton_Play")->click();  // resume
    ASSERT_TRUE(waitForFinish());
    EXPECT_EQ(playedFrames(), (QList<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(PlayerTest, AStepPastTheLastFrameEndsTheRunAndTheNextRunDoesNotWait)
{
    open(3);
    holdAt(2);
    button("toolButton_Play")->click();
    ASSERT_TRUE(waitForHold());
    button("toolButton_Play")->click();         // pause while the last frame plays
    // A step with no frame left ends the run instead of leaving the player waiting, so the second
    // play starts at once and runs all three frames.
    button("toolButton_SeekForward")->click();  // past the end: the pause is withdrawn
    release();
    ASSERT_TRUE(waitForFinish());
    EXPECT_FALSE(player->isWaitingAtPause());
    button("toolButton_Play")->click();
    ASSERT_TRUE(waitForFinish(2));
    EXPECT_EQ(playedFrames(), (QList<int>{0, 1, 2, 0, 1, 2}));
}

TEST_F(PlayerTest, LoopingRunsAgainUntilGoToEnd)
{
    open(3);
    child<QCheckBox>(player.get(), "checkBox_round")->setChecked(true);
    g_holdAfter = 4;  // hold the second run at its frame 1
    holdAt(1);
    button("toolButton_Play")->click();
    ASSERT_TRUE(waitForHold());
    // By the time the hold is reached, the first run has finished once.
    EXPECT_EQ(finishes, 1);
    // Going to the end during the hold unchecks looping, so the second run ends after the held
    // frame without playing frame 2.
    button("toolButton_GoToEnd")->click();
    EXPECT_FALSE(child<QCheckBox>(player.get(), "checkBox_round")->isChecked());
    release();
    ASSERT_TRUE(waitForFinish(2));
    // Delivers any queued finish, so the count of exactly 2 shows that no third run finished.
    QCoreApplication::processEvents();
    EXPECT_EQ(playedFrames(), (QList<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(finishes, 2);
}

TEST_F(PlayerTest, APausedPlayerGoesWithItsWindow)
{
    open(4);
    holdAt(1);
    button("toolButton_Play")->click();
    ASSERT_TRUE(waitForHold());
    button("toolButton_Play")->click();
    release();
    // Destroying the player while it waits at the pause must end the thread without handing on any
    // more frames.
    ASSERT_TRUE(processEventsUntil([&] { return player->isWaitingAtPause(); }));
    player.reset();  // joins the play thread
    EXPECT_EQ(playedFrames(), (QList<int>{0, 1}));
}

namespace {

struct PlotTest : ::testing::Test {
    LGraphView plot;
    PlotTest()
    {
        // The graph has the points (1,10), (2,20) and (3,30), on an x range of 0 to 4 and a y
        // range of 0 to 255.
        plot.resize(400, 300);
        plot.addGraph();
        plot.graph(0)->setData({1, 2, 3}, {10, 20, 30});
        plot.setXRange(0, 4);
        plot.setYRange(0, 255);
        plot.replot();
    }
    void moveTo(QPoint position)
    {
        QMouseEvent move(QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&plot, &move);
    }
    // The y pixel is fixed at the value 100; only the x position decides what the read-out shows.
    QPoint at(double x) { return QPoint(int(plot.xAxis->coordToPixel(x)), int(plot.yAxis->coordToPixel(100))); }
};

}  // namespace

TEST_F(PlotTest, TheReadOutShowsTheValueOfThePointBeforeTheMouse)
{
    // valueBefore takes the point with the greatest key below x, so 2.5 gives 20 and 2 gives 10,
    // since a point exactly at x does not count. Before the first point it gives the first value,
    // 10, and past the last it gives 30.
    EXPECT_EQ(LGraphView::valueBefore(plot.graph(0), 2.5), 20);
    EXPECT_EQ(LGraphView::valueBefore(plot.graph(0), 2), 10);
    EXPECT_EQ(LGraphView::valueBefore(plot.graph(0), 0.5), 10);
    EXPECT_EQ(LGraphView::valueBefore(plot.graph(0), 9), 30);
    // Reading values leaves both axis ranges as they were set.
    EXPECT_EQ(plot.xAxis->range(), QCPRange(0, 4));
    EXPECT_EQ(plot.yAxis->range(), QCPRange(0, 255));

    moveTo(at(2.5));
    PtkTracer* tracer = plot.dataTracer();
    EXPECT_TRUE(tracer->isTracerVisible());
    EXPECT_DOUBLE_EQ(tracer->tracerItem()->position->value(), 20);
    EXPECT_TRUE(tracer->labelItem()->text().endsWith(",y:20"));
    // The vertical cross line follows the mouse key itself, within 0.05 for pixel rounding.
    EXPECT_NEAR(plot.crossLines()->verticalLineItem()->point1->key(), 2.5, 0.05);

    moveTo(QPoint(-50, -50));  // outside the plot: nothing moves
    EXPECT_DOUBLE_EQ(tracer->tracerItem()->position->value(), 20);
}

TEST_F(PlotTest, HiddenCursorsComeBackTracerFirst)
{
    // Hiding puts away the tracer and both cross lines.
    plot.setTracerVisible(false);
    EXPECT_FALSE(plot.dataTracer()->tracerItem()->visible());
    EXPECT_FALSE(plot.crossLines()->verticalLineItem()->visible());
    EXPECT_FALSE(plot.crossLines()->horizontalLineItem()->visible());
    moveTo(at(1.5));
    EXPECT_TRUE(plot.dataTracer()->tracerItem()->visible());
    // A mouse move shows the tracer again, but the horizontal cross line stays hidden.
    EXPECT_FALSE(plot.crossLines()->horizontalLineItem()->visible());

    plot.graph(0)->data()->clear();  // an empty graph moves nothing
    const double before = plot.dataTracer()->tracerItem()->position->key();
    moveTo(at(3.5));
    // With no points left, the tracer keeps its key.
    EXPECT_DOUBLE_EQ(plot.dataTracer()->tracerItem()->position->key(), before);
}
