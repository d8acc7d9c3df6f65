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
    // The decoder of the last data datagram's channel count (null before the first).
    const DataDispose* Decoder() const { return m_pDataDispose; }

private:
    // The decoder for a channel count, created at its first datagram; null for a count
    // other than 16 or 32.
    DataDispose* DecoderFor(int subType);
    DataDispose::Settings TakeSettings();
    void HandOverFrame();

    // One decoder per channel count, each with its own frame: a stream whose count changes
    // (two lidars on one port, a lidar switched over) goes on without losing either frame.
    std::unique_ptr<DataDispose> m_Decoder16, m_Decoder32;
    DataDispose* m_pDataDispose = nullptr;
    bool m_bHavePreviousTime = false;
};
