#pragma once
// Assembles the network dimming tool's frames from UDP datagrams:
//   A5 5A 11 22 | body (n samples) | FA FB 33 44
// A frame begins a datagram (or follows the end of the frame before it in the same
// datagram) and may go on over further datagrams of the same sender; it ends at the first
// end marker after its start. Pure: fed datagrams, gives whole frames.
#include <QByteArray>

#include <cstdint>
#include <functional>

namespace cw::dimming {

struct DatagramSender {
    uint32_t address = 0;  // IPv4, network order
    uint16_t port = 0;
    bool operator==(const DatagramSender& other) const { return address == other.address && port == other.port; }
    bool operator!=(const DatagramSender& other) const { return !(*this == other); }
};

class WaveformDatagramAssembler {
public:
    // An unended frame is given up beyond this many bytes.
    static constexpr int kBufferLimit = 100000;

    // A whole frame, start and end marker included; the bytes are the assembler's and
    // valid only during the call.
    using FrameSink = std::function<void(const char* frame, int size)>;

    // Hands each whole frame the datagram completes to take, in order. Without an open
    // frame, a datagram must begin with the start marker; with one, only a datagram of the
    // frame's sender continues it, and a new frame of another sender replaces it. After an
    // end marker the datagram's next start marker begins the next frame.
    void add(const QByteArray& datagram, const DatagramSender& sender, const FrameSink& take);

    bool frameOpen() const { return !m_frame.isEmpty(); }
    int openFrameSize() const { return m_frame.size(); }
    // Datagrams (or their rests) that fitted no frame, and open frames given up.
    uint64_t dropped() const { return m_dropped; }

    // The payload the tools show: the frame without its start marker.
    static QByteArray payloadOf(const char* frame, int size) { return QByteArray(frame + 4, size - 4); }

private:
    void cutFrames(const FrameSink& take);

    QByteArray m_frame;
    DatagramSender m_sender;
    int m_endSearchFrom = 0;
    uint64_t m_dropped = 0;
};

}  // namespace cw::dimming
