#pragma once
// The rail servo's seven-byte frames, commands and replies alike; no checksum.
//
//   byte  0    1        2    3          4          5    6
//         7E   command  00   value hi   value lo   00   EE
//
// Commands: A0 sets the present position to the value, A1 moves forward by it (by 0: a
// position query), A2 moves back by it. A reply carries the rail's position (0-65535, the
// rail's units) in bytes 3-4; its other bytes are not examined beyond the two markers.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rail {

constexpr size_t kFrameSize = 7;
constexpr uint8_t kStart = 0x7E;
constexpr uint8_t kEnd = 0xEE;
constexpr size_t kValueHigh = 3;
constexpr size_t kValueLow = 4;
constexpr int kMaxValue = 65535;

enum Command : uint8_t { SetPosition = 0xA0, MoveForward = 0xA1, MoveBack = 0xA2 };

// The frame of a command; the value must lie in 0..kMaxValue.
QByteArray encodeFrame(Command command, int value);

// Replies cut out of the bytes received so far: every 7E ... EE frame gives a position; bytes
// that start no such frame are dropped and counted; an unfinished frame stays in `pending`.
struct CutReplies {
    std::vector<int> positions;
    size_t droppedBytes = 0;
};
CutReplies cutReplies(QByteArray& pending);

}  // namespace rail
