/*
 * Builds the HVW lidar's eight-byte command packets and reads a typed command line into one.
 * Nothing here sends or receives.
 */
#include "HvwCommand.h"

#include <QStringList>

namespace cw::dialogs {
namespace {

constexpr uint8_t kLaserSetUpAndOn = 0x05;
constexpr uint16_t kLaserSetUpArgument = 0x0384;
constexpr uint8_t kLaserOffCommand = 0x03;
constexpr uint8_t kUploadOnCommand = 0xCC;
constexpr uint8_t kUploadOffCommand = 0x66;

}  // namespace

HvwCommand hvwCommand(uint8_t command, uint16_t argument)
{
    // The argument goes out big-endian. For example, argument 0x0384 gives the bytes 03 then 84
    // after the command byte.
    return {0xAA, 0x22, command, static_cast<uint8_t>(argument >> 8), static_cast<uint8_t>(argument & 0xFF),
            0x00, 0x00, 0x55};
}

HvwCommand hvwLaserOn()
{
    return hvwCommand(kLaserSetUpAndOn, kLaserSetUpArgument);
}

HvwCommand hvwLaserOff()
{
    return hvwCommand(kLaserOffCommand, 0);
}

HvwCommand hvwDataUploadOn()
{
    return hvwCommand(kUploadOnCommand, 0);
}

HvwCommand hvwDataUploadOff()
{
    return hvwCommand(kUploadOffCommand, 0);
}

std::optional<HvwCommand> parseHvwCommandLine(const QString& line)
{
    const QStringList parts = line.split(QLatin1Char(' '));
    // Parts beyond the eighth are ignored.
    if (parts.size() < static_cast<int>(kHvwCommandSize))
        return std::nullopt;
    HvwCommand command{};
    for (size_t i = 0; i < kHvwCommandSize; ++i) {
        bool ok = false;
        const qulonglong value = parts[static_cast<int>(i)].toULongLong(&ok, 16);
        // Only the low byte of each part is kept, so "1FF" gives FF. A part that cannot be read,
        // empty ones included, gives 00 instead of a refusal.
        command[i] = ok ? static_cast<uint8_t>(value & 0xFF) : 0x00;
    }
    return command;
}

}  // namespace cw::dialogs
