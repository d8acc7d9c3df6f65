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
    for (;;) {
        const int end = m_frame.indexOf(kEnd, m_endSearchFrom);
        if (end < 0) {
            // The end marker may straddle this datagram and the next one.
            m_endSearchFrom = std::max(kMarkerLength, int(m_frame.size()) - (kMarkerLength - 1));
            return;
        }
        const int frameEnd = end + kMarkerLength;
        out.push_back(m_frame.left(frameEnd));
        const int next = m_frame.indexOf(kStart, frameEnd);
        if (next != frameEnd && m_frame.size() > frameEnd)
            ++m_dropped;  // bytes after the frame that begin no frame
        if (next < 0) {
            m_frame.clear();
            return;
        }
        m_frame.remove(0, next);
        m_endSearchFrom = kMarkerLength;
    }
}

}  // namespace cw::dimming
