#pragma once
// Engine of the PD06 mirror lidars: four channels scanned through a rotating mirror, an
// encoder azimuth and elevation per return turned into the beam direction, frames ended by
// markers and chosen by the line-set value, and rows for the calibration acquisition. The
// models differ only in the mirror constant.
#include <ArcSine.h>
#include <LIDAR_Template.h>

#include <array>
#include <cstdint>
#include <vector>

class LIDAR_PD06Family : public LIDAR_Template {
public:
    struct Geometry {
        float x1 = 0, y1 = 0, z1 = 0;  // first echo, metres
        float x2 = 0, y2 = 0, z2 = 0;  // second echo, metres
        float hAngle = 0, vAngle = 0;  // output angles, degrees
    };
    static constexpr size_t kPointLimit = 3000000;
    static constexpr int kRawAngleKind = 100;  // set-param kind that selects raw angles

    explicit LIDAR_PD06Family(float mirrorAngle);

    void LidarParseThread() override;
    void SetIntensityRGB(PointInfo* point) override;
    bool setLidarRotateSpeed(int value) override;
    bool setLidarRotateState(int value) override;
    bool setLidarSoureSelection(int value) override;

    // One 1206-byte datagram as the parse thread takes it (public for tests).
    void DecodeDatagram(const uint8_t* packet);
    // The beam for an encoder azimuth and elevation; rawAngles keeps the encoder azimuth and
    // reports the elevation with the channel's offset.
    Geometry CalcPointXYZ(int channel, float hAngle, float vAngle, float distance1, float distance2,
                          bool rawAngles) const;
    // The signed 14-bit elevation field of a record, in counts.
    static int ElevationCounts(const uint8_t* record);

protected:
    int m_MarkerCount = 0;
    float m_DistanceScale = 0.004f;                      // metres per count
    float m_HScale = 0.01f;                              // degrees per count
    float m_VScale = 0.01f;                              // degrees per count
    std::array<float, 4> m_VOffset{7.26f, 6.1f, 6.62f, 5.52f};     // degrees (raw-angle output)
    std::array<float, 4> m_ChannelTilt{1.5f, 0.5f, -0.5f, -1.5f};  // degrees
    float m_MirrorAngle;                                 // degrees
    int m_FrameParity = 0;                               // byte 7 of the last marker
    bool m_bYearMinus70 = false;

private:
    void ParseDevicePacket(const uint8_t* packet);
    void TakePacketTime(const uint8_t* packet);
    void DecodeRecords(const uint8_t* packet, bool dual);
    // Marker and point-limit steps; true when the record is no point.
    bool SkipAtFrameRules(const uint8_t* record);
    void EndFrame();
    bool RawAngleOutput() const;
    // What a channel's beam does at an encoder elevation, whatever the azimuth.
    struct Elevation {
        double s, e;  // sine and cosine of the beam elevation
        double a, b;  // the mirror's turn of the beam, combined with the azimuth
        float vAngle; // degrees
        bool ready = false;
    };
    static constexpr int kElevationSteps = 1 << 14;  // the elevation field's values
    Elevation ElevationAt(int channel, float vAngle) const;
    Geometry Place(const Elevation& beam, int channel, float hAngle, float vAngle, float distance1, float distance2,
                   bool rawAngles, const cw::ArcSine& asin) const;
    // The elevation of a channel at a field value, computed at its first use: its square
    // roots, division and arcsine cost more than the rest of a point.
    const Elevation& ElevationOf(int channel, int counts, float vAngle);

    bool m_bHavePreviousTime = false;
    std::array<double, 4> m_SinTilt{}, m_CosTilt{};
    double m_Cos30, m_Sin30, m_Sin60;
    std::vector<Elevation> m_Elevations;  // by channel, then elevation field
};
