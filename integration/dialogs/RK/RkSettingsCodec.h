#pragma once
// Device packet and configuration packet of the RK16 settings window (types 32-34, 37)
// and the RK64 settings window (types 35, 36). The two read the status at different
// offsets and with different ADC references; the writable fields lie at the same offsets.
//
//   8-9 rpm | 10-31 network | 32-33 phase lock: bit 15 enabled, 15-bit angle x 50 |
//   46-47 motor state 0 run / 1 stop | 50-51 packet interval | 52-59 zero on write
#include "SettingsCodec.h"

namespace cw::dialogs {

enum class RkFamily { RK16, RK64 };

// Status shown on every device packet.
struct RkStatus {
    QString motorRpm;
    QString mac;          // "00-1a-2b-3c-4d-5e"
    QString latitude;     // ten characters and the hemisphere, or "GPS not connected"
    QString longitude;
    QString highVoltage;
    QString temperature;
    QString threshold;
    QString phaseDeviation;
    QString fpgaVersion;
};
RkStatus decodeRkStatus(const uint8_t* device, RkFamily family);

// The writable fields, as a refresh shows them and a write sends them.
struct RkSettings {
    NetworkSettings network;
    int rotationHz = 10;     // item " %1 HZ"; a reported rpm in no item's band gives a rate without item
    uint16_t phaseRaw = 0;   // angle x 50 (0.02 degree), 15 bits
    bool phaseLocked = false;
    int motorState = 0;      // 0 run, 1 stop; -1 reported value that is neither
    uint16_t interval = 1;
};
RkSettings decodeRkSettings(const uint8_t* device);

// The configuration packet: the device packet copied (shifted for the RK16 layout), the
// fields written, header and tail set.
Packet encodeRkSettings(const RkSettings& settings, const uint8_t* device, bool shiftedLayout);

// The RK16 settings window copies with the shift for types 32-34, not for 37.
bool rkSettingsShifted(int lidarType);

// The phase-lock angle typed in the form as its 15-bit raw value (angle x 50, to the nearest step);
// nothing when it is no number or outside 0..32767.
std::optional<uint16_t> phaseAngleRaw(const QString& text);

}  // namespace cw::dialogs
