#pragma once
// One VQ family member as data: its identity, slot tables, channel rule, frame end and
// the few ways the members differ in geometry.
#include <ModelIdentity.h>

#include <array>

enum class VQSlotRule {
    Channel,     // slot = channel
    LayoutByte,  // slot = channel, or channel + 3 unless byte 1210 is 7F
    OneBeam,     // one beam on every face: slot 0, point channel 0, channel 0's enable entry
};

enum class VQElevation {
    Full,        // vertical angle and height
    HeightOnly,  // height, vertical angle 0
    Flat,        // height and vertical angle 0
};

// Plain constant data: every driver library carries the table, and a table with
// constructors would be built and destroyed once per library loaded into one process.
constexpr int kVQMaxGroups = 42;
constexpr int kVQMaxTilts = 4;
using VQTilts = std::array<double, kVQMaxTilts>;

struct VQMember {
    ModelIdentity identity;
    int slotCount;
    int tiltCount;                                  // 3 or 4 slots per group
    std::array<double, kVQMaxGroups> baseAngles;    // degrees, one per group
    VQTilts defaultTilts;                           // degrees, one per place in a group
    int channelLimit;                 // channel bytes below this are records
    int markersPerFrame;
    VQSlotRule slotRule;
    VQElevation elevation;
    bool correctsHAngle;              // the 128-channel members' horizontal correction
};

namespace vq {
extern const VQMember kVQ6S3A;
extern const VQMember kVQ6S3;
extern const VQMember kVQ128S2_R_300;
extern const VQMember kVQ128S2;
extern const VQMember kVQ126S3;
extern const VQMember kVQ1S3;
extern const VQMember kVQ1S3_B;
extern const VQMember kVQ1S3_3;
}  // namespace vq
