/*
 * Adds to the VQ engine a frame length that follows the motor speed and a shown mirror face drawn
 * again at each frame end.
 */
#include "LIDAR_VQ1S3_B.h"

#include <ByteOrder.h>
#include <VQLayout.h>

#include <cstdlib>

LIDAR_VQ1S3_B::LIDAR_VQ1S3_B() : VQMirrorEngine(vq::kVQ1S3_B) {}

void LIDAR_VQ1S3_B::ParseDevicePacket(const uint8_t* packet)
{
    // For example, 3200 rpm gives 6 markers, and exactly 3100 rpm gives 3.
    m_MarkersPerFrame = cw::be16(packet + cw::vq::kMotorSpeed) > kFastRpm ? kFastMarkers : kSlowMarkers;
    VQMirrorEngine::ParseDevicePacket(packet);
}

void LIDAR_VQ1S3_B::OnFrameEnd()
{
    PublishFrame();
    m_ShownFace = std::rand() % m_Member.slotCount;
    ChannelRulesChanged();
}
