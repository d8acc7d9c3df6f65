#pragma once
// Counts the frames of a pcap file before it is played, with the same reader, datagram
// rules and frame-boundary rule as the playback workers, so the count is what a forward
// playback yields.
#include <cstdint>
#include <functional>
#include <UserText.h>

#include <string>

namespace cw::playback {

class PcapRecordReader;

struct FrameIndexResult {
    bool ok = false;        // the whole file was walked (also with no frame)
    bool cancelled = false;
    int frameCount = 0;
    int dataDatagrams = 0;  // data datagrams (standard) or records (HVW) examined
    int cutShortDatagrams = 0;  // lidar records cut short by the snapshot length: skipped
    uint32_t snapLength = 0;    // the capture's snapshot length
    cw::UserText message;   // why the file was refused, or why the walk stopped early
};

// Called with the progress value; returning false cancels the walk.
using IndexProgress = std::function<bool(int value)>;

FrameIndexResult indexPcapFrames(const std::string& path, int family, const std::string& typeName,
                                 const IndexProgress& progress = {});
// The same over a reader already open, from its first record; the reader then stands at
// the end of the walk.
FrameIndexResult indexPcapFrames(PcapRecordReader& reader, int family, const std::string& typeName,
                                 const IndexProgress& progress = {});

// Rough record count of a file, for a progress range.
int estimatedRecordCount(uint64_t fileSize, int family);

}  // namespace cw::playback
