#include "SerialDeviceClass.h"

#include <filesystem>
#include <system_error>

namespace cw {
namespace {

// Device numbers as the kernel hands them out (its list of allocated devices).
constexpr unsigned kLegacyPtyMasterMajor = 2;  // /dev/ptyXX: the master side, no line
constexpr unsigned kVirtualConsoleMajor = 4;   // minors below 64: tty0..tty63; above: ttyS
constexpr unsigned kFirstSerialMinorOfMajor4 = 64;
constexpr unsigned kTerminalAliasMajor = 5;  // /dev/tty, /dev/console, /dev/ptmx, /dev/ttyprintk
constexpr unsigned kFirstPtySlaveMajor = 136, kLastPtySlaveMajor = 143;  // Unix98 slaves

}  // namespace

bool isSerialLineDevice(unsigned major, unsigned minor, const std::string& sysDevChar)
{
    if (major >= kFirstPtySlaveMajor && major <= kLastPtySlaveMajor)
        return true;  // a fake device, socat or a bridge on the other end
    if (major == kTerminalAliasMajor || major == kLegacyPtyMasterMajor)
        return false;
    if (major == kVirtualConsoleMajor && minor < kFirstSerialMinorOfMajor4)
        return false;
    // The link "subsystem" of the device's entry names its class; a device without an
    // entry is no line the kernel knows.
    std::error_code error;
    const std::filesystem::path entry =
        std::filesystem::path(sysDevChar) / (std::to_string(major) + ":" + std::to_string(minor)) / "subsystem";
    const std::filesystem::path subsystem = std::filesystem::read_symlink(entry, error);
    return !error && subsystem.filename() == "tty";
}

}  // namespace cw
