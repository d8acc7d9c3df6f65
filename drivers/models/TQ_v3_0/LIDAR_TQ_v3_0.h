#pragma once
// Engine of the TQ 3.0 lidars (16 or 32 channels, told in every data datagram): times
// each datagram from the device date, chooses the decoder for the announced channel count
// and publishes the frames its decoder cuts.
#include "DataDispose.h"

#include <LIDAR_Template.h>

#include <array>
#include <cstdint>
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
    // One decoder per channel count, each with its own frame: a stream whose count goes back
    // and forth (two lidars on one port) goes on without losing either frame. When one count
    // is absent for a whole frame of the other, the lidar was switched over: the idle decoder
    // drops its unfinished frame, whose points would otherwise join a frame much later.
    struct CountDecoder {
        std::unique_ptr<DataDispose> decoder;
        uint64_t lastDatagram = 0;  // number of the last data datagram it decoded
        uint64_t frameStart = 0;    // number of the first datagram of its unfinished frame
    };

    // The decoder for a channel count, created at its first datagram; null for a count
    // other than 16 or 32.
    CountDecoder* DecoderFor(int subType);
    DataDispose::Settings TakeSettings();
    void HandOverFrame();
    // After the current decoder cut a frame: the other one forgets an unfinished frame that
    // got no datagram during the whole of that frame.
    void DropIdleFrame(CountDecoder& current);

    std::array<CountDecoder, 2> m_Decoders;  // 16 and 32 channels
    DataDispose* m_pDataDispose = nullptr;
    uint64_t m_DataDatagrams = 0;
    bool m_bHavePreviousTime = false;
};
