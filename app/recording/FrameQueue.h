#pragma once
// A queue of shared frame pointers between the GUI thread (which appends the frames it
// receives) and one writer thread (which waits for them). Each recorder owns one, so no
// recorder ever takes a frame meant for another.
#include <PointInfo.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

namespace cw {

using FramePtr = std::shared_ptr<const PointCloudInfo>;

class FrameQueue {
public:
    void push(FramePtr frame);
    // Waits for the next frame; nullptr once the queue is closed and has been drained.
    FramePtr waitPop();
    // No further frames: the writer still gets those queued, then nullptr.
    void close();
    // Drops the queued frames and wakes the writer with nullptr at once.
    void abort();
    // Empty and open again, for the next recording.
    void reset();
    size_t size() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<FramePtr> m_frames;
    bool m_closed = false;
};

}  // namespace cw
