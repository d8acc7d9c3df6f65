#pragma once
// Data datagram of the PD06 mirror lidars (1206 bytes) and the device-packet fields their
// decoders read. Numbers are big-endian.
//
//   single echo: 149 records of 8 bytes at 0, 8, ..., 1184
//   dual echo:    99 records of 12 bytes at 0, 12, ..., 1176
//     [0-1] azimuth s16, 0.01 deg   [2] bits 7-6 channel, bits 5-0 + [3] elevation,
//     signed 14 bits, 0.01 deg      [4-6] first distance, 4 mm   [7] first intensity
//     dual only: [8-10] second distance   [11] second intensity
//   tail: [1194] FF (then [1195-1199] seconds since 1970, 40 bits) or year - 2000 (then
//         month, day, hour, minute, second)   [1200-1203] nanoseconds   [1205] return mode
//
// A record starting FF AA BB CC DD is a frame marker; its byte 7 is the parity of the
// frame it opens.
#include <cstddef>
#include <cstdint>

namespace cw::pd06 {

constexpr size_t kPacketSize = 1206;
constexpr size_t kSingleSize = 8;
constexpr size_t kSingleCount = 149;
constexpr size_t kDualSize = 12;
constexpr size_t kDualCount = 99;

constexpr size_t kAzimuth = 0;
constexpr size_t kChannelElevation = 2;
constexpr size_t kDistance1 = 4;
constexpr size_t kIntensity1 = 7;
constexpr size_t kDistance2 = 8;
constexpr size_t kIntensity2 = 11;
constexpr size_t kMarkerParity = 7;
constexpr uint8_t kMarker[5] = {0xFF, 0xAA, 0xBB, 0xCC, 0xDD};

constexpr size_t kTimeForm = 1194;      // FF: seconds form; else year - 2000
constexpr size_t kSeconds = 1195;       // 40 bits
constexpr size_t kNanoseconds = 1200;   // u32
constexpr size_t kReturnMode = 1205;
constexpr uint8_t kDualEchoMode = 2;

static_assert(kSingleSize * kSingleCount <= kTimeForm, "single-echo records end before the tail");
static_assert(kDualSize * kDualCount <= kTimeForm, "dual-echo records end before the tail");
static_assert(kReturnMode < kPacketSize, "the return mode lies inside the datagram");

// Device-information packet.
constexpr size_t kDevTimeSource = 44;   // 2: dates count from 1970 minus 70 years
constexpr size_t kDevVOffsets = 188;    // four s16, 0.01 deg

}  // namespace cw::pd06
