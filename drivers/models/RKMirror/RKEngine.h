#pragma once
// Base of the RK mirror models: 1206-byte datagrams timed from the date of the last
// device-information packet, a marker of three or five bytes, a channel count.
#include <ModelIdentity.h>
#include <PointRecordModel.h>

struct RKModel {
    ModelIdentity identity;
    int channelCount;       // channel bytes below this are records
    size_t markerLength;    // bytes of FF AA BB CC DD that make a marker
};

class RKEngine : public PointRecordModel {
public:
    explicit RKEngine(const RKModel& model);

protected:
    // Takes the lidar's date; models with device values extend it.
    void ParseDevicePacket(const uint8_t* packet) override;
    bool ChannelPasses(int channel) const override { return channel < m_Model.channelCount; }

    const RKModel& m_Model;
};
