#pragma once
// Queue of datagram copies between the receiving thread and the decoder thread. Buffers
// are recycled, so a steady stream allocates nothing. Live reception may queue up to 64 MiB
// (datagrams range from 1206 to 56,280 bytes) and drops the newest datagram (counting it)
// when the decoder has fallen that far behind. Playback never drops: its feeding thread
// waits once 4 MiB are queued, which keeps the recycled buffers enough for the stream.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

class PacketQueue {
public:
    using Packet = std::vector<uint8_t>;

    static constexpr size_t kLiveBoundBytes = 64u << 20;
    static constexpr size_t kPlaybackBoundBytes = 4u << 20;

    PacketQueue() = default;

    // Appends a copy of the datagram; false when live reception had to drop it. Room is
    // checked before the copy is made, outside the lock: one feeding thread at a time.
    bool Push(const uint8_t* data, size_t length, bool waitForRoom);
    // Moves the oldest datagram into packet (its previous buffer is recycled); false when empty.
    bool Pop(Packet& packet);
    // Discards every queued datagram and wakes any waiting feeder.
    void Clear();
    // Releases a feeder waiting for room (the decoder is going away).
    void Abandon();
    void Reopen();
    bool Empty() const;
    size_t Size() const;
    uint64_t Dropped() const { return m_Dropped; }

private:
    void Recycle(Packet&& packet);

    bool HasRoomFor(size_t length, size_t bound) const
    {
        return m_PacketQueue.empty() || m_QueuedBytes + length <= bound;
    }

    size_t m_QueuedBytes = 0;
    size_t m_FreeBytes = 0;
    mutable std::mutex m_QueueMutex;
    std::condition_variable m_Room;
    std::deque<Packet> m_PacketQueue;
    std::vector<Packet> m_Free;
    bool m_Abandoned = false;
    std::atomic<uint64_t> m_Dropped{0};
};
