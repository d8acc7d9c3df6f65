#pragma once
// Device packet and AdvancedParamPacket of the advanced-parameter window of the RK128x1 and
// WD64S1 groups (types 0-21). Every field is read back from the bytes the write puts it in.
//
//   0-7 header | 8-9 rpm | 120-127 RK256 thresholds (read only) | 160-167 AdvancedParamMarker |
//   168-169 range x100 | 170-171 repetition item | 176 echo | 177 calibration mode |
//   178-193 angles x100 | 194-195 high voltages | 196-197 motor angle | 198 motor mode |
//   199-222 motor control | 223 ADC switch | 224-227 ADC delays | 228-231 ADC baselines |
//   232-235 ADC state bits | 240-249 prism vertical angles x100 | 1050-1088 error limits |
//   1170-1189 serial number | 1190-1197 board versions | 1198-1203 FPGA version | 0F F0
//   RK256 (type 3) in the same block: 219 ADC switch | 220-227 delays | 228-235 state bits |
//   250-257 baselines                                             (numbers big-endian)
#include "AdvancedCodec.h"

#include <array>

namespace cw::dialogs::rk128x1 {

// The factory block these lidars share with the GZ lidars.
using factoryParams::kEchoOffset;
using factoryParams::kMarkerOffset;
using factoryParams::kSerialLength;
using factoryParams::kSerialOffset;
using factoryParams::kVersionPattern;
using factoryParams::kVersionsOffset;
using factoryParams::adcNoiseFloor;
using factoryParams::fpgaMaxTemperature;
using factoryParams::highVoltageError;
using factoryParams::highVoltageLeft;
using factoryParams::highVoltageMax;
using factoryParams::highVoltageMin;
using factoryParams::highVoltageRight;
using factoryParams::measureSpan;
using factoryParams::serialBytes;
using factoryParams::serialText;
using factoryParams::temperatureLimits;
using factoryParams::versionCode;
using factoryParams::versionText;
using factoryParams::voltageLimits;

constexpr size_t kLaunchFrequencyOffset = 170;  // 2 bytes: the item index
constexpr size_t kMotorModeOffset = 198;
constexpr size_t kS2SwitchOffset = 223;
constexpr size_t kS2DelaysOffset = 224;    // ADC 0-3, one byte each
constexpr size_t kS2StatusOffset = 232;    // ADC 0-3, one bit per cell
constexpr size_t kRk256SwitchOffset = 219;
constexpr size_t kRk256DelaysOffset = 220;  // ADC 0-7
constexpr size_t kRk256StatusOffset = 228;  // ADC 0-7
constexpr size_t kRk256ThresholdsOffset = 120;  // eight bytes
constexpr int kRk256 = 3;
constexpr int kVq128s2 = 4;

// The number fields of their own (the window checks them in form order with the shared ones).
extern const AdvancedField model, morton, doubleAngle, prism[6], motorAngle, motorControl[12], s2Baselines[4],
    speedErrors[3], prismVertically, prismFace[4];
// The RK256's own motor set and baselines, written after all others.
extern const AdvancedField rk256MotorControl[8], rk256Baselines[8];

// Speed items: " 5 HZ" ... " 60 HZ", or " 30 HZ" ... " 180 HZ" for VQ1S3, VQ1S3_B and
// VQ1S3_3, whose items name three times the motor rate.
QStringList speedItems(int lidarType);
// The rpm an item writes (below 0: the item names no rate).
int speedRpm(const QString& itemText, int lidarType);
// The number of the item a reported rpm selects, by its nominal band.
int speedItemHz(int rpm, int lidarType);

// Selections whose bytes are codes: the item a byte selects, and the byte an item writes.
int motorModeIndex(uint8_t byte);       // 2: "Uq模式", anything else normal
uint8_t motorModeByte(int index);
int s2SwitchIndex(uint8_t byte);        // 0x99: ADC calibration
uint8_t s2SwitchByte(int index);
int rk256SwitchIndex(uint8_t byte);     // 0x99, 0xAA: the two calibration modes
uint8_t rk256SwitchByte(int index);

// ADC state cells, bit 0 of each block first: set where the lidar reports a fault while it
// is in ADC calibration mode; all clear in any other mode.
std::array<bool, 32> s2CellAlarms(const uint8_t* device);
std::array<bool, 64> rk256CellAlarms(const uint8_t* device);

// The status word the main window logs: the VQ128S2 reports a fault code (kind 0) at
// 49-50, the RK256 status bits (kind 1) at 50-51; the other types report none.
struct StatusWord {
    int code;
    int kind;
};
std::optional<StatusWord> statusWord(const uint8_t* device, int lidarType);

}  // namespace cw::dialogs::rk128x1
