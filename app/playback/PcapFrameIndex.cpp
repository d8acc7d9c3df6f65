/*
 * Counts the frames of a pcap file by walking every record once, with the same datagram extractors
 * and frame-boundary rule that playback uses. walkRecords drives the reader from the first record
 * and hands each record to a step function, which fills the shared FrameIndexResult. The HVW
 * family assembles pieces into blocks and counts the blocks that carry a boundary; every other
 * family asks FrameBoundaryRule about each data datagram. The progress callback can cancel the
 * walk, and estimatedRecordCount gives that progress a rough range.
 */
#include "PcapFrameIndex.h"

#include "FrameBoundaryRule.h"
#include "HvwBlockAssembler.h"
#include "LidarDatagram.h"
#include "PcapFileLayout.h"
#include "PcapRecordReader.h"

namespace cw::playback {

namespace {

// Walks the records of an open file from the first; the step function returns false to
// cancel.
template <typename Step>
FrameIndexResult walkRecords(PcapRecordReader& reader, Step step)
{
    FrameIndexResult result;
    // A closed reader, or a failed rewind, gives ok false, with the reader's open error as the
    // message.
    if (!reader.isOpen() || !reader.seek(reader.firstRecordPosition())) {
        result.message = reader.error();
        return result;
    }
    result.snapLength = reader.snapLength();
    PcapRecord record;
    PcapReadStatus status;
    while ((status = reader.next(record)) == PcapReadStatus::Record) {
        // A cancel zeroes frameCount, so a partial count is never taken for the file's count.
        if (!step(record, result)) {
            result.cancelled = true;
            result.frameCount = 0;
            return result;
        }
    }
    // ok is set for every stop other than a cancel, including Truncated, Oversized and IoError;
    // the message is empty only for a clean End.
    result.message = describeReadStop(status);
    result.ok = true;
    return result;
}

}  // namespace

int estimatedRecordCount(uint64_t fileSize, int family)
{
    // Each family uses a fixed record size; for example, an HVW file of 24 + 14340 bytes gives
    // 14340 / 1434 = 10 records.
    const uint64_t recordSize = family == kFamilyHvw ? 1434 : 1264;
    return fileSize <= pcap::kGlobalHeaderSize ? 0 : int((fileSize - pcap::kGlobalHeaderSize) / recordSize);
}

FrameIndexResult indexPcapFrames(const std::string& path, int family, const std::string& typeName,
                                 const IndexProgress& progress)
{
    PcapRecordReader reader;
    if (!reader.open(path)) {
        FrameIndexResult result;
        result.message = reader.error();
        return result;
    }
    return indexPcapFrames(reader, family, typeName, progress);
}

FrameIndexResult indexPcapFrames(PcapRecordReader& reader, int family, const std::string& typeName,
                                 const IndexProgress& progress)
{
    // With no progress callback the walk is never cancelled.
    const auto keepGoing = [&progress](int value) { return !progress || progress(value); };

    if (family == kFamilyHvw) {
        HvwBlockAssembler assembler;
        // Direction 1 assembles blocks the way forward playback does.
        assembler.restart(1);
        return walkRecords(reader, [&](const PcapRecord& record, FrameIndexResult& result) {
            const auto piece = extractHvwPiece(record);
            if (!piece && isCutShortHvwRecord(record))
                ++result.cutShortDatagrams;
            // The block is counted and restarted only once it is complete; pieces that do not
            // complete a block are simply held by the assembler.
            if (piece && assembler.add(*piece) == HvwBlockAssembler::Result::BlockReady) {
                if (hvwBlockHasBoundary(assembler.block()))
                    ++result.frameCount;
                assembler.restart(1);
            }
            // In the HVW walk, dataDatagrams counts every record, whether or not it held a piece.
            return keepGoing(++result.dataDatagrams);
        });
    }

    FrameBoundaryRule rule(family, typeName);
    return walkRecords(reader, [&](const PcapRecord& record, FrameIndexResult& result) {
        const auto datagram = extractLidarDatagram(record);
        if (!datagram && isCutShortLidarRecord(record))
            ++result.cutShortDatagrams;
        // Device datagrams continue the walk without calling progress.
        if (datagram && datagram->kind == DatagramKind::Device)
            return true;
        if (datagram && datagram->kind == DatagramKind::Data) {
            if (rule.isBoundary(datagram->payload, datagram->length))
                ++result.frameCount;
            ++result.dataDatagrams;
        }
        // Non-data records report progress with the count left unchanged, so the callback can see
        // the same value more than once.
        return keepGoing(result.dataDatagrams);
    });
}

}  // namespace cw::playback
