#pragma once
// File names the recorders propose or use, built from the local time of an instant.
#include <chrono>
#include <string>

namespace cw {

using WallClock = std::chrono::system_clock;

// The local time of the instant in a strftime format.
std::string localTimeText(WallClock::time_point when, const char* format);
// The millisecond part (0 to 999) of the instant.
int millisecondOf(WallClock::time_point when);

// typeName + "_" + "yyyy-MM-dd-hh-mm" + ".pcap"; an empty type name gives "_2024-...".
std::string defaultPcapFileName(const std::string& typeName, WallClock::time_point when);

// typeName + "_" + "yyyy-MM-dd-hh-mm" + "_" + frames + "Frame.csv".
std::string defaultCsvFileName(const std::string& typeName, int frames, WallClock::time_point when);

// folder + "/file_" + "%Y-%m-%d-%H-%M-%S" + "." + milliseconds without padding + ".las".
std::string lasFrameFileName(const std::string& folder, WallClock::time_point when);

// The name itself when no file of that name exists yet, else the first free one of
// name_1.ext, name_2.ext, ... (so two frames of the same millisecond keep both files).
std::string firstFreeFileName(const std::string& path);

}  // namespace cw
