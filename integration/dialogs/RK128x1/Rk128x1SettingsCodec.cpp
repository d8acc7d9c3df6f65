/*
 * Decodes the RK128x1 group's device packet into the status and settings its window shows, and
 * encodes the settings back into a configuration packet. rk128x1Traits turns the lidar type into
 * flags that the decoders and the encoder consult for every type-dependent difference. Encoding
 * starts from a full copy of the device packet and overlays the shared link fields and the group's
 * own fields. It then clears the command block, puts back the initial cover dirt and the probe
 * byte, and frames the result. decodeRk128x1Settings yields values in the form the encoder expects
 * back.
 */
#include "Rk128x1SettingsCodec.h"

#include <ByteOrder.h>

#include <algorithm>
#include <iterator>

namespace cw::dialogs {
namespace {

constexpr size_t kMotorStateOffset = 40;  // 2 bytes
constexpr size_t kTimeSourceOffset = 44;
constexpr size_t kStandbyOffset = 45;
constexpr size_t kLineSwitchingOffset = 49;
constexpr size_t kCueLightOffset = 51;
constexpr size_t kRk256DeviationOffset = 102;  // where the others report the control-panel temperature
constexpr size_t kFpgaTemperatureOffset = 104;
constexpr size_t kSuppliesOffset = 106;   // input, 12 V, 2.5 V, 1.8 V, 1.2 V, launch left, right: 2 bytes each
constexpr size_t kRk256FiveVoltOffset = 110;
constexpr size_t kRk256CurrentOffset = 112;
constexpr size_t kDeviationOffset = 120;
constexpr size_t kCoverDirtInitialOffset = 122;
constexpr size_t kPtpStatusOffset = 123;
constexpr size_t kRunningTimeOffset = 128;  // 4 bytes
constexpr size_t kBandTimesOffset = 132;    // five of 3 bytes

// Cleared on every write so that no advanced-parameter marker or stale command field
// travels along; the initial cover dirt inside it is written again.
constexpr size_t kClearedFrom = 52;
constexpr size_t kClearedTo = 168;

constexpr int kRk256 = 3;
constexpr int kTripleRate = 3;

// Time-source bytes of the items in order; 2 is a source of its own that no item offers.
constexpr uint8_t kTimeSourceBytes[] = {0, 1, 3, 4, 5};

// The big-endian raw value is divided by 100 before formatting, so a raw 1250 becomes 12.5.
QString hundredths(const uint8_t* device, size_t offset)
{
    return shortNumber(cw::be16(device + offset) / 100.0);
}

}  // namespace

Rk128x1Traits rk128x1Traits(int type)
{
    Rk128x1Traits t;
    t.tripleRate = type >= 8 && type <= 10;
    t.allTimeSources = type == 4 || type == 5;
    t.rk256 = type == kRk256;
    t.cueLight = type == 12 || type == 13;
    t.coverDirt = type == 1;
    return t;
}

QStringList rk128x1SpeedItems(int type)
{
    if (rk128x1Traits(type).tripleRate)
        return {QStringLiteral(" 30 HZ"),  QStringLiteral(" 60 HZ"),  QStringLiteral(" 90 HZ"),
                QStringLiteral(" 120 HZ"), QStringLiteral(" 150 HZ"), QStringLiteral(" 180 HZ")};
    // Only four items for the other types, where the advanced window offers eight.
    return {QStringLiteral(" 5 HZ"), QStringLiteral(" 10 HZ"), QStringLiteral(" 20 HZ"), QStringLiteral(" 25 HZ")};
}

int rk128x1ProbeStart(int type)
{
    // 51 is the cue-light byte's own place.
    return rk128x1Traits(type).cueLight ? kProbeLast : 51;
}

QString probedByteText(const uint8_t* device, int position)
{
    // Positions outside 50..159 give an empty text, so nothing past the probe range is read.
    if (position < kProbeFirst || position > kProbeLast)
        return QString();
    return QString::number(device[position]);
}

Rk128x1Status decodeRk128x1Status(const uint8_t* d, int type)
{
    const bool rk256 = rk128x1Traits(type).rk256;
    Rk128x1Status s;
    // Copies the shared front-end block into the base part first; the lines below fill only the
    // group's additions.
    static_cast<FrontEndStatus&>(s) = decodeFrontEndStatus(d);
    // Read at 102 for every type; on the RK256 the same bytes are decoded again below as the phase
    // deviation.
    s.controlPanelTemperature = boardTemperatureText(cw::be16(d + kRk256DeviationOffset));
    s.fpgaTemperature = fpgaTemperatureText(cw::be16(d + kFpgaTemperatureOffset));
    QString* supplies[] = {&s.inputVoltage, &s.voltage12,         &s.voltage2_5,         &s.voltage1_8,
                           &s.voltage1_2,   &s.launchVoltageLeft, &s.launchVoltageRight};
    // Seven supplies at 106, 108 and so on up to 118, in the order of the pointer array.
    for (size_t i = 0; i < std::size(supplies); ++i)
        *supplies[i] = hundredths(d, kSuppliesOffset + 2 * i);
    // The RK256 reports its deviation at 102, the others at 120.
    s.phaseDeviation = hundredths(d, rk256 ? kRk256DeviationOffset : kDeviationOffset);
    if (rk256) {
        s.voltage5 = hundredths(d, kRk256FiveVoltOffset);
        s.inputCurrent = hundredths(d, kRk256CurrentOffset);
        // Input power is the current times the input voltage, both in hundredths: raw 150 and 2400
        // give 1.5 * 24 = 36.
        s.inputPower = shortNumber(cw::be16(d + kRk256CurrentOffset) / 100.0 * (cw::be16(d + kSuppliesOffset) / 100.0));
    }
    s.ptpStatus = QString::number(d[kPtpStatusOffset]);
    s.runningTime = runningTimeText(cw::be32(d + kRunningTimeOffset));
    // Five three-byte counts from 132: band 2 starts at 138.
    for (size_t band = 0; band < s.bandTimes.size(); ++band)
        s.bandTimes[band] = runningTimeText(cw::be24(d + kBandTimesOffset + 3 * band));
    return s;
}

int timeSourceIndex(uint8_t reported)
{
    // Linear search of the five item bytes, where the position is the item: byte 3 gives item 2,
    // and byte 2 gives -1.
    const auto* end = std::end(kTimeSourceBytes);
    const auto* found = std::find(std::begin(kTimeSourceBytes), end, reported);
    return found == end ? -1 : static_cast<int>(found - std::begin(kTimeSourceBytes));
}

int timeSourceByte(int index)
{
    // An index of -1, or any index past the five items, gives -1, so the encoder keeps the
    // device's byte.
    if (index < 0 || index >= static_cast<int>(std::size(kTimeSourceBytes)))
        return -1;
    return kTimeSourceBytes[index];
}

Rk128x1Settings decodeRk128x1Settings(const uint8_t* d, int type)
{
    const Rk128x1Traits traits = rk128x1Traits(type);
    Rk128x1Settings s;
    static_cast<LinkSettings&>(s) = decodeLinkSettings(d);
    // The reported rpm is mapped to its nominal band and converted to Hz. A band of 1200 rpm gives
    // 20, shown as the 60 HZ item on a triple-rate type.
    const int motorHz =
        bandedRpm(static_cast<int>(cw::be16(d + kRpmOffset)), kNominalSpeedBands, std::size(kNominalSpeedBands)) / 60;
    s.itemHz = traits.tripleRate ? motorHz * kTripleRate : motorHz;
    const uint32_t motor = cw::be16(d + kMotorStateOffset);
    // Values above 1 give -1, so the combo shows no item and a write keeps the device's bytes.
    s.motorState = motor <= 1 ? static_cast<int>(motor) : -1;
    s.timeSource = timeSourceIndex(d[kTimeSourceOffset]);
    s.standbyMode = d[kStandbyOffset];
    s.lineSwitching = d[kLineSwitchingOffset];
    s.cueLight = d[kCueLightOffset] <= 1 ? d[kCueLightOffset] : -1;
    s.coverDirtInitial = d[kCoverDirtInitialOffset];
    // The probe always opens at the type's start place, showing the byte found there.
    s.probePosition = rk128x1ProbeStart(type);
    s.probeValue = d[s.probePosition];
    return s;
}

Packet encodeRk128x1Settings(const Rk128x1Settings& s, const uint8_t* device, int type)
{
    const Rk128x1Traits traits = rk128x1Traits(type);
    Packet p{};
    // Any byte not set below keeps the device's value; this is what lets -1 or 0 leave a field
    // alone.
    std::copy(device, device + kPacketSize, p.begin());
    // itemHz 0 keeps the device's rpm. On a triple-rate type, item 90 becomes 30 Hz and is written
    // as 1800 rpm.
    if (s.itemHz > 0) {
        const int motorHz = traits.tripleRate ? s.itemHz / kTripleRate : s.itemHz;
        cw::putBe16(p.data() + kRpmOffset, static_cast<uint32_t>(motorHz * 60));
    }
    // Writes the network, MAC, gateway, mask and phase-lock fields in 10-48.
    encodeLinkSettings(s, p.data());
    if (s.motorState >= 0)
        cw::putBe16(p.data() + kMotorStateOffset, static_cast<uint32_t>(s.motorState));
    if (timeSourceByte(s.timeSource) >= 0)
        p[kTimeSourceOffset] = static_cast<uint8_t>(timeSourceByte(s.timeSource));
    if (s.standbyMode >= 0)
        p[kStandbyOffset] = static_cast<uint8_t>(s.standbyMode);
    // Only the RK256 writes the line count; other types keep the device byte at 49, which lies
    // outside the cleared block.
    if (traits.rk256 && s.lineSwitching >= 0)
        p[kLineSwitchingOffset] = static_cast<uint8_t>(s.lineSwitching);
    if (s.cueLight >= 0)
        p[kCueLightOffset] = static_cast<uint8_t>(s.cueLight);
    // Runs after the field writes but before the cover dirt and the probe byte, so those two
    // survive it; a probe place inside 52-167 would be wiped if written earlier.
    std::fill(p.begin() + kClearedFrom, p.begin() + kClearedTo, 0);
    // Taken from the settings, because the clear has just zeroed the copied device byte.
    p[kCoverDirtInitialOffset] = s.coverDirtInitial;
    // A probe position outside 50..159 writes nothing.
    if (s.probePosition >= kProbeFirst && s.probePosition <= kProbeLast)
        p[static_cast<size_t>(s.probePosition)] = s.probeValue;
    // Framing comes last, after every byte of the packet is in place.
    frame(p);
    return p;
}

}  // namespace cw::dialogs
