#pragma once
// Builds the HVW lidar's 56,280-byte blocks from the pieces of its capture records:
// forward from the block's start, or backward from its end when the records come in
// reverse order. A block whose pieces would pass its size is dropped, never overrun.
#include "PcapRecordReader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace cw::playback {

// Wire lengths of the HVW capture records (as Ethernet frames): a large piece is the UDP
// payload of a 1,442-byte frame, and a 314-byte frame closes a block.
constexpr uint32_t kHvwLargePieceWireLength = 1442;
constexpr uint32_t kHvwClosingWireLength = 314;
constexpr size_t kHvwBlockSize = 56280;

struct HvwPiece {
    const uint8_t* data = nullptr;
    size_t length = 0;
    bool closesBlock = false;
};

// The piece of one record: the UDP payload of a 1,442-byte frame, else the IPv4 payload
// (UDP header included), both sized by the IPv4 total length and checked against the
// captured bytes. Non-IPv4 frames contribute nothing.
std::optional<HvwPiece> extractHvwPiece(const PcapRecord& record);

// A record whose piece was cut short by the capture's snapshot length: skipped and counted.
bool isCutShortHvwRecord(const PcapRecord& record);

class HvwBlockAssembler {
public:
    enum class Result {
        Pending,     // the piece was placed; the block is not finished
        BlockReady,  // block() holds a block to hand over; call restart() after it
        Dropped,     // the block overflowed and was thrown away
    };

    // direction 1 fills from the start, -1 from the end.
    void restart(int direction);
    Result add(const HvwPiece& piece);

    const uint8_t* block() const { return m_Block.data(); }
    int droppedBlocks() const { return m_DroppedBlocks; }

private:
    Result addForward(const HvwPiece& piece);
    Result addBackward(const HvwPiece& piece);

    std::array<uint8_t, kHvwBlockSize> m_Block{};
    size_t m_WritePosition = 0;
    int m_Direction = 1;
    bool m_Overflowed = false;
    int m_DroppedBlocks = 0;
};

}  // namespace cw::playback
