#pragma once
// Records a set number of frames into one CSV file. Frames are queued from the moment
// the options are accepted (the user may still be choosing the file); the writer thread
// starts once the file is open. Each recorder serves one recording: its queue, stop flag,
// count and file belong to it alone, so another recording (CSV or PCD) running at the same
// time neither stops nor feeds it. The file always ends after a complete frame: a write
// that fails (a full disk) is taken back, and the recording ends with the frames before it.
#include "CsvFrameFormat.h"
#include "FrameQueue.h"

#include <UserText.h>
#include <WholeRecordFile.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace cw {

class CsvFrameRecorder {
public:
    // finished false: `framesWritten` frames are in the file; true: the last one is and
    // the file is closed. Called on the writer thread.
    using ProgressCallback = std::function<void(bool finished, int framesWritten)>;
    // A write failed; the file keeps the complete frames written before it and is closed.
    // Called on the writer thread, which then ends.
    using ErrorCallback = std::function<void(const UserText&)>;

    ~CsvFrameRecorder();

    void setProgressCallback(ProgressCallback callback) { m_onProgress = std::move(callback); }
    void setErrorCallback(ErrorCallback callback) { m_onError = std::move(callback); }

    // Takes a copy of the options and starts queueing frames. A frame number below 1, or a
    // recorder that has already been started, is refused with an error text.
    UserText beginQueueing(const CsvOptions& options, const SelectionBox& box, const std::string& typeName);
    // Queues the frame while fewer than the frame number have been queued; true if taken.
    bool offerFrame(FramePtr frame);
    // The file dialog was cancelled: nothing more is queued and the queue is dropped.
    void abandon();
    // Opens (creates or truncates) the file, writes the header line and starts the writer.
    // When the file cannot be opened, or the path names no regular file (a chosen path: a
    // pipe or a device is refused at once), the recording is abandoned and the reason
    // returned.
    UserText startWriting(const std::string& path);
    // Ends the recording after the frame being written; the file keeps the frames written.
    void stop();
    // Stops the writer after the frame it is writing, then closes and deletes the file.
    // Has no effect on a recording that has finished, failed or been stopped.
    void cancel();
    // Waits until the writer thread has ended (finished, failed, stopped or cancelled).
    void waitUntilFinished();

    bool isQueueing() const { return m_queueing; }
    int framesRequested() const { return m_filter ? m_filter->options.frameNumber : 0; }
    int framesQueued() const { return m_framesQueued; }
    int framesWritten() const { return m_framesWritten; }
    bool isFinished() const { return m_finished; }
    bool hasFailed() const { return m_failed; }
    const std::string& path() const { return m_path; }

private:
    void writerLoop();
    // Writes the bytes at the end of the file; on a failure the file is cut back to its last
    // complete frame and closed, and the reason returned.
    UserText append(const std::string& bytes);
    void closeFile();
    // No more frames are taken; those queued are dropped.
    void stopQueueing();

    std::unique_ptr<CsvPointFilter> m_filter;
    FrameQueue m_queue;
    std::mutex m_offerMutex; // counts and queues a frame as one step
    std::atomic<bool> m_queueing{false};
    bool m_begun = false;        // GUI thread only
    bool m_awaitingFile = false; // options accepted, file not chosen yet (GUI thread only)
    std::atomic<int> m_framesQueued{0};
    std::atomic<int> m_framesWritten{0};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_failed{false};
    WholeRecordFile m_file;      // the writer's while it runs
    std::string m_path;
    std::thread m_thread;
    ProgressCallback m_onProgress;
    ErrorCallback m_onError;
};

}  // namespace cw
