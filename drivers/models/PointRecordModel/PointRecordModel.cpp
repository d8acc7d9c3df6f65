/*
 * Routes the rotation-state, time-source and work-state setters into command-packet bytes at the
 * slot offsets given at construction. A slot marked kUnsupported falls back to the LIDAR_Template
 * behaviour instead.
 */
#include "PointRecordModel.h"

PointRecordModel::PointRecordModel(const Layout& layout, const CommandSlots& slots)
    : PointRecordEngine(layout), m_Slots(slots)
{
}

bool PointRecordModel::WriteSlot(int offset, std::initializer_list<uint8_t> bytes)
{
    if (!StartModelCommand())
        return false;
    // Bytes go to consecutive offsets: a rotate-state slot at offset n writes 0 at n and the value
    // at n + 1.
    size_t at = static_cast<size_t>(offset);
    for (uint8_t byte : bytes)
        SetCommandByte(at++, byte);
    return true;
}

bool PointRecordModel::setLidarRotateState(int value)
{
    if (m_Slots.rotateState == kUnsupported)
        return LIDAR_Template::setLidarRotateState(value);
    return WriteSlot(m_Slots.rotateState, {0, static_cast<uint8_t>(value)});
}

bool PointRecordModel::setLidarSoureSelection(int value)
{
    if (m_Slots.sourceSelection == kUnsupported)
        return LIDAR_Template::setLidarSoureSelection(value);
    return WriteSlot(m_Slots.sourceSelection, {static_cast<uint8_t>(value)});
}

bool PointRecordModel::setLidarWorkState(int value)
{
    if (m_Slots.workState == kUnsupported)
        return LIDAR_Template::setLidarWorkState(value);
    return WriteSlot(m_Slots.workState, {static_cast<uint8_t>(value)});
}
