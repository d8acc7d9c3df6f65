#pragma once
// Engine of the VQ family: a rotating mirror with tilted faces. The vertical angle of a
// point follows from its slot's base and tilt angles and from the horizontal angle; the
// member table says how slots are chosen, how many markers end a frame and which parts of
// the geometry the member reports.
#include "VQMember.h"

#include <PointRecordModel.h>

#include <array>
#include <vector>

class VQMirrorEngine : public PointRecordModel {
public:
    explicit VQMirrorEngine(const VQMember& member);

protected:
    // D0..D4 of the device packet: base offset of the even groups, tilts.
    void ParseDevicePacket(const uint8_t* packet) override;
    // The layout byte of the members that read it moves every slot by three.
    void PrepareDatagram(const uint8_t* packet) override;
    bool ChannelPasses(int channel) const override { return channel < m_Member.channelLimit; }
    int ChannelEnableIndex(int channel) const override;
    int SlotOf(int channel) const override;
    uint8_t PointChannel(int channel) const override;
    float CorrectHAngle(float hAngle) const;
    void CalcGeometry(const Admitted* records, Geometry* out, size_t count) override;

    const VQMember& m_Member;

private:
    // The terms of s = sin(base) + 2 sin(tilt) (cos(base) cos(tilt) c - sin(base) sin(tilt)),
    // c the cosine of H / 2, grouped as they are evaluated.
    struct SlotTrig {
        double sinBase;
        double twoSinTilt;     // 2 sin(tilt)
        double cosProduct;     // cos(base) cos(tilt)
        double sinProduct;     // sin(base) sin(tilt)
    };
    // Table values at a record angle (after the member's correction), one entry per 0.01 degree.
    struct AngleTrig {
        float hAngle;  // degrees, corrected
        double cosH, sinH, cosHalf;
    };
    // Recomputes every slot from the base angles (plus offset on even groups) and tilts.
    void FillSlotTables(double baseOffset, const VQTilts& tilts);

    std::vector<SlotTrig> m_Slots;
    std::vector<AngleTrig> m_Angles;
    int m_SlotShift = 0;  // layout-byte members: 0, or 3 unless byte 1210 is 7F
};
