// The VQ family table.
#include "VQMember.h"

namespace {

// start, start + step, ... for every group, each computed in double precision.
constexpr std::array<double, kVQMaxGroups> Ramp(double start, double step)
{
    // All 42 groups are filled even for members with fewer, and only groups below slotCount /
    // tiltCount are read. For VQ126S3, 126 / 3 = 42 groups, and group 41 gets -12 + 0.6 x 41 =
    // 12.6 degrees.
    std::array<double, kVQMaxGroups> values{};
    for (int g = 0; g < kVQMaxGroups; ++g)
        values[g] = start + step * g;
    return values;
}

constexpr ModelIdentity Identity(const char* type, const char* version, const char* date)
{
    // Every member shares the same three trailing identity numbers.
    return {type, version, date, 40, 52, 58};
}

// Tilts are in degrees by place in a group: steps of -0.14 for three places and -0.17 for four.
constexpr VQTilts kThreeTilts{0, -0.14, -0.28};
constexpr VQTilts kFourTilts{0, -0.17, -0.34, -0.51};

}  // namespace

namespace vq {

// VQ6S3A has its own, steeper tilts. Its 9 slots form 3 groups of 3; channel bytes 0 to 5 are
// records, and the layout byte puts them on slots 0 to 5 or 3 to 8.
constexpr VQMember kVQ6S3A{Identity("LidarType_VQ6S3A", "v1.0.0", "2023/08/31"),
                       9, 3, {-0.6, 0, 0.6}, {0, -0.7, -1.4},
                       6, 1, VQSlotRule::LayoutByte, VQElevation::Full, false};

constexpr VQMember kVQ6S3{Identity("LidarType_VQ6S3", "v1.0.0", "2023/08/31"),
                      9, 3, {-0.6, 0, 0.6}, kThreeTilts,
                      6, 1, VQSlotRule::LayoutByte, VQElevation::Full, false};

// 128 slots make 32 groups of 4, so only the 32 listed base angles are read; the remaining entries
// stay zero.
constexpr VQMember kVQ128S2_R_300{Identity("LidarType_VQ128S2_R_300", "v1.1.1", "2024/05/10"),
                              128, 4,
                              {-12, -11, -10, -9, -8, -7, -6, -5, -4, -3, -2, -1, 0, 0.125, 1, 1.125,
                               2, 2.125, 3, 3.125, 4, 4.125, 5, 5.125, 6, 6.125, 7, 7.125, 8, 9, 10, 11},
                              kFourTilts, 128, 1, VQSlotRule::Channel, VQElevation::Full, true};

constexpr VQMember kVQ128S2{Identity("LidarType_VQ128S2", "v1.1.0", "2024/05/10"),
                        128, 4,
                        {-12, -11, -10, -9, -8, -7, -6, -5, -4.125, -4, -3.125, -3, -2.125, -2, -1.125, -1,
                         -0.125, 0, 0.875, 1, 1.875, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                        kFourTilts, 128, 1, VQSlotRule::Channel, VQElevation::Full, true};

constexpr VQMember kVQ126S3{Identity("LidarType_VQ126S3", "v1.0.0", "2023/08/31"),
                        126, 3, Ramp(-12, 0.6), kThreeTilts,
                        126, 1, VQSlotRule::Channel, VQElevation::Full, false};

// A single group at base 0: the one-beam rule sends every record to slot 0, and Flat drops both
// height and vertical angle.
constexpr VQMember kVQ1S3{Identity("LidarType_VQ1S3", "v1.0.0", "2023/08/31"),
                      3, 3, {0}, kThreeTilts,
                      3, 1, VQSlotRule::OneBeam, VQElevation::Flat, false};

// Markers per frame follow the motor speed at run time (3 here, 6 above 3100 rpm).
constexpr VQMember kVQ1S3_B{Identity("LidarType_VQ1S3_B", "v1.0.0", "2024/01/05"),
                        3, 3, {0}, kThreeTilts,
                        3, 3, VQSlotRule::OneBeam, VQElevation::Flat, false};

// Unlike the other three-slot members, each channel keeps its own slot and its own enable entry;
// the height is kept and the vertical angle is 0.
constexpr VQMember kVQ1S3_3{Identity("LidarType_VQ1S3_3", "v1.0.0", "2023/09/07"),
                        3, 3, {0}, kThreeTilts,
                        3, 3, VQSlotRule::Channel, VQElevation::HeightOnly, false};

}  // namespace vq
