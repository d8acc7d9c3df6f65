#pragma once
// Base of the point-record model engines: the skeleton plus the command slots that write
// the rotation state, the time source and the work state into the command packet. Which
// slots a lidar supports, and where their bytes lie, is data.
#include <PointRecordEngine.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

class PointRecordModel : public PointRecordEngine {
public:
    static constexpr int kUnsupported = -1;

    struct CommandSlots {
        int rotateState;      // bytes offset (0) and offset + 1 (value), or kUnsupported
        int sourceSelection;  // one byte, or kUnsupported
        int workState;        // one byte, or kUnsupported
    };

    PointRecordModel(const Layout& layout, const CommandSlots& slots);

    bool setLidarRotateState(int value) override;
    bool setLidarSoureSelection(int value) override;
    bool setLidarWorkState(int value) override;

private:
    // Starts (or continues) the command packet and writes the slot's bytes from offset.
    bool WriteSlot(int offset, std::initializer_list<uint8_t> bytes);

    const CommandSlots m_Slots;
};
