#pragma once
// Where the NV family (types 22-31) keeps its factory and engineering parameters and its
// live status in the 1206-byte device-information packet. A write sends the same layout
// back: the device packet copied, with the command header, the parameter marker and the
// tail. Numbers are big-endian.
//
//   0        8        80 .. 158     160      168 ............ 373     862 .. 1055   1150 .. 1203  1204
//   | header | status | status      | marker | parameter block |  ...  | pages     | block, ids  | 0F F0 |
#include <cstddef>

namespace cw::nv {

constexpr size_t kPacketSize = 1206;
constexpr size_t kMarkerOffset = 160;  // 8 bytes

// Parameter block of the first page and of the prism compensation page.
constexpr size_t kPrism = 168;                 // 6 x 2: prisms 1-5 and the high-voltage adjustment
constexpr size_t kInitAngleH = 180;            // 2, 0.01 degree
constexpr size_t kIncrementAngleH = 182;       // 2, 0.01 degree
constexpr size_t kPointsH = 184;               // 2
constexpr size_t kFrequencyCycle = 186;        // 2
constexpr size_t kInitAngleV = 188;            // 4 x 2, 0.01 degree, light sources 1-4
constexpr size_t kIncrementAngleV = 196;       // 2, 0.01 degree
constexpr size_t kAxisEnable = 198;            // bit 1 fast axis, bit 0 slow axis
constexpr size_t kMotorOffset = 199;           // 4, signed
constexpr size_t kMotorResetLocation = 203;    // 2
constexpr size_t kMotorIncrement = 205;        // 2
constexpr size_t kMotorScanCount = 207;        // 2
constexpr size_t kFastAxisPeriod = 209;        // 4, revolution period in 32 ns ticks
constexpr size_t kFastAxisDrive = 213;         // work mode, plus 128 with the Hall reverse order
constexpr size_t kUq = 214;                    // 2
constexpr size_t kKp = 216;                    // 2
constexpr size_t kKi = 218;                    // 2
constexpr size_t kAngleOffset = 220;           // 2
constexpr size_t kPrism7 = 223;                // 2, high-voltage adjustment 2
constexpr size_t kCodeDisc = 225;              // item index
constexpr size_t kRealTimeHvSwitch = 226;      // item index
constexpr size_t kRealTimeHvValue = 227;       // 2, status: 12-bit signed
constexpr size_t kMotorChoice = 230;           // item index
constexpr size_t kScanMode = 231;              // scan-mode code
constexpr size_t kRoiStartLine = 232;          // 2
constexpr size_t kRoiAngleOffset = 234;        // 2
constexpr size_t kDoubleAngleOffset = 236;     // 2
constexpr size_t kDistanceCompensation = 242;  // 4 x 2, 0.01
constexpr size_t kThreshold = 256;             // 1
constexpr size_t kApdWord = 257;               // 2: APD item, for PD06 types with the blind zone x 8
constexpr size_t kGalvanometerFactors = 259;   // 8: segment factor 1, calibration factor 1, ... 4
constexpr size_t kCompensationFactors = 295;   // 16 x 2, signed
constexpr size_t kCompensationFactorCount = 16;
constexpr size_t kLidarMode = 373;             // lidar-mode code

// NV500W: distance compensation values 1-8 in tenths (replacing the four in hundredths).
constexpr size_t kNv500wDistanceCompensation = 240;  // 8 x 2, signed, 0.1

// WNT4 page: its own fields over parts of the block.
constexpr size_t kWnt4HighVoltageSetting = 223;  // 2
constexpr size_t kWnt4Compensation = 242;        // 8 x 1, signed, 0.1
constexpr size_t kWnt4Thresholds = 250;          // 3 x 2, signed, 2.5/1024 V
constexpr size_t kWnt4CarryChainDelay = 259;     // 1, 0.25 ps
constexpr size_t kWnt4StartToStart = 260;        // 2, ps
constexpr size_t kWnt4StartToBlindZone = 262;    // 2, ps
constexpr size_t kWnt4SipmHighVoltage = 84;      // 2, status
constexpr size_t kWnt4LdTemperature = 110;       // 2, status

// Network strip: APD switch and channel, the angle window in hundredths of a degree.
constexpr size_t kNetApdSwitch = 862;          // AA on, 00 off
constexpr size_t kNetApdChannel = 863;         // 1
constexpr size_t kNetAngles = 864;             // 4 x 2, signed: hMin, hMax, vMin, vMax

// JF01 page: parameter rows reach any bytes from here to the end of the block.
constexpr size_t kJf01FirstRowByte = 168;
constexpr size_t kJf01LastRowByte = 1203;

// Galvanometer control.
constexpr size_t kFeedbackEnable = 872;        // AA on, 00 off
constexpr size_t kResetAngleDisplay = 873;     // 2, reported only
constexpr size_t kResetAngleSetting = 875;     // 2
constexpr size_t kRoiAreaCorrection = 877;     // 2, signed
constexpr size_t kLineSyncDelay = 879;         // 2
constexpr size_t kFrameSyncDelay = 881;        // 2

// ADC calibration module.
constexpr size_t kAdcMode = 902;               // 00 normal, 99 calibration, AA calibration 2
constexpr size_t kAdcDelays = 903;             // 8 (NV500W) or 4 x 1, 0-7
constexpr size_t kAdcStates = 907;             // 4 x 1 bit fields; the NV500W's at 911, 8 x 1

// Reflectivity increment page.
constexpr size_t kReflectivityOffsets = 976;   // 3 x 1: 200 %, 70 %, 10 %
constexpr size_t kReflectivityReserved = 1052;  // 2 x 2

// Laser and light.
constexpr size_t kLightSwitch = 1150;          // item index
constexpr size_t kLightIntensity = 1151;       // 1
constexpr size_t kLaserDelay = 1152;           // 4 x 2
constexpr size_t kPointsColor = 1160;          // item index

// Identity, reported only.
constexpr size_t kSerialNumber = 1170;         // 20 Latin-1 characters
constexpr size_t kSerialNumberLength = 20;
constexpr size_t kBoardVersions = 1190;        // 4 x 2: main control, transmitter, receiver, structure
constexpr size_t kProgramVersion = 1198;       // 6

// Live status.
constexpr size_t kReceiverTemperature[4] = {80, 82, 86, 88};  // 2 each
constexpr size_t kHighVoltage[2] = {84, 90};                  // 2 each
constexpr size_t kFastAxisSpeed = 94;          // 4, signed period; type 26 reports bytes 96-97 as the speed
constexpr size_t kSeedStates = 107;            // bits 0-3
constexpr size_t kLightStates = 109;           // bits 0-3
constexpr size_t kLaserTemperature[2] = {110, 112};  // 2 each, signed
constexpr size_t kFpgaTemperature = 114;       // 2
constexpr size_t kMainBoardTemperature = 116;  // 2
constexpr size_t kMainBoardHumidity = 118;     // 2
constexpr size_t kSupplies = 139;              // 10 x 2, hundredths: 1 V ... 20 V, input voltage, input current
constexpr size_t kSupplyCount = 10;
constexpr size_t kDriverBoardTemperature = 936;  // 2, signed
constexpr size_t kTecSetTemperature = 938;     // 2
constexpr size_t kLaserStatusWord = 940;       // 4, bits 0-11 used
constexpr size_t kPumpCurrentSet = 944;        // 2
constexpr size_t kInputSupplyVoltage = 946;    // 2
constexpr size_t kInputSupplyCurrent = 948;    // 2
constexpr size_t kSupply5V = 950;              // 2
constexpr size_t kSeedSupply = 952;            // 4 x 2
constexpr size_t kTecVoltage = 960;            // 2
constexpr size_t kTecCurrent = 962;            // 2
constexpr size_t kPumpVoltage = 964;           // 2
constexpr size_t kPumpCurrent = 966;           // 2
constexpr size_t kReflectivityIncrements = 979;  // 4 channels x (200 %, 70 %, 10 %) x 2, signed

// Every configuration packet of a QD500_View_V1 (the settings window's and the advanced
// form's full write) goes to this address, not to the one the lidar reports.
constexpr const char kQD500ViewWriteAddress[] = "192.168.2.102";

// Types of the family that differ somewhere.
constexpr int kTypeQD500View = 22;
constexpr int kTypeNVS3 = 25;
constexpr int kTypeJF01 = 26;
constexpr int kTypePD06 = 27;
constexpr int kTypePD06C = 28;
constexpr int kTypeNV500W = 29;
constexpr int kTypeWNT4 = 31;

}  // namespace cw::nv
