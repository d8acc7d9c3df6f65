#pragma once
// Engine of the HVW lidar: 2,000 direction records per datagram, up to three ranges on
// each of two lines with a radial velocity per line. Fills three clouds (all points, the
// selection box, the points nearly at rest) and ends a frame where the vertical scan turns
// over; playback may walk the records backwards.
#include <LIDAR_Template.h>

#include <cstdint>
#include <vector>

class LIDAR_HVW : public LIDAR_Template {
public:
    LIDAR_HVW();
    void LidarParseThread() override;

    // One datagram as the parse thread takes it: packet holds 56,280 bytes, of which length
    // came from the lidar (public for tests). A shorter datagram is skipped.
    void DecodeDatagram(const uint8_t* packet, size_t length);

    static void SetVelocityRGB(PointInfo* point);
    // Points whose radial velocity lies in (-0.3, 0.3] go to the third cloud.
    static bool NearlyAtRest(float velocity) { return -0.3f < velocity && velocity <= 0.3f; }

private:
    bool FrameEndsBefore(float vAngle, bool forwards) const;
    // The record's points go to the clouds; true when it had any.
    bool DecodeRecord(const uint8_t* record, const SelectionBox& box);
    // Whether the record would give a point (its group enabled, a range present).
    bool YieldsPoint(const uint8_t* record) const;
    bool GroupEnabled(const uint8_t* record) const;

    // Vertical angle of the frame's last point, kept apart from the cloud so that a frame
    // past the point limit, which keeps no more points, still sees the scan turn over.
    bool m_bFrameHasPoint = false;
    float m_LastPointVAngle = 0;  // degrees

    // Sine and cosine of an angle field (1/128 degree), computed at its first use: the four
    // per record cost more than the rest of the record's points.
    struct Trig {
        double sin, cos;
        bool ready;
    };
    static constexpr size_t kAngleFields = 1 << 16;
    const Trig& TrigOf(uint16_t field);
    std::vector<Trig> m_Trig;
};
