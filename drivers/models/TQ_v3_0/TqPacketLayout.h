#pragma once
// TQ protocol 3.0 data datagram (1206 or 1212 bytes) and the device-packet fields its
// decoders read.
//
//   12 blocks of 100 bytes:  [0-1] FF EE  [2-3] azimuth, 0.01 deg, LE
//                            [4 + 3k .. 6 + 3k] record k = 0..31: distance u16 LE, intensity
//   layout B tail: [1200-1203] microseconds LE  [1204] return mode  [1205] channel count
//   layout A tail: [1206-1209] microseconds LE  [1210] return mode  [1211] channel count
//
// Layout A is chosen when the datagram holds it and its bytes make sense (return mode
// 0x37..0x40, channel count 16 or 32). Dual echo (0x39, 0x40): block pairs, the odd block
// carries the second echo of the even one.
#include <cstddef>
#include <cstdint>

namespace cw::tq {

constexpr size_t kBlockCount = 12;
constexpr size_t kBlockSize = 100;
constexpr size_t kRecordCount = 32;
constexpr size_t kRecordSize = 3;
constexpr size_t kBlockAzimuth = 2;
constexpr size_t kBlockRecords = 4;
constexpr uint8_t kBlockFlag[2] = {0xFF, 0xEE};

constexpr size_t kShortSize = 1206;  // layout B only
constexpr size_t kLongSize = 1212;   // may carry layout A
constexpr size_t kTailB = 1200;
constexpr size_t kTailA = 1206;
constexpr size_t kTailMicroseconds = 0;  // within a tail
constexpr size_t kTailReturnMode = 4;
constexpr size_t kTailSubType = 5;
constexpr size_t kTailSize = 6;

constexpr size_t kLastBlockAzimuth = (kBlockCount - 1) * kBlockSize + kBlockAzimuth;  // 1102

constexpr uint8_t kDualEchoModes[2] = {0x39, 0x40};

static_assert(kBlockCount * kBlockSize == kTailB, "blocks fill bytes 0-1199");
static_assert(kBlockRecords + kRecordCount * kRecordSize <= kBlockSize, "records fit a block");
static_assert(kTailA + kTailSize == kLongSize, "layout A tail ends the long datagram");

// Device-information packet (A5 FF 00 5A ...), big-endian.
constexpr size_t kDevAngleHeader = 4;     // 11 11 55 55 when the angle fields are valid
constexpr uint8_t kDevAngleMark[4] = {0x11, 0x11, 0x55, 0x55};
constexpr size_t kDevDate = 52;           // year - 2000, month, day, hour, minute, second
constexpr size_t kDevVAngles = 245;       // s16 per channel, 0.01 deg
constexpr size_t kDevHOffsetA = 186;      // u16, 0.01 deg (32 channels)
constexpr size_t kDevHOffsetB = 190;

static_assert(kDevVAngles + 2 * kRecordCount <= kShortSize, "angle fields lie inside the packet");

}  // namespace cw::tq
