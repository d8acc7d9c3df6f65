/*
 * Builds the GZ03 engine on the shared point-record walk, with tail timing and frames of counted
 * records. Each admitted record becomes a point along one of three fixed beams in the x-y plane,
 * whatever its record angle.
 */
#include "LIDAR_GZ03.h"

#include <PointRecordLayout.h>
#include <VQLayout.h>

namespace {
constexpr std::array<float, LIDAR_GZ03::kBeams> kBeamAngles{-4.09f, -2.05f, 0.0f};  // degrees
}

// Frames of counted records (filtered ones too), ended at the echo mode's count.
LIDAR_GZ03::LIDAR_GZ03()
    : PointRecordModel({cw::vq::kPacketSize, TimeForm::Tail, cw::vq::kReturnMode, sizeof(cw::records::kMarker),
                        kSingleEchoFrameRecords, kDualEchoFrameRecords},
                       cw::vq::kCommandSlots)
{
    // Each beam's cosine and sine are read from the shared tables once here, so CalcGeometry needs
    // only two products per echo.
    for (int beam = 0; beam < kBeams; ++beam) {
        const int index = AngleToTableIndex(kBeamAngles[beam]);
        m_BeamCos[beam] = CosTable()[index];
        m_BeamSin[beam] = SinTable()[index];
    }
}

void LIDAR_GZ03::CalcGeometry(const Admitted* records, Geometry* out, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const Admitted& r = records[i];
        Geometry& g = out[i];
        // The reset leaves z at 0 for every beam, and leaves a record without distance at the
        // origin with only its beam angle set.
        g = Geometry{};
        // The reported hAngle is the beam's angle, not the record's angle.
        g.hAngle = kBeamAngles[r.slot];
        if (r.distance1 <= 0)
            continue;
        g.x1 = static_cast<float>(m_BeamCos[r.slot] * r.distance1);
        g.y1 = static_cast<float>(m_BeamSin[r.slot] * r.distance1);
        // In single echo distance2 is -1, so x2 and y2 stay zero.
        if (r.distance2 > 0) {
            g.x2 = static_cast<float>(m_BeamCos[r.slot] * r.distance2);
            g.y2 = static_cast<float>(m_BeamSin[r.slot] * r.distance2);
        }
    }
}
