#pragma once
// The frames of the dimming board's serial line and the value encodings of their fields.
// Pure functions: no widget, no port. Numbers are little-endian unless stated.
//
// Control record (95 bytes; set command, status query, status reply):
//   0 A5 5A | 2 reserved(4) | 6 command | 7 - | 8 HV1 | 10 HV2 | 12..19 temperatures 1-4 |
//   36 laser switches | 37 power | 40 power copy | 43 pulse width | 44 energy mode |
//   45 repetition frequency | 46 pulse count | 63 axis enables | 64 slow-axis speed setting |
//   65 speed count(4) | 69 speed period(4) | 73 variable speed | 90 point colour |
//   91 APD switch | 92 APD channel | 93 FA FB
// The calibration frame, query and reply and the mirror step: the types below.
#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <optional>

namespace cw::dimming {

namespace control {
constexpr int kSize = 95;
constexpr int kCommand = 6;
constexpr int kHv1 = 8;
constexpr int kHv2 = 10;
constexpr int kTemperature1 = 12;  // four 16-bit codes, receivers 1 to 4
constexpr int kLaserSwitches = 36;
constexpr int kPower = 37;
constexpr int kPowerCopy = 40;
constexpr int kPulseWidth = 43;
constexpr int kEnergyMode = 44;
constexpr int kFrequency = 45;
constexpr int kPulseCount = 46;
constexpr int kAxisEnables = 63;
constexpr int kSlowSpeedSetting = 64;
constexpr int kSpeedCount = 65;
constexpr int kSpeedPeriod = 69;
constexpr int kVariableSpeed = 73;
constexpr int kPointColour = 90;
constexpr int kApdSwitch = 91;
constexpr int kApdChannel = 92;
constexpr int kTail = 93;

constexpr uint8_t kSetCommand = 1;
constexpr uint8_t kStatusQuery = 2;
constexpr uint8_t kStatusReply = 3;
}  // namespace control

namespace calibration {
constexpr int kFrameSize = 85;
constexpr int kParameterCount = 38;
constexpr int kFirstParameter = 7;
constexpr int kQuerySize = 137;
constexpr int kMinValue = -32768;  // two's complement of the 16-bit field
constexpr int kMaxValue = 65535;
}  // namespace calibration

// The 95-byte control record as the board and the tool exchange it.
struct NV21AControlInfo_2 {
    std::array<uint8_t, control::kSize> bytes{};

    // Head A5 5A, command 1, slow-axis speed setting 1, tail FA FB, all else 0.
    static NV21AControlInfo_2 initial();
    // A received record of exactly 95 bytes; nothing for any other length.
    static std::optional<NV21AControlInfo_2> fromBytes(const QByteArray& data);
    QByteArray toByteArray() const;

    uint8_t& operator[](int offset) { return bytes[size_t(offset)]; }
    uint8_t operator[](int offset) const { return bytes[size_t(offset)]; }
    uint16_t u16(int offset) const;
    void setU16(int offset, uint16_t value);
    int32_t s32(int offset) const;
};

// A fresh status query: head, command 2, speed setting 1, tail, zeros.
QByteArray statusQuery();

// The 85-byte calibration frame the tool sends: FF EE 00 00 00 00 01, the 38 parameters of
// 16 bits, low byte first (a negative value as its two's complement), FA FB.
struct DimmingCalibrationFrame {
    QVector<int> parameters;  // each within -32768..65535

    QByteArray bytes() const;
    static QByteArray head();  // the seven bytes before the parameters
    static QByteArray tail();
    static void appendParameter(QByteArray& frame, int value);
    static bool parameterFits(int value);
};

// The 137-byte calibration query: head and command byte of the status query, 128 zeros, FA FB.
struct DimmingCalibrationQuery {
    QByteArray bytes() const;
};

// The board's 85-byte answer to a calibration frame or query: FF EE at 0, 03 at 6, FA FB at
// 83. The tool reads none of its fields; the serial stream cutter recognises it.
struct DimmingCalibrationReply {
    static constexpr int kSize = calibration::kFrameSize;
    static constexpr uint8_t kHead[2] = {0xFF, 0xEE};
    // True when p begins with the reply's head; p holds at least two bytes.
    static bool headAt(const char* p);
};

// The galvanometer step: FF 11 EE, the step's magnitude most significant byte first in as
// few bytes as it needs, the direction, EE 22 DD.
struct MirrorStepFrame {
    qint64 step = 0;     // a negative step is sent as its magnitude
    int direction = 0;   // 0 forward ("正"), 1 reverse ("反")

    QByteArray bytes() const;
};

// Text of an edit as a decimal integer, 0 when it is not one.
int editInteger(const QString& text);
qint64 editInteger64(const QString& text);

// HV setpoint code of an edit's text; an empty text gives 722.
uint16_t hvCode(const QString& text);
constexpr uint16_t kEmptyHvCode = 722;
constexpr float kMinHvVolts = 20.0f;
constexpr float kMaxHvVolts = 60.0f;
// True when the text is empty (the fixed code goes out) or a voltage within 20..60 V.
bool hvTextAccepted(const QString& text);

// Displays of a status reply, six significant digits.
QString hvText(uint16_t code);
QString temperatureText(uint16_t code);
QString slowAxisSpeedText(int32_t count, int32_t period);

// A power value of the power-mode file: base 16, blanks, sign and 0x allowed, parsing stops
// at the first character that is not a hexadecimal digit; no digit gives 0.
int parsePowerValue(const QString& text);
constexpr int kMaxPowerValue = 0xFF;

}  // namespace cw::dimming
