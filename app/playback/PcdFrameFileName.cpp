/*
 * Builds the path of one PCD frame from the folder, the type name and the local time to the
 * millisecond.
 */
#include "PcdFrameFileName.h"

#include <RecordingNames.h>

#include <cstdio>

namespace cw::playback {

std::string pcdFrameTimeText(std::chrono::system_clock::time_point time)
{
    char millis[8];
    // Example: 7 ms gives "-007".
    std::snprintf(millis, sizeof millis, "-%03d", millisecondOf(time));
    return localTimeText(time, "%Y-%m-%d-%H-%M-%S") + millis;
}

std::string pcdFrameFileName(const std::string& folder, const std::string& typeName,
                             std::chrono::system_clock::time_point time, int targetCount, int frameNumber)
{
    std::string name = folder + "/" + typeName + "_" + pcdFrameTimeText(time);
    // A frame number is added only when the recording targets two or more frames.
    if (targetCount >= 2)
        name += "_" + std::to_string(frameNumber);
    return name + ".pcd";
}

}  // namespace cw::playback
