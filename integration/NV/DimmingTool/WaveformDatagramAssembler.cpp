#include "WaveformDatagramAssembler.h"

#include <algorithm>

namespace cw::dimming {
namespace {

const QByteArray kStart = QByteArray::fromHex("A55A1122");
const QByteArray kEnd = QByteArray::fromHex("FAFB3344");
constexpr int kMarkerLength = 4;

}  // namespace

std::vector<QByteArray> WaveformDatagramAssembler::add(const QByteArray& datagram, const DatagramSender& sender)
{
    std::vector<QByteArray> out;
    const bool startsFrame = datagram.startsWith(kStart);
    if (frameOpen() && sender != m_sender) {
        if (!startsFrame) {
            ++m_dropped;  // never part of another sender's frame
            return out;
        }
        ++m_dropped;  // the other sender's unended frame
        m_frame.clear();
    }
    if (!frameOpen()) {
        if (!startsFrame) {
            ++m_dropped;
            return out;
        }
        m_sender = sender;
        m_endSearchFrom = kMarkerLength;
    }
    m_frame.append(datagram);
    cutFrames(out);
    if (m_frame.size() > kBufferLimit) {
        ++m_dropped;
        m_frame.clear();
    }
    return out;
}

void WaveformDatagramAssembler::cutFrames(std::vector<QByteArray>& out)
{
    // One pass over the buffer, by position; what the frames used goes in one step at the
    // end. Removing each frame from the front would move the rest of the datagram per frame.
    int frameStart = 0;
    for (;;) {
        const int end = m_frame.indexOf(kEnd, m_endSearchFrom);
        if (end < 0)
            break;
        const int frameEnd = end + kMarkerLength;
        out.push_back(m_frame.mid(frameStart, frameEnd - frameStart));
        const int next = m_frame.indexOf(kStart, frameEnd);
        if (next != frameEnd && m_frame.size() > frameEnd)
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
