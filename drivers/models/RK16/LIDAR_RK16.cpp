/*
 * Computes RK16 point geometry from tables built once: for each 0.01-degree record angle the
 * cosine and sine of H and the cosine of H / 2, and for each channel a horizontal scale, a group
 * base sine and a tilt sine. The constructor fills these tables and sets the factory tilts. Each
 * device packet then replaces the tilts, and CalcGeometry turns admitted records into angles and
 * coordinates using the current tables.
 */
#include "LIDAR_RK16.h"

#include <ArcSine.h>
#include <ByteOrder.h>
#include <RKLayout.h>

#include <cmath>

namespace {
constexpr double kDegreesPerRadian = 180.0 / 3.1415926;
constexpr std::array<double, 4> kFactoryTilts{0, 0.33, 0.67, 1.0};
constexpr double kDefaultTiltStep = 0.33;  // the lidar's default tilts when it sends none
}  // namespace

LIDAR_RK16::LIDAR_RK16() : RKEngine(rk::kRK16), m_Angles(kAngleSteps)
{
    const auto& sinTable = SinTable();
    const auto& cosTable = CosTable();
    for (int step = 0; step < kAngleSteps; ++step) {
        // Step s stands for s / 100 degrees, so a record angle of 123.45 degrees reads entry
        // 12345.
        const RecordAngleTrig t = RecordAngleTrigAt(step / 100.0f);
        m_Angles[step] = {t.cosH, t.sinH, static_cast<float>(t.cosHalf)};
    }
    for (int i = 0; i < kChannels; ++i) {
        // The scale uses the channel's own index but the base uses its group of four. For channel
        // 6 the scale is cos(-2.02) and the base is sin(-4 + 1.32) = sin(-2.68).
        m_HorizontalScale[i] = static_cast<float>(cosTable[AngleToTableIndex(static_cast<float>(-4 + 0.33 * i))]);
        m_BaseSin[i] = static_cast<float>(sinTable[AngleToTableIndex(static_cast<float>(-4 + 0.33 * 4 * (i / 4)))]);
    }
    SetTilts(kFactoryTilts);
}

void LIDAR_RK16::SetTilts(const std::array<double, 4>& degrees)
{
    const auto& sinTable = SinTable();
    // Channel i takes tilt i % 4, so channels 0, 4, 8 and 12 share the first tilt.
    for (int i = 0; i < kChannels; ++i)
        m_TiltSin[i] = static_cast<float>(sinTable[AngleToTableIndex(static_cast<float>(degrees[i % 4]))]);
}

void LIDAR_RK16::ParseDevicePacket(const uint8_t* packet)
{
    RKEngine::ParseDevicePacket(packet);
    std::array<double, 4> tilts{};
    bool anySet = false;
    for (size_t k = 0; k < tilts.size(); ++k) {
        // Each tilt is a signed big-endian 16-bit count of 0.01 degree. Raw FF CE reads as -50,
        // which is -0.5 degrees.
        const auto value = static_cast<int16_t>(static_cast<uint16_t>(cw::be16(packet + cw::rk::kTiltValues + 2 * k)));
        tilts[k] = value * cw::rk::kTiltUnit;
        anySet = anySet || value != 0;
    }
    // Only an all-zero set falls back to k * 0.33 (0, 0.33, 0.66, 0.99). A single nonzero value
    // keeps the zeros of the other places as real tilts.
    if (!anySet) {
        for (size_t k = 0; k < tilts.size(); ++k)
            tilts[k] = k * kDefaultTiltStep;
    }
    SetTilts(tilts);
}

void LIDAR_RK16::CalcGeometry(const Admitted* records, Geometry* out, size_t count)
{
    const cw::ArcSine& asin = cw::ArcSine::Table();
    for (size_t i = 0; i < count; ++i) {
        const Admitted& r = records[i];
        // r.angle indexes the 0.01-degree table and must stay below kAngleSteps.
        const AngleTrig& t = m_Angles[r.angle];
        const int slot = r.slot;
        // The tilt term follows the mirror (H / 2); the horizontal scale is the channel's own.
        const double s = 2 * t.cosHalf * m_TiltSin[slot] + m_BaseSin[slot];
        const double scale = m_HorizontalScale[slot];
        Geometry& g = out[i];
        g.hAngle = r.hAngle;
        g.vAngle = static_cast<float>(asin(s) * kDegreesPerRadian);
        g.x1 = static_cast<float>(t.cosH * (scale * r.distance1));
        g.y1 = static_cast<float>(scale * r.distance1 * t.sinH);
        // s is the sine of the vertical angle, so z is distance times s. x and y use the channel's
        // fixed scale, not the cosine of that vertical angle.
        g.z1 = static_cast<float>(s * r.distance1);
        // A second echo gets coordinates only at a positive distance; otherwise it is zeroed.
        if (r.distance2 > 0) {
            g.x2 = static_cast<float>(t.cosH * (scale * r.distance2));
            g.y2 = static_cast<float>(scale * r.distance2 * t.sinH);
            g.z2 = static_cast<float>(s * r.distance2);
        } else {
            g.x2 = g.y2 = g.z2 = 0;
        }
    }
}
