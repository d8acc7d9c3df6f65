#include "RKEngine.h"

#include "RKLayout.h"

#include <PointRecordLayout.h>

#include <cstring>

RKEngine::RKEngine(const RKModel& model)
    : PointRecordModel({cw::rk::kPacketSize, TimeForm::DeviceDate, cw::rk::kReturnMode}, cw::rk::kCommandSlots),
      m_Model(model)
{
}

void RKEngine::ParseDevicePacket(const uint8_t* packet)
{
    const uint8_t* date = packet + cw::rk::kDeviceDate;
    m_DevTime = {date[0] + 2000, date[1], date[2], date[3], date[4], date[5]};
}

bool RKEngine::IsFrameMarker(const uint8_t* record) const
{
    return std::memcmp(record, cw::records::kMarker, m_Model.markerLength) == 0;
}
