// The PCD frame recorder (files, names, read-back, empty frames, failed writes, early end)
// and the pcap-to-PCD conversion played through a real driver.
#include "PcapFixtures.h"
#include "../recording/SmallDisk.h"

#include <PcapFrameIndex.h>
#include <PcapPlaybackWorker.h>
#include <PcapToPcdConversion.h>
#include <PcdFrameFileName.h>
#include <PcdFrameRecorder.h>

#include <GetLidarDataDll_RK16.h>
#include <LIDAR_Template.h>
#include <Sleep.h>

#include <pcl/io/pcd_io.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

using namespace cw::playback;
namespace fs = std::filesystem;

namespace {

FramePtr makeFrame(int points, float seed)
{
    // Every field is derived from the index and the seed, so points and frames all differ, and the
    // read-back comparison catches a dropped or swapped field. Passing points = 0 gives an empty
    // cloud.
    FramePtr cloud(new PointCloudInfo);
    for (int i = 0; i < points; ++i) {
        PointInfo p{};
        p.x = seed + i, p.y = -seed * i, p.z = 0.5f * i;
        p.r = uint8_t(i), p.g = uint8_t(2 * i), p.b = uint8_t(3 * i), p.a = 255;
        p.Channel = uint8_t(i % 16);
        p.H_angle = 1.25f * i, p.V_angle = -15.0f + i;
        p.Distance = 2.5f + i, p.Intensity = uint8_t(100 + i);
        p.Distance2 = 3.5f + i, p.Intensity2 = uint8_t(7 * i);
        // The time stamp has a fractional part that must survive the PCD round trip exactly,
        // because expectSameCloud compares it with equality.
        p.Mtimestamp_nsce = 1700000000.123456 + i;
        cloud->push_back(p);
    }
    return cloud;
}

// Collects the recorder's callbacks under a mutex; the condition variable lets the test thread
// wait for onFinished.
struct Reports {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> progress;
    std::vector<PcdRecordingReport> finished;
    // The lambdas capture this, so a Reports object must outlive any recorder given its callbacks,
    // and must not be copied or moved.
    PcdFrameRecorder::Progress onProgress = [this](int written) {
        std::lock_guard<std::mutex> lock(mutex);
        progress.push_back(written);
    };
    PcdFrameRecorder::Finished onFinished = [this](const PcdRecordingReport& r) {
        std::lock_guard<std::mutex> lock(mutex);
        finished.push_back(r);
        changed.notify_all();
    };
    PcdRecordingReport waitFinished()
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Waits up to 20 seconds for a finished report. The predicate also covers a report that
        // arrived before the wait began.
        changed.wait_for(lock, std::chrono::seconds(20), [this] { return !finished.empty(); });
        // On timeout it returns a report initialised with -1, so the checks on it fail instead of
        // hanging.
        return finished.empty() ? PcdRecordingReport{-1} : finished.back();
    }
};

std::vector<std::string> pcdFiles(const std::string& dir)
{
    std::vector<std::string> names;
    // Lists every entry in the directory, not only PCD files. Sorting puts the numbered names _1,
    // _2 and _3 in order.
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void expectSameCloud(const PointCloudInfo& a, const PointCloudInfo& b)
{
    // Points are compared in order and with exact equality, so the PCD write and read must return
    // every field unchanged.
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    for (size_t i = 0; i < a.size(); ++i) {
        const PointInfo &p = a[i], &q = b[i];
        EXPECT_EQ(p.x, q.x); EXPECT_EQ(p.y, q.y); EXPECT_EQ(p.z, q.z);
        EXPECT_EQ(p.r, q.r); EXPECT_EQ(p.g, q.g); EXPECT_EQ(p.b, q.b);
        EXPECT_EQ(p.Channel, q.Channel);
        EXPECT_EQ(p.H_angle, q.H_angle); EXPECT_EQ(p.V_angle, q.V_angle);
        EXPECT_EQ(p.Distance, q.Distance); EXPECT_EQ(p.Intensity, q.Intensity);
        EXPECT_EQ(p.Distance2, q.Distance2); EXPECT_EQ(p.Intensity2, q.Intensity2);
        EXPECT_EQ(p.Mtimestamp_nsce, q.Mtimestamp_nsce);
    }
}

}  // namespace

TEST(PcdFrameFileName, NumberedOnlyForRecordingsOfSeveralFrames)
{
    std::tm local{};
    // tm_year counts years from 1900 and tm_mon counts months from zero, matching the date in the
    // expected names.
    local.tm_year = 124, local.tm_mon = 4, local.tm_mday = 3, local.tm_hour = 14, local.tm_min = 5, local.tm_sec = 6;
    // -1 lets mktime decide daylight saving itself, so the clock fields stay as written.
    local.tm_isdst = -1;
    // The extra 7 ms become the three-digit millisecond field at the end of the name.
    const auto time = std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(7);
    // With a total of one frame no index is appended; with three frames, frame 2 gets "_2".
    EXPECT_EQ(pcdFrameFileName("/d", "GetLidarDataType_RK16", time, 1, 1),
              "/d/GetLidarDataType_RK16_2024-05-03-14-05-06-007.pcd");
    EXPECT_EQ(pcdFrameFileName("/d", "GetLidarDataType_RK16", time, 3, 2),
              "/d/GetLidarDataType_RK16_2024-05-03-14-05-06-007_2.pcd");
}

TEST(PcdFrameRecorder, WritesTheRequestedFramesReadBackFieldByField)
{
    for (int target : {1, 3}) {
        SCOPED_TRACE(target);
        const std::string dir = fixture::tempDir("pcd_" + std::to_string(target));
        Reports reports;
        PcdFrameRecorder recorder(reports.onProgress, reports.onFinished);
        ASSERT_TRUE(recorder.start(dir, "GetLidarDataType_RK16", target));
        // A second start while a recording is running is refused.
        EXPECT_FALSE(recorder.start(dir, "GetLidarDataType_RK16", target));  // one at a time
        std::vector<FramePtr> frames;
        for (int i = 0; i < target; ++i) {
            frames.push_back(makeFrame(5 + i, float(i)));
            // The queue result shows when the requested count is reached: the final frame gets
            // QueuedLast.
            EXPECT_EQ(recorder.queueFrame(frames.back()),
                      i + 1 == target ? PcdQueueResult::QueuedLast : PcdQueueResult::Queued);
        }
        // After the last requested frame the recording is over, so further frames are refused.
        EXPECT_EQ(recorder.queueFrame(makeFrame(1, 9)), PcdQueueResult::NotRecording);
        const auto report = reports.waitFinished();
        EXPECT_EQ(report.written, target);
        EXPECT_TRUE(report.complete());
        const auto names = pcdFiles(dir);
        ASSERT_EQ(names.size(), size_t(target));
        for (int i = 0; i < target; ++i) {
            const std::string& name = names[size_t(i)];
            EXPECT_EQ(name.rfind("GetLidarDataType_RK16_", 0), 0u);
            const std::string suffix = target == 1 ? ".pcd" : "_" + std::to_string(i + 1) + ".pcd";
            EXPECT_EQ(name.substr(name.size() - suffix.size()), suffix);
            // The literal has the length of the timestamp format, so this checks the length of the
            // timestamp part without checking its value.
            EXPECT_EQ(name.size(), std::string("GetLidarDataType_RK16_yyyy-MM-dd-hh-mm-ss-zzz").size() + suffix.size());
            PointCloudInfo back;
            ASSERT_EQ(pcl::PCDReader().read(dir + "/" + name, back), 0);
            expectSameCloud(*frames[size_t(i)], back);
        }
        // There is one progress call per written file.
        EXPECT_EQ(reports.progress.size(), size_t(target));
    }
}

TEST(PcdFrameRecorder, RefusalsEmptyFramesFailedWritesAndAnEarlyEnd)
{
    Reports reports;
    PcdFrameRecorder recorder(reports.onProgress, reports.onFinished);
    // A target of zero frames and an empty folder are both refused without starting.
    EXPECT_FALSE(recorder.start("/tmp", "T", 0));
    EXPECT_FALSE(recorder.start("", "T", 1));

    // An empty frame counts without a file; a failed write is counted and still finishes.
    const std::string dir = fixture::tempDir("pcd_mixed");
    // start accepts a folder that does not exist; the failure shows only when a file is written.
    ASSERT_TRUE(recorder.start(dir + "/missing-folder", "T", 2));
    // A cloud with no points is counted as empty, and no file is attempted for it.
    recorder.queueFrame(makeFrame(0, 0));
    recorder.queueFrame(makeFrame(3, 0));
    auto report = reports.waitFinished();
    EXPECT_EQ(report.empty, 1);
    EXPECT_EQ(report.failed, 1);
    EXPECT_EQ(report.written, 0);
    // complete() also counts empty and failed frames: two frames were handled, matching the target
    // of two.
    EXPECT_TRUE(report.complete());
    // Progress is reported only for written files, and none was written.
    EXPECT_TRUE(reports.progress.empty());

    // Fewer frames than requested: closing the input ends the recording with the count.
    reports.finished.clear();
    ASSERT_TRUE(recorder.start(dir, "T", 5));
    recorder.queueFrame(makeFrame(2, 0));
    // closeInput ends the recording before the fifth frame. The report keeps 1 of 5 written, and
    // complete() is false.
    recorder.closeInput();
    report = reports.waitFinished();
    EXPECT_EQ(report.written, 1);
    EXPECT_FALSE(report.complete());
    EXPECT_EQ(conversionSummary(report).english(), "Wrote 1 of 5 PCD files; the playback yielded fewer frames");
    EXPECT_FALSE(recorder.isBusy());
}

// A full disk: the frame that does not fit is counted as failed and leaves no file, empty
// or partial; the frames after it, which fit again, are written.
TEST(RecordersOnAFullDisk, PcdLeavesNoFileOfAFailedWrite)
{
    SmallDisk disk(64 * 1024);
    // The recorder runs inside disk.run on the folder it is given, and the written, failed and
    // empty counts come back as one string.
    const std::string report = disk.run([](const std::string& folder) {
        Reports reports;
        PcdFrameRecorder recorder(reports.onProgress, reports.onFinished);
        if (!recorder.start(folder, "T", 5))
            return std::string("not started");
        // Some 5 KB each, but the third some 92 KB: more than the disk holds.
        for (int points : {100, 100, 2000, 100, 100})
            recorder.queueFrame(makeFrame(points, 1));
        const PcdRecordingReport r = reports.waitFinished();
        return std::to_string(r.written) + " " + std::to_string(r.failed) + " " + std::to_string(r.empty);
    });
    // Only the 2000-point frame fails; the two frames after it fit again.
    EXPECT_EQ(report, "4 1 0");
    const auto names = pcdFiles(disk.folder());
    EXPECT_EQ(names.size(), 4u);
    for (const auto& name : names) {
        const std::string path = disk.folder() + "/" + name;
        // Every remaining file is non-empty and reads back as one of the 100-point frames, so the
        // failed write left nothing behind.
        EXPECT_GT(fs::file_size(path), 0u) << name;
        PointCloudInfo back;
        ASSERT_EQ(pcl::PCDReader().read(path, back), 0) << name;
        EXPECT_EQ(back.size(), 100u) << name;
    }
}

TEST(PcdFrameRecorder, FramesQueuedWhenItGoesAreStillWritten)
{
    const std::string dir = fixture::tempDir("pcd_closing");
    {
        // Null callbacks are accepted.
        PcdFrameRecorder recorder(nullptr, nullptr);
        ASSERT_TRUE(recorder.start(dir, "T", 10));
        for (int i = 0; i < 4; ++i)
            recorder.queueFrame(makeFrame(500, float(i)));
    }
    // Leaving the scope destroyed the recorder with four of its ten frames queued, and all four
    // files exist, so destruction waits for the queued frames.
    EXPECT_EQ(pcdFiles(dir).size(), 4u);
}

TEST(PcapToPcdConversion, PlaysThroughTheRk16DriverAndWritesOneFilePerFrame)
{
    std::vector<fixture::Frame> frames;
    // A leading datagram without a mark comes first, followed by three pairs whose second datagram
    // carries the frame mark. The first datagram of the middle pair is VLAN-tagged, so tagged
    // frames play too.
    frames.push_back(fixture::udpFrame(fixture::rk16Datagram(0, false)));
    for (int f = 0; f < 3; ++f) {
        frames.push_back(fixture::udpFrame(fixture::rk16Datagram(1000 + f * 100, false), 2368, f == 1 ? 1 : 0));
        frames.push_back(fixture::udpFrame(fixture::rk16Datagram(1050 + f * 100, true)));
    }
    const auto path = fixture::writePcap("rk16", frames);
    const auto index = indexPcapFrames(path, kFamilyStandard, "GetLidarDataType_RK16");
    ASSERT_TRUE(index.ok);
    // The index finds one frame per frame mark.
    ASSERT_EQ(index.frameCount, 3);

    // A sleep hook that does nothing is installed for the conversion and removed after the report.
    cw::setSleepHook([](std::chrono::milliseconds) {});
    GetLidarDataDll_RK16 driver;
    Reports reports;
    PcdFrameRecorder recorder(reports.onProgress, reports.onFinished);
    PcapToPcdConversion conversion(recorder);
    // The driver's frame callback hands each whole cloud to the conversion; the other clouds and
    // counters are ignored.
    LidarFrameCloudCallback onFrame = [&](FramePtr all, FramePtr, int, int, int, int) { conversion.onFrame(all); };
    driver.SetControllerCallBackFun(&onFrame);

    const std::string dir = fixture::tempDir("conversion");
    // A conversion of zero frames is refused.
    EXPECT_FALSE(conversion.begin(dir, "GetLidarDataType_RK16", 0));
    ASSERT_TRUE(conversion.begin(dir, "GetLidarDataType_RK16", index.frameCount));

    PcapRecordReader reader;
    ASSERT_TRUE(reader.open(path));
    PlaybackControl control;
    // The playback sink forwards each datagram to the driver as offline data.
    DatagramSink sink = [&](unsigned char* p, unsigned short n, _LidarDataType kind, bool end, int i) {
        driver.setOffLineData(p, n, kind, end, i);
    };
    // run() plays the whole file on this thread, while the driver parses on its own thread, which
    // is why the wait below is needed.
    PcapPlaybackWorker(reader, control, kFamilyStandard, "GetLidarDataType_RK16", sink).run();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polls every 2 ms, for up to 20 s, until the driver's parse thread stops, so the last frames
    // reach the recorder before the input is closed.
    while (driver.Engine()->IsParseThreadRunning() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Ends the recording even if the driver produced fewer clouds than were indexed.
    conversion.onInputEnded();
    const auto report = reports.waitFinished();
    cw::setSleepHook(nullptr);

    EXPECT_EQ(report.requested, 3);
    // Each indexed frame is either written or counted as empty.
    EXPECT_EQ(report.written + report.empty, 3);
    const auto names = pcdFiles(dir);
    EXPECT_EQ(names.size(), size_t(report.written));
    for (const auto& name : names) {
        PointCloudInfo back;
        ASSERT_EQ(pcl::PCDReader().read(dir + "/" + name, back), 0) << name;
        EXPECT_GT(back.size(), 0u);
        // Every point read back lies 5 m out, the distance each rk16Datagram point encodes.
        for (const auto& p : back)
            EXPECT_NEAR(p.Distance, 5.0f, 1e-3);
    }
}
