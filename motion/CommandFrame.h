#pragma once
// The motion controller's ten-byte frame, the same layout both ways:
//
//   byte  0      1        2      3            4            5..8           9
//   req   AA     address  code   axis/sel     byte param   32-bit param   checksum (sum 1..8)
//   reply --     --       --     status       result byte  32-bit result  --
//
// Multi-byte fields are most significant byte first. Only bytes 3..8 of a reply matter.
#include <array>
#include <cstddef>
#include <cstdint>

namespace motion {

constexpr size_t kFrameSize = 10;
using CommandFrame = std::array<uint8_t, kFrameSize>;
static_assert(sizeof(CommandFrame) == kFrameSize, "a command frame is ten bytes on the wire");

namespace frame {
constexpr size_t kStart = 0;
constexpr size_t kAddress = 1;
constexpr size_t kCode = 2;
constexpr size_t kSelector = 3;    // request: axis, channel or selector
constexpr size_t kStatus = 3;      // reply: 0 success, else the controller's error code
constexpr size_t kByteParam = 4;   // request: byte parameter
constexpr size_t kResultByte = 4;  // reply
constexpr size_t kValue = 5;       // four bytes, both ways
constexpr size_t kChecksum = 9;    // request only; a program line carries its index here instead

constexpr uint8_t kStartByte = 0xAA;
constexpr uint8_t kAnyController = 0xFF;  // whichever controller is on the line

// Statuses that have a meaning in the download exchange.
constexpr uint8_t kStatusOk = 0;
constexpr uint8_t kStatusResendLine = 2;  // the controller asks for the line in byte 4
}  // namespace frame

// Command codes (byte 2) that the library itself sends besides the exports' own.
namespace code {
constexpr uint8_t kSetWorkMode = 0x04;
constexpr uint8_t kEndOfProgram = 0x06;
constexpr uint8_t kChangeUserPasswd = 0x47;
}  // namespace code

// Sum of bytes 1 to 8 modulo 256; the start byte is not included.
uint8_t frameChecksum(const CommandFrame& frame);

// A request with bytes 0 to 8 filled: start byte, address, code, selector, byte parameter
// and the 32-bit parameter; the checksum is added when the frame is sent.
CommandFrame makeRequest(uint8_t address, uint8_t code, uint8_t selector = 0, uint8_t byteParam = 0,
                         uint32_t value = 0);

// A request carrying three 16-bit fields in bytes 3-4, 5-6 and 7-8 (interpolation commands).
CommandFrame makeTripleRequest(uint8_t address, uint8_t code, uint16_t first, uint16_t second, uint16_t third);

// A password change: the low 24 bits of each value in bytes 3-5 and 6-8.
CommandFrame passwordRequest(uint8_t address, uint32_t first, uint32_t second);

// Work mode switch: the mode in byte 3, the caller's parameter in byte 4 and 1 in the value.
CommandFrame workModeRequest(uint8_t address, uint8_t mode, uint8_t param);

// The frame that tells the controller a downloaded program is complete (no checksum).
CommandFrame endOfProgramFrame();

// True when the reply echoes the request's command code and, unless the request went to
// whichever controller is on the line, its address: the reply answers this request and is
// not a late one to an earlier request.
bool answersRequest(const CommandFrame& request, const CommandFrame& reply);

// Bytes a log shows masked: the password fields of a password change and anything
// a controller may echo of them in its reply. Empty (first == last) for other frames.
struct Redaction {
    size_t first = 0;
    size_t last = 0;  // one past the last masked byte
    bool covers(size_t index) const { return index >= first && index < last; }
};
Redaction requestRedaction(const CommandFrame& request);
Redaction replyRedaction(const CommandFrame& request);

}  // namespace motion
