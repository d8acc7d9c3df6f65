#include "LIDAR_PrismFamily.h"

#include "PrismPacketLayout.h"

#include <ByteOrder.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

using namespace cw::prism;

namespace {

constexpr double kPi = 3.1415926;
constexpr PointRecordEngine::Layout kLayout{kPacketSize, PointRecordEngine::TimeForm::DeviceDate, kReturnMode};
constexpr PointRecordModel::CommandSlots kSlots{40, 44, 45};

double Degrees(double radians) { return radians * 180.0 / kPi; }
// The cosine of the vertical angle from its sine (the angle lies within +-90 degrees).
double VerticalCosine(double sine) { return std::sqrt(1.0 - sine * sine); }

// The beam's bearing in the prism face: polynomial fits of each face's refraction.
struct FaceFit {
    double a2, a3, a1, a0;  // D = a2 G^2 + a3 G^3 + a1 G + a0
    double xOffset;         // metres
};
constexpr FaceFit kFaceFits[2] = {
    {5.2766e-5, -3.6636e-7, 0.9885, 0.5894, 0.017},
    {1.4507e-4, -3.6636e-7, 0.9719, 1.9003, -0.017},
};

}  // namespace

LIDAR_PrismFamily::LIDAR_PrismFamily(const PrismModel& model) : PointRecordModel(kLayout, kSlots), m_Model(model)
{
    m_MarkersPerFrame = 4;
    m_DevFormat = 1;
    m_HAngleMin = 0.0f;
    m_HAngleMax = 180.0f;
    m_CosFaceTilt.fill(1.0);
    SetChannelAngles(m_Model.defaultChannelAngles);
}

void LIDAR_PrismFamily::SetChannelAngles(const std::array<float, 4>& degrees)
{
    for (int c = 0; c < kChannels; ++c) {
        m_SinChannelAngle[c] = TableSin(degrees[c % 4]);
        m_CosChannelAngle[c] = TableCos(degrees[c % 4]);
    }
}

void LIDAR_PrismFamily::ParseDevicePacket(const uint8_t* packet)
{
    m_MarkersPerFrame = static_cast<int>(cw::be16(packet + kDevSpeed)) > kFastRpm ? 8 : 4;
    if (packet[kDevTimeSource] == 0)
        m_TimeSource = "gps";
    else if (packet[kDevTimeSource] == 1)
        m_TimeSource = "gptp";
    const uint8_t* date = packet + kDevDate;
    m_DevTime = {date[0] + 2000, date[1], date[2], date[3], date[4], date[5]};
    int values[kPrismValueCount];
    for (size_t i = 0; i < kPrismValueCount; ++i)
        values[i] = static_cast<int16_t>(cw::be16(packet + kDevPrismValues + 2 * i));
    ParseDevicePacket(values[0], values[1], values[2], values[3], values[4]);
}

void LIDAR_PrismFamily::ParseDevicePacket(int tilt, int a1, int a2, int a3, int a4)
{
    const auto before = std::make_tuple(m_SinFaceTilt, m_CosFaceTilt, m_SinChannelAngle, m_CosChannelAngle);
    const float tau = tilt / 100.0f;
    for (int c = 0; c < kChannels; ++c) {
        // Only the second face is tilted.
        m_SinFaceTilt[c] = c >= 4 ? TableSin(tau) : 0.0;
        m_CosFaceTilt[c] = c >= 4 ? TableCos(tau) : 1.0;
    }
    const bool none = a1 == 0 && a2 == 0 && a3 == 0 && a4 == 0;
    SetChannelAngles(none ? m_Model.defaultChannelAngles
                          : std::array<float, 4>{a1 / 100.0f, a2 / 100.0f, a3 / 100.0f, a4 / 100.0f});
    // The lidar repeats its values in every device packet; only a change costs the beams.
    if (before != std::make_tuple(m_SinFaceTilt, m_CosFaceTilt, m_SinChannelAngle, m_CosChannelAngle))
        ++m_Generation;
}

void LIDAR_PrismFamily::CompleteDevTime(const uint8_t* packet, bool dualEcho)
{
    // Dual-echo records reach into bytes 1197-1198, so only the second remains there.
    if (!dualEcho) {
        m_DevTime[3] = packet[kClockSingle];
        m_DevTime[4] = packet[kClockSingle + 1];
    }
    m_DevTime[5] = packet[kClockDual];
}

double LIDAR_PrismFamily::SubSecond(const uint8_t* packet) const
{
    const double count = cw::be32(packet + kSubSecond);
    return m_TimeSource == "gptp" ? count / 1e9 : count / 1e6;
}

void LIDAR_PrismFamily::OnFrameEnd()
{
    PublishFrame();
    if (m_Model.onePairPerFrame) {
        m_ShownChannel = std::rand() % 4;  // never seeded: the same sequence every run
        ChannelRulesChanged();
    }
}

bool LIDAR_PrismFamily::ChannelPasses(int channel) const
{
    // Channels past the eighth have no prism entry and are dropped.
    if ((channel & 0x80) != 0 || channel >= kChannels)
        return false;
    return !m_Model.onePairPerFrame || channel == m_ShownChannel || channel == m_ShownChannel + 4;
}

LIDAR_PrismFamily::Beam LIDAR_PrismFamily::BeamAt(int slot, float hAngle) const
{
    const int face = (slot / 4) % 2;
    const float gamma = face == 0 ? 0.5f * hAngle + 22.5f : 112.5f - 0.5f * hAngle;
    const double sinG = TableSin(gamma), cosG = TableCos(gamma);
    const double sTau = m_SinFaceTilt[slot], cTau = m_CosFaceTilt[slot];
    const double sKappa = m_SinChannelAngle[slot], cKappa = m_CosChannelAngle[slot];

    const double m = 2.0 * (cKappa * cTau * cosG - sKappa * sTau);
    Beam beam;
    beam.s = m * sKappa + sTau;
    const double e = VerticalCosine(beam.s);
    const double u = m * cKappa * sinG / e + (m * cKappa * cosG - cTau) / e;
    // At the ends of the sweep rounding can carry w just past +-1, where arccos has no value.
    const double w = std::clamp((face == 0 ? 1.0 : -1.0) * std::sqrt(0.5) * u, -1.0, 1.0);
    const double G = Degrees(std::acos(w));
    const FaceFit& fit = kFaceFits[face];
    const float D = static_cast<float>(fit.a2 * G * G + fit.a3 * G * G * G + fit.a1 * G + fit.a0);
    beam.sinD = TableSin(D);
    beam.cosD = TableCos(D);
    beam.vAngle = static_cast<float>(Degrees(std::asin(beam.s)));
    return beam;
}

// Written in place: a geometry built aside and copied out would be read back before its
// field-by-field writes have settled, which stalls the copy.
inline void LIDAR_PrismFamily::Place(const Beam& beam, int slot, float distance1, float distance2, Geometry& g)
{
    const FaceFit& fit = kFaceFits[(slot / 4) % 2];
    const double e = VerticalCosine(beam.s);
    g.vAngle = beam.vAngle;
    g.x1 = static_cast<float>(e * distance1 * beam.cosD + fit.xOffset);
    g.y1 = static_cast<float>(e * distance1 * beam.sinD);
    g.z1 = static_cast<float>(beam.s * distance1);
    if (distance2 > 0) {
        g.x2 = static_cast<float>(e * distance2 * beam.cosD + fit.xOffset);
        g.y2 = static_cast<float>(e * distance2 * beam.sinD);
        g.z2 = static_cast<float>(beam.s * distance2);
    } else {
        g.x2 = g.y2 = g.z2 = 0;
    }
}

PointRecordEngine::Geometry LIDAR_PrismFamily::CalcPointXYZ(int slot, float hAngle, float distance1,
                                                            float distance2) const
{
    Geometry g;
    Place(BeamAt(slot, hAngle), slot, distance1, distance2, g);
    g.hAngle = hAngle;
    return g;
}

void LIDAR_PrismFamily::CalcGeometry(const Admitted* records, Geometry* out, size_t count)
{
    if (m_Beams.empty())
        m_Beams.resize(static_cast<size_t>(kChannels) * kAngleSteps);
    const auto beamOf = [this](const Admitted& r) -> Beam& {
        return m_Beams[static_cast<size_t>(r.slot) * kAngleSteps + r.angle];
    };
    // The beams of a sweep lie far apart in the table: ask for them a few records ahead.
    constexpr size_t kAhead = 16;
    for (size_t i = 0; i < count && i < kAhead; ++i)
        __builtin_prefetch(&beamOf(records[i]));
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count)
            __builtin_prefetch(&beamOf(records[i + kAhead]));
        const Admitted& r = records[i];
        Beam& beam = beamOf(r);
        if (beam.generation != m_Generation) {
            beam = BeamAt(r.slot, r.hAngle);
            beam.generation = m_Generation;
        }
        Place(beam, r.slot, r.distance1, r.distance2, out[i]);
        out[i].hAngle = r.hAngle;
    }
}
