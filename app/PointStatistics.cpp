/*
 * Turns the points of one frame into the texts of the point table and the per-channel statistics
 * table. runStatisticsPass and tabulatePlayedFrame filter a frame's points and hand them to a
 * PointTableCollector. The collector keeps the first kPointTableRowCap points and adds every point
 * to the shared ChannelStatistics, which it resets when it is built. Its finish sorts the kept
 * points, derives the means, and builds one row per channel with a positive y mean plus the
 * flatness verdict. runStatisticsPass also feeds the reflectivity collection and returns its
 * values once the frame target is reached.
 */
#include "PointStatistics.h"

#include <algorithm>

namespace {

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString centimetres(float metres)
{
    // Metres to centimetres with two decimals, e.g. 0.0123 m gives "1.23".
    return fixed(metres * 100.0f, 2);
}

QString spreadCentimetres(float minimum, float maximum)
{
    // The max-minus-min range in centimetres, e.g. min 0.10 m and max 0.13 m give "3.00".
    return fixed((maximum - minimum) * 100.0f, 2);
}

int usableChannelCount(int channelCount)
{
    // A negative count yields no channels and a count above kAll is treated as kAll.
    return std::clamp(channelCount, 0, ChannelStatistics::kAll);
}

float sortValue(const PointInfo& point, int sortKey)
{
    switch (sortKey) {
    case SortByChannel:
        return point.Channel;
    case SortByDistance:
        return point.Distance;
    case SortByVAngle:
        return point.V_angle;
    case SortByHAngle:
    // Unknown keys sort by the horizontal angle, the same as SortByHAngle.
    default:
        return point.H_angle;
    }
}

}  // namespace

void computeChannelMeans(ChannelStatistics& stats, int channelCount)
{
    for (int c = 0; c < usableChannelCount(channelCount); ++c) {
        // Channels without points are skipped, so there is no division by zero and their mean
        // fields are left as they were.
        if (stats.count[c] <= 0)
            continue;
        const float n = static_cast<float>(stats.count[c]);
        stats.xMean[c] = stats.xSum[c] / n;
        stats.yMean[c] = stats.ySum[c] / n;
        stats.zMean[c] = stats.zSum[c] / n;
        stats.dMean[c] = stats.dSum[c] / n;
    }
}

QStringList pointRowTexts(const PointInfo& point)
{
    // Nine cells in header order: x, y and z share one cell with four decimals, angles get three
    // decimals, distances four, intensities are whole numbers and the timestamp ten.
    return {QString::number(point.Channel),
            fixed(point.x, 4) + QLatin1Char(' ') + fixed(point.y, 4) + QLatin1Char(' ') + fixed(point.z, 4),
            fixed(point.H_angle, 3),
            fixed(point.V_angle, 3),
            fixed(point.Distance, 4),
            QString::number(point.Intensity),
            fixed(point.Distance2, 4),
            QString::number(point.Intensity2),
            fixed(point.Mtimestamp_nsce, 10)};
}

QStringList statisticsRowTexts(const ChannelStatistics& s, int c)
{
    // The 18 cells are the Y block, then a null cell 5, then the D, X and Z blocks, each as max,
    // min, spread and mean in centimetres; writeRow skips the null cell so it does not overwrite
    // the verdict in row 0.
    return {QString::number(c),
            centimetres(s.yMax[c]), centimetres(s.yMin[c]), spreadCentimetres(s.yMin[c], s.yMax[c]),
            centimetres(s.yMean[c]),
            QString(),
            centimetres(s.dMax[c]), centimetres(s.dMin[c]), spreadCentimetres(s.dMin[c], s.dMax[c]),
            centimetres(s.dMean[c]),
            centimetres(s.xMax[c]), centimetres(s.xMin[c]), spreadCentimetres(s.xMin[c], s.xMax[c]),
            centimetres(s.xMean[c]),
            centimetres(s.zMax[c]), centimetres(s.zMin[c]), spreadCentimetres(s.zMin[c], s.zMax[c]),
            centimetres(s.zMean[c])};
}

QString flatnessVerdict(float smallestYMean, float largestYMean)
{
    // Example: y means 1.000 and 1.025 give a spread of 2.5, so "2.50_NG"; a spread of exactly 2.0
    // still reads _OK because the test is strict.
    const float spread = (largestYMean - smallestYMean) * 100.0f;
    return fixed(spread, 2) + (spread > 2.0f ? QStringLiteral("_NG") : QStringLiteral("_OK"));
}

void sortTablePoints(QVector<PointInfo>& points, int sortKey)
{
    // stable_sort keeps frame order among equal keys, e.g. the many points of one channel when
    // sorting by channel.
    std::stable_sort(points.begin(), points.end(), [sortKey](const PointInfo& a, const PointInfo& b) {
        return sortValue(a, sortKey) < sortValue(b, sortKey);
    });
}

PointTableCollector::PointTableCollector(ChannelStatistics& stats) : m_Stats(stats)
{
    m_Stats.reset();
}

void PointTableCollector::add(const PointInfo& point)
{
    // Only the first points are listed, but every point enters the statistics.
    if (m_Points.size() < kPointTableRowCap)
        m_Points.append(point);
    m_Stats.addPickedPoint(point);
}

PointTables PointTableCollector::finish(int channelCount, int sortKey)
{
    PointTables tables;
    // Sorting runs after collection, so the cap picks the first points in frame order, not the
    // smallest keys.
    sortTablePoints(m_Points, sortKey);
    tables.points = m_Points;

    computeChannelMeans(m_Stats, channelCount);
    // Sentinels that any real mean replaces; they matter only when a channel qualifies, which the
    // verdict check below requires.
    float smallest = 99999.0f;
    float largest = -99999.0f;
    for (int c = 0; c < usableChannelCount(channelCount); ++c) {
        // Channels whose y mean is zero, negative or NaN get no row and play no part in the
        // verdict.
        if (!(m_Stats.yMean[c] > 0))
            continue;
        // Rows are appended in ascending channel order.
        tables.statistics.append({c, statisticsRowTexts(m_Stats, c)});
        smallest = std::min(smallest, m_Stats.yMean[c]);
        largest = std::max(largest, m_Stats.yMean[c]);
    }
    // Without a single channel in front of the lidar there is nothing to judge.
    if (!tables.statistics.isEmpty())
        tables.verdict = flatnessVerdict(smallest, largest);
    return tables;
}

bool ReflectivityCollection::qualifies(const PointInfo& point) const
{
    // Bounds are inclusive; the group uses integer division, e.g. channel 9 belongs to group 2.
    return point.x >= -0.2f && point.x <= 0.2f && point.z >= -0.1f && point.z <= 0.3f &&
           point.Channel / 4 == channelGroup;
}

bool ReflectivityCollection::inAngleWindow(const PointInfo& point) const
{
    // Inclusive; if minHAngle exceeds maxHAngle, no point passes.
    return point.H_angle >= minHAngle && point.H_angle <= maxHAngle;
}

StatisticsPassResult runStatisticsPass(const PointCloudInfo& frame, StatisticsPassState& state, int channelCount,
                                       int sortKey)
{
    StatisticsPassResult result;
    // A fresh cloud for every pass.
    result.testPoints.reset(new PointCloudInfo);
    PointTableCollector collector(state.stats);
    ReflectivityCollection& collection = state.collection;

    // Only modes above 0 count, so among TestMode values only ReflectivityTest counts frames; each
    // frame counts once, before its points.
    if (state.testMode.load() > 0)
        ++collection.frameCount;

    for (const PointInfo& point : frame.points) {
        // Points with zero, negative or NaN distance reach neither the collection nor the tables.
        if (!(point.Distance > 0))
            continue;
        // The mode is read for every point: the collection may end in the middle of a frame.
        if (state.testMode.load() == ReflectivityTest) {
            // The target check below is reached only by points on the board, so a frame without
            // any cannot end the collection.
            if (!collection.qualifies(point))
                continue;
            if (collection.inAngleWindow(point)) {
                collection.values.append(point.Intensity);
                result.testPoints->push_back(point);
            }
            // Example: with frameTarget 10, the first board point of the tenth counted frame ends
            // the collection; the mode then becomes NoTest, so the rest of that frame goes to the
            // crop branch, and the test points are replaced by an empty cloud.
            if (collection.frameCount.load() >= collection.frameTarget) {
                state.testMode.store(NoTest);
                result.finishedCollection = collection.values;
                collection.frameCount.store(0);
                result.testPoints.reset(new PointCloudInfo);
            }
        } else if (state.cropEnabled.load()) {
            collector.add(point);
        }
    }
    // finish runs even during the test, so the tables may come back empty; the collector reset the
    // statistics, so they cover this pass only.
    result.tables = collector.finish(channelCount, sortKey);
    return result;
}

bool insideCropBox(const pick::CropBounds& b, const PointInfo& p)
{
    // All six bounds are inclusive.
    return b.xMin <= p.x && p.x <= b.xMax && b.yMin <= p.y && p.y <= b.yMax && b.zMin <= p.z && p.z <= b.zMax;
}

PlayedFrameTables tabulatePlayedFrame(const PointCloudInfo& played, bool cropEnabled, const pick::CropBounds& box,
                                      ChannelStatistics& stats, int channelCount, int sortKey)
{
    PlayedFrameTables result;
    result.inside.reset(new PointCloudInfo);
    PointTableCollector collector(stats);
    // With the box off, the collector still resets the statistics and finish returns empty tables.
    if (cropEnabled) {
        for (const PointInfo& point : played.points) {
            if (!(point.Distance > 0) || !insideCropBox(box, point))
                continue;
            // This cloud keeps every point in the box, without the table's row cap.
            result.inside->push_back(point);
            collector.add(point);
        }
    }
    result.tables = collector.finish(channelCount, sortKey);
    return result;
}
