#pragma once
// The board accuracy bench's plain side: which points hit a board, when a test has
// enough, the statistics of a channel, and the lines of its result file and log. Distances
// in millimetres.
#include "BenchFiles.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

struct PointInfo;
namespace pcl {
template <typename PointT>
class PointCloud;
}

namespace board {

constexpr int kChannels = 8;
using Counts = std::array<int, kChannels>;

enum Board { Board10 = 0, Board70 = 1 };

struct BoardInputs {
    float hMin = 0, hMax = 0, vMin = 0, vMax = 0;  // degrees, limits exclusive
    double target = 0;                             // mm
};

// The form's inputs as they stood when a frame was handed over.
struct FormInputs {
    std::array<BoardInputs, 2> boards;
    int modelIndex = 0;     // 0: the eight-channel NV500W
    int channelIndex = 0;   // single-channel test: the chosen channel's index...
    int channelNumber = 0;  // ...and its item text as a number
    int criterion = 0;      // mm
};

// Points accepted for one board, in acceptance order.
struct Collection {
    QVector<int> channels;
    QVector<float> distances;
    void clear()
    {
        channels.clear();
        distances.clear();
    }
};

// The distance in mm of a point that hits the board: within 2000 mm of the target, angles
// strictly inside the window.
bool hitsBoard(const PointInfo& point, const BoardInputs& board, float& distanceMm);

// Adds the frame's hits to both boards' collections and counts those of channels 0-7;
// true when any point was accepted.
bool filterFrame(const pcl::PointCloud<PointInfo>& frame, const FormInputs& inputs,
                 std::array<Collection, 2>& collections, Counts& counts);

// Channels a test needs and judges: all of the model's (8 or 4) or the chosen one.
QVector<int> requiredChannels(bool boardTest, const FormInputs& inputs);
bool complete(bool boardTest, const FormInputs& inputs, const Counts& counts, int requiredPoints);

// The channel's first `requiredPoints` values in acceptance order.
QVector<double> channelValues(const Collection& collection, int channel, int requiredPoints);

struct ChannelResult {
    bool hasValues = false;  // without values there are no statistics and no pass
    double target = 0, mean = 0, difference = 0, variance = 0, sigma = 0, max = 0, min = 0;
    bool accurate = false;
    bool repeatable = false;
};
ChannelResult evaluateChannel(const QVector<double>& values, double target, int criterion);

QStringList channelLogLines(Board board, int channel, const ChannelResult& result);

// AccuracyCalibrationCsvFile: appended to, so two starts of one second share a file.
class AccuracyCalibrationCsvFile {
public:
    bool open(const QString& path) { return m_File.open(path, true); }
    void close() { m_File.close(); }
    bool isOpen() const { return m_File.isOpen(); }
    // The text file underneath: whether a line failed, for the report.
    bench::BenchTextFile& file() { return m_File; }
    void writeHeader(const QString& model, const QString& machineCode, const BoardInputs& board);
    void writeChannel(int channel, const QVector<double>& values, const ChannelResult& result, int criterion);

private:
    bench::BenchTextFile m_File;
};

}  // namespace board
