#pragma once
// Device-packet fields and AdvancedParamPacket of the advanced windows of the RK16
// (types 32-34), RK64/RK120 (35, 36) and RK128 (37) types, and the field kinds every
// advanced window uses. Each family is a table of fields: where the lidar reports a value,
// where the write puts it, and how it reads.
//
//   AdvancedParamPacket: device packet copy (the RK16 layout shifted by 34 bytes above 268)
//   | 0-7 header | 8-9 rpm | 52-59 AdvancedParamMarker | family fields | 1014 echo | 0F F0 |
//   (other families put the marker and the echo byte elsewhere)
#include "DeviceFields.h"

#include <vector>

namespace cw::dialogs {

// The guard value that marks a configuration packet as an advanced-parameter write.
constexpr std::array<uint8_t, 8> kAdvancedParamMarker = {0x41, 0x44, 0x56, 0x50, 0x52, 0x4D, 0x0F, 0xF0};
constexpr size_t kRkMarkerOffset = 52;
constexpr size_t kEchoConfigOffset = 1014;

enum class FieldKind {
    Angle,      // signed 16-bit, 0.01 degree; typed as degrees
    Range,      // unsigned 16-bit, 0.01 (metres); typed as a number
    Mode,       // unsigned 16-bit, typed as a number and truncated, no scale
    Byte,       // unsigned 8-bit, typed as a whole number
    Word,       // unsigned 16-bit, typed as a whole number
    SignedWord,       // signed 16-bit, typed as a whole number
    SignedTruncated,  // signed 16-bit, typed as a number and truncated, no scale
    Hundredths,       // unsigned 16-bit, 0.01 (volts); shown in single precision
    // Limits the lidar keeps as raw sensor codes, typed as whole units. A code reads as the
    // nearest unit, so a written limit reads back as it was typed.
    TemperatureCode,      // board sensor: degrees = code x 2.5 / 4096 x 100 - 50
    FpgaTemperatureCode,  // FPGA sensor: degrees = code x 503.975 / 4096 - 273.15
    HighVoltageErrorCode, // APD high-voltage error: volts = code x 0.0692142
};

struct AdvancedField {
    FieldKind kind;
    size_t deviceOffset;
    size_t configOffset;
};

// The value as the read-back editor shows it.
QString decodeField(const AdvancedField& field, const uint8_t* device);
// The typed text as the raw field value; nothing when it is no number or does not fit.
std::optional<uint32_t> parseField(const AdvancedField& field, const QString& text);
void encodeField(const AdvancedField& field, uint32_t raw, uint8_t* command);
// What a field accepts, for the refusal message ("-327.68 to 327.67").
QString fieldLimits(FieldKind kind);

// Motor speed items " 5 HZ", " 10 HZ", " 20 HZ": the item index a reported rpm selects
// (-1: none), and the rpm an item writes.
int advancedSpeedIndex(int rpm);
int advancedSpeedRpm(int itemIndex);

// The start of every advanced write: the device packet copied (shifted when the family's
// device layout is shifted), header, the rpm (below 0: the device's rpm stays), the marker
// at its place and the tail.
Packet advancedPacket(const uint8_t* device, bool shiftedLayout, int rpm, size_t markerOffset);
// The same for the RK16/RK64/RK128 windows: rpm from their speed item, marker at 52.
Packet advancedPacketBase(const uint8_t* device, bool shiftedLayout, int speedItemIndex);

// The fields of each family, named by the editor they belong to.
namespace rk128 {
extern const AdvancedField doubleAngle, model, range, morton, prism[3], prismFace[4];
constexpr size_t kEchoDeviceOffset = 1014;
}  // namespace rk128

namespace rk16 {
extern const AdvancedField doubleAngle, rangeThreshold, range, morton, prism[3], prismFace[4], hpValue, setValue[5];
constexpr size_t kBlindZone = 200;        // same offset in both packets: 1 on
constexpr size_t kHighVoltage = 202;      // 2 bytes raw, read only
constexpr size_t kTemperature = 204;      // 2 bytes raw
constexpr size_t kThreshold = 206;        // 1 byte
constexpr size_t kEchoDeviceOffset = 980;
QString highVoltageText(const uint8_t* device);
QString temperatureText(const uint8_t* device);
}  // namespace rk16

namespace rk64 {
extern const AdvancedField model, doubleAngle, morton, prism[5], rangeThreshold, hpValue, range;
constexpr size_t kBlindZoneBits = 74;     // type 35: bit 0 middle, 1 top, 2 middle 3 m
constexpr size_t kEchoDeviceOffset = 1014;
QString highVoltageText(const uint8_t* device);
QString temperatureText(const uint8_t* device);
constexpr size_t kThreshold = 49;
}  // namespace rk64

// The factory block that the RK128x1, WD64S1 and GZ lidars keep at the same places, in the
// device packet and in the advanced write alike:
//   160-167 AdvancedParamMarker | 168-169 measuring span x100 | 176 echo | 194-195 left and
//   right high voltage | 1056-1087 error limits | 1088 ADC noise floor | 1170-1189 serial
//   number | 1190-1197 board versions (main control, emission, receive, structure)
namespace factoryParams {
constexpr size_t kMarkerOffset = 160;
constexpr size_t kEchoOffset = 176;
constexpr size_t kSerialOffset = 1170;
constexpr size_t kSerialLength = 20;
constexpr size_t kVersionsOffset = 1190;  // four boards, 2 bytes each
constexpr int kBoardCount = 4;
extern const AdvancedField measureSpan, highVoltageLeft, highVoltageRight, temperatureLimits[4], fpgaMaxTemperature,
    highVoltageError, highVoltageMax, highVoltageMin, voltageLimits[8], adcNoiseFloor;

// Board versions: "a.b.c" from a byte and the two halves of the next; the code of a typed
// "a.b.c" (each part 0-15, found anywhere in the text); nothing for any other text. The
// pattern: three parts joined by dots, each a single digit, or 0 or 1 and an optional 0-5.
constexpr const char* kVersionPattern = "\\b(?:(?:[0-9]|[0-1][0-5]?)\\.){2}(?:[0-9]|[0-1][0-5]?)\\b";
QString versionText(const uint8_t* pair);
std::optional<std::array<uint8_t, 2>> versionCode(const QString& text);

// The serial number: 20 bytes as Latin-1 characters both ways; nothing for a text of any
// other length.
QString serialText(const uint8_t* device);
std::optional<std::array<uint8_t, kSerialLength>> serialBytes(const QString& text);
}  // namespace factoryParams

}  // namespace cw::dialogs
