/*
 * Reads the NV family's device-information packet into status texts, a hardware version list and
 * four self-inspection lamps, and turns a settings form back into a configuration packet. Every
 * read is at a fixed offset, with big-endian words; only the standby byte and the meaning of the
 * filter bytes depend on the lidar type. The encoder starts from a full copy of the device packet,
 * so any byte it does not set goes back as the lidar reported it. It then writes the LAN and form
 * fields, zeroes bytes 160-167 and calls frame last, after every field is in place.
 */
#include "NvSettingsCodec.h"

#include <ByteOrder.h>

#include <algorithm>
#include <cmath>

namespace cw::dialogs {
namespace {

constexpr size_t kGpsOffset = 58;
constexpr size_t kTemperatureOffset = 80;
constexpr size_t kHighVoltage1Offset = 84;
constexpr size_t kPtpStateOffset = 86;
constexpr size_t kHighVoltage2Offset = 90;
constexpr size_t kGpsStateOffset = 92;
constexpr size_t kPpsStateOffset = 93;
constexpr size_t kMotorPeriodOffset = 94;
constexpr size_t kFrameRateOffset = 100;
constexpr size_t kPhaseLockStateOffset = 103;
constexpr size_t kRunningTimeOffset = 120;
constexpr size_t kBandTimesOffset = 124;
constexpr size_t kLaserFlagsOffset = 943;

constexpr size_t kMinHAngleOffset = 42;
constexpr size_t kClockSourceOffset = 44;
constexpr size_t kCorrectionOffset = 45;        // NV500W: send invalid data
constexpr size_t kMaxHAngleOffset = 46;
constexpr size_t kMinVAngleOffset = 48;
constexpr size_t kMaxVAngleOffset = 50;
constexpr size_t kInvalidDataOffset = 87;       // NV500W: horizontal resolution
constexpr size_t kResolutionOffset = 88;        // NV500W: vertical resolution
constexpr size_t kNv500WCorrectionOffset = 89;
constexpr size_t kMinDistanceOffset = 98;
constexpr size_t kStandbyOffset = 101;
constexpr size_t kPd06StandbyOffset = 104;
constexpr size_t kPhaseLockSwitchOffset = 102;
constexpr size_t kMaxDistanceOffset = 104;
// Half-open range: std::fill clears bytes 160 through 167, which is 168 minus 160, or 8 bytes, and
// leaves byte 168 alone.
constexpr size_t kClearedFrom = 160;
constexpr size_t kClearedTo = 168;

constexpr uint8_t kChosen = 0xAA;  // "don't send" and "decreased" in the one-byte switches

constexpr int kSlowFrameRateCode = 2;  // 25 % frame rate: the motor turns at 600 rpm

// Volts = raw × 0.03112785 − 2.5. For example, raw 1000 gives 31.128 − 2.5 = 28.63 V, which is
// below the 30 V lower bound of the lamp.
constexpr double kHighVoltageScale = 0.00061035 * 51;
// Degrees = raw × 0.061035 − 50. For example, raw 1000 gives 11.04 °C.
constexpr double kTemperatureScale = 0.061035;
// Each period count is 32 ns, so rpm = 60 / (counts × 32e-9). A period of 625000 counts is 0.02 s,
// which gives 3000 rpm; 3125000 counts gives 600 rpm.
constexpr double kMotorCountSeconds = 0.000000032;

// The word is reinterpreted as two's complement before scaling. For example, E8 90 is 59536
// unsigned, −6000 signed, and so −60.00.
double signedHundredths(const uint8_t* d, size_t offset)
{
    return static_cast<int16_t>(word(d, offset)) / 100.0;
}

bool isNv500W(int type)
{
    return type == kNv500W;
}

bool standbyAtDistance(int type)
{
    return type == kNvPd06 || type == kNvPd06C;
}

// A two-item switch kept as 0xAA (second item) or 0x00.
void putSwitch(uint8_t* packet, size_t offset, int index)
{
    // A negative index leaves the byte as copied from the device. Index 1 writes 0xAA; any other
    // non-negative index writes 0x00.
    if (index >= 0)
        packet[offset] = index == 1 ? kChosen : 0x00;
}

// Any byte other than 0xAA, not only 0x00, reads as item 0.
int switchIndex(uint8_t byte)
{
    return byte == kChosen ? 1 : 0;
}

}  // namespace

// ---- device packet ----------------------------------------------------------------------

float nvHighVoltage(uint32_t raw)
{
    return static_cast<float>(raw * kHighVoltageScale - 2.5);
}

float nvTemperature(uint32_t raw)
{
    return static_cast<float>(raw * kTemperatureScale - 50.0);
}

float nvMotorRpm(int32_t periodCounts)
{
    const float counts = static_cast<float>(periodCounts);
    return static_cast<float>(60.0 / (counts * kMotorCountSeconds));
}

// GPS, PPS and PTP count as good when their byte is 0, but phase lock counts as locked when its
// byte is non-zero. The total running time is a 32-bit word at 120. The five bands are 24-bit
// words at 124, 127, 130, 133 and 136.
NvStatus decodeNvStatus(const uint8_t* d)
{
    NvStatus s;
    s.mac = macText(d, QStringLiteral("-"));
    s.gps = gpsPosition(d + kGpsOffset);
    s.highVoltage1 = shortNumber(nvHighVoltage(word(d, kHighVoltage1Offset)));
    s.highVoltage2 = shortNumber(nvHighVoltage(word(d, kHighVoltage2Offset)));
    s.gpsOk = d[kGpsStateOffset] == 0;
    s.ppsOk = d[kPpsStateOffset] == 0;
    s.ptpOk = d[kPtpStateOffset] == 0;
    s.phaseLocked = d[kPhaseLockStateOffset] != 0;
    s.runningTimes[0] = runningTimeText(cw::be32(d + kRunningTimeOffset));
    for (size_t band = 0; band < 5; ++band)
        s.runningTimes[band + 1] = runningTimeText(cw::be24(d + kBandTimesOffset + 3 * band));
    return s;
}

QStringList nvHardwareList(const uint8_t* d)
{
    QStringList list = deviceHardwareList(d).mid(0, 5);
    const uint8_t* v = d + kFpgaVersionOffset;
    list << QStringLiteral("%1.%2.%3-V%4.%5.%6.%7")
                .arg(cw::be16(v))
                .arg(v[2])
                .arg(v[3])
                .arg(v[4] >> 4)
                .arg(v[4] & 0x0F)
                .arg(v[5] >> 4)
                .arg(v[5] & 0x0F);
    return list;
}

// Every lamp starts red. Example: frame-rate code 2 with a period of 3125000 gives 600 rpm, so the
// motor lamp is green. The same period under any other code is judged against 3000 and stays red.
NvLamps judgeNvLamps(const uint8_t* d)
{
    NvLamps lamps;
    const auto period = static_cast<int32_t>(cw::be32(d + kMotorPeriodOffset));
    if (period > 0) {  // a period of 0 or below gives no usable speed: red
        const float rpm = nvMotorRpm(period);
        const float nominal = d[kFrameRateOffset] == kSlowFrameRateCode ? 600.0f : 3000.0f;
        lamps.motor = rpm >= nominal - 10.0f && rpm <= nominal + 10.0f;
    }
    // Only HV1 is judged; HV2 is shown by decodeNvStatus but never checked.
    const float highVoltage = nvHighVoltage(word(d, kHighVoltage1Offset));
    lamps.highVoltage = highVoltage >= 30.0f && highVoltage <= 60.0f;
    const float temperature = nvTemperature(word(d, kTemperatureOffset));
    lamps.temperature = temperature >= -40.0f && temperature <= 125.0f;
    lamps.laser = (d[kLaserFlagsOffset] & 0x01) != 0;
    return lamps;
}

// ---- configuration packet ---------------------------------------------------------------

bool nvHasMaxDistance(int type)
{
    return !standbyAtDistance(type);
}

uint16_t nvScaledField(double value)
{
    // The product is narrowed to float before truncation. 0.29 × 100 is just below 29 in double,
    // rounds to 29.0 as a float and truncates to 29; truncating the double would give 28.
    const float product = static_cast<float>(value * 100.0);
    return static_cast<uint16_t>(static_cast<int32_t>(std::trunc(product)) & 0xFFFF);
}

NvSettings decodeNvSettings(const uint8_t* d, int type)
{
    NvSettings s;
    // Assigning to the base subobject fills only the LAN fields; the NV fields keep their defaults
    // until they are set below.
    static_cast<LanSettings&>(s) = decodeLanSettings(d);
    s.clockSource = d[kClockSourceOffset];
    s.frameRate = d[kFrameRateOffset];
    s.standby = d[standbyAtDistance(type) ? kPd06StandbyOffset : kStandbyOffset];
    s.phaseLockSwitch = d[kPhaseLockSwitchOffset];
    s.minDistance = word(d, kMinDistanceOffset) / 100.0;
    if (nvHasMaxDistance(type))
        s.maxDistance = word(d, kMaxDistanceOffset) / 100.0;
    // On the NV500W, bytes 45 and 87-89 are read raw as selector indexes. For the other types, 87
    // and 88 go through switchIndex, so 0xAA reads as 1.
    if (isNv500W(type)) {
        s.minHAngle = signedHundredths(d, kMinHAngleOffset);
        s.maxHAngle = signedHundredths(d, kMaxHAngleOffset);
        s.minVAngle = signedHundredths(d, kMinVAngleOffset);
        s.maxVAngle = signedHundredths(d, kMaxVAngleOffset);
        s.sendInvalidData = d[kCorrectionOffset];
        s.resolutionH = d[kInvalidDataOffset];
        s.resolutionV = d[kResolutionOffset];
        s.correction = d[kNv500WCorrectionOffset];
    } else {
        s.correction = d[kCorrectionOffset];
        s.sendInvalidData = switchIndex(d[kInvalidDataOffset]);
        s.resolutionNvS3 = switchIndex(d[kResolutionOffset]);
    }
    return s;
}

// device must hold at least kPacketSize bytes. Because the whole packet is copied first, a
// selector index of −1 and any field skipped for a type resend the device's byte.
Packet encodeNvSettings(const NvSettings& s, const uint8_t* device, int type)
{
    Packet p{};
    std::copy(device, device + kPacketSize, p.begin());
    encodeLanSettings(s, p.data());
    if (isNv500W(type)) {
        cw::putBe16(p.data() + kMinHAngleOffset, nvScaledField(s.minHAngle));
        cw::putBe16(p.data() + kMaxHAngleOffset, nvScaledField(s.maxHAngle));
        cw::putBe16(p.data() + kMinVAngleOffset, nvScaledField(s.minVAngle));
        cw::putBe16(p.data() + kMaxVAngleOffset, nvScaledField(s.maxVAngle));
        putIndex(p.data() + kCorrectionOffset, s.sendInvalidData);
        putIndex(p.data() + kInvalidDataOffset, s.resolutionH);
        putIndex(p.data() + kResolutionOffset, s.resolutionV);
        putIndex(p.data() + kNv500WCorrectionOffset, s.correction);
    } else {
        putIndex(p.data() + kCorrectionOffset, s.correction);
        putSwitch(p.data(), kInvalidDataOffset, s.sendInvalidData);
        putSwitch(p.data(), kResolutionOffset, s.resolutionNvS3);
    }
    cw::putBe16(p.data() + kMinDistanceOffset, nvScaledField(s.minDistance));
    // Skipping this for PD06 and PD06_C keeps byte 104 free for their standby value, and leaves
    // byte 105 as the device had it.
    if (nvHasMaxDistance(type))
        cw::putBe16(p.data() + kMaxDistanceOffset, nvScaledField(s.maxDistance));
    putIndex(p.data() + kClockSourceOffset, s.clockSource);
    putIndex(p.data() + kFrameRateOffset, s.frameRate);
    if (standbyAtDistance(type))
        p[kPd06StandbyOffset] = s.standby >= 0 ? static_cast<uint8_t>(s.standby) : device[kPd06StandbyOffset];
    else
        putIndex(p.data() + kStandbyOffset, s.standby);
    putIndex(p.data() + kPhaseLockSwitchOffset, s.phaseLockSwitch);
    // This runs after the copy, so whatever the device reported in bytes 160-167 is replaced by
    // zeros.
    std::fill(p.begin() + kClearedFrom, p.begin() + kClearedTo, 0);
    frame(p);
    return p;
}

}  // namespace cw::dialogs
