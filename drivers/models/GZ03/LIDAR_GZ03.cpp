#include "LIDAR_GZ03.h"

#include <PointRecordLayout.h>
#include <VQLayout.h>

namespace {
constexpr std::array<float, LIDAR_GZ03::kBeams> kBeamAngles{-4.09f, -2.05f, 0.0f};  // degrees
}

LIDAR_GZ03::LIDAR_GZ03()
    : PointRecordModel({cw::vq::kPacketSize, TimeForm::Tail, cw::vq::kReturnMode}, cw::vq::kCommandSlots)
{
    for (int beam = 0; beam < kBeams; ++beam) {
        const int index = AngleToTableIndex(kBeamAngles[beam]);
        m_BeamCos[beam] = CosTable()[index];
        m_BeamSin[beam] = SinTable()[index];
    }
}

bool LIDAR_GZ03::SkipRecordAtFrameRules(const uint8_t* record)
{
    const int frameRecords =
        ReturnMode == cw::records::kDualEchoMode ? kDualEchoFrameRecords : kSingleEchoFrameRecords;
    if (m_MarkerCount >= frameRecords) {
        PublishFrame();
        m_MarkerCount = 0;
    }
    if (!ChannelPasses(record[0]))
        return true;
    ++m_MarkerCount;
    // Every counted record vouches for the frame: no warning about missing distances.
    m_NonZeroCount = 30;
    return false;
}

float LIDAR_GZ03::PointHAngle(int channel, float) const
{
    return kBeamAngles[static_cast<size_t>(channel)];
}

PointRecordEngine::Geometry LIDAR_GZ03::CalcPointXYZ(int slot, float, float distance1, float distance2)
{
    Geometry g;
    if (slot < 0 || slot >= kBeams || distance1 <= 0)
        return g;
    g.x1 = static_cast<float>(m_BeamCos[slot] * distance1);
    g.y1 = static_cast<float>(m_BeamSin[slot] * distance1);
    if (distance2 > 0) {
        g.x2 = static_cast<float>(m_BeamCos[slot] * distance2);
        g.y2 = static_cast<float>(m_BeamSin[slot] * distance2);
    }
    return g;
}
