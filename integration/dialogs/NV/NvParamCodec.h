#pragma once
// The NV parameter block as text and back: how the advanced form shows each field of a
// device packet and how a typed value becomes the field's bytes again, the code tables of
// its combo boxes and the live status values. Pure functions over 1206-byte packets; no
// widget, socket or clock.
#include "NvParamLayout.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace cw::nv {

// How a typed number field is carried. Typed values are rounded to the nearest step; a
// value that does not fit the field is refused, never cut to its low bytes.
enum class NvNumber {
    Unsigned16,   // whole number 0..65535
    Signed16,     // whole number -32768..32767, two's complement
    Hundredths,   // steps of 0.01 in a signed 16-bit field (-327.68..327.67)
    Signed32,     // whole number, 32-bit two's complement
    Byte,         // whole number 0..255
    SignedByte,   // whole number -128..127
    HexByte,      // typed in hexadecimal with or without "0x", shown as "0x" and lower-case digits
    FastAxisRpm,  // typed in rpm, carried as the revolution period in ticks of 32 ns (32-bit)
    Tenths,       // steps of 0.1 in a signed 16-bit field (-3276.8..3276.7)
    TenthsByte,   // steps of 0.1 in a signed byte (-12.8..12.7)
    ThresholdVolts,  // steps of 2.5/1024 V in a signed 16-bit field, shown with two decimals
    QuarterByte,  // steps of 0.25 in a byte (0..63.75), shown with two decimals
};

int nvNumberWidth(NvNumber kind);  // bytes
// The field at `at` as the form shows it.
QString nvNumberText(NvNumber kind, const uint8_t* at);
// The raw field value a typed text stands for; nothing when it is no number or does not
// fit. An empty text stands for 0.
std::optional<int64_t> nvNumberValue(NvNumber kind, const QString& typed);
void putNvNumber(NvNumber kind, int64_t raw, uint8_t* at);
// What a field accepts, for a refusal ("0 to 65535"); the first from its two ends.
QString nvLimitsText(const QString& low, const QString& high);
QString nvNumberLimits(NvNumber kind);

// Whether a page of one type owns these bytes, so the main page's fields there are not
// written for that type (NV500W: 240-255; WNT4: 223-224, 242-255, 259-263).
bool pageStepOwns(int lidarType, size_t offset);

// Fast-axis speed in rpm <-> revolution period in ticks of 32 ns. A period of 0 or below
// reads as 0 rpm; 0 rpm is the period 0.
QString fastAxisRpmText(int32_t period);
std::optional<int64_t> fastAxisPeriod(double rpm);

// Scan mode: combo index <-> code of byte 231. Indices 0-6 are their own codes; then
// 0x40, 0x41, 0x80-0x84, 0xC0 and, for the NV_S3 type's five extra entries, 0x5A-0x5E.
// An unknown code selects the index of its own value (usually no entry).
int scanModeCode(int index);
int scanModeIndex(int code);

// Lidar mode: index 3 ("output XYZI data") is the code 4, every other index its own code.
int lidarModeCode(int index);
int lidarModeIndex(int code);

// Byte 213: the fast-axis work mode plus 128 when the Hall reverse order is on.
struct FastAxisDrive {
    int modeIndex;
    bool hallReversed;
};
FastAxisDrive fastAxisDrive(uint8_t code);
uint8_t fastAxisDriveCode(const FastAxisDrive& drive);

// Byte 198: bit 1 fast axis, bit 0 slow axis.
struct AxisEnable {
    bool fastAxis;
    bool slowAxis;
};
AxisEnable axisEnable(uint8_t code);
uint8_t axisEnableCode(const AxisEnable& enable);

// Bytes 257-258: the APD item, and for the PD06 types (27, 28) the ranging blind zone in
// bits 3-15 beside the item in bits 0-2.
bool packsBlindZone(int lidarType);
struct ApdSetting {
    int apdIndex;
    int blindZone;  // 0 for the types that carry none
};
ApdSetting apdSetting(int lidarType, uint16_t word);
uint16_t apdWord(int lidarType, const ApdSetting& setting);
constexpr int kMaxBlindZone = 8191;
// A typed blind zone, 0..8191; an empty text is 0.
std::optional<int> blindZoneValue(const QString& typed);

// Byte 872: AA when the feedback is on.
bool feedbackEnabled(uint8_t code);
uint8_t feedbackCode(bool enabled);

// The 20 serial-number characters (zero bytes included) and the version texts: a board
// version "V<byte p>.<high nibble>.<low nibble>", the program version
// "<16-bit>.<byte>.<byte>-V..." from bytes 1198-1203.
QString serialNumberText(const uint8_t* device);
QString boardVersionText(const uint8_t* twoBytes);
QString programVersionText(const uint8_t* device);

// Bytes 940-943: the laser status word and what its bits select.
struct LaserStatus {
    int tecLock;                     // bit 0: 0 not locked, 1 locked
    std::array<int, 4> seedTrigger;  // bits 1-4: 0 internal, 1 external
    int pumpSerial;                  // bits 5-6: 0 internal, 1 external, 2 pulse, 3 no entry
    int pumpExternal;                // bit 7
    std::array<bool, 4> pumpLight;   // bits 8-11
};
LaserStatus laserStatus(uint32_t word);

// The live values of a device packet as the form shows them.
struct NvStatus {
    std::array<QString, 4> receiverTemperature;
    std::array<QString, 2> highVoltage;  // volts
    QString mainBoardTemperature;
    QString mainBoardHumidity;
    QString fastAxisSpeed;
    QString realTimeHighVoltage;
    QString resetAngle;
    std::array<bool, 4> seedState;
    std::array<bool, 4> lightState;
    LaserStatus laser;
    std::array<QString, 2> laserTemperature;
    QString driverBoardTemperature;
    QString pumpCurrentSet;
    QString tecSetTemperature;
    QString inputSupplyVoltage;
    QString inputSupplyCurrent;
    QString supply5V;
    std::array<QString, 4> seedSupply;
    QString tecVoltage;
    QString tecCurrent;
    QString pumpVoltage;
    QString pumpCurrent;
    QString fpgaTemperature;
    std::array<QString, kSupplyCount> supplies;  // 1 V ... 20 V, input voltage, input current
    QString power;                               // input voltage x input current
    std::array<QString, 12> reflectivityIncrements;  // channel 1 at 200, 70, 10 %, then channels 2-4
};
NvStatus decodeNvStatus(const uint8_t* device, int lidarType);

// ---- pages of single types and of the tools -------------------------------------------------

// Reflectivity increments: the first byte of channel 1-4 at level 0 (200 %), 1 (70 %) or
// 2 (10 %), and the all-channel increment added to a reported value; nothing when the sum
// leaves the signed 16-bit field.
size_t reflectivityOffset(int channel, int level);
std::optional<int16_t> addIncrement(int16_t reported, int increment);

// JF01 page: the high voltages on its own scale, and the parameter rows: n = 1..4 bytes,
// big-endian, at a start address; a typed value must be an unsigned number that fits n bytes.
QString jf01HighVoltageText(uint16_t raw);
uint32_t rowValue(const uint8_t* at, int byteCount);
std::optional<uint32_t> rowValueTyped(const QString& typed, int byteCount);
void putRowValue(uint32_t value, int byteCount, uint8_t* at);
int lastRowAddress(int byteCount);  // a row never reaches past the block

// Network strip: the picked window widened for the network dimming tool, in degrees as
// shown (horizontal limits + 0.4, vertical minimum - 0.1, maximum + 0.1).
QString netAngleText(float degrees, double shift);

// WNT4 live values.
QString wnt4SipmHighVoltageText(uint16_t raw);
QString wnt4LdTemperatureText(uint16_t raw);
QString wnt4FpgaTemperatureText(uint16_t raw);

// ADC calibration module: combo index <-> mode byte (an unknown byte shows as normal
// mode), the channels of the type, and per channel the state byte its lamps show: the
// reported bits in calibration mode, all clear (green) otherwise; nothing for a channel
// the type does not have.
uint8_t adcModeCode(int index);
int adcModeIndex(uint8_t code);
int adcChannelCount(int lidarType);
std::array<std::optional<uint8_t>, 8> adcLampStates(const uint8_t* device, int lidarType);

}  // namespace cw::nv
