#pragma once
// Device packet and configuration packet of the WD64S1 group's settings window (types
// 15-21: WD64S1, WD64S1_A, RK64W, RK1W, RK1W_B, RK1W_C, RK4W).
//
//   8-9 rpm | 10-31 network | 32-35 gateway | 36-39 mask | 40-41 motor 0 run / 1 stop |
//   44 time source | 46 phase lock on | 47-48 phase angle x100 | 58-79 GPS |
//   80-121 analog status | 130 AA: drop invalid points | 131-134 min/max range x100 |
//   1170-1203 serial number and board versions         (numbers big-endian)
#include "SettingsCodec.h"

#include <QVector>

namespace cw::dialogs {

// Rotation-speed items of a type (" 5 HZ" ...). The RK1W-style types name the scan rate,
// four times the motor rate, in their items.
QStringList wdSpeedItems(int lidarType);
bool wdItemIsMotorRate(int lidarType);
// The phase-lock widgets exist only on the WD64S1, WD64S1_A and RK64W.
bool wdHasPhaseLock(int lidarType);

// Status shown on every device packet.
struct WdStatus : FrontEndStatus {
    QString controlPanelTemperature;
    QString fpgaTemperature;  // "without" on boards that have no such sensor
    // Input, 12 V, and the five fields whose meaning depends on the board (voltageLabels).
    QVector<QString> voltages;
    QStringList voltageLabels;  // labels of the last five voltage fields
    QString phaseDeviation;
};
WdStatus decodeWdStatus(const uint8_t* device);

// The writable fields, as a refresh shows them and a write sends them.
struct WdSettings : LinkSettings {
    int itemHz = 10;                          // the number of the " %1 HZ" item
    int motorState = 0;                       // 0 run, 1 stop; -1 reported value that is neither
    int sourceSelection = 0;                  // 0 GPS, 1 PTP; -1 no item: the device's byte stays
    bool dropInvalidData = false;
    double minDistance = 0.0;                 // metres
    double maxDistance = 0.0;
};
WdSettings decodeWdSettings(const uint8_t* device, int lidarType);

// The configuration packet: the device packet with the fields written, bytes 49-167 zero
// apart from the filter fields, header and tail set.
Packet encodeWdSettings(const WdSettings& settings, const uint8_t* device, int lidarType);

// A distance in metres as hundredths, truncated after rounding to single precision.
uint16_t wdDistanceRaw(double metres);

}  // namespace cw::dialogs
