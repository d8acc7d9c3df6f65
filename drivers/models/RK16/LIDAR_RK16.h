#pragma once
// Engine of the RK16 lidar: a rotating mirror with a fixed horizontal scale per channel and
// four tilts (one per place in a group of four channels) that the device packet may set.
#include <RKModels.h>

#include <array>
#include <vector>

class LIDAR_RK16 final : public RKEngine {
public:
    static constexpr int kChannels = 16;

    LIDAR_RK16();

protected:
    // Date, then the tilts D1..D4 (all zero: 0, 0.33, 0.66, 0.99 degrees).
    void ParseDevicePacket(const uint8_t* packet) override;
    void CalcGeometry(const Admitted* records, Geometry* out, size_t count) override;

private:
    void SetTilts(const std::array<double, 4>& degrees);

    // Table values at a record angle, one entry per 0.01 degree.
    struct AngleTrig {
        double cosH, sinH;
        double cosHalf;  // cosine of H / 2, in single precision
    };
    std::vector<AngleTrig> m_Angles;
    std::array<float, kChannels> m_HorizontalScale{};  // cos(-4 + 0.33 i degrees)
    std::array<float, kChannels> m_BaseSin{};          // sine of the group's base angle
    std::array<float, kChannels> m_TiltSin{};          // sine of the place's tilt
};
