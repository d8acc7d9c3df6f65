#pragma once
// Point-record datagrams shared by most models.
//
//   single echo: 171 records of 7 bytes at 0, 7, ..., 1190
//     [0] channel  [1-2] H angle, 0.01 deg, BE  [3-5] distance, 1/256 cm, BE  [6] intensity
//   dual echo:   109 records of 11 bytes at 0, 11, ..., 1188
//     [0-6] first echo as above  [7-9] second distance  [10] second intensity
//   tail from byte 1200: time (tail-time models, 1212 bytes) or sub-second time
//   (device-date models); return mode at 1211 or 1205 (2 = dual echo)
//
// A record starting FF AA BB CC DD is a frame marker, not a point.
#include <cstddef>
#include <cstdint>

namespace cw::records {

constexpr size_t kSingleSize = 7;
constexpr size_t kSingleCount = 171;
constexpr size_t kSingleEnd = 1197;   // positions below this hold records
constexpr size_t kDualSize = 11;
constexpr size_t kDualCount = 109;
constexpr size_t kDualEnd = 1199;
constexpr size_t kTail = 1200;
constexpr uint8_t kMarker[5] = {0xFF, 0xAA, 0xBB, 0xCC, 0xDD};
constexpr uint8_t kDualEchoMode = 2;
constexpr double kDistanceUnit = 0.00390625 / 100.0;  // metres per count

static_assert(kSingleSize * kSingleCount == kSingleEnd, "single-echo records fill 0-1196");
static_assert(kDualSize * kDualCount == kDualEnd, "dual-echo records fill 0-1198");

}  // namespace cw::records
