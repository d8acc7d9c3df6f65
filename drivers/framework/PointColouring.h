#pragma once
// A point's colour as the decoders give it, decided once per datagram: the colour type and
// the colour-table switch change between datagrams at most, and for most types the colour
// follows one byte of the point (its intensity or its channel), so it is one table read.
// The engine fills the tables from its own colouring (LIDAR_Template::PrepareColouring).
#include "PointInfo.h"

#include <array>
#include <cstdint>

class PointColouring {
public:
    enum class Rule : uint8_t {
        ByIntensity,  // a colour per intensity (ramp, colour-bar table, white)
        ByChannel,    // a colour per channel
        ByHeight,     // bands of z
        ByAzimuth,    // quarters of H_angle
        AlphaOnly,    // a type without colours: the colour stays, alpha 255
    };

    // Colours packed as the point keeps them: blue, green, red, alpha from the low byte up.
    static constexpr uint32_t Pack(uint8_t red, uint8_t green, uint8_t blue)
    {
        return blue | uint32_t(green) << 8 | uint32_t(red) << 16 | 0xFF000000u;
    }
    // z in metres: brown, yellow, white, green, blue from low to high.
    static uint32_t HeightColour(float z)
    {
        if (z <= -2)
            return Pack(139, 69, 19);
        if (z <= 0)
            return Pack(255, 255, 0);
        if (z <= 1)
            return Pack(255, 255, 255);
        if (z <= 5)
            return Pack(0, 128, 0);
        return Pack(0, 0, 255);
    }
    // Degrees: cyan, steel blue, green, yellow by quarter.
    static uint32_t AzimuthColour(float hAngle)
    {
        if (hAngle < 90)
            return Pack(0, 255, 255);
        if (hAngle < 180)
            return Pack(0, 125, 192);
        if (hAngle < 270)
            return Pack(0, 255, 0);
        return Pack(255, 255, 0);
    }

    void Apply(PointInfo& point) const
    {
        switch (rule) {
        case Rule::ByIntensity:
            point.rgba = byByte[point.Intensity];
            break;
        case Rule::ByChannel:
            point.rgba = byByte[point.Channel];
            break;
        case Rule::ByHeight:
            point.rgba = HeightColour(point.z);
            break;
        case Rule::ByAzimuth:
            point.rgba = AzimuthColour(point.H_angle);
            break;
        case Rule::AlphaOnly:
            point.a = 255;
            break;
        }
    }

    Rule rule = Rule::AlphaOnly;
    std::array<uint32_t, 256> byByte{};  // packed colours of the byte rules
};
