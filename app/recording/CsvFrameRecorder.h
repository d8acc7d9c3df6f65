#pragma once
// Records a set number of frames into one CSV file. Frames are queued from the moment
// the options are accepted (the user may still be choosing the file); the writer thread
// starts once the file is open. Queue, stop flag and progress belong to this recorder
// alone, so a PCD recording running at the same time neither stops nor feeds it.
#include "CsvFrameFormat.h"
#include "FrameQueue.h"

#include <atomic>
#include <cstdio>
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
    using ErrorCallback = std::function<void(const std::string&)>;

    ~CsvFrameRecorder();

    void setProgressCallback(ProgressCallback callback) { m_onProgress = std::move(callback); }
    void setErrorCallback(ErrorCallback callback) { m_onError = std::move(callback); }

    // Takes a copy of the options and starts queueing frames. A frame number below 1 is
    // refused with an error text and nothing starts. A recording still running is cancelled.
    std::string beginQueueing(const CsvOptions& options, const SelectionBox& box, const std::string& typeName);
    // Queues the frame while fewer than the frame number have been queued; true if taken.
    bool offerFrame(FramePtr frame);
    // The file dialog was cancelled: nothing more is queued and the queue is dropped.
    void abandon();
    // Opens (creates or truncates) the file, writes the header line and starts the writer.
    // When the file cannot be opened the recording is abandoned and the reason returned.
    std::string startWriting(const std::string& path);
    // Stops the writer after the frame it is writing, then closes and deletes the file.
    // Has no effect on a recording that has finished.
    void cancel();
    // Waits until the writer thread has ended (finished or cancelled).
    void waitUntilFinished();

    bool isQueueing() const { return m_queueing; }
    int framesQueued() const { return m_framesQueued; }
    int framesWritten() const { return m_framesWritten; }
    bool isFinished() const { return m_finished; }

private:
    void writerLoop();
    void closeFile();

    std::unique_ptr<CsvPointFilter> m_filter;
    FrameQueue m_queue;
    std::mutex m_offerMutex; // counts and queues a frame as one step
    std::atomic<bool> m_queueing{false};
    bool m_awaitingFile = false; // options accepted, file not chosen yet (GUI thread only)
    std::atomic<int> m_framesQueued{0};
    std::atomic<int> m_framesWritten{0};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
    std::FILE* m_file = nullptr;
    std::string m_path;
    std::thread m_thread;
    ProgressCallback m_onProgress;
    ErrorCallback m_onError;
};

}  // namespace cw
