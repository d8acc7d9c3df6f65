#include "PcdFrameFileName.h"

#include <cstdio>
#include <ctime>

namespace cw::playback {

std::string pcdFrameTimeText(std::chrono::system_clock::time_point time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d-%02d-%02d-%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, int(millis < 0 ? millis + 1000 : millis));
    return text;
}

std::string pcdFrameFileName(const std::string& folder, const std::string& typeName,
                             std::chrono::system_clock::time_point time, int targetCount, int frameNumber)
{
    std::string name = folder + "/" + typeName + "_" + pcdFrameTimeText(time);
    if (targetCount >= 2)
        name += "_" + std::to_string(frameNumber);
    return name + ".pcd";
}

}  // namespace cw::playback
