/*
 * Implements the queue with one mutex over the deque and the closed flag, and one condition
 * variable that push, close and abort signal to wake a waiting writer. Once closed, pushes are
 * dropped until reset reopens it.
 */
#include "FrameQueue.h"

namespace cw {

void FrameQueue::push(FramePtr frame)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closed)
            return;
        m_frames.push_back(std::move(frame));
    }
    m_changed.notify_one();
}

FramePtr FrameQueue::waitPop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // A frame still queued is returned even after close, so close lets the writer drain; nullptr
    // comes only when closed and empty.
    m_changed.wait(lock, [this] { return m_closed || !m_frames.empty(); });
    if (m_frames.empty())
        return nullptr;
    FramePtr frame = std::move(m_frames.front());
    m_frames.pop_front();
    return frame;
}

void FrameQueue::close()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
    }
    m_changed.notify_all();
}

void FrameQueue::abort()
{
    std::deque<FramePtr> dropped; // released outside the lock
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        dropped.swap(m_frames);
    }
    m_changed.notify_all();
}

void FrameQueue::reset()
{
    std::deque<FramePtr> dropped;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = false;
    dropped.swap(m_frames);
}

size_t FrameQueue::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames.size();
}

}  // namespace cw
