#pragma once
// Writes one frame as one LAS 1.4 file (point data record format 3, scale 0.0001 m,
// offsets the first written point's coordinates truncated toward zero, no VLRs).
#include <PointInfo.h>
#include <UserText.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace cw {

// What the header says of the file's origin, as LAS readers show it.
struct LasFileStamp {
    uint16_t creationDayOfYear = 0;  // the GMT day, January 1st being day 1
    uint16_t creationYear = 0;
    std::string systemIdentifier;    // at most 32 bytes are kept
    std::string generatingSoftware;  // at most 32 bytes are kept
};

// The creation day and year of a file written at that instant.
void setLasCreationDay(LasFileStamp& stamp, std::chrono::system_clock::time_point when);

struct LasWriteResult {
    bool fileWritten = false;   // false for a frame with nothing to write, or on an error
    uint64_t pointsWritten = 0;
    uint64_t pointsSkipped = 0; // non-finite, or too far from the offset for an int32 step count
    UserText error;             // set when the file could not be created or written
};

class LasFileWriter {
public:
    // A frame with no point to write produces no file. The file is built in memory and
    // written in one go; a failed write leaves no partial file behind.
    LasWriteResult write(const std::string& path, const PointCloudInfo& frame, const LasFileStamp& stamp = {});

private:
    std::vector<uint8_t> m_bytes; // reused from frame to frame
};

}  // namespace cw
