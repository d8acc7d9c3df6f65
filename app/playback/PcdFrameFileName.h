#pragma once
// The file name of one recorded PCD frame:
//   folder/typeName_yyyy-MM-dd-hh-mm-ss-zzz.pcd      for a recording of one frame
//   folder/typeName_yyyy-MM-dd-hh-mm-ss-zzz_n.pcd    for frame n (1-based) of a longer one
#include <chrono>
#include <string>

namespace cw::playback {

// Local time with milliseconds, "yyyy-MM-dd-hh-mm-ss-zzz".
std::string pcdFrameTimeText(std::chrono::system_clock::time_point time);

std::string pcdFrameFileName(const std::string& folder, const std::string& typeName,
                             std::chrono::system_clock::time_point time, int targetCount, int frameNumber);

}  // namespace cw::playback
