#include "HvwBlockAssembler.h"

#include "LidarDatagram.h"
#include "PcapFileLayout.h"

#include <ByteOrder.h>

#include <cstring>

namespace cw::playback {

namespace {
constexpr size_t kUdpPayloadOffset = 42;   // Ethernet 14 + IPv4 20 + UDP 8
constexpr size_t kIpPayloadOffset = 34;    // Ethernet 14 + IPv4 20
constexpr size_t kHeadersBeforeUdpPayload = 28;
constexpr size_t kIpHeaderAssumed = 20;
}  // namespace

std::optional<HvwPiece> extractHvwPiece(const uint8_t* frame, size_t captured, uint32_t wireLength)
{
    // The HVW lidar sends untagged frames with 20-byte IPv4 headers.
    if (captured < net::kEthernetHeaderSize + net::kIpMinHeaderSize ||
        cw::be16(frame + net::kEtherTypeOffset) != net::kEtherTypeIPv4)
        return std::nullopt;
    const size_t totalLength = cw::be16(frame + net::kEthernetHeaderSize + net::kIpTotalLength);
    const bool large = wireLength == kHvwLargePieceWireLength;
    const size_t offset = large ? kUdpPayloadOffset : kIpPayloadOffset;
    const size_t headers = large ? kHeadersBeforeUdpPayload : kIpHeaderAssumed;
    if (totalLength < headers || offset + (totalLength - headers) > captured)
        return std::nullopt;
    HvwPiece piece;
    piece.data = frame + offset;
    piece.length = totalLength - headers;
    piece.closesBlock = wireLength == kHvwClosingWireLength;
    return piece;
}

void HvwBlockAssembler::restart(int direction)
{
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
    if (!m_Overflowed && piece.length > kHvwBlockSize - m_WritePosition)
        m_Overflowed = true;
    if (!m_Overflowed) {
        if (piece.length > 0)
            std::memcpy(m_Block.data() + m_WritePosition, piece.data, piece.length);
        m_WritePosition += piece.length;
    }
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
        if (m_WritePosition < kHvwBlockSize && !m_Overflowed)
            ++m_DroppedBlocks;  // the block before it never reached its start
        restart(-1);
    }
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
    return m_WritePosition == 0 ? Result::BlockReady : Result::Pending;
}

}  // namespace cw::playback
