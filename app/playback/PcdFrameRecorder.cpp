/*
 * Queues frames from the frame handler and writes each one as a binary PCD file on a single writer
 * thread, with m_Mutex and m_Wake shared by both sides. start() arms a recording and queueFrame()
 * names and appends frames until the requested count is reached. The writer loop drops the lock
 * for each disk write and for each callback, then counts the outcome in m_Report. finish() reports
 * and clears m_Busy, and then a new start() is accepted. The destructor sets m_Quit and joins the
 * writer.
 */
#include "PcdFrameRecorder.h"

#include "PcdFrameFileName.h"

#include <pcl/io/pcd_io.h>

#include <cstdio>
#include <exception>

namespace cw::playback {

PcdFrameRecorder::PcdFrameRecorder(Progress progress, Finished finished)
    : m_Progress(std::move(progress)),
      m_Finished(std::move(finished)),
      m_Clock([] { return std::chrono::system_clock::now(); })
{
    // Started in the body, so every member, including the mutex and the queue, is built before the
    // writer first locks them.
    m_Writer = std::thread([this] { writerLoop(); });
}

PcdFrameRecorder::~PcdFrameRecorder()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Set under the mutex so the writer cannot miss it between testing its wait predicate and
        // going to sleep.
        m_Quit = true;
    }
    m_Wake.notify_all();
    // Blocks until the writer has drained the queue, because the loop only returns once m_Quit is
    // set and the queue is empty.
    m_Writer.join();
}

bool PcdFrameRecorder::start(const std::string& folder, const std::string& typeName, int targetCount)
{
    if (targetCount < 1 || folder.empty())
        return false;
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Busy)
        return false;
    m_Queue.clear();
    m_Folder = folder;
    m_TypeName = typeName;
    // The report is zeroed with the new target, so complete() compares against this recording
    // only.
    m_Report = {};
    m_Report.requested = targetCount;
    // Restarts the numbering, so the first frame's file name carries number 1.
    m_Queued = 0;
    m_TakingFrames = true;
    m_Busy = true;
    m_InputClosed = false;
    return true;
}

PcdQueueResult PcdFrameRecorder::queueFrame(const ::FramePtr& frame)
{
    PcdQueueResult result;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (!m_TakingFrames)
            return PcdQueueResult::NotRecording;
        // Numbered under the lock, so each frame gets a distinct number. With 3 requested, the
        // third call gets 3, stops the intake and returns QueuedLast, and a fourth call returns
        // NotRecording.
        const int number = ++m_Queued;
        // The name takes m_Clock's time at queueing, not at writing.
        m_Queue.emplace_back(frame, pcdFrameFileName(m_Folder, m_TypeName, m_Clock(), m_Report.requested, number));
        result = PcdQueueResult::Queued;
        if (number == m_Report.requested) {
            m_TakingFrames = false;
            result = PcdQueueResult::QueuedLast;
        }
    }
    m_Wake.notify_all();
    return result;
}

void PcdFrameRecorder::closeInput()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Outside a recording nothing changes, and the writer's predicate needs m_Busy anyway.
        if (!m_Busy)
            return;
        m_TakingFrames = false;
        m_InputClosed = true;
    }
    m_Wake.notify_all();
}

bool PcdFrameRecorder::isTakingFrames() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_TakingFrames;
}

bool PcdFrameRecorder::isBusy() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Busy;
}

void PcdFrameRecorder::finish(std::unique_lock<std::mutex>& lock)
{
    // Copied while locked, so the callback sees a consistent report. m_Busy is cleared first and
    // the lock is released, so the callback may call start() or isBusy() without deadlocking on
    // the non-recursive mutex.
    const PcdRecordingReport report = m_Report;
    m_Busy = false;
    m_TakingFrames = false;
    lock.unlock();
    if (m_Finished)
        m_Finished(report);
    // Relocked because writerLoop continues as the lock's holder.
    lock.lock();
}

void PcdFrameRecorder::writerLoop()
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    for (;;) {
        // After finish() clears m_Busy, a closed input alone no longer wakes the writer, so the
        // finish report is not repeated.
        m_Wake.wait(lock, [this] { return m_Quit || !m_Queue.empty() || (m_Busy && m_InputClosed); });
        // Frames already queued are still written when the recorder goes.
        if (m_Quit && m_Queue.empty())
            return;
        if (m_Queue.empty()) {
            finish(lock);  // the input ended before all requested frames came
            continue;
        }
        // Taken out of the queue before unlocking, so producers can append while this frame is
        // written.
        auto [frame, path] = std::move(m_Queue.front());
        m_Queue.pop_front();
        lock.unlock();

        // Written outside the lock: the frame handler only appends.
        bool written = false;
        bool empty = !frame || frame->empty();
        if (!empty) {
            try {
                pcl::PCDWriter writer;
                // writeBinary returns 0 on success, and any other value counts as a failure.
                written = writer.writeBinary(path, *frame) == 0;
            } catch (const std::exception&) {
                written = false;  // PCL throws when the file cannot be opened
            }
            if (!written) {
                std::fprintf(stderr, "[PcdFrameRecorder] cannot write %s\n", path.c_str());
                // A full disk leaves an empty or partial file behind: it holds no frame.
                std::remove(path.c_str());
            }
        }
        // This loop's reference is dropped before the lock is retaken.
        frame.reset();

        lock.lock();
        if (empty)
            ++m_Report.empty;
        else if (written)
            ++m_Report.written;
        else
            ++m_Report.failed;
        // Both values are read under the lock before it is dropped for the progress callback.
        const int writtenCount = m_Report.written;
        const bool done = m_Report.complete();
        // Only successful writes report progress: empty and failed frames advance the report
        // silently.
        if (written && m_Progress) {
            lock.unlock();
            m_Progress(writtenCount);
            lock.lock();
        }
        // For example, with 5 requested, 3 written, 1 empty and 1 failed, the recording is
        // complete and finish() runs here.
        if (done)
            finish(lock);
    }
}

}  // namespace cw::playback
