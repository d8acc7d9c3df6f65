#pragma once
// Queue of datagram copies between the receiving thread and the decoder thread. Buffers
// are recycled, so a steady stream allocates nothing. Live reception drops the newest
// datagram (and counts it) when the decoder has fallen a whole bound behind; playback
// never drops: its feeding thread waits for room instead.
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

    explicit PacketQueue(size_t bound = 65536) : m_Bound(bound) {}

    // Appends a copy of the datagram; false when live reception had to drop it.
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

    const size_t m_Bound;
    mutable std::mutex m_QueueMutex;
    std::condition_variable m_Room;
    std::deque<Packet> m_PacketQueue;
    std::vector<Packet> m_Free;
    bool m_Abandoned = false;
    std::atomic<uint64_t> m_Dropped{0};
};
