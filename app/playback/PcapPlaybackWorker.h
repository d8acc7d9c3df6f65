#pragma once
// The playback loops of a pcap file: read the records, hand the lidar datagrams (or the
// HVW blocks) to a sink as the driver's offline entry takes them, find the frame
// boundaries, pace per frame, pause, step and turn round at boundaries, and end every run
// with the end block. Runs on the caller's thread; the sink is called on it too.
#include "FrameBoundaryRule.h"
#include "HvwBlockAssembler.h"
#include "PcapRecordReader.h"
#include "PlaybackControl.h"

#include <LidarTypes.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace cw::playback {

// The offline entry of the integration library: (datagram, length, kind, end flag, index).
using DatagramSink = std::function<void(unsigned char*, unsigned short, _LidarDataType, bool, int)>;

struct PlaybackEvents {
    std::function<void(bool finished)> finish;             // false at the start, true at the end
    std::function<void(int position, int frame)> progress;  // at every counted frame boundary
};

struct PlaybackStats {
    int handedDatagrams = 0;
    int handedBlocks = 0;
    int droppedBlocks = 0;
    int cutShortDatagrams = 0;  // lidar records cut short by the snapshot length: skipped
    cw::UserText readStop;  // why reading stopped early, empty at a clean end
};

class PcapPlaybackWorker {
public:
    // The reader must be open; it stays open for the next run.
    PcapPlaybackWorker(PcapRecordReader& reader, PlaybackControl& control, int family, std::string typeName,
                       DatagramSink sink, PlaybackEvents events = {});

    // One whole run: the HVW loop for family 4, the standard loop otherwise.
    PlaybackStats run();

private:
    void startRun();
    // Reads the next record in the current direction; false when the run ends.
    bool nextRecord(PcapRecord& record);
    void playStandardDatagram(const PcapRecord& record);
    void playHvwRecord(const PcapRecord& record);
    void handOverHvwBlock();
    // Counting, pausing, turning and pacing at a frame boundary.
    void atFrameBoundary(uint64_t position, std::chrono::milliseconds delay);
    void finishRun();

    PcapRecordReader& m_Reader;
    PlaybackControl& m_Control;
    int m_Family;
    std::string m_TypeName;
    DatagramSink m_Sink;
    PlaybackEvents m_Events;
    FrameBoundaryRule m_Rule;
    HvwBlockAssembler m_Assembler;

    std::vector<uint64_t> m_Positions;
    int m_Direction = 1;
    bool m_DirectionChanged = false;
    bool m_BackwardStart = false;
    uint64_t m_LastPosition = 0;
    PlaybackStats m_Stats;
};

}  // namespace cw::playback
