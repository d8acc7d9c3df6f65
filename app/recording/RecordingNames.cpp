/*
 * Builds the file names the recorders propose from an instant's local time. The three name
 * builders all format through localTimeText, and the LAS name also uses millisecondOf.
 * firstFreeFileName then avoids an existing file by adding a counter to the stem.
 */
#include "RecordingNames.h"

#include <ctime>
#include <filesystem>

namespace cw {
std::string localTimeText(WallClock::time_point when, const char* format)
{
    const std::time_t seconds = WallClock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    // strftime returns 0 when the result does not fit the 64 bytes, so an overlong format yields
    // an empty string, not a cut one.
    const size_t length = std::strftime(text, sizeof text, format, &local);
    return std::string(text, length);
}

int millisecondOf(WallClock::time_point when)
{
    const auto sinceEpoch = when.time_since_epoch();
    // The remainder keeps the sign of the count: -1500 ms gives -500 here and 500 below, the
    // millisecond within second -2.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
    // Instants before 1970 round toward the earlier second.
    return int(milliseconds < 0 ? milliseconds + 1000 : milliseconds);
}

std::string defaultPcapFileName(const std::string& typeName, WallClock::time_point when)
{
    return typeName + "_" + localTimeText(when, "%Y-%m-%d-%H-%M") + ".pcap";
}

std::string defaultCsvFileName(const std::string& typeName, int frames, WallClock::time_point when)
{
    return typeName + "_" + localTimeText(when, "%Y-%m-%d-%H-%M") + "_" + std::to_string(frames) + "Frame.csv";
}

std::string lasFrameFileName(const std::string& folder, WallClock::time_point when)
{
    // Unpadded, so 7 ms gives ".7.las" and 70 ms ".70.las".
    return folder + "/file_" + localTimeText(when, "%Y-%m-%d-%H-%M-%S") + "." + std::to_string(millisecondOf(when)) +
           ".las";
}

std::string firstFreeFileName(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // With the error_code overload, a failed check counts as "does not exist", so the path is
    // returned unchanged.
    if (!fs::exists(path, error))
        return path;
    const fs::path original(path);
    // The parent folder is kept in the stem: "/d/a.pcap" gives "/d/a" and ".pcap", so the first
    // candidate is "/d/a_1.pcap".
    const std::string stem = (original.parent_path() / original.stem()).string();
    const std::string extension = original.extension().string();
    for (int n = 1;; ++n) {
        std::string candidate = stem + "_" + std::to_string(n) + extension;
        if (!fs::exists(candidate, error))
            return candidate;
    }
}

}  // namespace cw
