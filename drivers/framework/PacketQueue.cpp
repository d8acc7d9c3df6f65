#include "PacketQueue.h"

#include <cstring>

namespace {
constexpr size_t kFreeBytesKept = 8u << 20;  // two playback queues' worth of buffers

// Takes the lock, trying for a few microseconds first: the other thread holds it only for a
// few moves, and a thread put to sleep on it costs both threads a system call (the holder's
// to wake it).
std::unique_lock<std::mutex> Take(std::mutex& mutex)
{
    std::unique_lock<std::mutex> lock(mutex, std::defer_lock);
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (lock.try_lock())
            return lock;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    lock.lock();
    return lock;
}
}

bool PacketQueue::Push(const uint8_t* data, size_t length, bool waitForRoom)
{
    Packet packet;
    {
        std::unique_lock<std::mutex> lock = Take(m_QueueMutex);
        const size_t bound = waitForRoom ? kPlaybackBoundBytes : kLiveBoundBytes;
        if (!HasRoomFor(length, bound)) {
            if (!waitForRoom) {
                ++m_Dropped;
                return false;
            }
            // Wait until the decoder has drained half the queue, not just one datagram: waking
            // the feeder for every datagram would cost two context switches each.
            m_Room.wait(lock, [&] { return m_QueuedBytes <= bound / 2 || m_Abandoned; });
            if (m_Abandoned)
                return false;
        }
        if (!m_Free.empty()) {
            packet = std::move(m_Free.back());
            m_Free.pop_back();
            m_FreeBytes -= packet.capacity();
        }
    }
    // The copy is made outside the lock, so the decoder thread is not held up by it.
    packet.assign(data, data + length);
    const std::unique_lock<std::mutex> lock = Take(m_QueueMutex);
    m_QueuedBytes += length;
    m_PacketQueue.push_back(std::move(packet));
    return true;
}

bool PacketQueue::Pop(Packet& packet)
{
    const std::unique_lock<std::mutex> lock = Take(m_QueueMutex);
    if (m_PacketQueue.empty())
        return false;
    Recycle(std::move(packet));
    packet = std::move(m_PacketQueue.front());
    m_PacketQueue.pop_front();
    m_QueuedBytes -= packet.size();
    if (m_QueuedBytes <= kPlaybackBoundBytes / 2)
        m_Room.notify_one();
    return true;
}

void PacketQueue::Recycle(Packet&& packet)
{
    if (packet.capacity() > 0 && m_FreeBytes + packet.capacity() <= kFreeBytesKept) {
        packet.clear();
        m_FreeBytes += packet.capacity();
        m_Free.push_back(std::move(packet));
    }
    packet = Packet();
}

void PacketQueue::Clear()
{
    std::lock_guard<std::mutex> lock(m_QueueMutex);
    while (!m_PacketQueue.empty()) {
        Recycle(std::move(m_PacketQueue.front()));
        m_PacketQueue.pop_front();
    }
    m_QueuedBytes = 0;
    m_Room.notify_all();
}

void PacketQueue::Abandon()
{
    std::lock_guard<std::mutex> lock(m_QueueMutex);
    m_Abandoned = true;
    m_Room.notify_all();
}

void PacketQueue::Reopen()
{
    std::lock_guard<std::mutex> lock(m_QueueMutex);
    m_Abandoned = false;
}

bool PacketQueue::Empty() const
{
    std::lock_guard<std::mutex> lock(m_QueueMutex);
    return m_PacketQueue.empty();
}

size_t PacketQueue::Size() const
{
    std::lock_guard<std::mutex> lock(m_QueueMutex);
    return m_PacketQueue.size();
}
