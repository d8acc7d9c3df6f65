#include "WaveformDatagramAssembler.h"

#include <algorithm>
#include <cstring>

namespace cw::dimming {
namespace {

constexpr char kStart[] = "\xA5\x5A\x11\x22";
constexpr char kEnd[] = "\xFA\xFB\x33\x44";
constexpr int kMarkerLength = 4;

// Position of the marker in data[from, size), or -1. The first byte is found with memchr:
// a datagram of thousands of small frames asks for thousands of short searches.
int findMarker(const char* data, int size, int from, const char* marker)
{
    while (from <= size - kMarkerLength) {
        const void* hit = std::memchr(data + from, marker[0], size_t(size - kMarkerLength + 1 - from));
        if (!hit)
            return -1;
        const int at = int(static_cast<const char*>(hit) - data);
        if (std::memcmp(data + at, marker, kMarkerLength) == 0)
            return at;
        from = at + 1;
    }
    return -1;
}

bool startsWithStart(const QByteArray& bytes)
{
    return bytes.size() >= kMarkerLength && std::memcmp(bytes.constData(), kStart, kMarkerLength) == 0;
}

}  // namespace

void WaveformDatagramAssembler::add(const QByteArray& datagram, const DatagramSender& sender, const FrameSink& take)
{
    const bool startsFrame = startsWithStart(datagram);
    if (frameOpen() && sender != m_sender) {
        ++m_dropped;  // a datagram that is no part of another sender's frame, or that sender's unended frame
        if (!startsFrame)
            return;
        m_frame.clear();
    }
    if (!frameOpen()) {
        if (!startsFrame) {
            ++m_dropped;
            return;
        }
        m_sender = sender;
        m_endSearchFrom = kMarkerLength;
    }
    m_frame.append(datagram);
    cutFrames(take);
    if (m_frame.size() > kBufferLimit) {
        ++m_dropped;
        m_frame.clear();
    }
}

void WaveformDatagramAssembler::cutFrames(const FrameSink& take)
{
    // One pass over the buffer, by position, each frame handed on where it lies; what the
    // frames used goes in one step at the end. Removing each frame from the front would
    // move the rest of the datagram once per frame.
    const char* data = m_frame.constData();
    const int size = m_frame.size();
    int frameStart = 0;
    for (;;) {
        const int end = findMarker(data, size, m_endSearchFrom, kEnd);
        if (end < 0)
            break;
        const int frameEnd = end + kMarkerLength;
        take(data + frameStart, frameEnd - frameStart);
        const int next = findMarker(data, size, frameEnd, kStart);
        if (next != frameEnd && size > frameEnd)
            ++m_dropped;  // bytes after the frame that begin no frame
        if (next < 0) {
            m_frame.clear();
            return;
        }
        frameStart = next;
        m_endSearchFrom = next + kMarkerLength;
    }
    if (frameStart > 0)
        m_frame.remove(0, frameStart);
    // The end marker may straddle this datagram and the next one.
    m_endSearchFrom = std::max(kMarkerLength, int(m_frame.size()) - (kMarkerLength - 1));
}

}  // namespace cw::dimming
