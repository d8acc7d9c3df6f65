/*
 * Turns the device's raw settings bytes into the status, hardware and settings fields the dialogs
 * show, and turns edited settings back into a write packet. decodeWdSettings and encodeWdSettings
 * use the same offsets and the same lidar-type split between motor-rate and scan-rate items, so a
 * decoded value written back unchanged lands where it came from. The encoder starts from a copy of
 * the device bytes: any byte it does not set goes back as the device sent it, except the cleared
 * range. The text parsers at the end turn form text into those raw values, giving nullopt for text
 * they refuse.
 */
#include "WdSettingsCodec.h"

#include <ByteOrder.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace cw::dialogs {
namespace {

constexpr size_t kGatewayOffset = 32;
constexpr size_t kSubnetMaskOffset = 36;
constexpr size_t kMotorStateOffset = 40;  // 2 bytes
constexpr size_t kSourceSelectionOffset = 44;
constexpr size_t kPhaseLockedOffset = 46;
constexpr size_t kPhaseAngleOffset = 47;  // 2 bytes
constexpr size_t kGpsOffset = 58;
constexpr size_t kInvalidDataOffset = 130;
constexpr size_t kMinDistanceOffset = 131;  // 2 bytes
constexpr size_t kMaxDistanceOffset = 133;  // 2 bytes
constexpr size_t kSerialOffset = 1170;      // 20 characters
constexpr size_t kBoardVersionsOffset = 1190;  // four boards, 2 bytes each
constexpr uint8_t kDropInvalidData = 0xAA;

// Everything between the phase angle and the end of the advanced marker place is cleared
// on a write, so no advanced-parameter marker or stale command field travels along.
constexpr size_t kClearedFrom = 49;
// One past the last cleared byte, so the fill covers 49 to 167; this takes in the GPS place at 58
// and the invalid-data and distance fields at 130 to 134.
constexpr size_t kClearedTo = 168;

// Scan-rate types show four times the motor rate: a 10 Hz motor is shown as a 40 Hz item.
constexpr int kScanRatePerMotorRate = 4;

// Big-endian 16-bit field at offset, widened to uint32_t.
uint32_t word(const uint8_t* device, size_t offset)
{
    return cw::be16(device + offset);
}

QString sensorTemperature(const uint8_t* device, size_t offset)
{
    return adcTemperatureText(word(device, offset), 2.5);
}

QString centiText(const uint8_t* device, size_t offset)
{
    return shortNumber(word(device, offset) / 100.0);
}

// Boards of the first generation carry 5 V, 3.3 V, 1.8 V and two emission supplies; the
// later ones other rails in the same places, and the second of them no FPGA sensor.
struct VoltageBoard {
    bool firstGeneration;
    bool withoutFpgaSensor;
};

// Generation is the high nibble of byte 1202. It counts as first only when the low nibble of byte
// 1203 is also 0. For example, 0x10 and 0x00 give the first generation; 0x10 and 0x05 give a later
// board with an FPGA sensor; 0x2X gives a later board without one.
VoltageBoard voltageBoard(const uint8_t* device)
{
    const int generation = device[1202] >> 4;
    const bool first = generation == 1 && (device[1203] & 0x0F) == 0;
    return {first, !first && generation == 2};
}

}  // namespace

// Types 15, 16, 17 and 19 list motor rates; every other type lists scan rates.
bool wdItemIsMotorRate(int lidarType)
{
    return (lidarType >= 15 && lidarType <= 17) || lidarType == 19;
}

// Type 19 lists motor rates but has no phase lock.
bool wdHasPhaseLock(int lidarType)
{
    return lidarType >= 15 && lidarType <= 17;
}

QStringList wdSpeedItems(int lidarType)
{
    if (wdItemIsMotorRate(lidarType))
        return {QStringLiteral(" 5 HZ"), QStringLiteral(" 10 HZ"), QStringLiteral(" 20 HZ")};
    return {QStringLiteral(" 20 HZ"),  QStringLiteral(" 40 HZ"),  QStringLiteral(" 80 HZ"),  QStringLiteral(" 100 HZ"),
            QStringLiteral(" 120 HZ"), QStringLiteral(" 160 HZ"), QStringLiteral(" 200 HZ"), QStringLiteral(" 240 HZ")};
}

WdStatus decodeWdStatus(const uint8_t* d)
{
    WdStatus s;
    s.motorRpm = QString::number(word(d, kRpmOffset));
    s.mac = macText(d, QStringLiteral("-"));
    s.gps = gpsPosition(d + kGpsOffset);
    s.apdTemperatureLeft = sensorTemperature(d, 80);
    s.ldTemperatureLeft = sensorTemperature(d, 82);
    s.apdHighVoltageLeft = apdHighVoltageText(word(d, 84));
    s.apdTemperatureRight = sensorTemperature(d, 86);
    s.ldTemperatureRight = sensorTemperature(d, 88);
    s.apdHighVoltageRight = apdHighVoltageText(word(d, 90));
    // Only 0 and 1 are kept; any other byte, such as 7, becomes -1.
    s.gpsPpsStatus = d[92] <= 1 ? d[92] : -1;
    s.coverDirtCount = QString::number(d[96]);
    s.coverDirty = d[97] != 0;
    s.coverDirtEnergy = QString::number(word(d, 98));
    s.leftValve = QString::number(d[100]);
    s.rightValve = QString::number(d[101]);
    s.controlPanelTemperature = sensorTemperature(d, 102);
    const VoltageBoard board = voltageBoard(d);
    // For a raw word of 2400, 2400 * 503.975 / 4096 - 273.15 gives about 22.15.
    s.fpgaTemperature = board.withoutFpgaSensor ? QStringLiteral("without")
                                                : shortNumber(word(d, 104) * 503.975 / 4096.0 - 273.15);
    // Seven words at 106, 108 and so on up to 118, each in hundredths: 500 shows as 5.
    for (size_t offset = 106; offset <= 118; offset += 2)
        s.voltages.append(centiText(d, offset));
    if (board.firstGeneration)
        s.voltageLabels = QStringList{"5v_Voltage:", "3.3v_Voltage:", "1.8v_Voltage:", "launch_Left_V:", "launch_Right_V:"};
    else
        s.voltageLabels = QStringList{board.withoutFpgaSensor ? "0.9v_Voltage:" : "2.5v_Voltage:", "1.8v_Voltage:",
                                      "3.3v_Voltage:", "launch_V:", "5v_Voltage:"};
    s.phaseDeviation = centiText(d, 120);
    return s;
}

QStringList wdHardwareList(const uint8_t* d)
{
    // List order is serial, four board versions at 1190, 1192, 1194 and 1196, then the FPGA
    // version.
    QStringList list{latin1Text(d + kSerialOffset, 20)};
    for (size_t board = 0; board < 4; ++board)
        list << boardVersionText(d + kBoardVersionsOffset + 2 * board);
    list << fpgaVersionText(d);
    return list;
}

WdSettings decodeWdSettings(const uint8_t* d, int lidarType)
{
    WdSettings s;
    s.network = decodeNetworkSettings(d);
    // The raw rpm goes through bandedRpm and is then divided by 60. For example, 600 gives 10 Hz,
    // shown as 10 for motor-rate types and 40 otherwise.
    const int motorHz = bandedRpm(static_cast<int>(word(d, kRpmOffset)), kNominalSpeedBands, std::size(kNominalSpeedBands)) / 60;
    s.itemHz = wdItemIsMotorRate(lidarType) ? motorHz : motorHz * kScanRatePerMotorRate;
    std::array<uint8_t, 6> mac{};
    std::copy(d + kMacOffset, d + kMacOffset + 6, mac.begin());
    s.mac = mac;
    std::copy(d + kGatewayOffset, d + kGatewayOffset + 4, s.gateway.begin());
    std::copy(d + kSubnetMaskOffset, d + kSubnetMaskOffset + 4, s.subnetMask.begin());
    const uint32_t motor = word(d, kMotorStateOffset);
    // Raw 0 or 1 is kept; anything else becomes -1.
    s.motorState = motor <= 1 ? static_cast<int>(motor) : -1;
    s.sourceSelection = d[kSourceSelectionOffset];
    s.phaseLockedStatus = d[kPhaseLockedOffset];
    s.phaseAngleRaw = static_cast<uint16_t>(word(d, kPhaseAngleOffset));
    // Only 0xAA means drop; any other byte reads as false.
    s.dropInvalidData = d[kInvalidDataOffset] == kDropInvalidData;
    // Stored in hundredths of a metre: 1250 reads as 12.5.
    s.minDistance = word(d, kMinDistanceOffset) / 100.0;
    s.maxDistance = word(d, kMaxDistanceOffset) / 100.0;
    return s;
}

Packet encodeWdSettings(const WdSettings& s, const uint8_t* device, int lidarType)
{
    Packet p{};
    std::copy(device, device + kPacketSize, p.begin());
    // This is the inverse of the decode: a scan-rate item of 40 gives 10 Hz, written as 600 rpm.
    const int motorHz = wdItemIsMotorRate(lidarType) ? s.itemHz : s.itemHz / kScanRatePerMotorRate;
    cw::putBe16(p.data() + kRpmOffset, static_cast<uint32_t>(motorHz * 60));
    encodeNetworkSettings(s.network, p.data());
    // Without a MAC, the device's own bytes stay.
    if (s.mac)
        std::copy(s.mac->begin(), s.mac->end(), p.begin() + kMacOffset);
    putBytes(p.data() + kGatewayOffset, s.gateway);
    putBytes(p.data() + kSubnetMaskOffset, s.subnetMask);
    // Any state other than 1, including -1, is written as 0.
    cw::putBe16(p.data() + kMotorStateOffset, s.motorState == 1 ? 1 : 0);
    // A negative value leaves the device's byte in place; the same holds for the phase-locked
    // status below.
    if (s.sourceSelection >= 0)
        p[kSourceSelectionOffset] = static_cast<uint8_t>(s.sourceSelection);
    if (s.phaseLockedStatus >= 0)
        p[kPhaseLockedOffset] = static_cast<uint8_t>(s.phaseLockedStatus);
    cw::putBe16(p.data() + kPhaseAngleOffset, s.phaseAngleRaw);
    // This must run after the phase angle (bytes 47 and 48) and before the invalid-data and
    // distance writes, which fall inside the cleared range and would otherwise be wiped.
    std::fill(p.begin() + kClearedFrom, p.begin() + kClearedTo, 0);
    p[kInvalidDataOffset] = s.dropInvalidData ? kDropInvalidData : 0x00;
    cw::putBe16(p.data() + kMinDistanceOffset, wdDistanceRaw(s.minDistance));
    cw::putBe16(p.data() + kMaxDistanceOffset, wdDistanceRaw(s.maxDistance));
    frame(p);
    return p;
}

std::optional<uint16_t> wdPhaseAngleRaw(const QString& text)
{
    // An empty field means angle 0, not a refusal.
    if (text.isEmpty())
        return uint16_t{0};
    // Uses a scale of 100, the range 0 to 65535 and nearest rounding; text that scaledNumber
    // refuses gives nullopt.
    const auto raw = scaledNumber(text, 100.0, 0, 65535, Rounding::Nearest);
    return raw ? std::optional<uint16_t>(static_cast<uint16_t>(*raw)) : std::nullopt;
}

uint16_t wdDistanceRaw(double metres)
{
    // Truncated to hundredths in float, then clamped: 2.5 gives 250, a negative value gives 0, and
    // 700 gives 65535.
    const float hundredths = std::trunc(static_cast<float>(metres * 100.0));
    return static_cast<uint16_t>(std::clamp(hundredths, 0.0f, 65535.0f));
}

std::optional<std::array<uint8_t, 6>> wdMacBytes(const QString& text)
{
    // Seventeen characters is six two-digit groups with five separators, as in
    // "01-23-45-67-89-AB".
    if (text.size() != 17)
        return std::nullopt;
    std::array<uint8_t, 6> mac{};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        // Group i is read from positions i*3 and i*3+1 as hex; the character between groups is not
        // parsed.
        const uint value = text.mid(i * 3, 2).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        mac[static_cast<size_t>(i)] = static_cast<uint8_t>(value);
    }
    return mac;
}

std::optional<std::array<uint8_t, 4>> wdOptionalAddress(const QString& text)
{
    // An empty field is encoded as four zero bytes instead of being refused.
    if (text.isEmpty())
        return std::array<uint8_t, 4>{};
    return addressBytes(text);
}

}  // namespace cw::dialogs
