#include "RKGroupShiftEngine.h"

#include "RKLayout.h"

#include <cmath>

namespace {
constexpr double kDegreesPerRadian = 180.0 / 3.1415926;
}

RKGroupShiftEngine::RKGroupShiftEngine(const RKGroupShiftModel& model) : RKEngine(model.model), m_Shift(model)
{
    const auto& sinTable = SinTable();
    const int channels = model.model.channelCount;
    m_BaseSin.resize(static_cast<size_t>(channels));
    m_TiltSin.resize(static_cast<size_t>(channels));
    for (int i = 0; i < channels; ++i) {
        const int group = i / model.groupSize;
        const float base = static_cast<float>(model.basePerGroup * group + model.baseStart);
        const float tilt = static_cast<float>(model.tilts[i % model.groupSize]);
        m_BaseSin[i] = static_cast<float>(sinTable[AngleToTableIndex(base)]);
        m_TiltSin[i] = static_cast<float>(sinTable[AngleToTableIndex(tilt)]);
    }
}

void RKGroupShiftEngine::CompleteDevTime(const uint8_t* packet, bool dualEcho)
{
    if (!dualEcho) {
        m_DevTime[3] = packet[cw::rk::kHour];
        m_DevTime[4] = packet[cw::rk::kMinute];
    }
    m_DevTime[5] = packet[cw::rk::kSecond];
}

PointRecordEngine::Geometry RKGroupShiftEngine::CalcPointXYZ(int slot, float hAngle, float distance1,
                                                             float distance2)
{
    Geometry g;
    if (slot < 0 || slot >= static_cast<int>(m_BaseSin.size()))
        return g;
    const auto& cosTable = CosTable();
    const auto& sinTable = SinTable();
    const bool evenGroup = (slot / m_Shift.groupSize) % 2 == 0;
    const double half = hAngle * 0.5 + (evenGroup ? m_Shift.halfAngleShift : -m_Shift.halfAngleShift);
    const float c = static_cast<float>(cosTable[AngleToTableIndex(static_cast<float>(half))]);
    const float s = 2 * c * m_TiltSin[slot] + m_BaseSin[slot];
    const float cosV = std::sqrt(1 - s * s);
    g.vAngle = static_cast<float>(std::asin(s) * kDegreesPerRadian);
    const int h = AngleToTableIndex(hAngle);
    const double cosH = cosTable[h];
    const double sinH = sinTable[h];
    g.x1 = static_cast<float>(cosH * (cosV * distance1));
    g.y1 = static_cast<float>(cosV * distance1 * sinH);
    g.z1 = s * distance1;
    if (distance2 > 0) {
        g.x2 = static_cast<float>(cosH * (cosV * distance2));
        g.y2 = static_cast<float>(cosV * distance2 * sinH);
        g.z2 = s * distance2;
    }
    return g;
}
