#pragma once
// The point table and per-channel statistics of one frame, computed without threads or
// widgets: the statistics thread, the PCD player's handler and the tests all run these
// functions and only hand the finished texts to the table models.
#include "AreaPick.h"  // ChannelStatistics, pick::CropBounds

#include <PointInfo.h>

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <atomic>
#include <optional>

// At most this many points of a frame are listed in the point table.
constexpr int kPointTableRowCap = 20;

// Sort keys of the point table, in the order of the four sort buttons' values.
enum PointSortKey : int { SortByChannel = 0, SortByHAngle = 1, SortByDistance = 2, SortByVAngle = 3 };

// Means of the channels below channelCount that counted points (points with y > 0).
void computeChannelMeans(ChannelStatistics& stats, int channelCount);

// One row of the statistics table: the channel and its 18 cells (cell 5 stays empty,
// the verdict lives in row 0 only).
struct StatisticsRow {
    int channel = 0;
    QStringList cells;
};

// What the two tables show after a pass.
struct PointTables {
    QVector<PointInfo> points;           // point-table rows, in display order
    QVector<StatisticsRow> statistics;   // channels whose y mean is above 0, ascending
    QString verdict;                     // cell (row 0, column 5); empty when no channel qualifies
};

QStringList pointRowTexts(const PointInfo& point);
QStringList statisticsRowTexts(const ChannelStatistics& stats, int channel);
// The flatness verdict over the channels' y means: the spread in centimetres, then "_NG"
// above 2 cm and "_OK" otherwise.
QString flatnessVerdict(float smallestYMean, float largestYMean);
// Ascending by the key; equal keys keep their frame order.
void sortTablePoints(QVector<PointInfo>& points, int sortKey);

// Collects the point table and the statistics of the points handed to it.
class PointTableCollector {
public:
    explicit PointTableCollector(ChannelStatistics& stats);
    void add(const PointInfo& point);
    // Means, rows and verdict for the channels below channelCount; the listed points are
    // the first ones added (at most kPointTableRowCap), sorted by the key.
    PointTables finish(int channelCount, int sortKey);

private:
    ChannelStatistics& m_Stats;
    QVector<PointInfo> m_Points;
};

// The reflectivity collection of the repeatability bench. The window writes the
// parameters under the point-table lock, so a pass never sees half of a new collection.
struct ReflectivityCollection {
    double minHAngle = 0;
    double maxHAngle = 0;
    int channelGroup = 0;  // a point belongs to it when Channel / 4 equals it
    int frameTarget = 0;
    std::atomic<int> frameCount{0};
    QVector<double> values;

    // The board of the bench: in front of the lidar, channel group matching.
    bool qualifies(const PointInfo& point) const;
    bool inAngleWindow(const PointInfo& point) const;
};

// Test modes of the main window.
enum TestMode : int { NoTest = -1, AngleWindowTest = 0, ReflectivityTest = 1 };

// State of the window that a pass reads and may change.
struct StatisticsPassState {
    std::atomic<int>& testMode;
    const std::atomic<bool>& cropEnabled;
    ReflectivityCollection& collection;
    ChannelStatistics& stats;
};

struct StatisticsPassResult {
    PointTables tables;
    // The test points collected in this pass; replaces the window's test-point cloud so that
    // a cloud the view already holds is never changed.
    PointCloudInfo::Ptr testPoints;
    // Set when the collection reached its frame count in this pass: the values for the bench.
    std::optional<QVector<double>> finishedCollection;
};

// One pass of the statistics thread over a frame; the caller holds the point-table lock.
StatisticsPassResult runStatisticsPass(const PointCloudInfo& frame, StatisticsPassState& state, int channelCount,
                                       int sortKey);

// Inside the crop box, bounds included.
bool insideCropBox(const pick::CropBounds& box, const PointInfo& point);

struct PlayedFrameTables {
    PointCloudInfo::Ptr inside;  // the points in the crop box
    PointTables tables;
};

// A frame replayed from PCD files has no selection made by a driver: the box is applied
// here. With the box off no point passes.
PlayedFrameTables tabulatePlayedFrame(const PointCloudInfo& played, bool cropEnabled, const pick::CropBounds& box,
                                      ChannelStatistics& stats, int channelCount, int sortKey);
