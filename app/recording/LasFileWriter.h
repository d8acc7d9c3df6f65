#pragma once
// Writes one frame as one LAS 1.4 file (point data record format 3, scale 0.0001 m,
// offsets the first written point's coordinates truncated toward zero, no VLRs).
#include <PointInfo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace cw {

struct LasWriteResult {
    bool fileWritten = false;   // false for a frame with nothing to write, or on an error
    uint64_t pointsWritten = 0;
    uint64_t pointsSkipped = 0; // non-finite, or too far from the offset for an int32 step count
    std::string error;          // set when the file could not be created or written
};

class LasFileWriter {
public:
    // A frame with no point to write produces no file. The file is built in memory and
    // written in one go; a failed write leaves no partial file behind.
    LasWriteResult write(const std::string& path, const PointCloudInfo& frame);

private:
    std::vector<uint8_t> m_bytes; // reused from frame to frame
};

}  // namespace cw
