#pragma once
// Device packet and AdvancedParamPacket of the GZ advanced window (types 41 and 42): the
// factory block the GZ lidars share with the RK128x1 lidars, without angles, motor control
// or speed. Every field reads back from the bytes a write puts it in.
//
//   0-7 header | 8-9 rpm (kept) | 18-23 MAC (shown, "0a 1b 2c 3d 4e 5f") | 160-167
//   AdvancedParamMarker | 168-169 span x100 | 176 echo: 0 single, 1 dual, 2 calibration |
//   194-195 left, right high voltage | 1056-1063 APD and LD temperature limits (sensor
//   codes) | 1064-1065 FPGA maximum temperature (code) | 1066-1067 high-voltage error (code) |
//   1068-1071 its maximum and minimum | 1072-1087 voltage limits x100 | 1088 ADC noise floor |
//   1170-1189 serial number | 1190-1197 board versions | 1198-1203 FPGA program version
//   (shown) | 0F F0                                                 (numbers big-endian)
#include "AdvancedCodec.h"

namespace cw::dialogs::gz {

// The number rows, the marker and the echo byte are those of the shared factory block
// (factoryParams).

// The serial number a write accepts: 20 ASCII characters, one byte each; nothing for
// anything else.
std::optional<std::array<uint8_t, factoryParams::kSerialLength>> serialBytes(const QString& text);

}  // namespace cw::dialogs::gz
