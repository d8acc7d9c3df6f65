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
    int MarkersPerFrame() const override { return m_Member.markersPerFrame; }
    bool ChannelPasses(int channel) const override { return channel < m_Member.channelLimit; }
    int ChannelEnableIndex(int channel) const override;
    int SlotOf(int channel, const uint8_t* packet) const override;
    uint8_t PointChannel(int channel) const override;
    float CorrectHAngle(float hAngle) const override;
    Geometry CalcPointXYZ(int slot, float hAngle, float distance1, float distance2) override;

    const VQMember& m_Member;

private:
    struct SlotTrig {
        double sinBase, sinTilt, cosBase, cosTilt;
    };
    // Recomputes every slot from the base angles (plus offset on even groups) and tilts.
    void FillSlotTables(double baseOffset, const VQTilts& tilts);

    std::vector<SlotTrig> m_Slots;
};
