/*
 * Converts between the WD64S1 group's device packet and WdStatus or WdSettings. Status decoding
 * takes the shared front-end fields, then the board temperatures and seven voltages, with the
 * voltage captions chosen from the board generation in bytes 1202-1203. Settings decoding and
 * encoding share the offsets below. The speed item is the motor rate for types 15-17 and 19 and
 * four times that rate for the others. encodeWdSettings copies the device packet, writes the
 * fields, zeroes bytes 49-167 and then sets the filter bytes inside that range before framing.
 */
#include "WdSettingsCodec.h"

#include <ByteOrder.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace cw::dialogs {
namespace {

constexpr size_t kMotorStateOffset = 40;  // 2 bytes
constexpr size_t kSourceSelectionOffset = 44;
constexpr size_t kInvalidDataOffset = 130;
constexpr size_t kMinDistanceOffset = 131;  // 2 bytes
constexpr size_t kMaxDistanceOffset = 133;  // 2 bytes
constexpr uint8_t kDropInvalidData = 0xAA;

// Everything between the phase angle and the end of the advanced marker place is cleared
// on a write, so no advanced-parameter marker or stale command field travels along.
constexpr size_t kClearedFrom = 49;
constexpr size_t kClearedTo = 168;

// For types whose item names the scan rate, e.g. a 20 Hz motor rate is the " 80 HZ" item.
constexpr int kScanRatePerMotorRate = 4;

QString centiText(const uint8_t* device, size_t offset)
{
    // Word in hundredths, e.g. 1234 shows as 12.34.
    return shortNumber(word(device, offset) / 100.0);
}

// Boards of the first generation carry 5 V, 3.3 V, 1.8 V and two emission supplies; the
// later ones other rails in the same places, and the second of them no FPGA sensor.
struct VoltageBoard {
    bool firstGeneration;
    bool withoutFpgaSensor;
};

VoltageBoard voltageBoard(const uint8_t* device)
{
    // The high nibble of byte 1202 is the generation; generation 1 counts as first generation only
    // when the low nibble of byte 1203 is zero.
    const int generation = device[1202] >> 4;
    const bool first = generation == 1 && (device[1203] & 0x0F) == 0;
    // withoutFpgaSensor holds only for generation 2 boards.
    return {first, !first && generation == 2};
}

}  // namespace

bool wdItemIsMotorRate(int lidarType)
{
    return (lidarType >= 15 && lidarType <= 17) || lidarType == 19;
}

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
    static_cast<FrontEndStatus&>(s) = decodeFrontEndStatus(d);
    s.controlPanelTemperature = boardTemperatureText(word(d, 102));
    const VoltageBoard board = voltageBoard(d);
    s.fpgaTemperature = board.withoutFpgaSensor ? QStringLiteral("without") : fpgaTemperatureText(word(d, 104));
    // Offsets 106, 108 ... 118 give seven values.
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

WdSettings decodeWdSettings(const uint8_t* d, int lidarType)
{
    WdSettings s;
    static_cast<LinkSettings&>(s) = decodeLinkSettings(d);
    // Reported rpm snapped to a nominal band, then integer-divided by 60.
    const int motorHz = bandedRpm(static_cast<int>(word(d, kRpmOffset)), kNominalSpeedBands, std::size(kNominalSpeedBands)) / 60;
    // e.g. a 10 Hz motor on a type outside 15-17 and 19 selects the " 40 HZ" item.
    s.itemHz = wdItemIsMotorRate(lidarType) ? motorHz : motorHz * kScanRatePerMotorRate;
    const uint32_t motor = word(d, kMotorStateOffset);
    s.motorState = motor <= 1 ? static_cast<int>(motor) : -1;
    s.sourceSelection = d[kSourceSelectionOffset];
    s.dropInvalidData = d[kInvalidDataOffset] == kDropInvalidData;
    s.minDistance = word(d, kMinDistanceOffset) / 100.0;
    s.maxDistance = word(d, kMaxDistanceOffset) / 100.0;
    return s;
}

Packet encodeWdSettings(const WdSettings& s, const uint8_t* device, int lidarType)
{
    Packet p{};
    std::copy(device, device + kPacketSize, p.begin());
    // Inverse of the decode; e.g. item 80 on type 20 gives 20 Hz, written as 1200 rpm; integer
    // division drops a remainder, so 81 also gives 20.
    const int motorHz = wdItemIsMotorRate(lidarType) ? s.itemHz : s.itemHz / kScanRatePerMotorRate;
    cw::putBe16(p.data() + kRpmOffset, static_cast<uint32_t>(motorHz * 60));
    encodeLinkSettings(s, p.data());
    cw::putBe16(p.data() + kMotorStateOffset, s.motorState == 1 ? 1 : 0);
    // -1 leaves the device's byte as copied.
    if (s.sourceSelection >= 0)
        p[kSourceSelectionOffset] = static_cast<uint8_t>(s.sourceSelection);
    // The invalid-data and distance writes lie inside 49-167, so they must come after this fill or
    // it would erase them.
    std::fill(p.begin() + kClearedFrom, p.begin() + kClearedTo, 0);
    p[kInvalidDataOffset] = s.dropInvalidData ? kDropInvalidData : 0x00;
    cw::putBe16(p.data() + kMinDistanceOffset, wdDistanceRaw(s.minDistance));
    cw::putBe16(p.data() + kMaxDistanceOffset, wdDistanceRaw(s.maxDistance));
    frame(p);
    return p;
}

uint16_t wdDistanceRaw(double metres)
{
    // Single precision, then truncation: e.g. 1.5 m gives 150; negatives clamp to 0 and anything
    // from 655.36 m upward to 65535.
    const float hundredths = std::trunc(static_cast<float>(metres * 100.0));
    return static_cast<uint16_t>(std::clamp(hundredths, 0.0f, 65535.0f));
}

}  // namespace cw::dialogs
