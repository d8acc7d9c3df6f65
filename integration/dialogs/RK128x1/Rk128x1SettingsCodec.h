#pragma once
// Device packet and configuration packet of the RK128x1 group's settings window (types
// 0-14: RK16x1, RK128x1, RK128S1, RK256, VQ128S2, VQ128S2_R_300, VQ126S3, VQ12S3, VQ1S3,
// VQ1S3_B, VQ1S3_3, VQ3S3, VQ6S3, VQ6S3A, VQPD3).
//
//   8-9 rpm | 10-31 network | 32-35 gateway | 36-39 mask | 40-41 motor 0 run / 1 stop |
//   44 time source | 45 standby | 46 phase lock on | 47-48 phase angle x100 |
//   49 line count (RK256) | 51 cue light | 58-101 GPS and front end (FrontEndStatus) |
//   102-121 boards: temperatures, supplies x100, phase deviation x100 | 122 initial cover
//   dirt | 123 PTP status | 128 running time, 132-146 five temperature bands (minutes) |
//   1170-1203 serial number and board versions                     (numbers big-endian)
//
// A write clears 52-167 (no advanced marker travels along) apart from the initial cover
// dirt at 122, then puts the probe byte, a user's own byte at one place from 50 to 159.
#include "SettingsCodec.h"

#include <array>

namespace cw::dialogs {

// What sets the types of the group apart.
struct Rk128x1Traits {
    bool tripleRate = false;      // VQ1S3, VQ1S3_B, VQ1S3_3: items name three times the motor rate
    bool allTimeSources = false;  // VQ128S2, VQ128S2_R_300: the three further PTP profiles
    bool rk256 = false;           // line count, and its own deviation, 5 V and current bytes
    bool cueLight = false;        // VQ6S3, VQ6S3A: cue light, address changer, probe at 159
    bool coverDirt = false;       // RK128x1: cover-dirt detection
};
Rk128x1Traits rk128x1Traits(int lidarType);

// " 5 HZ" ... or " 30 HZ" ... " 180 HZ" for the triple-rate types.
QStringList rk128x1SpeedItems(int lidarType);

// Where the probe starts: the cue-light byte for the types that have one past their
// other fields (159), else 51.
constexpr int kProbeFirst = 50;
constexpr int kProbeLast = 159;
int rk128x1ProbeStart(int lidarType);

// Status shown on every device packet.
struct Rk128x1Status : FrontEndStatus {
    QString controlPanelTemperature;  // a hidden field
    QString fpgaTemperature;
    QString inputVoltage, voltage12, voltage2_5, voltage1_8, voltage1_2;
    QString launchVoltageLeft, launchVoltageRight;
    QString voltage5, inputCurrent, inputPower;  // RK256 only; empty for the others
    QString phaseDeviation;
    QString ptpStatus;
    QString runningTime;                   // "%1::%2 hh::mm"
    std::array<QString, 5> bandTimes;      // below -40, -40..-10, -10..30, 30..70, 70..100 degrees
};
Rk128x1Status decodeRk128x1Status(const uint8_t* device, int lidarType);

// The byte a probe position reads (empty outside 50..159).
QString probedByteText(const uint8_t* device, int position);

// Time source items: 0 GPS, 1 PTP p2p+l2, 2 PTP p2p+udpv4, 3 PTP e2e+l2, 4 PTP e2e+udpv4,
// written as 0, 1, 3, 4, 5. A reported 2 or above 5 has no item (-1).
int timeSourceIndex(uint8_t reported);
int timeSourceByte(int index);  // -1 for an index without item

// The writable fields, as a refresh shows them and a write sends them. An index of -1 is
// a combo box without current item: the device's byte goes out unchanged.
struct Rk128x1Settings : LinkSettings {
    int itemHz = 0;                           // the number of the " %1 HZ" item; 0: none, the rpm stays
    int motorState = 0;                       // 0 run, 1 stop; -1 a reported value that is neither
    int timeSource = 0;                       // item index
    int standbyMode = 0;                      // 0 normal, 1 standby
    int lineSwitching = 0;                    // RK256: 0 256 lines, 1 128, 2 64
    int cueLight = 0;                         // 0 off, 1 on; -1 a reported value that is neither
    uint8_t coverDirtInitial = 0;
    int probePosition = 51;                   // 50..159
    uint8_t probeValue = 0;
};
Rk128x1Settings decodeRk128x1Settings(const uint8_t* device, int lidarType);

// The configuration packet: the device packet with the fields written, 52-167 cleared but
// for 122, the probe byte last, header and tail set.
Packet encodeRk128x1Settings(const Rk128x1Settings& settings, const uint8_t* device, int lidarType);

}  // namespace cw::dialogs
