/*
 * Converts between the RK device packet and RkStatus or RkSettings. Status decoding picks a
 * StatusLayout per family, so one routine reads the GPS text, analog values and phase deviation at
 * each family's offsets. The writable fields are decoded and encoded at one shared set of offsets.
 * encodeRkSettings starts from a copy of the device packet, shifted for the RK16 layout types,
 * overwrites the fields and frames the packet.
 */
#include "RkSettingsCodec.h"

#include "AdvancedCodec.h"

#include <ByteOrder.h>

#include <cmath>

namespace cw::dialogs {
namespace {

// The status block: the advanced windows of the same lidars read the same bytes.
struct StatusLayout {
    QString (*temperature)(const uint8_t*);
    QString (*highVoltage)(const uint8_t*);
    size_t threshold;      // 1 byte
    size_t gpsText;        // 10 + 10 text bytes, then the two hemisphere bytes
    size_t phaseDeviation; // 2 bytes, x100
};

const StatusLayout kRk16Status{&rk16::temperatureText, &rk16::highVoltageText, rk16::kThreshold, 212, 671};
const StatusLayout kRk64Status{&rk64::temperatureText, &rk64::highVoltageText, rk64::kThreshold, 112, 85};

constexpr SpeedBand kSettingsBands[] = {{300, 200, 400}, {600, 500, 700}, {1200, 1100, 1300}};

}  // namespace

RkStatus decodeRkStatus(const uint8_t* d, RkFamily family)
{
    const StatusLayout& l = family == RkFamily::RK16 ? kRk16Status : kRk64Status;
    RkStatus s;
    s.motorRpm = QString::number(cw::be16(d + kRpmOffset));
    s.mac = macText(d, QStringLiteral("-"));
    const GpsPosition gps = gpsPosition(d + l.gpsText);
    s.latitude = gps.latitude;
    s.longitude = gps.longitude;
    s.highVoltage = l.highVoltage(d);
    s.temperature = l.temperature(d);
    s.threshold = QString::number(d[l.threshold]);
    s.phaseDeviation = shortNumber(cw::be16(d + l.phaseDeviation) / 100.0);
    s.fpgaVersion = fpgaVersionText(d);
    return s;
}

RkSettings decodeRkSettings(const uint8_t* d)
{
    RkSettings s;
    s.network = decodeNetworkSettings(d);
    // Integer division by 60, e.g. a banded value of 600 rpm gives 10 Hz.
    s.rotationHz = bandedRpm(static_cast<int>(cw::be16(d + kRpmOffset)), kSettingsBands, 3) / 60;
    // Bit 7 of byte 32 is the lock flag and the other 15 bits are the angle; e.g. bytes 0x81 0x2C
    // give locked with raw 300, i.e. 6 degrees.
    s.phaseRaw = static_cast<uint16_t>((d[32] & 0x7F) * 256 + d[33]);
    s.phaseLocked = (d[32] & 0x80) != 0;
    const uint32_t motor = cw::be16(d + 46);
    // Values above 1 become -1 so the window leaves its motor combo unchanged.
    s.motorState = motor <= 1 ? static_cast<int>(motor) : -1;
    s.interval = static_cast<uint16_t>(cw::be16(d + 50));
    return s;
}

Packet encodeRkSettings(const RkSettings& s, const uint8_t* device, bool shiftedLayout)
{
    Packet p{};
    // RK16-layout types take a shifted copy; every other call takes a plain copy of kPacketSize
    // bytes.
    if (shiftedLayout)
        p = shiftedCopy(device);
    else
        std::copy(device, device + kPacketSize, p.begin());
    cw::putBe16(p.data() + kRpmOffset, static_cast<uint32_t>(s.rotationHz * 60));
    encodeNetworkSettings(s.network, p.data());
    // Masking to 15 bits keeps the angle from touching the lock flag in bit 7 of byte 32.
    const uint32_t raw = s.phaseRaw & 0x7FFFu;
    p[32] = static_cast<uint8_t>((raw >> 8) | (s.phaseLocked ? 0x80 : 0x00));
    p[33] = static_cast<uint8_t>(raw & 0xFF);
    cw::putBe16(p.data() + 46, s.motorState == 1 ? 1 : 0);
    cw::putBe16(p.data() + 50, s.interval);
    // Bytes 52-59 are zeroed on every write, whatever the device reported.
    std::fill(p.begin() + 52, p.begin() + 60, 0);
    // Header and tail are set last, after every field write.
    frame(p);
    return p;
}

bool rkSettingsShifted(int lidarType)
{
    // Only types 32-34; type 37 uses the RK16 form without the shift.
    return lidarType >= 32 && lidarType <= 34;
}

std::optional<uint16_t> phaseAngleRaw(const QString& text)
{
    // Text times 50, rounded to nearest and kept within 0..32767; e.g. "12.5" gives 625.
    const auto raw = scaledNumber(text, 50.0, 0, 0x7FFF, Rounding::Nearest);
    return raw ? std::optional<uint16_t>(static_cast<uint16_t>(*raw)) : std::nullopt;
}

}  // namespace cw::dialogs
