/*
 * Cuts each HVW capture record down to its piece and stitches the pieces into one fixed-size block
 * buffer. Going forward, pieces are written from offset 0 until a 314-byte closing frame arrives.
 * In reverse playback, a closing piece starts the block at its end, and pieces are written
 * downward until offset 0. restart() sets the direction and must follow each BlockReady;
 * overflowing blocks are thrown away and counted.
 */
#include "HvwBlockAssembler.h"

#include "LinkLayer.h"
#include "PcapFileLayout.h"

#include <ByteOrder.h>

#include <cstring>

namespace cw::playback {

namespace {
constexpr size_t kUdpHeaderAndIpHeader = 28;
constexpr size_t kIpHeaderAssumed = 20;
}  // namespace

std::optional<HvwPiece> extractHvwPiece(const PcapRecord& record)
{
    const uint8_t* frame = record.data;
    const size_t captured = record.capturedLength;
    // The HVW lidar sends untagged frames with 20-byte IPv4 headers.
    const auto ip = findIPv4Header(record.linkType, frame, captured);
    // An Ethernet frame whose IPv4 header is not directly behind the Ethernet header, such as a
    // VLAN-tagged one, is rejected.
    if (!ip || (record.linkType == pcap::kLinkEthernet && *ip != net::kEthernetHeaderSize))
        return std::nullopt;
    // Measured as Ethernet, so the 1442 and 314 tests also hold for SLL, loopback and raw
    // captures.
    const uint32_t wireLength = ethernetWireLength(record.linkType, record.wireLength);
    const size_t totalLength = cw::be16(frame + *ip + net::kIpTotalLength);
    const bool large = wireLength == kHvwLargePieceWireLength;
    // Large frames drop the IPv4 and UDP headers. Other frames drop only 20 bytes, so their UDP
    // header stays in the piece. The IPv4 header is taken as 20 bytes whatever its IHL says.
    const size_t headers = large ? kUdpHeaderAndIpHeader : kIpHeaderAssumed;
    const size_t offset = *ip + headers;
    // For example, a large frame with total length 1428 gives a 1400-byte piece. A piece that runs
    // past the captured bytes yields nothing.
    if (totalLength < headers || offset + (totalLength - headers) > captured)
        return std::nullopt;
    HvwPiece piece;
    piece.data = frame + offset;
    piece.length = totalLength - headers;
    piece.closesBlock = wireLength == kHvwClosingWireLength;
    return piece;
}

bool isCutShortHvwRecord(const PcapRecord& record)
{
    // A record captured short whose piece still fits is played, not counted.
    return record.capturedLength < record.wireLength && !extractHvwPiece(record);
}

void HvwBlockAssembler::restart(int direction)
{
    // Any non-negative direction means forward.
    m_Direction = direction >= 0 ? 1 : -1;
    m_WritePosition = m_Direction == 1 ? 0 : kHvwBlockSize;
    m_Overflowed = false;
}

HvwBlockAssembler::Result HvwBlockAssembler::add(const HvwPiece& piece)
{
    return m_Direction == 1 ? addForward(piece) : addBackward(piece);
}

HvwBlockAssembler::Result HvwBlockAssembler::addForward(const HvwPiece& piece)
{
    // Once the block has overflowed, later pieces are skipped until the closing piece, which
    // counts one dropped block. For example, at write position 56000 a 1400-byte piece has only
    // 280 bytes left.
    if (!m_Overflowed && piece.length > kHvwBlockSize - m_WritePosition)
        m_Overflowed = true;
    if (!m_Overflowed) {
        if (piece.length > 0)
            std::memcpy(m_Block.data() + m_WritePosition, piece.data, piece.length);
        m_WritePosition += piece.length;
    }
    // BlockReady depends only on the closing piece, not on the block being full.
    if (!piece.closesBlock)
        return Result::Pending;
    if (m_Overflowed) {
        ++m_DroppedBlocks;
        restart(1);
        return Result::Dropped;
    }
    return Result::BlockReady;
}

HvwBlockAssembler::Result HvwBlockAssembler::addBackward(const HvwPiece& piece)
{
    // In reverse order a closing piece comes first: it starts a new block at the end.
    if (piece.closesBlock) {
        // A block that got pieces but never reached offset 0 is counted here. An overflowed block
        // was already counted when it overflowed.
        if (m_WritePosition < kHvwBlockSize && !m_Overflowed)
            ++m_DroppedBlocks;  // the block before it never reached its start
        restart(-1);
    }
    // After an overflow, every piece is dropped until the next closing piece restarts the block.
    if (m_Overflowed)
        return Result::Dropped;
    if (piece.length > m_WritePosition) {
        m_Overflowed = true;
        ++m_DroppedBlocks;
        return Result::Dropped;
    }
    m_WritePosition -= piece.length;
    if (piece.length > 0)
        std::memcpy(m_Block.data() + m_WritePosition, piece.data, piece.length);
    // Ready only when the pieces end exactly at offset 0.
    return m_WritePosition == 0 ? Result::BlockReady : Result::Pending;
}

}  // namespace cw::playback
