#pragma once
// Records a requested number of frames as binary PCD files, one file per frame, on its own
// writer thread. Frames and their file names enter its own queue together, so they cannot
// go out of step, and no other recorder takes from it. Every frame ends as written, empty
// (counted, no file) or failed (counted and reported; what the failed write left on disk is
// removed); the recording finishes when all requested frames are accounted for, or when the
// input is closed and the queue is empty, and the finish report always comes.
#include <LidarTypes.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace cw::playback {

struct PcdRecordingReport {
    int requested = 0;
    int written = 0;
    int empty = 0;   // frames without points: counted, no file
    int failed = 0;  // frames whose file could not be written
    bool complete() const { return written + empty + failed == requested; }
};

enum class PcdQueueResult {
    NotRecording,  // no recording takes frames now
    Queued,
    QueuedLast,    // the frame was the last one requested
};

class PcdFrameRecorder {
public:
    using Progress = std::function<void(int written)>;
    using Finished = std::function<void(const PcdRecordingReport&)>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    PcdFrameRecorder(Progress progress, Finished finished);
    ~PcdFrameRecorder();
    PcdFrameRecorder(const PcdFrameRecorder&) = delete;
    PcdFrameRecorder& operator=(const PcdFrameRecorder&) = delete;

    // Starts a recording of targetCount frames into folder. Refused (false) for a target
    // below 1, an empty folder, or while a recording still takes or writes frames.
    bool start(const std::string& folder, const std::string& typeName, int targetCount);

    // The frame handler's side: names the frame and queues it with its name.
    PcdQueueResult queueFrame(const ::FramePtr& frame);

    // No more frames will come: write what is queued, then finish.
    void closeInput();

    bool isTakingFrames() const;
    bool isBusy() const;
    void setClock(Clock clock) { m_Clock = std::move(clock); }

private:
    void writerLoop();
    void finish(std::unique_lock<std::mutex>& lock);

    Progress m_Progress;
    Finished m_Finished;
    Clock m_Clock;

    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::pair<::FramePtr, std::string>> m_Queue;
    std::string m_Folder;
    std::string m_TypeName;
    PcdRecordingReport m_Report;
    int m_Queued = 0;
    bool m_TakingFrames = false;
    bool m_Busy = false;
    bool m_InputClosed = false;
    bool m_Quit = false;
    std::thread m_Writer;
};

}  // namespace cw::playback
