#pragma once
// VQ family datagrams (1212 bytes) and the VQ fields of the device-information packet.
//
//   data:   records 0-1196 (single) or 0-1198 (dual), see PointRecordLayout.h
//           1200-1209 tail time | 1210 channel layout | 1211 return mode (2 = dual)
//   device: 8-9 motor speed (rpm, BE) ... 240-249 D0..D4, signed BE, 0.01 degree
//           (D0: offset of the even groups' base angles; D1..D4: tilt angles)
#include <PointRecordLayout.h>
#include <PointRecordModel.h>

#include <cstddef>
#include <cstdint>

namespace cw::vq {

constexpr size_t kPacketSize = 1212;
constexpr size_t kChannelLayout = 1210;
constexpr uint8_t kLayoutDirect = 0x7F;   // slot = channel; any other value: channel + 3
constexpr int kLayoutSlotShift = 3;
constexpr size_t kReturnMode = 1211;

constexpr size_t kMotorSpeed = 8;
constexpr size_t kAngleValues = 240;
constexpr size_t kAngleValueCount = 5;
constexpr double kAngleValueUnit = 0.01;  // degrees per count

// Command bytes: 40-41 rotation state (0, value), 44 time source, 45 work state.
constexpr PointRecordModel::CommandSlots kCommandSlots{40, 44, 45};

static_assert(kReturnMode < kPacketSize, "the tail lies inside the datagram");
static_assert(kAngleValues + 2 * kAngleValueCount <= 1206, "device values lie inside the device packet");

}  // namespace cw::vq
