/*
 * Builds PD06 datagrams for the decoder tests and computes the mirror-model points they are
 * checked against. Pd06Packet packs Pd06Record values into 8- or 12-byte records, then overlays
 * frame markers and writes the date and echo-mode bytes. Mirror turns a record's channel, angles
 * and range into x, y, z and corrected angles with the table trigonometry of OwnFormatFixtures.h.
 * Pd06Probe makes the engine's working clouds readable.
 */
#pragma once
// Crafted PD06 datagrams and the mirror formulas the tests compare against.
#include "OwnFormatFixtures.h"

#include <LIDAR_PD06.h>

#include <array>
#include <vector>

namespace fixtures {

// Values in the units the datagram carries; distance2 and intensity2 are written only when
// Pd06Packet builds a dual-echo datagram.
struct Pd06Record {
    int channel;
    int azimuthCounts;    // 0.01 degree
    int elevationCounts;  // 0.01 degree, signed 14 bits
    uint32_t distance1;   // 4 mm counts
    uint8_t intensity1;
    uint32_t distance2 = 0;
    uint8_t intensity2 = 0;
};

// A datagram dated 2024-05-07 09:03:12 UTC; records not given stay zero (filtered out).
inline std::vector<uint8_t> Pd06Packet(const std::vector<Pd06Record>& records, bool dual,
                                       const std::vector<std::pair<size_t, uint8_t>>& markers = {})
{
    std::vector<uint8_t> p(1206, 0);
    const size_t size = dual ? 12 : 8;
    for (size_t k = 0; k < records.size(); ++k) {
        const auto& r = records[k];
        const size_t at = k * size;
        PutBe16(p, at, static_cast<uint16_t>(static_cast<int16_t>(r.azimuthCounts)));
        // Masking to 14 bits leaves a negative count in two's complement, e.g. -37 becomes 0x3FDB,
        // whose top six bits go below the two channel bits of byte 2.
        const uint32_t elevation = static_cast<uint32_t>(r.elevationCounts) & 0x3FFF;
        p[at + 2] = static_cast<uint8_t>(r.channel << 6 | elevation >> 8);
        p[at + 3] = static_cast<uint8_t>(elevation);
        PutBe24(p, at + 4, r.distance1);
        p[at + 7] = r.intensity1;
        if (dual) {
            PutBe24(p, at + 8, r.distance2);
            p[at + 11] = r.intensity2;
        }
    }
    // Markers are written after the records, so a marker replaces any record at its index; byte 7,
    // the first intensity slot, carries the parity.
    for (const auto& [index, parity] : markers) {
        const uint8_t marker[5] = {0xFF, 0xAA, 0xBB, 0xCC, 0xDD};
        std::copy(marker, marker + 5, p.begin() + index * size);
        p[index * size + 7] = parity;
    }
    const uint8_t date[6] = {24, 5, 7, 9, 3, 12};
    std::copy(date, date + 6, p.begin() + 1194);
    p[1205] = dual ? 2 : 1;
    return p;
}

struct MirrorPoint {
    double x, y, z, hAngle, vAngle;
};

// The mirror model with the engines' table trigonometry.
inline MirrorPoint Mirror(float mirrorAngle, int channel, float h, float v, double d)
{
    // Each channel has a fixed tilt and the beam meets the mirror at mirrorAngle + v; e is the
    // horizontal share of the unit direction, so x and y scale by e·d and z by s·d.
    const float tilt[4] = {1.5f, 0.5f, -0.5f, -1.5f};
    const double sT = TSin(tilt[channel]), cT = TCos(tilt[channel]);
    const float phi = mirrorAngle + v;
    const double m = 2 * (cT * TCos(30.0f) * TCos(phi) - sT * TSin(phi));
    const double s = m * TSin(phi) + sT;
    const double e = std::sqrt(1 - s * s);
    const double a = (m * TCos(phi) * TSin(30.0f) - cT * TSin(60.0f)) / e;
    const double b = std::sqrt(1 - a * a);
    const double Y = TCos(h) * a + TSin(h) * b;
    const double X = TCos(h) * b - TSin(h) * a;
    return {e * d * Y, e * d * X, s * d, std::asin(Y) * 180 / kPi, std::asin(s) * 180 / kPi};
}

// Exposes the working clouds of a PD06 engine.
struct Pd06Probe : LIDAR_PD06 {
    using LIDAR_Template::m_Cloud;
};

}  // namespace fixtures
