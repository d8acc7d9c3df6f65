/*
 * Turns RK120 and RK64 records into points using tables built once from the model. For each
 * 0.01-degree record angle it stores the cosine and sine of H and the half-angle cosine for both
 * shift directions. For each channel it stores its group parity, base sine and tilt sine.
 * CompleteDevTime lays each datagram's time of day over the date that the device packet set.
 */
#include "RKGroupShiftEngine.h"

#include "RKLayout.h"

#include <ArcSine.h>

#include <cmath>

namespace {
constexpr double kDegreesPerRadian = 180.0 / 3.1415926;
}

RKGroupShiftEngine::RKGroupShiftEngine(const RKGroupShiftModel& model)
    : RKEngine(model.model), m_Shift(model), m_Angles(kAngleSteps)
{
    for (int step = 0; step < kAngleSteps; ++step) {
        const float hAngle = step / 100.0f;
        // Even groups add the shift to H / 2 and odd groups take it off. For RK64 at H = 10 that
        // gives 6.05 degrees for even groups and 3.95 for odd ones.
        const RecordAngleTrig even = RecordAngleTrigAt(hAngle, model.halfAngleShift);
        const RecordAngleTrig odd = RecordAngleTrigAt(hAngle, -model.halfAngleShift);
        m_Angles[step] = {even.cosH, even.sinH, {static_cast<float>(even.cosHalf), static_cast<float>(odd.cosHalf)}};
    }
    const auto& sinTable = SinTable();
    const int channels = model.model.channelCount;
    m_BaseSin.resize(static_cast<size_t>(channels));
    m_TiltSin.resize(static_cast<size_t>(channels));
    m_OddGroup.resize(static_cast<size_t>(channels));
    for (int i = 0; i < channels; ++i) {
        // For RK120, channel 13 is in group 2 (even), so its base is -13 + 2 * 1.002 = -10.996 and
        // it takes tilt place 1 (0.12 degrees).
        const int group = i / model.groupSize;
        m_OddGroup[i] = group % 2;
        const float base = static_cast<float>(model.basePerGroup * group + model.baseStart);
        const float tilt = static_cast<float>(model.tilts[i % model.groupSize]);
        m_BaseSin[i] = static_cast<float>(sinTable[AngleToTableIndex(base)]);
        m_TiltSin[i] = static_cast<float>(sinTable[AngleToTableIndex(tilt)]);
    }
}

void RKGroupShiftEngine::CompleteDevTime(const uint8_t* packet, bool dualEcho)
{
    // Dual-echo datagrams carry only the second, so hour and minute stay as the device packet set
    // them.
    if (!dualEcho) {
        m_DevTime[3] = packet[cw::rk::kHour];
        m_DevTime[4] = packet[cw::rk::kMinute];
    }
    m_DevTime[5] = packet[cw::rk::kSecond];
}

void RKGroupShiftEngine::CalcGeometry(const Admitted* records, Geometry* out, size_t count)
{
    const cw::ArcSine& asin = cw::ArcSine::Table();
    for (size_t i = 0; i < count; ++i) {
        const Admitted& r = records[i];
        const AngleTrig& t = m_Angles[r.angle];
        const int slot = r.slot;
        // m_OddGroup picks the half-angle cosine that matches the channel group's shift direction.
        const float c = t.cosHalf[m_OddGroup[slot]];
        const float s = 2 * c * m_TiltSin[slot] + m_BaseSin[slot];
        // cosV is derived from s rather than looked up, so the horizontal projection follows the
        // tilted vertical angle.
        const float cosV = std::sqrt(1 - s * s);
        Geometry& g = out[i];
        g.hAngle = r.hAngle;
        g.vAngle = static_cast<float>(asin(s) * kDegreesPerRadian);
        g.x1 = static_cast<float>(t.cosH * (cosV * r.distance1));
        g.y1 = static_cast<float>(cosV * r.distance1 * t.sinH);
        g.z1 = s * r.distance1;
        // Only a positive second distance yields second-echo coordinates; otherwise they are
        // zeroed.
        if (r.distance2 > 0) {
            g.x2 = static_cast<float>(t.cosH * (cosV * r.distance2));
            g.y2 = static_cast<float>(cosV * r.distance2 * t.sinH);
            g.z2 = s * r.distance2;
        } else {
            g.x2 = g.y2 = g.z2 = 0;
        }
    }
}
