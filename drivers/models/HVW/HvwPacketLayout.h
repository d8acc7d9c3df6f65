#pragma once
// Data datagram of the HVW frequency-modulated lidar: 56,280 bytes, numbers big-endian.
//
//   [0-5] 55 55 AA AA BB BB   [6-279] rest of the header, not read
//   [280 + 28 j] direction record j = 0..1999:
//     [0-1] vertical angle A, s16, 1/128 deg   [2-3] horizontal angle B, s16, 1/128 deg
//     [4-5] line 1 velocity, s16, 1/128 (7FFF: line empty)   [6-11] line 1 ranges 1-3,
//     u16, 1/64 m (FFFF: no return)   [12-14] line 1 intensities   [15] not read
//     [16-17] line 2 velocity   [18-23] line 2 ranges   [24-26] line 2 intensities
//     [27] bits 7-6 channel group
#include <cstddef>
#include <cstdint>

namespace cw::hvw {

constexpr size_t kPacketSize = 56280;
constexpr uint8_t kHeaderMark[6] = {0x55, 0x55, 0xAA, 0xAA, 0xBB, 0xBB};
constexpr size_t kFirstRecord = 280;
constexpr size_t kRecordSize = 28;
constexpr size_t kRecordCount = 2000;

constexpr size_t kVAngle = 0;
constexpr size_t kHAngle = 2;
constexpr size_t kLineOffsets[2] = {4, 16};  // velocity, then three ranges, then three intensities
constexpr size_t kLineRanges = 2;
constexpr size_t kLineIntensities = 8;
constexpr size_t kGroup = 27;
constexpr int kRangeCount = 3;

constexpr uint16_t kEmptyLine = 0x7FFF;
constexpr uint16_t kNoReturn = 0xFFFF;

static_assert(kFirstRecord + kRecordSize * kRecordCount == kPacketSize, "records fill the datagram");
static_assert(kLineOffsets[1] + kLineIntensities + kRangeCount <= kGroup, "line fields end before the group byte");

}  // namespace cw::hvw
