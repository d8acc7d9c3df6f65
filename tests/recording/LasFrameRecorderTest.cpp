// The LAS recorder: its own queue, one file per frame, draining after stop.
#include "RecordingTestHelpers.h"

#include <LasFrameRecorder.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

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

// A folder that took no file ends the recording at once with one report: the frames after
// it are not tried one by one.
TEST(LasFrameRecorder, ReportsTheFirstFrameThatCannotBeWrittenAndEnds)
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
    recorder.offerFrame(makeFrame({}));  // empty: skipped without an error
    for (int i = 0; i < 5; ++i)
        recorder.offerFrame(makeFrame({makePoint(float(i), 0, 0)}));
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (recorder.isRecording() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(recorder.isRecording()) << "the failure ended the recording";
    recorder.waitUntilFinished();
    recorder.stop();
    EXPECT_EQ(recorder.filesWritten(), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Cannot create the file"), std::string::npos) << errors[0];
}

// A start while the previous recording's writer still works through its queue is refused
// at once rather than waiting for it; once the writer has ended, a start goes ahead.
TEST(LasFrameRecorder, RefusesAStartWhileThePreviousWriterDrains)
{
    TempFolder folder;
    const auto doomed = folder.path / "out";
    std::filesystem::create_directories(doomed);
    const auto waitFor = [](const std::atomic<bool>& flag) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!flag && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    std::atomic<bool> writerHeld{false};
    std::atomic<bool> released{false};
    std::atomic<int> finished{0};
    // Declared after what its callbacks use, so that it joins its writer before they go.
    cw::LasFrameRecorder recorder;
    // The error report comes from inside the writer's loop, before the writer has ended:
    // holding it holds a writer that is still busy. (The finish report comes after the
    // writer has ended, so holding that one holds nothing a start must wait for.)
    recorder.setErrorCallback([&](const cw::UserText&) {
        writerHeld = true;
        waitFor(released);
    });
    recorder.setFinishedCallback([&](const cw::LasRecordingReport&) { ++finished; });
    ASSERT_EQ(recorder.start(doomed.string()).english(), "");
    EXPECT_NE(recorder.start(folder.path.string()).english(), "") << "a recording is running";
    std::filesystem::remove_all(doomed);
    recorder.offerFrame(makeFrame({makePoint(1, 0, 0)}));
    recorder.offerFrame(makeFrame({makePoint(2, 0, 0)}));
    recorder.stop();
    waitFor(writerHeld);
    ASSERT_TRUE(writerHeld) << "the write into the removed folder failed";

    const auto before = std::chrono::steady_clock::now();
    const std::string refusal = recorder.start(folder.path.string()).english();
    const auto waited = std::chrono::steady_clock::now() - before;
    const bool startedAnyway = recorder.isRecording();
    released = true;
    recorder.stop(); // ends a recording the start should not have begun
    recorder.waitUntilFinished();
    EXPECT_EQ(refusal, "The previous LAS recording is still writing its frames. Try again when it has finished.");
    EXPECT_LT(waited, std::chrono::seconds(1));
    EXPECT_FALSE(startedAnyway);
    EXPECT_EQ(finished, 1);

    ASSERT_EQ(recorder.start(folder.path.string()).english(), "");
    EXPECT_TRUE(recorder.isRecording());
    recorder.offerFrame(makeFrame({makePoint(3, 0, 0)}));
    recorder.stop();
    recorder.waitUntilFinished();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(recorder.filesWritten(), 1);
    EXPECT_EQ(folder.names().size(), 1u);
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
