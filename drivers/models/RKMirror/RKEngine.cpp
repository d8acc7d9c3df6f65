/*
 * Base of the RK engines: fixes the 1206-byte record layout and the command slots, and keeps the
 * device packet's date.
 */
#include "RKEngine.h"

#include "RKLayout.h"

RKEngine::RKEngine(const RKModel& model)
    : PointRecordModel({cw::rk::kPacketSize, TimeForm::DeviceDate, cw::rk::kReturnMode, model.markerLength},
                       cw::rk::kCommandSlots),
      m_Model(model)
{
}

void RKEngine::ParseDevicePacket(const uint8_t* packet)
{
    const uint8_t* date = packet + cw::rk::kDeviceDate;
    // The year byte counts from 2000, so 23 gives 2023.
    m_DevTime = {date[0] + 2000, date[1], date[2], date[3], date[4], date[5]};
}
