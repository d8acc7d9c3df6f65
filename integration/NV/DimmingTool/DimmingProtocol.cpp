/*
 * Builds the dimming board's frames as byte arrays and turns field codes into display text and
 * back. The 95-byte control record lives in a fixed array that is read and written through
 * little-endian helpers. The status query and calibration query start as zeroed arrays that two
 * local helpers stamp with head, command and tail. The calibration frame and mirror step are built
 * by appending. Edit text that does not parse falls back to 0.
 */
#include "DimmingProtocol.h"

#include <ByteOrder.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace cw::dimming {
namespace {

// Writes only bytes 0, 1 and 6, so the frame must already hold at least seven bytes; every other
// byte keeps its value.
void putHeadAndCommand(QByteArray& frame, char head0, char head1, uint8_t command)
{
    frame[0] = head0;
    frame[1] = head1;
    frame[6] = char(command);
}

void putTail(QByteArray& frame)
{
    // The tail goes in the last two bytes whatever the size: bytes 93-94 of a 95-byte record and
    // 135-136 of the 137-byte query.
    frame[frame.size() - 2] = char(0xFA);
    frame[frame.size() - 1] = char(0xFB);
}

}  // namespace

NV21AControlInfo_2 NV21AControlInfo_2::initial()
{
    NV21AControlInfo_2 record;
    record[0] = 0xA5;
    record[1] = 0x5A;
    record[control::kCommand] = control::kSetCommand;
    record[control::kSlowSpeedSetting] = 1;
    record[control::kTail] = 0xFA;
    record[control::kTail + 1] = 0xFB;
    return record;
}

std::optional<NV21AControlInfo_2> NV21AControlInfo_2::fromBytes(const QByteArray& data)
{
    if (data.size() != control::kSize)
        return std::nullopt;
    NV21AControlInfo_2 record;
    // The size check above makes data exactly as long as the array, so the copy fills it without
    // running past its end.
    std::copy(data.cbegin(), data.cend(), record.bytes.begin());
    return record;
}

QByteArray NV21AControlInfo_2::toByteArray() const
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

uint16_t NV21AControlInfo_2::u16(int offset) const
{
    // The two bytes at offset, low byte first; offset + 1 must lie inside the 95 bytes, which
    // nothing here checks.
    return uint16_t(le16(bytes.data() + offset));
}

void NV21AControlInfo_2::setU16(int offset, uint16_t value)
{
    putLe16(bytes.data() + offset, value);
}

int32_t NV21AControlInfo_2::s32(int offset) const
{
    return int32_t(le32(bytes.data() + offset));
}

QByteArray statusQuery()
{
    QByteArray query(control::kSize, '\0');
    putHeadAndCommand(query, char(0xA5), 0x5A, control::kStatusQuery);
    query[control::kSlowSpeedSetting] = 1;
    putTail(query);
    return query;
}

QByteArray DimmingCalibrationQuery::bytes() const
{
    QByteArray query(calibration::kQuerySize, '\0');
    // Uses command 2 like statusQuery but leaves the speed-setting byte 0.
    putHeadAndCommand(query, char(0xA5), 0x5A, control::kStatusQuery);
    putTail(query);
    return query;
}

QByteArray DimmingCalibrationFrame::head()
{
    return QByteArray::fromHex("FFEE0000000001");
}

QByteArray DimmingCalibrationFrame::tail()
{
    return QByteArray::fromHex("FAFB");
}

bool DimmingCalibrationFrame::parameterFits(int value)
{
    return value >= calibration::kMinValue && value <= calibration::kMaxValue;
}

void DimmingCalibrationFrame::appendParameter(QByteArray& frame, int value)
{
    // Callers keep value within parameterFits. For example -1 becomes 65535 and goes out as FF FF,
    // while 300 (0x012C) goes out as 2C 01.
    const uint16_t field = uint16_t(value < 0 ? value + 65536 : value);
    frame.append(char(field & 0xFF));
    frame.append(char(field >> 8));
}

QByteArray DimmingCalibrationFrame::bytes() const
{
    QByteArray frame = head();
    for (int value : parameters)
        appendParameter(frame, value);
    frame.append(tail());
    return frame;
}

bool DimmingCalibrationReply::headAt(const char* p)
{
    return uint8_t(p[0]) == kHead[0] && uint8_t(p[1]) == kHead[1];
}

QByteArray MirrorStepFrame::bytes() const
{
    // Negated in unsigned arithmetic, so even the most negative qint64 gives its magnitude. Step
    // 300 gives 01 2C; step 0 still gives one 00 byte because the loop runs once.
    quint64 magnitude = step < 0 ? quint64(0) - quint64(step) : quint64(step);
    QByteArray value;
    do {
        value.prepend(char(magnitude & 0xFF));
        magnitude >>= 8;
    } while (magnitude != 0);
    QByteArray frame = QByteArray::fromHex("FF11EE");
    frame.append(value);
    frame.append(char(direction));
    frame.append(QByteArray::fromHex("EE22DD"));
    return frame;
}

int editInteger(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

qint64 editInteger64(const QString& text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

uint16_t hvCode(const QString& text)
{
    if (text.isEmpty())
        return kEmptyHvCode;
    const double volts = double(text.toFloat());
    // The cast truncates. "20" gives 22.5 / 51 * 1638 = 722.6, so 722, and "60" gives 2007.
    const auto code = static_cast<long long>((volts + 2.5) / 51.0 * 1638.0);
    return uint16_t(code & 0xFFFF);
}

bool hvTextAccepted(const QString& text)
{
    if (text.isEmpty())
        return true;
    bool ok = false;
    const float volts = text.toFloat(&ok);
    return ok && volts >= kMinHvVolts && volts <= kMaxHvVolts;
}

QString hvText(uint16_t code)
{
    // Reverses hvCode's scale: code 722 shows about 19.97.
    return QString::number(double(float(code * 0.00061035 * 51.0 - 2.5)), 'g', 6);
}

QString temperatureText(uint16_t code)
{
    // Code 1000 shows 1000 * 0.061035 - 50 = 11.035.
    return QString::number(double(float(code * 0.061035 - 50.0)), 'g', 6);
}

QString slowAxisSpeedText(int32_t count, int32_t period)
{
    // Guards the division below; a zero period shows 0.
    if (period == 0)
        return QStringLiteral("0");
    // For example, count 1 with period 125000000 gives 60.
    const float speed = float(count) * 1.25e8f * 60.0f / float(period);
    return QString::number(double(speed), 'g', 6);
}

int parsePowerValue(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // Base 16, so "1A" gives 26 and "xyz" gives 0. The clamp keeps a long wider than int from
    // wrapping.
    const long value = std::strtol(utf8.constData(), nullptr, 16);
    return int(std::clamp<long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace cw::dimming
