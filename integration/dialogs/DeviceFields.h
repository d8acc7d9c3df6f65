#pragma once
// Field helpers shared by every settings and advanced window of the RK16, RK64, RK128 and
// WD64S1 families: how a device-information packet's bytes read as text, and how typed
// text becomes bytes again. Pure functions over 1206-byte packets; no widget, no socket.
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace cw::dialogs {

constexpr size_t kPacketSize = 1206;
using Packet = std::array<uint8_t, kPacketSize>;

// Device packet offsets common to every family (numbers big-endian).
constexpr size_t kRpmOffset = 8;           // 2 bytes, rpm
constexpr size_t kLidarIpOffset = 10;      // 4 bytes
constexpr size_t kDestIpOffset = 14;       // 4 bytes
constexpr size_t kMacOffset = 18;          // 6 bytes
constexpr size_t kDataPortOffset = 24;     // 2 bytes
constexpr size_t kDevicePortOffset = 26;   // 2 bytes
constexpr size_t kNtpOffset = 28;          // 4 bytes
constexpr size_t kFpgaVersionOffset = 1198;  // 6 bytes

// "1.2.3-V4.5.6" from bytes 1198-1203: a 16-bit year-like number, two bytes, then the
// two nibbles of byte 1202 and byte 1203.
QString fpgaVersionText(const uint8_t* device);

// A board version from its byte pair: "v<first>.<high nibble>.<low nibble>".
QString boardVersionText(const uint8_t* pair);

// The six MAC bytes 18-23 as lower-case hex pairs joined by the separator.
QString macText(const uint8_t* device, const QString& separator);

// Four bytes as a dotted decimal address.
QString dottedAddress(const uint8_t* fourBytes);

// What an address field accepts: four dot-separated decimal numbers from 0 to 255 (a
// validator lets every beginning of such an address stand while it is typed).
constexpr const char* kDottedAddressPattern =
    "\\b(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\b";

// The address as a destination of a write; nothing when it names no single host (0.x.x.x,
// a multicast or broadcast address), where a packet would go nowhere or to every lidar.
std::optional<QString> singleHostDestination(const uint8_t* fourBytes);

// Ten text bytes followed by the hemisphere byte, one Latin-1 character each.
QString latin1Text(const uint8_t* bytes, size_t count);

// The GPS position block: ten latitude characters, ten longitude characters, then the
// latitude and longitude hemisphere letters. Without a valid hemisphere letter (N, S for
// the latitude or W, E for the longitude) the receiver has no fix and both read
// "GPS not connected".
struct GpsPosition {
    QString latitude;   // ten characters and the hemisphere
    QString longitude;
};
GpsPosition gpsPosition(const uint8_t* block);

// Readings of the analog front end, shown with six significant digits: a temperature
// sensor on a 12-bit ADC against its reference voltage, and the APD high voltage.
QString adcTemperatureText(uint32_t raw, double referenceVolts);
QString apdHighVoltageText(uint32_t raw);
// The FPGA's own temperature sensor, in degrees Celsius.
QString fpgaTemperatureText(uint32_t raw);

// A value rounded to single precision, six significant digits, shortest notation.
QString shortNumber(double value);

// Minutes of running time as "hours::minutes hh::mm" ("25::0 hh::mm" for 1500).
QString runningTimeText(uint32_t minutes);

// A 16-bit raw value in hundredths as text (1234 -> "12.34", -150 -> "-1.5").
QString hundredthsText(int raw);

// The typed address cut at its dots, as the settings windows read it: a dot is appended
// and every run up to a dot is a part, empty parts included.
QStringList cutAtDots(const QString& text);

// The parts of a typed address that has all four (cutAtDots, a non-empty fourth); nothing
// for an empty text or one with a part missing.
std::optional<QStringList> completeAddressParts(const QString& text);

// Four parts each a decimal number 0..255, from the first four of cutAtDots; nothing when
// there are fewer, the fourth is empty or a part is no byte value.
std::optional<std::array<uint8_t, 4>> addressBytes(const QString& text);

// Gateway or mask as typed: empty is 0.0.0.0; otherwise a full dotted address of byte values.
std::optional<std::array<uint8_t, 4>> optionalAddress(const QString& text);

// "00-1a-2b-3c-4d-5e" (any separators) as six bytes; nothing unless 17 characters of six
// hex pairs.
std::optional<std::array<uint8_t, 6>> macBytes(const QString& text);

// The phase-lock angle as typed: hundredths of a degree, to the nearest step, so an angle
// a refresh shows ("0.53") is written back as it was; an empty text is 0. Nothing for a
// text that is no number or lies outside 0..655.35.
std::optional<uint16_t> phaseAngleHundredths(const QString& text);

// A port typed as a decimal number within 1025..65535.
std::optional<uint16_t> portNumber(const QString& text);

// Whole decimal number within [low, high].
std::optional<long> wholeNumber(const QString& text, long low, long high);

// A number typed as text multiplied by the scale; nothing when the text is no number or
// the result falls outside [low, high]. Nearest: rounded to the nearest step, so a value
// shown as "327.61" is written back as 32761 (truncating the binary product would give
// 32760 and change a value nobody touched); otherwise truncated toward zero.
enum class Rounding { Nearest, TowardZero };
std::optional<long> scaledNumber(const QString& text, double scale, long low, long high, Rounding rounding);

// Writes four bytes.
void putBytes(uint8_t* at, const std::array<uint8_t, 4>& bytes);

// A 16-bit field of a device packet, high byte first.
uint32_t word(const uint8_t* device, size_t offset);

// A selector's item index as its byte; no current item (-1) keeps the byte the packet has
// (the device's).
void putIndex(uint8_t* at, int index);

// The rotation-speed item for a reported rpm: the rate in Hz once the rpm is taken as
// the nominal value of its band (bands given as nominal rpm and half-width, inclusive or
// exclusive bounds per window).
struct SpeedBand {
    int nominalRpm;
    int low;   // inclusive
    int high;  // inclusive
};
int bandedRpm(int rpm, const SpeedBand* bands, size_t count);
// The nominal speeds most settings windows know: 300 rpm for 200-400 up to 3600 for 3500-3700.
extern const SpeedBand kNominalSpeedBands[8];

// The first run of digits in an item text such as " 20 HZ" (0 when there is none).
int firstNumber(const QString& text);

// The configuration packet built from a device packet whose upper block (configuration
// bytes 268-1197) the lidar reports 34 bytes earlier: bytes 0-267 copied in place,
// 268-1197 from 234-1163, 1198-1203 in place; 1204-1205 are left zero.
Packet shiftedCopy(const uint8_t* device);
constexpr size_t kLayoutShift = 34;

// Header AA 00 FF 11 22 22 AA AA and tail 0F F0 of every configuration packet.
void frame(Packet& packet);

}  // namespace cw::dialogs
