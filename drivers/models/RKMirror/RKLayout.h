#pragma once
// RK datagrams (1206 bytes) and the RK fields of the device-information packet.
//
//   data:   records 0-1196 (single) or 0-1198 (dual), see PointRecordLayout.h
//           single: 1197 hour | 1198 minute | 1199 second   dual: 1199 second
//           (RK120 and RK64 only; RK16 takes its whole time from the device packet)
//           1200-1203 sub-second, LE microseconds | 1205 return mode (2 = dual)
//   device: 36-41 year - 2000, month, day, hour, minute, second
//           662-669 (RK16) D1..D4 tilts, signed BE, 0.01 degree
#include <PointRecordModel.h>

#include <cstddef>

namespace cw::rk {

constexpr size_t kPacketSize = 1206;
constexpr size_t kHour = 1197;
constexpr size_t kMinute = 1198;
constexpr size_t kSecond = 1199;
constexpr size_t kReturnMode = 1205;

constexpr size_t kDeviceDate = 36;
constexpr size_t kTiltValues = 662;
constexpr size_t kTiltValueCount = 4;
constexpr double kTiltUnit = 0.01;  // degrees per count

// Command bytes 46-47: rotation state (0, value); time source and work state unsupported.
constexpr PointRecordModel::CommandSlots kCommandSlots{46, PointRecordModel::kUnsupported,
                                                       PointRecordModel::kUnsupported};

static_assert(kReturnMode < kPacketSize, "the tail lies inside the datagram");
static_assert(kTiltValues + 2 * kTiltValueCount <= 1206, "tilt values lie inside the device packet");

}  // namespace cw::rk
