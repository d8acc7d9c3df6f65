/*
 * Builds seven-byte servo command frames and cuts position replies out of a receive buffer,
 * consuming whole frames and stray bytes from its front.
 */
#include "RailServoFrame.h"

namespace rail {

QByteArray encodeFrame(Command command, int value)
{
    QByteArray frame(kFrameSize, '\0');
    frame[0] = char(kStart);
    frame[1] = char(command);
    // Big-endian: 1000 gives 03 in byte 3 and E8 in byte 4.
    frame[int(kValueHigh)] = char((value >> 8) & 0xFF);
    frame[int(kValueLow)] = char(value & 0xFF);
    frame[6] = char(kEnd);
    return frame;
}

CutReplies cutReplies(QByteArray& pending)
{
    CutReplies cut;
    int at = 0;
    const int size = pending.size();
    while (at < size) {
        if (uint8_t(pending[at]) != kStart) {
            ++at;
            ++cut.droppedBytes;
            continue;
        }
        if (size - at < int(kFrameSize))
            break;  // the rest of this frame is still on its way
        if (uint8_t(pending[at + 6]) != kEnd) {
            ++at;  // a start marker that opens no frame
            ++cut.droppedBytes;
            continue;
        }
        // E.g. value bytes 01 F4 give 1*256 + 244 = 500.
        cut.positions.push_back(uint8_t(pending[at + int(kValueHigh)]) * 256 + uint8_t(pending[at + int(kValueLow)]));
        at += int(kFrameSize);
    }
    // Only decided bytes are removed; an unfinished frame stays at the front for the next call.
    pending.remove(0, at);
    return cut;
}

}  // namespace rail
