/*
 * Builds and checks the motion controller's ten-byte frames. Every builder starts from
 * makeRequest, which zeroes the frame and leaves the checksum byte for the sender to fill. Other
 * builders overwrite bytes 3 to 8 with their own fields. answersRequest and the two redaction
 * functions work on a request already built, pairing replies with it and marking which bytes a log
 * hides.
 */
#include "CommandFrame.h"

#include "ByteOrder.h"

namespace motion {
namespace {

// Most significant byte first: 0x123456 becomes 12 34 56. Bits above 24 are dropped by the byte
// cast.
void putBe24(uint8_t* bytes, uint32_t value)
{
    bytes[0] = static_cast<uint8_t>(value >> 16);
    cw::putBe16(bytes + 1, value & 0xFFFFu);
}

void putBe32(uint8_t* bytes, uint32_t value)
{
    cw::putBe16(bytes, value >> 16);
    cw::putBe16(bytes + 2, value & 0xFFFFu);
}

}  // namespace

uint8_t frameChecksum(const CommandFrame& frame)
{
    unsigned sum = 0;
    // Summing from the address byte leaves out the start byte. The cast wraps the sum: bytes
    // adding up to 0x1F3 give 0xF3.
    for (size_t i = frame::kAddress; i < frame::kChecksum; ++i)
        sum += frame[i];
    return static_cast<uint8_t>(sum);
}

bool answersRequest(const CommandFrame& request, const CommandFrame& reply)
{
    if (reply[frame::kCode] != request[frame::kCode])
        return false;
    // A request sent to any controller accepts a reply from whatever address; otherwise the
    // addresses must match.
    return request[frame::kAddress] == frame::kAnyController || reply[frame::kAddress] == request[frame::kAddress];
}

CommandFrame makeRequest(uint8_t address, uint8_t code, uint8_t selector, uint8_t byteParam, uint32_t value)
{
    CommandFrame request{};
    request[frame::kStart] = frame::kStartByte;
    request[frame::kAddress] = address;
    request[frame::kCode] = code;
    request[frame::kSelector] = selector;
    request[frame::kByteParam] = byteParam;
    putBe32(&request[frame::kValue], value);
    return request;
}

CommandFrame makeTripleRequest(uint8_t address, uint8_t code, uint16_t first, uint16_t second, uint16_t third)
{
    CommandFrame request = makeRequest(address, code);
    // These writes overwrite the selector, byte parameter and value that makeRequest zeroed.
    cw::putBe16(&request[3], first);
    cw::putBe16(&request[5], second);
    cw::putBe16(&request[7], third);
    return request;
}

CommandFrame passwordRequest(uint8_t address, uint32_t first, uint32_t second)
{
    CommandFrame request = makeRequest(address, code::kChangeUserPasswd);
    // Masked to 24 bits so each value fills exactly three bytes, 3 to 5 and 6 to 8.
    putBe24(&request[3], first & 0xFFFFFFu);
    putBe24(&request[6], second & 0xFFFFFFu);
    return request;
}

CommandFrame workModeRequest(uint8_t address, uint8_t mode, uint8_t param)
{
    return makeRequest(address, code::kSetWorkMode, mode, param, 1);
}

CommandFrame endOfProgramFrame()
{
    // Bytes 3 to 9 stay 0; this frame is not passed through frameChecksum here.
    CommandFrame end{};
    end[frame::kStart] = frame::kStartByte;
    end[frame::kAddress] = frame::kAnyController;
    end[frame::kCode] = code::kEndOfProgram;
    return end;
}

namespace {
bool carriesPassword(const CommandFrame& request)
{
    return request[frame::kStart] == frame::kStartByte && request[frame::kCode] == code::kChangeUserPasswd;
}
}  // namespace

Redaction requestRedaction(const CommandFrame& request)
{
    // Both 24-bit password values sit in bytes 3 to 8.
    return carriesPassword(request) ? Redaction{3, 9} : Redaction{};
}

Redaction replyRedaction(const CommandFrame& request)
{
    // Keep the status readable; hide whatever the controller might echo back.
    return carriesPassword(request) ? Redaction{4, kFrameSize} : Redaction{};
}

}  // namespace motion
