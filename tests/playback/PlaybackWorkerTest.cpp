// The playback workers fed from generated captures: what the sink (the driver's offline
// entry) receives, pacing, pause, step, reversal, stop, and the HVW blocks.
#include "JoinOnExit.h"
#include "PcapFixtures.h"

#include <FrameBoundaryRule.h>
#include <LidarDatagram.h>
#include <PcapFrameIndex.h>
#include <PcapPlaybackWorker.h>
#include <PlayerState.h>

#include <Sleep.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using namespace cw::playback;
using fixture::Bytes;

namespace {

// Guards g_Sleeps, because the sleep hook appends from whichever thread runs the worker while the
// test thread may read the log.
std::mutex g_SleepMutex;
// Every pacing duration the worker asked for, in whole milliseconds and in call order; SetUp
// clears it, and so does each pass of a table-driven test.
std::vector<int> g_Sleeps;
// Sleep hook installed by SetUp: it records the requested duration and does not sleep itself, so
// the tests can compare pacing values exactly without waiting.
void recordSleep(std::chrono::milliseconds d)
{
    std::lock_guard<std::mutex> lock(g_SleepMutex);
    g_Sleeps.push_back(int(d.count()));
}
// Real pacing, shortened: lets the GUI side act between frames; or holds the worker while
// the test acts.
std::atomic<bool> g_HoldPacing{false};
// While g_HoldPacing is set, spins in 1 ms steps so the worker stays parked inside its pacing;
// afterwards it sleeps a fifth of the request, e.g. 100 ms becomes 20 ms.
void shortSleep(std::chrono::milliseconds d)
{
    while (g_HoldPacing)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(d / 5);
}

// One recorded call of the sink, reduced to what the assertions compare.
struct Handed {
    size_t length;
    _LidarDataType kind;
    bool end;
    int index;
    uint8_t tag;  // byte 100 of a datagram, byte 6 of an HVW block
    // True when every byte handed was zero; the end block is recognised this way.
    bool allZero;
};

struct Sink {
    std::mutex mutex;
    std::vector<Handed> handed;
    // Scans the bytes before taking the lock and records under it, because the pause test calls
    // the sink from the worker thread while the test thread reads the records. Buffers of 100
    // bytes or fewer get tag 0. A buffer of exactly kHvwBlockSize bytes is read at byte 6, any
    // other at byte 100.
    DatagramSink function = [this](unsigned char* p, unsigned short n, _LidarDataType kind, bool end, int index) {
        bool zero = true;
        for (size_t i = 0; i < n; ++i)
            zero = zero && p[i] == 0;
        std::lock_guard<std::mutex> lock(mutex);
        handed.push_back({n, kind, end, index, n > 100 ? p[n == kHvwBlockSize ? 6 : 100] : uint8_t(0), zero});
    };
    // Tags of every hand-over except end blocks, in hand-over order; most assertions compare this
    // list.
    std::vector<uint8_t> tags()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<uint8_t> t;
        for (const auto& h : handed)
            if (!h.end)
                t.push_back(h.tag);
        return t;
    }
    size_t size()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return handed.size();
    }
};

// Takes the payload by value and writes the tag at byte 100, where the Sink reads it back; the
// payload must be longer than 100 bytes.
Bytes tagged(Bytes payload, uint8_t tag)
{
    payload[100] = tag;
    return payload;
}

// Frames of two data datagrams each; the second carries the frame mark. Tags 10*f+1, 10*f+2.
std::vector<fixture::Frame> standardFrames(int frames)
{
    std::vector<fixture::Frame> out;
    // For example standardFrames(2) yields four datagrams tagged 11, 12, 21, 22, with 12 and 22
    // carrying the mark.
    for (int f = 1; f <= frames; ++f) {
        out.push_back(fixture::udpFrame(tagged(fixture::markPayload(false), uint8_t(10 * f + 1))));
        out.push_back(fixture::udpFrame(tagged(fixture::markPayload(true, 14), uint8_t(10 * f + 2))));
    }
    return out;
}

// SetUp clears the sleep log and installs recordSleep; TearDown releases held pacing and removes
// the hook.
class PlaybackWorkerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Sleeps.clear();
        cw::setSleepHook(&recordSleep);
    }
    void TearDown() override
    {
        // Released here too, so a test that fails while pacing is held does not leave the next
        // test's worker spinning.
        g_HoldPacing = false;
        cw::setSleepHook(nullptr);
    }

    // Polls the condition once a millisecond for up to ten seconds and returns false on timeout,
    // so an ASSERT_TRUE around it fails instead of hanging when the worker never reaches the
    // awaited state.
    bool waitFor(const std::function<bool()>& condition)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

}  // namespace

// The capture mixes the three standard frames with a device-info datagram after the first, an ARP
// frame, a datagram built with commandPayload and 40000, and a trailing unmarked point datagram.
TEST_F(PlaybackWorkerTest, HandsOverDatagramsThenTheEndBlockAndCountsWhatTheIndexCounts)
{
    auto frames = standardFrames(3);
    frames.insert(frames.begin() + 1, fixture::udpFrame(tagged(fixture::deviceInfoPayload(), 99), 2369, 1));
    frames.push_back(fixture::arpFrame());
    frames.push_back(fixture::udpFrame(fixture::commandPayload(), 40000));
    frames.push_back(fixture::udpFrame(tagged(fixture::markPayload(false), 41), 2368, 1));  // completes no frame
    const auto path = fixture::writePcap("standard", frames);

    PcapRecordReader reader;
    ASSERT_TRUE(reader.open(path));
    PlaybackControl control;
    Sink sink;
    std::vector<int> progress;
    std::vector<bool> finish;
    PcapPlaybackWorker worker(reader, control, kFamilyStandard, "GetLidarDataType_RK16", sink.function,
                              {[&](bool f) { finish.push_back(f); }, [&](int, int frame) { progress.push_back(frame); }});
    const PlaybackStats stats = worker.run();

    // Eight non-end hand-overs. The device datagram 99 keeps its place in file order, and the
    // trailing 41 is handed although it closes no frame. The ARP frame and the 40000 datagram are
    // not among them.
    EXPECT_EQ(sink.tags(), (std::vector<uint8_t>{11, 99, 12, 21, 22, 31, 32, 41}));
    EXPECT_EQ(sink.handed[1].kind, LIDAR_DATA_DEVICE);
    EXPECT_EQ(sink.handed[0].kind, LIDAR_DATA_POINT);
    EXPECT_EQ(sink.handed[0].length, 1206u);
    const Handed& last = sink.handed.back();
    EXPECT_TRUE(last.end);
    EXPECT_EQ(last.length, 1212u);
    EXPECT_TRUE(last.allZero);
    // The end block is the ninth hand-over and carries index 1.
    EXPECT_EQ(last.index, 1);
    // One progress call per completed frame, giving 1, 2, 3; the trailing unmarked datagram adds
    // none.
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(finish, (std::vector<bool>{false, true}));
    EXPECT_EQ(g_Sleeps, (std::vector<int>{100, 100, 100}));  // device datagrams never pace
    // Eight counts the datagrams only; the end block is not included.
    EXPECT_EQ(stats.handedDatagrams, 8);
    EXPECT_EQ(indexPcapFrames(path, kFamilyStandard, "GetLidarDataType_RK16").frameCount, 3);

    // Every family: the index counts the boundaries a playback passes.
    const std::vector<std::pair<int, std::vector<fixture::Frame>>> families = {
        {kFamilyTq, {fixture::udpFrame(fixture::tqPayload(100, 200)), fixture::udpFrame(fixture::tqPayload(35000, 100)),
                     fixture::udpFrame(fixture::tqPayload(50, 300))}},
        {kFamilyNv, {fixture::udpFrame(fixture::nvPayload(true)), fixture::udpFrame(fixture::nvPayload(false), 2368, 1)}},
        {kFamilyJf01, {fixture::udpFrame(fixture::jf01Payload({100})), fixture::udpFrame(fixture::jf01Payload({35990}))}},
    };
    // The Sink is reused and its contents are not checked here; only the progress count is
    // compared with the index. A null finish callback is passed and must be accepted.
    for (const auto& [family, familyFrames] : families) {
        SCOPED_TRACE(family);
        const auto familyPath = fixture::writePcap("family", familyFrames);
        PcapRecordReader familyReader;
        ASSERT_TRUE(familyReader.open(familyPath));
        int counted = 0;
        PlaybackControl familyControl;
        // The worker is a temporary that is built and run in one expression.
        PcapPlaybackWorker(familyReader, familyControl, family, "x", sink.function,
                           {nullptr, [&](int, int) { ++counted; }})
            .run();
        EXPECT_EQ(counted, indexPcapFrames(familyPath, family, "x").frameCount);
        EXPECT_GT(counted, 0);
    }
}

// Each row runs one frame, so exactly one sleep is recorded. RK1W at speed 2 sleeps 25 ms, a
// quarter of the 100 ms that RK16 takes at the same speed; RK16 at speed 4 halves to 50 ms.
TEST_F(PlaybackWorkerTest, FastTypesPauseAQuarterOfTheFrameDelay)
{
    const auto path = fixture::writePcap("fast", standardFrames(1));
    for (const auto& [name, speed, expected] : std::vector<std::tuple<std::string, int, int>>{
             {"GetLidarDataType_RK1W", 2, 25}, {"GetLidarDataType_RK4W", 3, 18}, {"GetLidarDataType_RK1W_B", 1, 37},
             {"GetLidarDataType_RK16", 2, 100}, {"GetLidarDataType_RK16", 4, 50}, {"GetLidarDataType_RK1W_C", 0, 200}}) {
        g_Sleeps.clear();
        PcapRecordReader reader;
        ASSERT_TRUE(reader.open(path));
        PlaybackControl control;
        control.speedIndex = speed;
        Sink sink;
        PcapPlaybackWorker(reader, control, kFamilyStandard, name, sink.function).run();
        EXPECT_EQ(g_Sleeps, std::vector<int>{expected}) << name;
    }
}

// With stopPlay already set, the worker hands over no datagram, only the end block.
TEST_F(PlaybackWorkerTest, StopRequestEndsBeforeTheNextRecordWithTheEndBlock)
{
    PcapRecordReader reader;
    ASSERT_TRUE(reader.open(fixture::writePcap("stop", standardFrames(2))));
    PlaybackControl control;
    control.stopPlay = true;
    Sink sink;
    PcapPlaybackWorker(reader, control, kFamilyStandard, "GetLidarDataType_RK16", sink.function).run();
    ASSERT_EQ(sink.size(), 1u);
    EXPECT_TRUE(sink.handed[0].end);
    // The worker clears the flag itself after acting on it.
    EXPECT_FALSE(control.stopPlay);
}

TEST_F(PlaybackWorkerTest, PauseStepReverseAndStopThroughThePlayerState)
{
    // Replaces the recording hook from SetUp, so pacing really waits and the test can act between
    // frames.
    cw::setSleepHook(&shortSleep);
    const auto path = fixture::writePcap("pause", standardFrames(4));
    PcapRecordReader reader;
    ASSERT_TRUE(reader.open(path));
    PlaybackControl control;
    PlayerState player(control);
    Sink sink;
    bool finished = false;
    std::mutex finishMutex;
    PcapPlaybackWorker worker(reader, control, kFamilyStandard, "GetLidarDataType_RK16", sink.function,
                              {[&](bool f) {
                                   std::lock_guard<std::mutex> lock(finishMutex);
                                   finished = finished || f;
                               },
                               nullptr});
    std::thread thread;
    // When the scope ends, also through an early ASSERT return, releases held pacing and stops the
    // player, so the worker in the listed thread is not left parked or paused.
    const JoinOnExit workerEnds(
        [&] {
            g_HoldPacing = false;
            player.stop();
        },
        {&thread});

    player.opened(4, false);
    // The first frame's pacing waits for the pause: the worker completes the frame it feeds
    // when the pause comes, counts it and waits.
    g_HoldPacing = true;
    // The first play calls the launcher, which starts the worker thread. The second play returns
    // Paused while pacing is still held, so the pause lands during the first frame.
    ASSERT_EQ(player.play([&] { thread = std::thread([&] { worker.run(); }); }), PlayerState::PlayResult::Started);
    ASSERT_EQ(player.play({}), PlayerState::PlayResult::Paused);
    g_HoldPacing = false;
    // Waits for the gate to report the worker waiting; it has then completed whole frames only,
    // two tags each.
    ASSERT_TRUE(waitFor([&] { return control.gate.isWaiting(); }));
    const int pausedAt = control.currentFrame;
    EXPECT_GE(pausedAt, 1);
    EXPECT_EQ(sink.tags().size(), size_t(2 * pausedAt));

    // At most 3, so the forward steps below still have room before the last of the four frames.
    ASSERT_LE(pausedAt, 3);
    for (int frame = pausedAt + 1; frame <= 3; ++frame) {
        // A forward step plays exactly one frame.
        player.stepForward();
        ASSERT_TRUE(waitFor([&] { return control.gate.isWaiting() && control.currentFrame == frame; }));
        EXPECT_EQ(sink.tags().size(), size_t(2 * frame));
    }
    const int before = control.currentFrame;
    const size_t handedBefore = sink.tags().size();
    // A backward step: the frame just shown is crossed again without hand-over, then the
    // previous frame comes in reverse order and is counted down.
    player.stepBackward();
    // Trace with before = 3: frame 3 (tags 31, 32) is passed without hand-over, then tags 21 and
    // 12 are handed, and 12's mark counts the frame down to 2.
    ASSERT_TRUE(waitFor([&] { return control.gate.isWaiting() && control.currentFrame == before - 1; }));
    const auto tags = sink.tags();
    ASSERT_EQ(tags.size(), handedBefore + 2);
    EXPECT_EQ(tags[handedBefore], uint8_t(10 * (before - 1) + 1));
    EXPECT_EQ(tags[handedBefore + 1], uint8_t(10 * (before - 2) + 2));

    // Stop while paused releases the worker; the end block follows.
    player.stop();
    thread.join();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(sink.handed.back().end);
    EXPECT_FALSE(player.finished());  // the stop unchecked looping
    // Stopping resets the frame counter to 0.
    EXPECT_EQ(control.currentFrame, 0);
}

// A zero-frame file is refused and the launcher is never called. With two frames and looping set,
// play calls the launcher. Because this launcher starts no worker, workerRuns() stays false.
TEST_F(PlaybackWorkerTest, PlayerRefusesAnEmptyFileAndLoopsWhenAsked)
{
    PlaybackControl control;
    PlayerState player(control);
    player.opened(0, false);
    bool started = false;
    EXPECT_EQ(player.play([&] { started = true; }), PlayerState::PlayResult::EmptyFile);
    EXPECT_FALSE(started);

    player.opened(2, false);
    player.setLooping(true);
    EXPECT_EQ(player.play([&] { started = true; }), PlayerState::PlayResult::Started);
    EXPECT_TRUE(started);
    EXPECT_TRUE(player.finished());
    EXPECT_TRUE(player.isPaused());
    EXPECT_FALSE(player.workerRuns());
}

// Blocks tagged 1, 2, 3; hvwBlock gets false as its first argument only for block 2. The forward
// pass below shows that this yields two frames.
TEST_F(PlaybackWorkerTest, HvwBlocksForwardBackwardAndTheirEndBlock)
{
    std::vector<fixture::Frame> frames;
    for (uint8_t tag = 1; tag <= 3; ++tag)
        for (const auto& f : fixture::hvwBlockFrames(fixture::hvwBlock(tag != 2, tag)))
            frames.push_back(f);
    const auto path = fixture::writePcap("hvw_play", frames);
    PcapRecordReader reader;
    ASSERT_TRUE(reader.open(path));
    PlaybackControl control;
    Sink sink;
    int counted = 0;
    // Asks for reverse from inside the progress callback, i.e. on the worker's own thread, at the
    // first counted boundary.
    PcapPlaybackWorker worker(reader, control, kFamilyHvw, "GetLidarDataType_HVW", sink.function,
                              {nullptr, [&](int, int) {
                                   // Turn round at the first boundary.
                                   if (++counted == 1)
                                       control.requestedDirection = -1;
                               }});
    const auto stats = worker.run();
    // Forward block 1 (boundary, direction turns), then backward: block 1 again (index -1,
    // its boundary closes the reversal and is not counted), then the start is passed.
    ASSERT_EQ(sink.handed.size(), 3u);
    EXPECT_EQ(sink.handed[0].tag, 1);
    EXPECT_EQ(sink.handed[0].index, 1);
    EXPECT_EQ(sink.handed[0].length, kHvwBlockSize);
    EXPECT_EQ(sink.handed[1].tag, 1);
    EXPECT_EQ(sink.handed[1].index, -1);
    EXPECT_TRUE(sink.handed[2].end);
    EXPECT_EQ(sink.handed[2].length, kHvwBlockSize);
    EXPECT_TRUE(sink.handed[2].allZero);
    EXPECT_EQ(counted, 1);
    // Two blocks, not counting the end block.
    EXPECT_EQ(stats.handedBlocks, 2);
    // Two 100 ms sleeps.
    EXPECT_EQ(g_Sleeps, (std::vector<int>{100, 100}));

    // Forward through the file: three blocks, two frames, as the index counts.
    Sink forward;
    int forwardFrames = 0;
    PlaybackControl forwardControl;
    // Reuses the reader from the reversed run; the new worker hands all three blocks from the
    // start of the file.
    PcapPlaybackWorker(reader, forwardControl, kFamilyHvw, "GetLidarDataType_HVW", forward.function,
                       {nullptr, [&](int, int) { ++forwardFrames; }})
        .run();
    EXPECT_EQ(forward.tags(), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(forwardFrames, indexPcapFrames(path, kFamilyHvw, "GetLidarDataType_HVW").frameCount);
    EXPECT_EQ(forwardFrames, 2);
}
