#pragma once
// Records every frame it is given as one LAS file in the chosen folder, on a writer
// thread of its own. It has its own queue: frames queued for the PCD recorder never
// reach it, and it never takes theirs.
#include "FrameQueue.h"
#include "LasFileWriter.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace cw {

// What one recording did, for its finish message.
struct LasRecordingReport {
    int filesWritten = 0;
    int filesFailed = 0;
    uint64_t pointsLeftOut = 0;      // points no LAS record can hold (not finite, too far)
    int framesWithPointsLeftOut = 0;
};

class LasFrameRecorder {
public:
    using ErrorCallback = std::function<void(const UserText&)>;
    using FinishedCallback = std::function<void(const LasRecordingReport&)>;

    ~LasFrameRecorder();

    // Called on the writer thread: a file that could not be written (the recording then
    // ends and drops the frames still queued); after the last frame has been written once
    // recording has been stopped, when the writer holds no frame and no file buffer any more.
    void setErrorCallback(ErrorCallback callback) { m_onError = std::move(callback); }
    void setFinishedCallback(FinishedCallback callback) { m_onFinished = std::move(callback); }
    // The system identifier and generating software of every file's header.
    void setIdentity(std::string systemIdentifier, std::string generatingSoftware);

    // Starts recording into the folder; returns an error text (nothing started) when the
    // folder is empty or not a folder, or while an earlier recording is still running or
    // writing what it queued.
    UserText start(const std::string& folder);
    // Queues the frame while recording; ignored otherwise.
    void offerFrame(FramePtr frame);
    // Ends the recording: the frames already queued are still written, then the writer ends.
    void stop();
    // Waits until the writer has ended.
    void waitUntilFinished();

    bool isRecording() const { return m_recording; }
    // Recording, or still writing the frames queued before the stop.
    bool isBusy() const { return m_recording || !m_writerEnded; }
    int filesWritten() const { return m_filesWritten; }

private:
    void writerLoop();
    // Writes the queued frames until the queue is closed and empty.
    LasRecordingReport writeQueuedFrames();

    std::string m_folder;
    LasFileStamp m_stamp; // identity fixed before start; the day is set per frame
    FrameQueue m_queue;
    std::thread m_thread;
    std::atomic<bool> m_recording{false};
    std::atomic<bool> m_writerEnded{true};
    std::atomic<int> m_filesWritten{0};
    ErrorCallback m_onError;
    FinishedCallback m_onFinished;
};

}  // namespace cw
