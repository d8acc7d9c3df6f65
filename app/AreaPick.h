#pragma once
// What an area pick makes of the picked points of the shown cloud: the points with a
// distance, the widened crop box, the angle window (overall and per channel for the NV
// family), the rows for the point table and the per-channel statistics. Plain data, so
// the pick is checked without a view.
#include "PickGeometry.h"

#include <PointInfo.h>

#include <QVector>

#include <array>
#include <vector>

// Per-channel accumulators: entries 0..255 by Channel, entry 256 over all channels.
struct ChannelStatistics {
    static constexpr int kEntries = 257;
    static constexpr int kAll = 256;
    using Values = std::array<float, kEntries>;
    Values xMin, xMax, xSum, xMean;
    Values yMin, yMax, ySum, yMean;
    Values zMin, zMax, zSum, zMean;
    Values dMin, dMax, dSum, dMean;
    std::array<int, kEntries> count;

    ChannelStatistics() { reset(); }
    // Minima 99999, maxima -99999, sums, means and counts 0.
    void reset();
    // Minima and maxima of x, y, z and distance of the point's channel; sums and count
    // only for points in front (y > 0), which also feed the y values of entry 256.
    void addPickedPoint(const PointInfo& p);
};

struct AreaPickResult {
    pcl::PointCloud<PointInfo>::Ptr picked{new pcl::PointCloud<PointInfo>};
    pick::CropBounds box;
    AngleRange angles = pick::emptyAngleRange();
    std::array<AngleRange, 8> channelAngles;
    QVector<PointInfo> tablePoints;  // at most kMaxTableRows
    int rows = 0;                        // every picked point counted while frozen
    double averageDistance = 0;
};

constexpr int kMaxTableRows = 10000;

// Runs the pick over the indices of the shown cloud. Points without a distance and indices
// outside the cloud are skipped. The box widens from startBox (picks accumulate until the
// box is reset). Per-channel angle records are kept for the NV family only; table rows and
// statistics only while the display is frozen.
AreaPickResult runAreaPick(const pcl::PointCloud<PointInfo>& shown, const std::vector<int>& indices,
                           const pick::CropBounds& startBox, bool nvFamily, bool frozen, ChannelStatistics& stats);

// A picked point with the point-table row it takes when the whole pick is listed in pick
// order (the points with a distance, numbered from 0).
struct PickedRow {
    int row = 0;
    PointInfo point;
};

// The table refill near the scroll position writes this many rows.
constexpr int kRefillWindowRows = 101;

// The picked points whose rows fall in the window of kRefillWindowRows rows that starts at
// firstRow. Like the pick, it skips points without a distance and indices outside the
// shown cloud, so the rows match the pick's own numbering.
QVector<PickedRow> pickedRowsInWindow(const pcl::PointCloud<PointInfo>& shown, const std::vector<int>& indices,
                                      int firstRow);
