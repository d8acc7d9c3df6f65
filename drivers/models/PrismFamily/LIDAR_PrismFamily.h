#pragma once
// Engine of the prism lidars: eight channels leaving through a two-faced rotating prism,
// channels 0-3 through one face and 4-7 through the other. Point records, device-date
// time, frames of four or eight markers by motor speed. The models differ in their default
// channel angles and, for RK1W_S, in showing one channel pair per frame.
#include <PointRecordModel.h>

#include <array>
#include <string>

class LIDAR_PrismFamily : public PointRecordModel {
public:
    struct PrismModel {
        std::array<float, 4> defaultChannelAngles;  // degrees, channel c uses entry c mod 4
        bool onePairPerFrame;                       // RK1W_S: channels c and c + 4 only
    };

    explicit LIDAR_PrismFamily(const PrismModel& model);

    // Face tilt and channel angles, in 0.01 degree, as the device packet carries them.
    void ParseDevicePacket(int tilt, int a1, int a2, int a3, int a4);
    Geometry CalcPointXYZ(int slot, float hAngle, float distance1, float distance2) const;

    int ShownChannel() const { return m_ShownChannel; }
    const std::string& TimeSource() const { return m_TimeSource; }

protected:
    void ParseDevicePacket(const uint8_t* packet) override;
    void CompleteDevTime(const uint8_t* packet, bool dualEcho) override;
    double SubSecond(const uint8_t* packet) const override;
    void OnFrameEnd() override;
    bool ChannelPasses(int channel) const override;
    void CalcGeometry(const Admitted* records, Geometry* out, size_t count) override;

    int m_ShownChannel = 0;
    std::array<double, 8> m_SinFaceTilt{}, m_CosFaceTilt{}, m_SinChannelAngle{}, m_CosChannelAngle{};

private:
    // Everything of a point's geometry but its distance: what a channel's beam does at an angle.
    // Half a cache line, so a beam never straddles two (the cosine of the vertical angle is
    // derived from its sine where it is needed).
    struct alignas(32) Beam {
        double s;           // sine of the vertical angle
        double cosD, sinD;  // bearing of the beam leaving the prism
        float vAngle;       // degrees
        uint32_t generation = 0;  // the tables it was computed from (see m_Generation)
    };
    static_assert(sizeof(Beam) == 32, "a beam fills half a cache line");
    Beam BeamAt(int slot, float hAngle) const;
    static void Place(const Beam& beam, int slot, float distance1, float distance2, Geometry& out);
    void SetChannelAngles(const std::array<float, 4>& degrees);

    const PrismModel m_Model;
    // The beams at the record angles (0.01 degree steps) of each channel, computed at their
    // first use after the prism values changed: the geometry costs more than all else a point
    // needs, and a lidar's values rarely change.
    std::vector<Beam> m_Beams;
    uint32_t m_Generation = 1;
};
