// The LAS recorder: its own queue, one file per frame, draining after stop.
#include "RecordingTestHelpers.h"

#include <LasFrameRecorder.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>

TEST(LasFrameRecorder, WritesEveryQueuedFrameEvenWhenFramesComeFasterThanTheClock)
{
    // Twenty frames queued at once are taken within a few milliseconds: names that
    // coincide must not overwrite each other.
    TempFolder folder;
    cw::LasFrameRecorder recorder;
    std::atomic<int> finished{0};
    cw::LasRecordingReport report;
    recorder.setFinishedCallback([&](const cw::LasRecordingReport& r) {
        report = r;
        ++finished;
    });
    ASSERT_EQ(recorder.start(folder.path.string()).english(), "");
    for (int i = 0; i < 20; ++i)
        recorder.offerFrame(makeFrame({makePoint(float(i), 0, 0)}));
    recorder.stop(); // the frames queued before the stop are still written
    recorder.offerFrame(makeFrame({makePoint(99, 0, 0)}));
    recorder.waitUntilFinished();

    EXPECT_EQ(finished, 1);
    EXPECT_EQ(recorder.filesWritten(), 20);
    EXPECT_EQ(report.filesWritten, 20);
    EXPECT_EQ(report.pointsLeftOut, 0u);
    const auto names = folder.names();
    ASSERT_EQ(names.size(), 20u);
    std::vector<double> xOffsets;
    for (const auto& name : names) {
        EXPECT_EQ(name.rfind("file_", 0), 0u) << name;
        xOffsets.push_back(readLeDouble(readBytes(folder.file(name)), 155));
    }
    std::sort(xOffsets.begin(), xOffsets.end());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(xOffsets[size_t(i)], double(i));
}

TEST(LasFrameRecorder, RefusesAMissingFolderAndIgnoresFramesWhenIdle)
{
    TempFolder folder;
    cw::LasFrameRecorder recorder;
    EXPECT_EQ(recorder.start("").english(), "The selected path is empty");
    EXPECT_NE(recorder.start(folder.file("absent")).english(), "");
    EXPECT_FALSE(recorder.isRecording());
    recorder.offerFrame(makeFrame({makePoint(1, 0, 0)}));
    EXPECT_TRUE(folder.names().empty());
}

TEST(LasFrameRecorder, ReportsAFrameThatCannotBeWrittenAndGoesOn)
{
    TempFolder folder;
    const auto target = folder.path / "out";
    std::filesystem::create_directories(target);
    cw::LasFrameRecorder recorder;
    std::mutex mutex;
    std::vector<std::string> errors;
    recorder.setErrorCallback([&](const cw::UserText& e) {
        std::lock_guard<std::mutex> lock(mutex);
        errors.push_back(e.english());
    });
    ASSERT_EQ(recorder.start(target.string()).english(), "");
    std::filesystem::remove_all(target); // the folder goes away while recording
    recorder.offerFrame(makeFrame({makePoint(1, 0, 0)}));
    recorder.offerFrame(makeFrame({}));  // empty: skipped without an error
    recorder.stop();
    recorder.waitUntilFinished();
    EXPECT_EQ(recorder.filesWritten(), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Cannot create the file"), std::string::npos) << errors[0];
}

// Points no LAS record can hold are counted per recording: those of frames with a file and
// those of a frame left without one. The header carries the identity and the day written.
TEST(LasFrameRecorder, CountsThePointsLeftOutAndStampsEveryFile)
{
    TempFolder folder;
    cw::LasFrameRecorder recorder;
    recorder.setIdentity("Cloudwright", "Cloudwright v1");
    std::mutex mutex;
    std::vector<cw::LasRecordingReport> reports;
    recorder.setFinishedCallback([&](const cw::LasRecordingReport& r) {
        std::lock_guard<std::mutex> lock(mutex);
        reports.push_back(r);
    });
    const auto before = std::chrono::system_clock::now();
    ASSERT_EQ(recorder.start(folder.path.string()).english(), "");
    recorder.offerFrame(makeFrame({makePoint(0, 0, 0), makePoint(1e6f, 0, 0), makePoint(std::nanf(""), 0, 0)}));
    recorder.offerFrame(makeFrame({makePoint(1, 1, 1)}));
    recorder.offerFrame(makeFrame({makePoint(std::nanf(""), 0, 0), makePoint(0, std::nanf(""), 0)}));
    recorder.offerFrame(makeFrame({}));
    recorder.stop();
    recorder.waitUntilFinished();

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].filesWritten, 2);
    EXPECT_EQ(reports[0].filesFailed, 0);
    EXPECT_EQ(reports[0].pointsLeftOut, 4u);
    EXPECT_EQ(reports[0].framesWithPointsLeftOut, 2);

    cw::LasFileStamp today;
    cw::setLasCreationDay(today, before);
    const auto names = folder.names();
    ASSERT_EQ(names.size(), 2u);
    for (const auto& name : names) {
        const auto bytes = readBytes(folder.file(name));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[26])), "Cloudwright");
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[58])), "Cloudwright v1");
        EXPECT_EQ(readLe(bytes, 92, 2), today.creationYear);
        EXPECT_NEAR(double(readLe(bytes, 90, 2)), today.creationDayOfYear, 1.0);  // a day may turn meanwhile
    }
}
