#pragma once
// Device packet and configuration packet of the NV family's settings window (types 22-31:
// QD500_View_V1, HRB500_S, NV_S1S2, NV_S3, JF01, PD06, PD06_C, NV500W, NV51, WNT4). The
// same offsets hold for every type, apart from the filter bytes of the NV500W and the
// standby byte of the PD06 pair.
//
//   device packet, as shown:
//   18-23 MAC | 58-79 GPS | 80-81 temperature raw | 84-85 HV1 raw | 86 PTP | 90-91 HV2 raw |
//   92 GPS | 93 PPS | 94-97 motor period, 32 ns counts | 100 frame rate | 103 phase lock |
//   120-123 running time | 124-138 five temperature bands, 3 bytes each (minutes) |
//   943 bit 0 laser good | 1170-1203 serial number and board versions
//
//   configuration packet (a copy of the device packet):
//   0-7 header | 10-31 network | 32-35 gateway | 36-39 mask | 42-51 angle window x100
//   (NV500W) | 44 clock source | 45 correction (NV500W: send invalid data) | 87-89 filter
//   choices | 98-99 min distance x100 | 100 frame rate | 101 standby (PD06, PD06_C: 104) |
//   102 phase-lock switch | 104-105 max distance x100 (not PD06, PD06_C) | 160-167 zero |
//   1204-1205 tail                                                  (numbers big-endian)
#include "SettingsCodec.h"

namespace cw::dialogs {

// The types whose rows and bytes differ.
constexpr int kNvQd500View = 22;   // own destination, self-inspection and its watchdog
constexpr int kNvS1S2 = 24;        // frame-display choices follow PD06/isUserPD06
constexpr int kNvS3 = 25;          // resolution choice of its own
constexpr int kNvPd06 = 27;        // standby in byte 104, no maximum distance
constexpr int kNvPd06C = 28;       // standby in byte 104, no maximum distance
constexpr int kNv500W = 29;        // angle window and resolutions in the filter bytes
constexpr int kNv51 = 30;          // frame-mode switch

// ---- device packet ----------------------------------------------------------------------

struct NvStatus {
    QString mac;                          // "a0-1b-02-cc-00-ff"
    GpsPosition gps;
    QString highVoltage1, highVoltage2;   // volts
    bool gpsOk = false;                   // the four state lamps: true is green
    bool ppsOk = false;
    bool ptpOk = false;
    bool phaseLocked = false;
    std::array<QString, 6> runningTimes;  // total, then below -40, -40..-10, -10..30, 30..70, 70..100 degrees
};
NvStatus decodeNvStatus(const uint8_t* device);

// Serial number, four board versions and the FPGA version, whose last byte holds two
// version parts ("1.2.3-V4.5.6.7").
QStringList nvHardwareList(const uint8_t* device);

// The readings the self-inspection judges, single precision as the lidar's tools show them.
float nvHighVoltage(uint32_t raw);          // volts
float nvTemperature(uint32_t raw);          // degrees Celsius
float nvMotorRpm(int32_t periodCounts);     // a period of 0 or below has no speed (infinite or negative)

// The four self-inspection lamps: true is green.
struct NvLamps {
    bool motor = false;        // within 10 rpm of 600 (frame-rate code 2) or of 3000
    bool highVoltage = false;  // HV1 from 30 to 60 V
    bool temperature = false;  // from -40 to 125 degrees
    bool laser = false;        // laser flag set
};
NvLamps judgeNvLamps(const uint8_t* device);

// ---- configuration packet ---------------------------------------------------------------

// The writable fields as a refresh shows them and a write sends them. An index of -1 is a
// selector without current item: the device's byte goes out unchanged.
struct NvSettings : LanSettings {  // its MAC is never written: the lidar's stays
    int clockSource = 0;       // 0 GPS, 1 PTP_L2, 2 NTP, 3 PTP_UDPV4
    int frameRate = 0;         // 0 nominal, 1 50 %, 2 25 %
    int standby = 0;           // 0 normal, 1 standby
    int phaseLockSwitch = 0;   // 0 closing, 1 opening
    int correction = 0;        // 0 closing, 1 opening
    int sendInvalidData = 0;   // 0 send, 1 don't send
    int resolutionNvS3 = 0;    // 0 normal, 1 decreased (the other types but NV500W)
    int resolutionH = 0;       // NV500W: 0.155, 0.2, 0.31, 0.4 degrees
    int resolutionV = 0;       // NV500W: 0.146, 0.292 degrees
    double minHAngle = 0, maxHAngle = 0, minVAngle = 0, maxVAngle = 0;  // degrees, NV500W
    double minDistance = 0, maxDistance = 0;                             // metres
};
// PD06 and PD06_C read their standby switch in byte 104, the high byte of the other types'
// maximum distance: for them the packet holds no maximum distance. Their decode leaves
// maxDistance at 0, and their write sends byte 105 back as the device packet had it.
bool nvHasMaxDistance(int lidarType);
NvSettings decodeNvSettings(const uint8_t* device, int lidarType);
Packet encodeNvSettings(const NvSettings& settings, const uint8_t* device, int lidarType);

// A spin box value as its 16-bit field: times 100, rounded to single precision, truncated
// toward zero, low 16 bits (-60.00 gives E8 90; 0.29 gives 29).
uint16_t nvScaledField(double value);

}  // namespace cw::dialogs
