/*
 * Turns a VQ family member's table into geometry for the shared point-record model. The
 * constructor precomputes trigonometry per slot from the member's base angles and tilts, and per
 * angle step a horizontal angle, corrected for some members, with its trigonometry. A device
 * packet may replace the even groups' base offset and the tilts, which rebuilds the slot table.
 * The channel hooks map channels to slots, point channels and enable entries by the member's slot
 * rule, and CalcGeometry combines a record's angle step and slot into coordinates.
 */
#include "VQMirrorEngine.h"

#include "VQLayout.h"

#include <ArcSine.h>
#include <ByteOrder.h>

#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.1415926;

int16_t SignedBe16(const uint8_t* p)
{
    // The big-endian bits are read as two's complement, so FF FF gives -1.
    return static_cast<int16_t>(static_cast<uint16_t>(cw::be16(p)));
}

}  // namespace

VQMirrorEngine::VQMirrorEngine(const VQMember& member)
    : PointRecordModel({cw::vq::kPacketSize, TimeForm::Tail, cw::vq::kReturnMode}, cw::vq::kCommandSlots),
      m_Member(member),
      m_Angles(kAngleSteps)
{
    m_MarkersPerFrame = member.markersPerFrame;
    // Until a device packet arrives, the slots use no base offset and the member's default tilts.
    FillSlotTables(0.0, member.defaultTilts);
    for (int step = 0; step < kAngleSteps; ++step) {
        // Steps are hundredths of a degree (step 4550 is 45.5 degrees), and the correction is
        // applied here once, so decoding a point only indexes the table.
        const float hAngle = CorrectHAngle(step / 100.0f);
        const RecordAngleTrig t = RecordAngleTrigAt(hAngle);
        m_Angles[step] = {hAngle, t.cosH, t.sinH, t.cosHalf};
    }
}

void VQMirrorEngine::FillSlotTables(double baseOffset, const VQTilts& tilts)
{
    const auto& sinTable = SinTable();
    const auto& cosTable = CosTable();
    m_Slots.resize(static_cast<size_t>(m_Member.slotCount));
    for (int i = 0; i < m_Member.slotCount; ++i) {
        // Slot i lies in group i / tiltCount at place i % tiltCount; for a four-tilt member, slot
        // 9 is group 2, place 1.
        const int group = i / m_Member.tiltCount;
        // The device offset D0 shifts only the even groups.
        const float base = static_cast<float>(m_Member.baseAngles[group] + (group % 2 == 0 ? baseOffset : 0.0));
        const float tilt = static_cast<float>(tilts[i % m_Member.tiltCount]);
        const int b = AngleToTableIndex(base);
        const int t = AngleToTableIndex(tilt);
        // These four terms are exactly what CalcGeometry needs to form the sine of the vertical
        // angle without further table lookups.
        m_Slots[i] = {sinTable[b], 2 * sinTable[t], cosTable[b] * cosTable[t], sinTable[b] * sinTable[t]};
    }
}

void VQMirrorEngine::ParseDevicePacket(const uint8_t* packet)
{
    std::array<int, cw::vq::kAngleValueCount> d{};
    for (size_t k = 0; k < d.size(); ++k)
        d[k] = SignedBe16(packet + cw::vq::kAngleValues + 2 * k);
    // For example, D0 = -50 counts shifts the even groups by -0.5 degrees; the offset applies even
    // when the tilts keep their defaults.
    const float offset = static_cast<float>(d[0] * cw::vq::kAngleValueUnit);
    // All four tilt values zero means the lidar keeps its factory tilts (the three-tilt
    // members look at D4 as well, but never use it).
    VQTilts tilts = m_Member.defaultTilts;
    // Any non-zero value among D1 to D4 replaces the first tiltCount tilts; otherwise the member's
    // defaults are kept.
    if (d[1] != 0 || d[2] != 0 || d[3] != 0 || d[4] != 0) {
        for (int k = 0; k < m_Member.tiltCount; ++k)
            tilts[k] = d[1 + k] * cw::vq::kAngleValueUnit;
    }
    FillSlotTables(offset, tilts);
}

int VQMirrorEngine::ChannelEnableIndex(int channel) const
{
    // One-beam members share channel 0's enable entry for every face.
    return m_Member.slotRule == VQSlotRule::OneBeam ? 0 : channel;
}

void VQMirrorEngine::PrepareDatagram(const uint8_t* packet)
{
    // Only LayoutByte members read byte 1210, and each data datagram can switch the shift.
    if (m_Member.slotRule != VQSlotRule::LayoutByte)
        return;
    const int shift = packet[cw::vq::kChannelLayout] == cw::vq::kLayoutDirect ? 0 : cw::vq::kLayoutSlotShift;
    // The rules are reported as changed only when the shift actually changes, not on every
    // datagram.
    if (shift != m_SlotShift) {
        m_SlotShift = shift;
        ChannelRulesChanged();
    }
}

int VQMirrorEngine::SlotOf(int channel) const
{
    switch (m_Member.slotRule) {
    case VQSlotRule::OneBeam:
        return 0;
    case VQSlotRule::LayoutByte:
        // For example, channel 2 lands on slot 2 with layout byte 7F and on slot 5 with any other
        // value.
        return channel + m_SlotShift;
    case VQSlotRule::Channel:
        break;
    }
    return channel;
}

uint8_t VQMirrorEngine::PointChannel(int channel) const
{
    return m_Member.slotRule == VQSlotRule::OneBeam ? 0 : static_cast<uint8_t>(channel);
}

float VQMirrorEngine::CorrectHAngle(float hAngle) const
{
    if (!m_Member.correctsHAngle)
        return hAngle;
    double h = hAngle;
    // Only angles from 30 to 150 degrees are corrected, by three linear pieces; 45 becomes 45 x
    // 0.9822 + 1.322 = 45.521.
    if (30 <= h && h <= 60)
        h = h * 0.9822 + 1.322;
    else if (60 < h && h <= 120)
        h = h * 0.9932 + 0.655;
    else if (120 < h && h <= 150)
        h = h * 0.9873 + 1.372;
    return static_cast<float>(h);
}

void VQMirrorEngine::CalcGeometry(const Admitted* records, Geometry* out, size_t count)
{
    const cw::ArcSine& asin = cw::ArcSine::Table();
    const bool height = m_Member.elevation != VQElevation::Flat;
    const bool vertical = m_Member.elevation == VQElevation::Full;
    const int slots = static_cast<int>(m_Slots.size());
    for (size_t i = 0; i < count; ++i) {
        const Admitted& r = records[i];
        const AngleTrig& a = m_Angles[r.angle];
        Geometry& g = out[i];
        g = Geometry{};
        g.hAngle = a.hAngle;
        // The channel rule keeps slots inside the table; a slot outside it yields no geometry.
        if (r.distance1 <= 0 || r.slot < 0 || r.slot >= slots)
            continue;
        const SlotTrig& t = m_Slots[static_cast<size_t>(r.slot)];
        // s is the sine of the vertical angle: the slot's base sine plus twice the tilt sine times
        // (cos base x cos tilt x the angle step's half-angle cosine - sin base x sin tilt); cosV
        // follows from it.
        const double s = t.sinBase + t.twoSinTilt * (t.cosProduct * a.cosHalf - t.sinProduct);
        const double cosV = std::sqrt(1 - s * s);
        // HeightOnly members compute z but leave the vertical angle at 0; Flat members skip both.
        if (vertical)
            g.vAngle = static_cast<float>(asin(s) * kDegreesPerRadian);
        g.x1 = static_cast<float>(a.cosH * (cosV * r.distance1));
        g.y1 = static_cast<float>(a.sinH * (cosV * r.distance1));
        g.z1 = height ? static_cast<float>(s * r.distance1) : 0.0f;
        // The second echo is filled only for a positive distance; otherwise it stays zero.
        if (r.distance2 > 0) {
            g.x2 = static_cast<float>(a.cosH * cosV * r.distance2);
            g.y2 = static_cast<float>(a.sinH * cosV * r.distance2);
            g.z2 = height ? static_cast<float>(s * r.distance2) : 0.0f;
        }
    }
}
