/*
 * Splits a serial byte stream into waveform frames, fixed-size replies and status texts. feed
 * appends each chunk to m_buffer, and cutAtFront takes one message or one run of unknown bytes
 * from m_offset at a time until it must wait for more. Consumed bytes are removed once per feed.
 * m_endSearchFrom lets an open frame's end search resume where it stopped, and m_inUnknown makes
 * each run of dropped bytes give a single report.
 */
#include "SerialStreamCutter.h"

#include "DimmingProtocol.h"

#include <algorithm>

namespace cw::dimming {
namespace {

constexpr char kFrameStart[] = "\xAA\x11\xBB";
constexpr char kFrameEnd[] = "\xCC\x22\xDD";
constexpr int kMarkerLength = 3;
constexpr int kControlReplySize = 95;
constexpr char kReplyCommand = 0x03;

bool is(const char* p, unsigned char value) { return static_cast<unsigned char>(*p) == value; }

// True when a message may begin at p: a whole head, or the part of one that the buffer holds.
bool mayBeginMessage(const char* p, const char* end)
{
    // A byte beyond the buffer counts as a match, so a head cut off by the end of a read may still
    // begin a message.
    const auto next = [&](int i, unsigned char value) { return p + i >= end || is(p + i, value); };
    if (is(p, 0xAA))
        return next(1, 0x11) && (p + 1 >= end || next(2, 0xBB));
    if (is(p, 0xA5))
        return next(1, 0x5A);
    if (is(p, DimmingCalibrationReply::kHead[0]))
        return next(1, DimmingCalibrationReply::kHead[1]);
    return false;
}

}  // namespace

std::vector<SerialStreamCutter::Output> SerialStreamCutter::feed(const QByteArray& chunk)
{
    std::vector<Output> out;
    m_buffer.append(chunk);
    // Cuts until the front needs more bytes or the buffer is used up; each Cut has advanced
    // m_offset.
    while (m_offset < m_buffer.size() && cutAtFront(out) == Step::Cut) {
    }
    if (m_offset > 0) {
        m_buffer.remove(0, m_offset);
        m_offset = 0;
    }
    // Checked after cutting, so only an unfinished message can exceed the limit; its bytes go and
    // one unknown-data report follows, unless a run has been reported already.
    if (m_buffer.size() > kBufferLimit) {
        // A frame this long has lost its end marker: give its bytes up.
        m_buffer.clear();
        m_endSearchFrom = 0;
        reportUnknown(out);
    }
    return out;
}

void SerialStreamCutter::clear()
{
    m_buffer.clear();
    m_offset = 0;
    m_endSearchFrom = 0;
    m_inUnknown = false;
}

SerialStreamCutter::Step SerialStreamCutter::cutAtFront(std::vector<Output>& out)
{
    const char* front = m_buffer.constData() + m_offset;
    const char* end = m_buffer.constData() + m_buffer.size();
    const int available = int(end - front);
    if (available >= kMarkerLength && std::equal(front, front + kMarkerLength, kFrameStart)) {
        // Search on from where the last read left off, so a long frame in small pieces is
        // scanned once.
        const int from = std::max(kMarkerLength, m_endSearchFrom);
        const int endMarker = m_buffer.indexOf(QByteArray::fromRawData(kFrameEnd, kMarkerLength), m_offset + from);
        if (endMarker < 0) {
            // The next search starts two bytes before the end of what is held, so an end marker
            // split across reads is still found; with 10 bytes held it starts at 8.
            m_endSearchFrom = std::max(kMarkerLength, available - (kMarkerLength - 1));
            return Step::Wait;
        }
        const int frameEnd = endMarker + kMarkerLength;
        out.push_back({Output::Kind::Waveform, m_buffer.mid(m_offset, frameEnd - m_offset), {}});
        m_offset = frameEnd;
        m_endSearchFrom = 0;
        m_inUnknown = false;
        return Step::Cut;
    }
    // Fewer than three bytes starting a frame head: wait instead of dropping them.
    if (available < kMarkerLength && is(front, 0xAA) && mayBeginMessage(front, end))
        return Step::Wait;
    if (available >= 2 && is(front, 0xA5) && is(front + 1, 0x5A))
        return cutReply(out, kControlReplySize, Output::Kind::ControlReply);
    if (available >= 2 && DimmingCalibrationReply::headAt(front))
        return cutReply(out, DimmingCalibrationReply::kSize, Output::Kind::CalibrationReply);
    // A single byte that could begin a reply waits for the next one.
    if (available < 2 && mayBeginMessage(front, end))
        return Step::Wait;
    dropUnknown(out);
    return Step::Cut;
}

SerialStreamCutter::Step SerialStreamCutter::cutReply(std::vector<Output>& out, int size, Output::Kind kind)
{
    // A reply is cut only when all of it is held; until then the front waits.
    if (m_buffer.size() - m_offset < size)
        return Step::Wait;
    const char* reply = m_buffer.constData() + m_offset;
    // Both tail bytes must sit in the last two positions; otherwise the head is treated as unknown
    // and only its first byte is skipped.
    if (!is(reply + size - 2, 0xFA) || !is(reply + size - 1, 0xFB)) {
        dropUnknown(out);  // a head without its tail: not a reply
        return Step::Cut;
    }
    // The byte at offset 6 decides: a match gives the reply and a success status, and any other
    // value gives only an error status while the reply's bytes are still consumed.
    if (reply[6] == kReplyCommand) {
        out.push_back({kind, m_buffer.mid(m_offset, size), {}});
        out.push_back({Output::Kind::Status, {}, QString::fromUtf8(QT_TRANSLATE_NOOP("SerialPort", "查询成功！"))});
    } else {
        out.push_back({Output::Kind::Status, {}, QString::fromUtf8(QT_TRANSLATE_NOOP("SerialPort", "标识错误"))});
    }
    m_offset += size;
    m_inUnknown = false;
    return Step::Cut;
}

void SerialStreamCutter::dropUnknown(std::vector<Output>& out)
{
    const char* end = m_buffer.constData() + m_buffer.size();
    // Starts one byte on, so the front byte is always dropped and the loop always advances; it
    // stops at the next possible head or at the end.
    const char* p = m_buffer.constData() + m_offset + 1;
    while (p < end && !mayBeginMessage(p, end))
        ++p;
    m_offset = int(p - m_buffer.constData());
    reportUnknown(out);
}

void SerialStreamCutter::reportUnknown(std::vector<Output>& out)
{
    // Any cut message clears m_inUnknown, so the next unknown run is reported again.
    if (m_inUnknown)
        return;
    m_inUnknown = true;
    out.push_back({Output::Kind::Status, {}, QString::fromUtf8(QT_TRANSLATE_NOOP("SerialPort", "数据错误"))});
}

}  // namespace cw::dimming
