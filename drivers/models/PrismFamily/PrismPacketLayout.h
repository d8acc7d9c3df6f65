#pragma once
// Fields of the prism lidars (RK4W, RK1W_S) beyond the shared point records. Numbers are
// big-endian.
//
//   data datagram, 1212 bytes: point records as every record model, then
//     single echo [1197-1199] hour, minute, second   dual echo [1199] second only
//     [1200-1203] sub-second: microseconds ("gps") or nanoseconds ("gptp")   [1205] return mode
//   device packet: [8-9] rpm  [44] time source  [52-57] date  [240-249] five s16: face tilt,
//     then four channel angles, 0.01 deg
#include <cstddef>
#include <cstdint>

namespace cw::prism {

constexpr size_t kPacketSize = 1212;
constexpr size_t kReturnMode = 1205;
constexpr size_t kClockSingle = 1197;  // hour, minute, second
constexpr size_t kClockDual = 1199;    // second
constexpr size_t kSubSecond = 1200;

constexpr size_t kDevSpeed = 8;
constexpr size_t kDevTimeSource = 44;
constexpr size_t kDevDate = 52;
constexpr size_t kDevPrismValues = 240;
constexpr size_t kPrismValueCount = 5;

constexpr int kFastRpm = 3100;  // above this a frame spans eight markers
constexpr int kChannels = 8;

static_assert(kDevPrismValues + 2 * kPrismValueCount <= 1206, "prism values lie inside the device packet");
static_assert(kReturnMode < kPacketSize && kSubSecond + 4 <= kReturnMode, "tail fields lie inside the datagram");

}  // namespace cw::prism
