/*
 * Plays a pcap file by reading records and handing lidar datagrams, or assembled HVW blocks, to
 * the sink. run resets the state in startRun, loops nextRecord and the family's play method until
 * a stop, the end or a read failure, and then sends the end block in finishRun. Forward reads
 * remember each record's position, and backward play pops those positions. At each frame boundary,
 * atFrameBoundary counts the frame, reports progress, pauses on request, turns when the requested
 * direction differs, and sleeps the frame delay. Fields of PlaybackControl (stopPlay,
 * requestedDirection, speedIndex, pauseRequest, gate) are read at each step.
 */
#include "PcapPlaybackWorker.h"

#include "LidarDatagram.h"

#include <Sleep.h>

#include <utility>

namespace cw::playback {

PcapPlaybackWorker::PcapPlaybackWorker(PcapRecordReader& reader, PlaybackControl& control, int family,
                                       std::string typeName, DatagramSink sink, PlaybackEvents events)
    : m_Reader(reader),
      m_Control(control),
      m_Family(family),
      m_TypeName(std::move(typeName)),
      m_Sink(std::move(sink)),
      m_Events(std::move(events)),
      m_Rule(family, m_TypeName)
{
}

void PcapPlaybackWorker::startRun()
{
    // The seek result is not checked here; the loop condition in run checks the position instead.
    m_Reader.seek(m_Reader.firstRecordPosition());
    m_Positions.clear();
    m_DirectionChanged = false;
    m_BackwardStart = false;
    m_Direction = 1;
    m_Control.requestedDirection = 1;
    m_Rule.reset();
    m_Assembler.restart(1);
    m_Stats = {};
    if (m_Events.finish)
        m_Events.finish(false);
}

PlaybackStats PcapPlaybackWorker::run()
{
    startRun();
    const bool hvw = m_Family == kFamilyHvw;
    PcapRecord record;
    // The loop also ends when the reader is closed, because close() sets both the position and the
    // end position to 0.
    while (m_Reader.isOpen() && m_Reader.position() < m_Reader.endPosition() &&
           m_Reader.position() >= m_Reader.firstRecordPosition()) {
        // exchange(false) consumes the stop request, so the next run does not stop at once.
        if (m_Control.stopPlay.exchange(false))
            break;
        if (!nextRecord(record))
            break;
        if (hvw)
            playHvwRecord(record);
        else
            playStandardDatagram(record);
    }
    finishRun();
    // Copied after finishRun, so the count covers the whole run.
    m_Stats.droppedBlocks = m_Assembler.droppedBlocks();
    return m_Stats;
}

bool PcapPlaybackWorker::nextRecord(PcapRecord& record)
{
    if (m_Direction == 1) {
        // The position is taken before next() moves past the record; it is the offset of the
        // record header.
        const uint64_t position = m_Reader.position();
        const PcapReadStatus status = m_Reader.next(record);
        if (status != PcapReadStatus::Record) {
            m_Stats.readStop = describeReadStop(status);
            return false;
        }
        // Only forward reads add to the history; backward reads consume it.
        m_Positions.push_back(position);
        m_LastPosition = position;
        return true;
    }
    // Backward: the positions of the records read forward, from the last one.
    if (m_BackwardStart && !m_Positions.empty())
        m_Positions.pop_back();  // the boundary datagram itself has just been shown
    m_BackwardStart = false;
    if (m_Positions.empty())
        return false;
    const uint64_t position = m_Positions.back();
    m_Positions.pop_back();
    if (!m_Reader.seek(position) || m_Reader.next(record) != PcapReadStatus::Record)
        return false;
    m_LastPosition = position;
    return true;
}

void PcapPlaybackWorker::playStandardDatagram(const PcapRecord& record)
{
    const auto datagram = extractLidarDatagram(record);
    if (!datagram && isCutShortLidarRecord(record))
        ++m_Stats.cutShortDatagrams;
    // Command datagrams, and records that hold no lidar datagram, are never handed to the sink.
    if (!datagram || datagram->kind == DatagramKind::Command)
        return;
    // The sink takes non-const pointers; the length is narrowed to the sink's unsigned short.
    auto* payload = const_cast<unsigned char*>(datagram->payload);
    const auto length = static_cast<unsigned short>(datagram->length);
    if (datagram->kind == DatagramKind::Device) {
        // Device datagrams are handed outside the gate, even while direction-change skipping is
        // active.
        m_Sink(payload, length, LIDAR_DATA_DEVICE, false, 1);
        ++m_Stats.handedDatagrams;
        return;
    }
    m_Control.gate.hold();
    // After a turn, data datagrams are withheld until the next boundary, but the boundary is still
    // looked for.
    if (!m_DirectionChanged) {
        m_Sink(payload, length, LIDAR_DATA_POINT, false, 1);
        ++m_Stats.handedDatagrams;
    }
    if (m_Rule.isBoundary(datagram->payload, datagram->length))
        atFrameBoundary(record.position, standardFrameDelay(m_Control.speedIndex, m_TypeName));
    m_Control.gate.unhold();
}

void PcapPlaybackWorker::playHvwRecord(const PcapRecord& record)
{
    const auto piece = extractHvwPiece(record);
    if (!piece) {
        if (isCutShortHvwRecord(record))
            ++m_Stats.cutShortDatagrams;
        return;
    }
    if (m_Assembler.add(*piece) == HvwBlockAssembler::Result::BlockReady)
        handOverHvwBlock();
}

void PcapPlaybackWorker::handOverHvwBlock()
{
    m_Control.gate.hold();
    // The driver copies the block before the next one is assembled into the same buffer.
    m_Sink(const_cast<unsigned char*>(m_Assembler.block()), static_cast<unsigned short>(kHvwBlockSize),
           LIDAR_DATA_POINT, false, m_Direction);
    ++m_Stats.handedBlocks;
    // Checked before restart(), which starts assembling the next block.
    const bool boundary = hvwBlockHasBoundary(m_Assembler.block());
    m_Assembler.restart(m_Direction);
    // The position reported is that of the record that completed the block.
    if (boundary)
        atFrameBoundary(m_LastPosition, frameDelay(m_Control.speedIndex));
    m_Control.gate.unhold();
}

void PcapPlaybackWorker::atFrameBoundary(uint64_t position, std::chrono::milliseconds delay)
{
    if (m_DirectionChanged) {
        // This boundary closes the frame crossed again after a reversal: not counted.
        m_DirectionChanged = false;
    } else {
        const int frame = m_Control.currentFrame + m_Direction;
        // The frame count stops at 0; for example, frame 0 played backward stays at 0.
        m_Control.currentFrame = frame < 0 ? 0 : frame;
        if (m_Events.progress)
            m_Events.progress(static_cast<int>(position & 0xFFFFFFFFu), m_Control.currentFrame);
        // Pauses happen only at counted boundaries.
        if (m_Control.pauseRequest)
            m_Control.gate.waitAtBoundary();
    }
    // Any non-negative request means forward.
    const int requested = m_Control.requestedDirection >= 0 ? 1 : -1;
    if (requested != m_Direction) {
        m_DirectionChanged = true;
        // The standard loop drops the boundary record once; the HVW loop keeps every record.
        m_BackwardStart = requested == -1 && m_Family != kFamilyHvw;
        m_Direction = requested;
        m_Assembler.restart(m_Direction);
    }
    // Every boundary sleeps, counted or not.
    cw::sleepFor(delay);
}

void PcapPlaybackWorker::finishRun()
{
    const bool hvw = m_Family == kFamilyHvw;
    // An all-zero block, sized for the family, is sent with the end flag set, and then
    // finish(true) is signalled.
    std::vector<unsigned char> endBlock(hvw ? kHvwBlockSize : kEndBlockSize, 0);
    m_Sink(endBlock.data(), static_cast<unsigned short>(endBlock.size()), LIDAR_DATA_POINT, true, 1);
    if (m_Events.finish)
        m_Events.finish(true);
}

}  // namespace cw::playback
