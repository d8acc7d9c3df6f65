#pragma once
// Engine of the TQ 3.0 lidars (16 or 32 channels, told in every data datagram): times
// each datagram from the device date, chooses the decoder for the announced channel count
// and publishes the frames its decoder cuts.
#include "DataDispose.h"

#include <LIDAR_Template.h>

#include <memory>

class LIDAR_TQ_v3_0 : public LIDAR_Template {
public:
    LIDAR_TQ_v3_0();
    void LidarParseThread() override;
    bool setLidarRotateState(int value) override;
    bool setLidarWorkState(int value) override;

    // One datagram as the parse thread takes it: packet holds at least 1212 bytes, of which
    // length came from the lidar (public for tests).
    void DecodeDatagram(const uint8_t* packet, size_t length);
    const DataDispose* Decoder() const { return m_pDataDispose.get(); }

private:
    void CreateDecoder(int subType);
    DataDispose::Settings TakeSettings() const;
    void HandOverFrame();

    std::unique_ptr<DataDispose> m_pDataDispose;
    bool m_bHavePreviousTime = false;
};
