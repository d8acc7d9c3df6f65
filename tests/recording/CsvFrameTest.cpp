// The CSV export: exact text of both forms, the point filter, and the recorder's queue,
// stop flag, progress and file handling, also on a full disk.
#include "RecordingTestHelpers.h"
#include "SmallDisk.h"

#include <CsvFrameRecorder.h>

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

// Five points: two that pass the default options with channel 3 unchecked, and three
// that must not (negative distance, unchecked channel, just past the H window).
std::shared_ptr<PointCloudInfo> fixtureFrame()
{
    // Passes the defaults on channel 5. Its timestamp 1716213787.25 is written as 1716213787
    // seconds and 250000000 nanoseconds.
    PointInfo a = makePoint(1.5f, -2.25f, 0.125f, 5, 2.75f);
    a.H_angle = 10.5f, a.V_angle = -3, a.Intensity = 200, a.Mtimestamp_nsce = 1716213787.25;
    // Exercises number formatting: 123.456789 → 123.457, 1e-5 → 1e-05, −0.0 → -0, 1234567 →
    // 1.23457e+06. The unset fields print as 0.
    PointInfo b = makePoint(123.456789f, 1e-5f, -0.0f, 255, 1234567.0f);
    b.H_angle = 60, b.V_angle = 180, b.Distance2 = 3.5f, b.Intensity2 = 17;  // on the window's edges
    // Rejected cases: distance −1, unchecked channel 3, and H 60.001, just past the 60 that point
    // b passes at.
    PointInfo noEcho = makePoint(1, 1, 1, 5, -1.0f);
    PointInfo unchecked = makePoint(1, 1, 1, 3);
    PointInfo outside = makePoint(1, 1, 1, 5);
    outside.H_angle = 60.001f;
    return makeFrame({a, noEcho, b, unchecked, outside});
}

// frameNumber is how many frames the recorder writes before it finishes by itself; channel 3 is
// unchecked for the filter cases.
cw::CsvOptions fixtureOptions(int frames, bool distanceOnly)
{
    cw::CsvOptions options;
    options.frameNumber = frames;
    options.channelChecked[3] = false;
    options.saveDistanceOnly = distanceOnly;
    return options;
}

const char* const FullHeader =
    "FrameNumber,Channel,Points_X,Points_Y,Points_Z,H_angle,V_angle,Distance1,Intensity1,Distance2,Intensity2,"
    "Timestamp_s,Timestamp_ns\r\n";

// The frame number leads each row. Only a and b appear, in input order; rejected points leave no
// row.
std::string fullRows(int frameNumber)
{
    const std::string n = std::to_string(frameNumber);
    return n + ",5,1.5,-2.25,0.125,10.5,-3,2.75,200,0,0,1716213787,250000000\r\n" +
           n + ",255,123.457,1e-05,-0,60,180,1.23457e+06,0,3.5,17,0,0\r\n";
}

// Distance-only rows hold channel and first distance with a trailing comma, and no frame number.
const char* const DistanceRows = "5,2.75,\r\n255,1.23457e+06,\r\n";

std::string rowsOf(const PointCloudInfo& frame, int frameNumber, const cw::CsvPointFilter& filter)
{
    std::string out;
    cw::appendCsvRows(out, frame.points.data(), frame.points.size(), frameNumber, filter);
    return out;
}

}  // namespace

TEST(CsvFrameFormat, FullAndDistanceFormsAreExact)
{
    const auto frame = fixtureFrame();
    EXPECT_EQ(cw::csvHeaderLine(false), FullHeader);
    EXPECT_EQ(cw::csvHeaderLine(true), "Channel,Distance,\r\n");
    EXPECT_EQ(rowsOf(*frame, 1, cw::CsvPointFilter(fixtureOptions(1, false), {}, "")), fullRows(1));
    EXPECT_EQ(rowsOf(*frame, 1, cw::CsvPointFilter(fixtureOptions(1, true), {}, "")), DistanceRows);
}

TEST(CsvFrameFormat, PointFilterCases)
{
    // An enabled box accepting x from −1 to 1 inclusive: x = 1 passes and 1.5 fails.
    cw::SelectionBox box{true, -1, 1, -1, 1, -1, 1};
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        PointInfo point;
        cw::SelectionBox box;
        const char* typeName;
        bool written;
    };
    auto at = [](float x, float h, float v, float distance) {
        PointInfo p = makePoint(x, 0, 0, 0, distance);
        p.H_angle = h, p.V_angle = v;
        return p;
    };
    // Distance 0 is written, while negative or NaN distance and NaN angles are not. H at −60 is
    // inside the window. A GZ03 type name ignores the box.
    const Case cases[] = {
        {"inside everything", at(0, 0, 0, 1), {}, "", true},
        {"distance 0 counts", at(0, 0, 0, 0), {}, "", true},
        {"distance -1", at(0, 0, 0, -1), {}, "", false},
        {"NaN distance", at(0, 0, 0, nan), {}, "", false},
        {"NaN angle", at(0, nan, 0, 1), {}, "", false},
        {"H at min", at(0, -60, 0, 1), {}, "", true},
        {"V past max", at(0, 0, 180.5f, 1), {}, "", false},
        {"inside the box", at(1, 0, 0, 1), box, "", true},
        {"outside the box", at(1.5f, 0, 0, 1), box, "", false},
        {"NaN x with the box on", at(nan, 0, 0, 1), box, "", false},
        {"box off", at(1.5f, 0, 0, 1), {}, "", true},
        {"GZ0 types ignore the box", at(1.5f, 0, 0, 1), box, "GetLidarDataType_GZ03", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cw::CsvPointFilter(cw::CsvOptions(), c.box, c.typeName).accepts(c.point), c.written) << c.what;
}

namespace {

// The recorder may report from its writer thread, so events are appended under the mutex.
struct ProgressLog {
    std::mutex mutex;
    std::vector<std::pair<bool, int>> events;
    cw::CsvFrameRecorder::ProgressCallback callback = [this](bool finished, int value) {
        std::lock_guard<std::mutex> lock(mutex);
        events.emplace_back(finished, value);
    };
};

// Polls for about five seconds, then returns the condition's final value.
bool waitFor(const std::function<bool()>& condition)
{
    for (int i = 0; i < 5000 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return condition();
}

}  // namespace

// A frame offered before startWriting is queued and written as frame 1. The third offer is refused
// once two frames are reached. Progress reports each frame, then a finish with the final count.
TEST(CsvFrameRecorder, WritesTheRequestedFramesThenStops)
{
    TempFolder folder;
    const std::string path = folder.file("frames.csv");
    cw::CsvFrameRecorder recorder;
    ProgressLog progress;
    recorder.setProgressCallback(progress.callback);
    // An empty English text means no error.
    ASSERT_EQ(recorder.beginQueueing(fixtureOptions(2, false), {}, "").english(), "");
    // The first frame arrives while the user is still choosing the file.
    EXPECT_TRUE(recorder.offerFrame(fixtureFrame()));
    ASSERT_EQ(recorder.startWriting(path).english(), "");
    EXPECT_TRUE(recorder.offerFrame(fixtureFrame()));
    EXPECT_FALSE(recorder.offerFrame(fixtureFrame())); // the count is reached
    EXPECT_FALSE(recorder.isQueueing());
    recorder.waitUntilFinished();

    EXPECT_TRUE(recorder.isFinished());
    EXPECT_EQ(readText(path), FullHeader + fullRows(1) + fullRows(2));
    const std::vector<std::pair<bool, int>> expected = {{false, 1}, {false, 2}, {true, 2}};
    EXPECT_EQ(progress.events, expected);
    recorder.cancel(); // a finished recording keeps its file
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(CsvFrameRecorder, DistanceOnlyFile)
{
    TempFolder folder;
    const std::string path = folder.file("distance.csv");
    cw::CsvFrameRecorder recorder;
    ASSERT_EQ(recorder.beginQueueing(fixtureOptions(1, true), {}, "").english(), "");
    recorder.offerFrame(fixtureFrame());
    ASSERT_EQ(recorder.startWriting(path).english(), "");
    recorder.waitUntilFinished();
    EXPECT_EQ(readText(path), std::string("Channel,Distance,\r\n") + DistanceRows);
}

// A frame count of 0 is refused and nothing queues. A file that cannot be opened gives an error
// naming the path.
TEST(CsvFrameRecorder, RefusesFrameNumberZeroAndUnopenableFiles)
{
    TempFolder folder;
    cw::CsvFrameRecorder recorder;
    EXPECT_NE(recorder.beginQueueing(fixtureOptions(0, false), {}, "").english(), "");
    EXPECT_FALSE(recorder.isQueueing());
    EXPECT_FALSE(recorder.offerFrame(fixtureFrame()));

    ASSERT_EQ(recorder.beginQueueing(fixtureOptions(3, false), {}, "").english(), "");
    EXPECT_TRUE(recorder.offerFrame(fixtureFrame()));
    const std::string error = recorder.startWriting(folder.file("missing/frames.csv")).english();
    EXPECT_NE(error.find("missing/frames.csv"), std::string::npos) << error;
    // Reported before recording starts: nothing queues any more.
    EXPECT_FALSE(recorder.isQueueing());
    EXPECT_FALSE(recorder.offerFrame(fixtureFrame()));
}

// After abandon, startWriting reports an error and creates no file.
TEST(CsvFrameRecorder, CancelledFileDialogClearsTheQueueing)
{
    cw::CsvFrameRecorder recorder;
    ASSERT_EQ(recorder.beginQueueing(fixtureOptions(5, false), {}, "").english(), "");
    EXPECT_TRUE(recorder.offerFrame(fixtureFrame()));
    recorder.abandon();
    EXPECT_FALSE(recorder.isQueueing());
    EXPECT_FALSE(recorder.offerFrame(fixtureFrame()));
    TempFolder folder;
    EXPECT_NE(recorder.startWriting(folder.file("late.csv")).english(), "");
    EXPECT_TRUE(folder.names().empty());
}

// Waits until the first frame is written, so the cancel deletes a real partial file.
TEST(CsvFrameRecorder, CancelDeletesThePartialFileAndLeavesOtherRecordingsAlone)
{
    TempFolder folder;
    cw::CsvFrameRecorder cancelled, other;
    ASSERT_EQ(cancelled.beginQueueing(fixtureOptions(3, false), {}, "").english(), "");
    ASSERT_EQ(other.beginQueueing(fixtureOptions(2, true), {}, "").english(), "");
    ASSERT_EQ(cancelled.startWriting(folder.file("cancelled.csv")).english(), "");
    ASSERT_EQ(other.startWriting(folder.file("other.csv")).english(), "");
    cancelled.offerFrame(fixtureFrame());
    other.offerFrame(fixtureFrame());
    ASSERT_TRUE(waitFor([&] { return cancelled.framesWritten() == 1; }));

    cancelled.cancel();
    EXPECT_FALSE(std::filesystem::exists(folder.file("cancelled.csv")));
    EXPECT_FALSE(cancelled.offerFrame(fixtureFrame()));

    // The other recording has its own stop flag: it goes on to its own count.
    EXPECT_TRUE(other.offerFrame(fixtureFrame()));
    other.waitUntilFinished();
    EXPECT_TRUE(other.isFinished());
    EXPECT_EQ(readText(folder.file("other.csv")), std::string("Channel,Distance,\r\n") + DistanceRows + DistanceRows);
}

// Leaving scope with two of five frames queued still writes both, and the file stays.
TEST(CsvFrameRecorder, GoingAwayWritesWhatIsQueuedAndKeepsTheFile)
{
    TempFolder folder;
    const std::string path = folder.file("closed.csv");
    {
        cw::CsvFrameRecorder recorder;
        ASSERT_EQ(recorder.beginQueueing(fixtureOptions(5, false), {}, "").english(), "");
        recorder.offerFrame(fixtureFrame());
        recorder.offerFrame(fixtureFrame());
        ASSERT_EQ(recorder.startWriting(path).english(), "");
    }
    EXPECT_EQ(readText(path), FullHeader + fullRows(1) + fullRows(2));
}

// The options form's Cancel: the recording ends after the frame being written and keeps
// its file; a later cancel no longer deletes it.
TEST(CsvFrameRecorder, StopKeepsTheFramesWritten)
{
    // After stop, further offers are refused and a later cancel keeps the file. The recording does
    // not count as finished because five frames were never reached. A second beginQueueing on the
    // same recorder is refused.
    TempFolder folder;
    const std::string path = folder.file("stopped.csv");
    cw::CsvFrameRecorder recorder;
    ASSERT_EQ(recorder.beginQueueing(fixtureOptions(5, false), {}, "").english(), "");
    ASSERT_EQ(recorder.startWriting(path).english(), "");
    recorder.offerFrame(fixtureFrame());
    recorder.offerFrame(fixtureFrame());
    ASSERT_TRUE(waitFor([&] { return recorder.framesWritten() == 2; }));
    recorder.stop();
    EXPECT_FALSE(recorder.offerFrame(fixtureFrame()));
    recorder.cancel();
    EXPECT_EQ(readText(path), FullHeader + fullRows(1) + fullRows(2));
    EXPECT_FALSE(recorder.isFinished());
    EXPECT_NE(recorder.beginQueueing(fixtureOptions(1, false), {}, "").english(), "") << "one recording per recorder";
}

// A full disk: the recorder ends by itself, the file holds only complete frames (the one
// that did not fit is taken back), the report says how many, and a cancel afterwards
// keeps the file.
TEST(RecordersOnAFullDisk, CsvKeepsOnlyCompleteFrames)
{
    // 400 rows of about 70 bytes: some 28 KB a frame, so a few fit into 64 KB.
    const auto pattern = fixtureFrame();
    // 1000 points; the 200 copies each of a and b give the rows.
    std::vector<PointInfo> points;
    for (int copy = 0; copy < 200; ++copy)
        for (const PointInfo& p : pattern->points)
            points.push_back(p);
    const auto frame = makeFrame(points);
    const cw::CsvOptions options = fixtureOptions(10, false);

    // A 64 KB disk; run calls the lambda with a folder on it and returns the lambda's string.
    SmallDisk disk(64 * 1024);
    const std::string report = disk.run([&](const std::string& folder) {
        cw::CsvFrameRecorder recorder;
        std::mutex mutex;
        std::string error = "none";
        recorder.setErrorCallback([&](const cw::UserText& e) {
            std::lock_guard<std::mutex> lock(mutex);
            error = e.english();
        });
        recorder.beginQueueing(options, {}, "");
        // An empty returned text means writing started.
        if (!recorder.startWriting(folder + "/frames.csv").empty())
            return std::string("not started");
        for (int i = 0; i < options.frameNumber; ++i)
            recorder.offerFrame(frame);
        recorder.waitUntilFinished();
        recorder.cancel();
        std::lock_guard<std::mutex> lock(mutex);
        // The report is the written count, then " failed" or a blank, a newline, and the last
        // error text; atoi below reads the leading count.
        return std::to_string(recorder.framesWritten()) + (recorder.hasFailed() ? " failed\n" : " \n") + error;
    });

    const int written = std::atoi(report.c_str());
    EXPECT_NE(report.find(" failed\n"), std::string::npos) << report;
    EXPECT_GE(written, 1) << report;
    EXPECT_LT(written, options.frameNumber) << report;
    // Which message appears depends on whether SmallDisk is a tmpfs.
    EXPECT_NE(report.find(disk.isTmpfs() ? "No space left on device" : "File too large"), std::string::npos) << report;
    EXPECT_NE(report.find("the file keeps the " + std::to_string(written) + " complete frames"), std::string::npos)
        << report;
    const cw::CsvPointFilter filter(options, {}, "");
    // Rebuilt from frames 1 to written, so any row of the frame that did not fit would make the
    // comparison fail.
    std::string expected = FullHeader;
    for (int n = 1; n <= written; ++n)
        expected += rowsOf(*frame, n, filter);
    EXPECT_EQ(readText(disk.folder() + "/frames.csv"), expected);
}
