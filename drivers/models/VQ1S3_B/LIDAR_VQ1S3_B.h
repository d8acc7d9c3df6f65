#pragma once
// Engine of the VQ1S3_B lidar: each frame shows the records of one mirror face, drawn at
// random when a frame ends, and a frame spans more markers when the motor turns fast.
#include <VQMirrorEngine.h>

class LIDAR_VQ1S3_B final : public VQMirrorEngine {
public:
    static constexpr int kSlowMarkers = 3;
    static constexpr int kFastMarkers = 6;
    static constexpr unsigned kFastRpm = 3100;  // above this, kFastMarkers

    LIDAR_VQ1S3_B();

protected:
    void ParseDevicePacket(const uint8_t* packet) override;
    void OnFrameEnd() override;
    bool KeepAfterDistanceFilter(int channel) const override { return channel == m_ShownFace; }

private:
    int m_ShownFace = 0;  // the mirror face whose records the running frame shows
};
