/*
 * Guards the number-to-path table with one mutex, so registering and looking up can run on
 * different threads; unregistered numbers fall back to defaultPath.
 */
#include "ComPortRegistry.h"

namespace motion {

void ComPortRegistry::registerPath(int com, const std::string& devicePath)
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (devicePath.empty())
        paths_.erase(com);
    else
        paths_[com] = devicePath;
}

std::string ComPortRegistry::devicePath(int com) const
{
    std::lock_guard<std::mutex> guard(mutex_);
    const auto found = paths_.find(com);
    return found != paths_.end() ? found->second : defaultPath(com);
}

std::string ComPortRegistry::defaultPath(int com)
{
    // Widened before subtracting so that com - 1 cannot overflow int; COM3 gives /dev/ttyS2.
    return "/dev/ttyS" + std::to_string(static_cast<long long>(com) - 1);
}

}  // namespace motion
