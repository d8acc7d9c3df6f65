/*
 * Turns the indices of an area pick into what the window shows: the picked points, a crop box
 * widened from the previous one, the angle windows, the point-table rows and the per-channel
 * statistics. It also renumbers the same pick for one scrolled window of the table. runAreaPick
 * and pickedRowsInWindow both filter through pickedPoint, so a row number from one matches the
 * other. The statistics object belongs to the caller; it only grows while the display is frozen
 * and is cleared only by reset.
 */
#include "AreaPick.h"

#include <algorithm>

void ChannelStatistics::reset()
{
    // The sentinels lose to any real value, so the first point added to an entry sets both its
    // minimum and its maximum.
    for (Values* minimum : {&xMin, &yMin, &zMin, &dMin})
        minimum->fill(99999.0f);
    for (Values* maximum : {&xMax, &yMax, &zMax, &dMax})
        maximum->fill(-99999.0f);
    for (Values* zero : {&xSum, &xMean, &ySum, &yMean, &zSum, &zMean, &dSum, &dMean})
        zero->fill(0.0f);
    count.fill(0);
}

void ChannelStatistics::addPickedPoint(const PointInfo& p)
{
    // Entry c takes this channel's four ranges, sums and count, while entry kAll only gets the y
    // range, the y sum and the count.
    const int c = p.Channel;
    const auto widen = [c](Values& minimum, Values& maximum, float value) {
        minimum[c] = std::min(minimum[c], value);
        maximum[c] = std::max(maximum[c], value);
    };
    widen(xMin, xMax, p.x);
    widen(yMin, yMax, p.y);
    widen(zMin, zMax, p.z);
    widen(dMin, dMax, p.Distance);
    // The ranges take every point, but the sums and count take only y > 0; a point with y = -1
    // lowers yMin to -1 yet leaves ySum and count as they were.
    if (p.y > 0) {
        xSum[c] += p.x;
        ySum[c] += p.y;
        zSum[c] += p.z;
        dSum[c] += p.Distance;
        ++count[c];
        ySum[kAll] += p.y;
        ++count[kAll];
    }
    // The all-channel y range, unlike its sum, also takes points with y of 0 or below.
    yMin[kAll] = std::min(yMin[kAll], p.y);
    yMax[kAll] = std::max(yMax[kAll], p.y);
}

namespace {

// The shown point behind a picked index, or null when the pick skips it: an index outside
// the cloud or a point without a distance.
const PointInfo* pickedPoint(const pcl::PointCloud<PointInfo>& shown, int index)
{
    // The negative check comes first, so the cast to size_t only ever sees a non-negative index.
    if (index < 0 || static_cast<size_t>(index) >= shown.size())
        return nullptr;
    const PointInfo& p = shown[static_cast<size_t>(index)];
    // A distance of 0 or below counts as no return, and the point is left out.
    return p.Distance > 0 ? &p : nullptr;
}

}  // namespace

AreaPickResult runAreaPick(const pcl::PointCloud<PointInfo>& shown, const std::vector<int>& indices,
                           const pick::CropBounds& startBox, bool nvFamily, bool frozen, ChannelStatistics& stats)
{
    AreaPickResult result;
    result.box = startBox;
    // Only the NV family gets empty per-channel ranges; other families never widen channelAngles.
    if (nvFamily)
        result.channelAngles.fill(pick::emptyChannelAngleRange());
    int n = 0;
    double distanceSum = 0;
    for (int index : indices) {
        const PointInfo* picked = pickedPoint(shown, index);
        if (!picked)
            continue;
        const PointInfo& p = *picked;
        result.picked->push_back(p);
        result.box.widen(p.x, p.y, p.z);
        ++n;
        distanceSum += p.Distance;
        pick::widenAngleRange(result.angles, p.H_angle, p.V_angle);
        // Only channels below the 8 entries of channelAngles get a record; a point of channel 9
        // still widens the overall window.
        if (nvFamily && p.Channel < result.channelAngles.size())
            pick::widenAngleRange(result.channelAngles[p.Channel], p.H_angle, p.V_angle);
        if (frozen) {
            // The row count keeps growing past the table cap: 12000 frozen points give rows 12000
            // but only 10000 table points.
            if (result.rows < kMaxTableRows)
                result.tablePoints.append(p);
            ++result.rows;
            stats.addPickedPoint(p);
        }
    }
    // With no point that has a distance, n is 0 and the average is 0 instead of a division by
    // zero.
    result.averageDistance = n > 0 ? distanceSum / n : 0.0;
    return result;
}

QVector<PickedRow> pickedRowsInWindow(const pcl::PointCloud<PointInfo>& shown, const std::vector<int>& indices,
                                      int firstRow)
{
    QVector<PickedRow> rows;
    // With 101 rows per window, firstRow 50 gives lastRow 150, so rows 50 to 150 are returned.
    const int lastRow = firstRow + kRefillWindowRows - 1;
    int row = 0;
    for (int index : indices) {
        // Rows are only numbered for kept points, so a skipped index moves no later row.
        if (row > lastRow)
            break;
        const PointInfo* picked = pickedPoint(shown, index);
        if (!picked)
            continue;
        if (row >= firstRow)
            rows.append(PickedRow{row, *picked});
        ++row;
    }
    return rows;
}
