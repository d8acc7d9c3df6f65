#include "LIDAR_RK16.h"

#include <ByteOrder.h>
#include <RKLayout.h>

#include <cmath>

namespace {
constexpr double kDegreesPerRadian = 180.0 / 3.1415926;
constexpr std::array<double, 4> kFactoryTilts{0, 0.33, 0.67, 1.0};
constexpr double kDefaultTiltStep = 0.33;  // the lidar's default tilts when it sends none
}  // namespace

LIDAR_RK16::LIDAR_RK16() : RKEngine(rk::kRK16)
{
    const auto& sinTable = SinTable();
    const auto& cosTable = CosTable();
    for (int i = 0; i < kChannels; ++i) {
        m_HorizontalScale[i] = static_cast<float>(cosTable[AngleToTableIndex(static_cast<float>(-4 + 0.33 * i))]);
        m_BaseSin[i] = static_cast<float>(sinTable[AngleToTableIndex(static_cast<float>(-4 + 0.33 * 4 * (i / 4)))]);
    }
    SetTilts(kFactoryTilts);
}

void LIDAR_RK16::SetTilts(const std::array<double, 4>& degrees)
{
    const auto& sinTable = SinTable();
    for (int i = 0; i < kChannels; ++i)
        m_TiltSin[i] = static_cast<float>(sinTable[AngleToTableIndex(static_cast<float>(degrees[i % 4]))]);
}

void LIDAR_RK16::ParseDevicePacket(const uint8_t* packet)
{
    RKEngine::ParseDevicePacket(packet);
    std::array<double, 4> tilts{};
    bool anySet = false;
    for (size_t k = 0; k < tilts.size(); ++k) {
        const auto value = static_cast<int16_t>(static_cast<uint16_t>(cw::be16(packet + cw::rk::kTiltValues + 2 * k)));
        tilts[k] = value * cw::rk::kTiltUnit;
        anySet = anySet || value != 0;
    }
    if (!anySet) {
        for (size_t k = 0; k < tilts.size(); ++k)
            tilts[k] = k * kDefaultTiltStep;
    }
    SetTilts(tilts);
}

PointRecordEngine::Geometry LIDAR_RK16::CalcPointXYZ(int slot, float hAngle, float distance1, float distance2)
{
    Geometry g;
    if (slot < 0 || slot >= kChannels)
        return g;
    const auto& cosTable = CosTable();
    const auto& sinTable = SinTable();
    const double c = static_cast<float>(cosTable[AngleToTableIndex(hAngle * 0.5f)]);
    const double s = 2 * c * m_TiltSin[slot] + m_BaseSin[slot];
    g.vAngle = static_cast<float>(std::asin(s) * kDegreesPerRadian);
    const int h = AngleToTableIndex(hAngle);
    const double cosH = cosTable[h];
    const double sinH = sinTable[h];
    const double scale = m_HorizontalScale[slot];
    g.x1 = static_cast<float>(cosH * (scale * distance1));
    g.y1 = static_cast<float>(scale * distance1 * sinH);
    g.z1 = static_cast<float>(s * distance1);
    if (distance2 > 0) {
        g.x2 = static_cast<float>(cosH * (scale * distance2));
        g.y2 = static_cast<float>(scale * distance2 * sinH);
        g.z2 = static_cast<float>(s * distance2);
    }
    return g;
}
