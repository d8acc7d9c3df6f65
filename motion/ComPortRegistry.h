#pragma once
// Maps the COM port numbers that callers use onto device paths. A number nobody
// registered maps to the first serial ports in order: COM1 is /dev/ttyS0.
#include <map>
#include <mutex>
#include <string>

namespace motion {

class ComPortRegistry {
public:
    // An empty path drops the registration, so the number maps to its default again.
    void registerPath(int com, const std::string& devicePath);
    std::string devicePath(int com) const;

    static std::string defaultPath(int com);

private:
    mutable std::mutex mutex_;
    std::map<int, std::string> paths_;
};

}  // namespace motion
