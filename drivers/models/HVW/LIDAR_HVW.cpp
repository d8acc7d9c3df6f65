/*
 * Decodes HVW datagrams into points. The parse thread hands each received datagram to
 * DecodeDatagram, which checks the header mark and the full length, then walks the 2,000 direction
 * records forwards or backwards. Each record becomes points through DecodeRecord, or, once the
 * frame is past the point limit, is only tested by YieldsPoint. Both paths update the last
 * vertical angle that FrameEndsBefore watches, so a frame is published where the scan turns over.
 * Sine and cosine of the angle fields are cached on first use, and each point is coloured by its
 * velocity.
 */
#include "LIDAR_HVW.h"

#include "HvwPacketLayout.h"

#include <ByteOrder.h>

#include <cmath>
#include <cstring>

using namespace cw::hvw;

namespace {

constexpr double kPi = 3.1415926;

// Truncates toward zero and keeps the low 8 bits; for example 245.7 gives 245.
uint8_t LowByte(double value) { return static_cast<uint8_t>(static_cast<int>(value) & 0xFF); }

// Range i of a line (its fields from the velocity on) was measured.
bool RangePresent(const uint8_t* line, int i)
{
    // A velocity field of 7FFF empties the whole line; otherwise range i sits at line + 2 + 2i,
    // and FFFF there means no return.
    return cw::be16(line) != kEmptyLine && cw::be16(line + kLineRanges + 2 * i) != kNoReturn;
}

}  // namespace

LIDAR_HVW::LIDAR_HVW()
{
    m_DevFormat = 1;
    m_HAngleMin = 0.0f;
    m_HAngleMax = 180.0f;
}

void LIDAR_HVW::LidarParseThread()
{
    // The work buffer is sized for a full datagram, and length tells how many bytes actually
    // arrived.
    RunSizedDecoderLoop(kPacketSize, [this](std::vector<uint8_t>& work, size_t length) {
        DecodeDatagram(work.data(), length);
    });
}

void LIDAR_HVW::DecodeDatagram(const uint8_t* packet, size_t length)
{
    // Taken before the header check, so it is refreshed even for datagrams that are then dropped.
    FrameDisplayFlag = m_LineSetParam.load();
    if (std::memcmp(packet, kHeaderMark, sizeof(kHeaderMark)) != 0)
        return;
    // A cut datagram would show its missing records as points at the origin.
    if (length < kPacketSize) {
        CountShortDatagram();
        return;
    }
    // m_OffLineIndex 1 walks records 0 to 1999 in order; any other value walks from 1999 down to
    // 0.
    const bool forwards = m_OffLineIndex == 1;
    const SelectionBox box = TakeSelectionBox();
    for (size_t n = 0; n < kRecordCount; ++n) {
        const size_t j = forwards ? n : kRecordCount - 1 - n;
        const uint8_t* record = packet + kFirstRecord + j * kRecordSize;
        const float vAngle = static_cast<int16_t>(cw::be16(record + kVAngle)) / 128.0f;
        // Tested before the record is decoded, so the record where the scan turns over opens the
        // new frame.
        if (FrameEndsBefore(vAngle, forwards)) {
            PublishFrame();
            m_bFrameHasPoint = false;
            m_bSyncError = 0;
        }
        // Past the limit no more points are kept, but the frame end is still looked for.
        const bool full = FrameOverLimit(m_Cloud[0]->points.size());
        // Only records that yield a point move m_LastPointVAngle, so empty records neither end a
        // frame nor hide a turn-over.
        if (full ? YieldsPoint(record) : DecodeRecord(record, box)) {
            m_bFrameHasPoint = true;
            m_LastPointVAngle = vAngle;
        }
    }
}

bool LIDAR_HVW::FrameEndsBefore(float vAngle, bool forwards) const
{
    if (!m_bFrameHasPoint)
        return false;
    const float last = m_LastPointVAngle;
    // Forwards, a frame ends when the last point lay below -10 degrees and this record is above 2,
    // for example -12.5 then 3.0; backwards the test is mirrored. A record whose angle lies from
    // -10 to 2 degrees never ends a frame.
    return forwards ? (last < -10.0f && vAngle > 2.0f) : (last > 2.0f && vAngle < -10.0f);
}

bool LIDAR_HVW::GroupEnabled(const uint8_t* record) const
{
    // Group 2 answers to channel entry 0, the other groups to entry 1.
    return ChannelEnabled((record[kGroup] >> 6) == 2 ? 0 : 1);
}

bool LIDAR_HVW::YieldsPoint(const uint8_t* record) const
{
    if (!GroupEnabled(record))
        return false;
    // One present range on either line is enough, which matches what DecodeRecord would emit.
    for (const size_t line : kLineOffsets) {
        for (int i = 0; i < kRangeCount; ++i) {
            if (RangePresent(record + line, i))
                return true;
        }
    }
    return false;
}

const LIDAR_HVW::Trig& LIDAR_HVW::TrigOf(uint16_t field)
{
    // The table is allocated on first use; each entry is filled the first time its field appears
    // and is reused afterwards.
    if (m_Trig.empty())
        m_Trig.resize(kAngleFields);
    Trig& t = m_Trig[field];
    if (!t.ready) {
        // The field is read as signed: 0xFF80 is -128, which is -1 degree.
        const float degrees = static_cast<int16_t>(field) / 128.0f;
        const double radians = degrees * kPi / 180.0;
        t = {std::sin(radians), std::cos(radians), true};
    }
    return t;
}

bool LIDAR_HVW::DecodeRecord(const uint8_t* record, const SelectionBox& box)
{
    if (!GroupEnabled(record))
        return false;
    const int group = record[kGroup] >> 6;
    bool any = false;
    const uint16_t vField = static_cast<uint16_t>(cw::be16(record + kVAngle));
    const uint16_t hField = static_cast<uint16_t>(cw::be16(record + kHAngle));
    const float vAngle = static_cast<int16_t>(vField) / 128.0f;
    const float hAngle = static_cast<int16_t>(hField) / 128.0f;
    const Trig& a = TrigOf(vField);
    const Trig& b = TrigOf(hField);
    const double cosA = a.cos, sinA = a.sin, sinB = b.sin, cosB = b.cos;

    auto& all = m_Cloud[0]->points;
    // The outer loop is the range, so points come out as range 1 of both lines, then range 2, then
    // range 3.
    for (int i = 0; i < kRangeCount; ++i) {
        for (const size_t line : kLineOffsets) {
            const uint8_t* fields = record + line;
            if (!RangePresent(fields, i))
                continue;
            const uint32_t velocityField = cw::be16(fields);
            // For example, a field of 640 is 10 metres.
            const float range = cw::be16(fields + kLineRanges + 2 * i) / 64.0f;
            CountNonZero(range);
            // Built where it stays: a point built aside would be read back by its copies
            // before its writes have settled.
            PointInfo& point = all.emplace_back();
            // A acts as elevation and B as azimuth measured from the y axis; a positive B puts the
            // point at negative x.
            point.x = static_cast<float>(-range * cosA * sinB);
            point.y = static_cast<float>(range * cosA * cosB);
            point.z = static_cast<float>(range * sinA);
            point.Channel = static_cast<uint8_t>(group);
            point.H_angle = hAngle;
            point.V_angle = vAngle;
            point.Distance = range;
            point.Intensity = fields[kLineIntensities + i];
            // Distance2 carries the signed radial velocity at 1/128 per count; SetVelocityRGB and
            // NearlyAtRest read it from there.
            point.Distance2 = static_cast<int16_t>(velocityField) / 128.0f;
            SetVelocityRGB(&point);
            if (box.Contains(point))
                m_Cloud[1]->points.push_back(point);
            // The selection test and the at-rest test are independent, so one point may land in
            // both extra clouds.
            if (NearlyAtRest(point.Distance2))
                m_Cloud[2]->points.push_back(point);
            any = true;
        }
    }
    return any;
}

void LIDAR_HVW::SetVelocityRGB(PointInfo* point)
{
    const double v = point->Distance2;
    uint8_t red = 255, green = 255, blue = 255;
    // Velocity bands: at 1.5 and above red is 0 and blue falls 10 per unit; in (0.5, 1.5) red
    // falls; (-0.5, 0.5] stays white; in (-1.5, -0.5] blue falls; below that blue is 0 and green
    // falls 10 per unit. For example, v = 1.0 gives red 127 with green and blue at 255.
    if (v >= 1.5) {
        red = 0, blue = LowByte(255 - 10 * (v - 1.5));
    } else if (v > 0.5) {
        red = LowByte(255 - 255 * (v - 0.5));
    } else if (v > -0.5) {
        // white: nearly at rest
    } else if (v > -1.5) {
        blue = LowByte(255 + 255 * (v + 0.5));
    } else {
        green = LowByte(255 + 10 * (v + 1.5)), blue = 0;
    }
    point->r = red, point->g = green, point->b = blue, point->a = 255;
}
