/*
 * Filters each frame's points onto two boards, a 10% and a 70% target. It collects the distances
 * in millimetres per board and counts hits per channel until complete() sees enough for every
 * required channel. channelValues() then takes each channel's first values, evaluateChannel()
 * reduces them, and the results become log lines and result-file rows. The collections and counts
 * are the caller's, and they grow across frames until the caller clears them.
 */
#include "BoardAccuracy.h"

#include "AccuracyStatistics.h"

#include <PointInfo.h>

#include <QCoreApplication>

#include <cmath>

namespace board {

namespace {
constexpr double kBoardDepth = 2000;  // mm either side of the target
using bench::logNumber;
using bench::streamNumber;
}  // namespace

bool hitsBoard(const PointInfo& point, const BoardInputs& board, float& distanceMm)
{
    // Distance times 1000 gives millimetres.
    const float d = point.Distance * 1000.0f;
    // The negated test also rejects a NaN distance. Example: target 5000 and Distance 6.5 give
    // 6500, which is 1500 away and accepted; 7.1 gives 7100, which is 2100 away and rejected.
    if (!(std::fabs(double(d) - board.target) <= kBoardDepth))
        return false;
    // Unlike the angle-window test, these bounds are exclusive: a point exactly on a limit is
    // rejected.
    if (!(board.hMin < point.H_angle && point.H_angle < board.hMax && board.vMin < point.V_angle &&
          point.V_angle < board.vMax))
        return false;
    distanceMm = d;
    return true;
}

bool filterFrame(const pcl::PointCloud<PointInfo>& frame, const FormInputs& inputs,
                 std::array<Collection, 2>& collections, Counts& counts)
{
    bool accepted = false;
    for (const PointInfo& point : frame.points) {
        // A point inside both boards' windows is collected for both and counted twice for its
        // channel.
        for (int b = Board10; b <= Board70; ++b) {
            float d = 0;
            if (!hitsBoard(point, inputs.boards[size_t(b)], d))
                continue;
            collections[size_t(b)].channels.append(point.Channel);
            collections[size_t(b)].distances.append(d);
            // Channels from 8 up are collected but not counted.
            if (point.Channel < kChannels)
                ++counts[point.Channel];
            accepted = true;
        }
    }
    return accepted;
}

QVector<int> requiredChannels(bool boardTest, const FormInputs& inputs)
{
    // The single-channel case returns the item text's number, while complete() checks the count at
    // channelIndex.
    if (!boardTest)
        return {inputs.channelNumber};
    QVector<int> channels;
    // Model index 0 needs channels 0 to 7; every other model needs 0 to 3.
    for (int c = 0; c < (inputs.modelIndex == 0 ? 8 : 4); ++c)
        channels.append(c);
    return channels;
}

bool complete(bool boardTest, const FormInputs& inputs, const Counts& counts, int requiredPoints)
{
    if (!boardTest) {
        const int c = inputs.channelIndex;
        // An index outside 0 to 7 never completes.
        return c >= 0 && c < kChannels && counts[size_t(c)] >= requiredPoints;
    }
    for (int c : requiredChannels(true, inputs))
        if (counts[size_t(c)] < requiredPoints)
            return false;
    return true;
}

QVector<double> channelValues(const Collection& collection, int channel, int requiredPoints)
{
    QVector<double> values;
    // This stops after requiredPoints matches, so a channel with fewer values yields fewer.
    for (int i = 0; i < collection.channels.size() && values.size() < requiredPoints; ++i)
        if (collection.channels[i] == channel)
            values.append(double(collection.distances[i]));
    return values;
}

ChannelResult evaluateChannel(const QVector<double>& values, double target, int criterion)
{
    ChannelResult r;
    r.target = target;
    // Empty values leave hasValues, accurate and repeatable false and the statistics at zero.
    if (values.isEmpty())
        return r;
    r.hasValues = true;
    r.mean = accuracy::average(values);
    // The sign is target minus mean: target 5000 and mean 4990 give 10.
    r.difference = target - r.mean;
    r.variance = accuracy::populationVariance(values, r.mean);
    r.sigma = std::sqrt(r.variance);
    r.max = accuracy::maxValue(values);
    r.min = accuracy::minValue(values);
    r.accurate = accuracy::withinTolerance(r.difference, criterion);
    // The repeatability band is 1.96 sigma: sigma 5 gives 9.8, which is judged against the
    // criterion.
    r.repeatable = accuracy::repeatableWithin(1.96 * r.sigma, criterion);
    return r;
}

// The lines show in the log of the bench window, in its language.
QStringList channelLogLines(Board board, int channel, const ChannelResult& r)
{
    const QString name = board == Board10 ? QStringLiteral("10%") : QStringLiteral("70%");
    const QString accuracyFailed = QCoreApplication::translate("AccuracyTest_NV", "反射率距离准度不合格！");
    const QString repeatabilityFailed = QCoreApplication::translate("AccuracyTest_NV", "距离95%重复精度不合格！");
    QStringList lines{QCoreApplication::translate("AccuracyTest_NV", "通道:%1").arg(channel)};
    // Without values both verdicts are printed as failed, after a no-data line.
    if (!r.hasValues) {
        lines << QCoreApplication::translate("AccuracyTest_NV", "没有可评估的数据") << name + accuracyFailed
              << repeatabilityFailed << QString();
        return lines;
    }
    if (board == Board10)
        lines << QCoreApplication::translate("AccuracyTest_NV",
                                             "10%板实际距离 = %1\t10%板距离平均值 = %2\t10%板距离差值 = %3")
                     .arg(logNumber(r.target), logNumber(r.mean), logNumber(r.difference));
    else
        lines << QCoreApplication::translate("AccuracyTest_NV",
                                             "70%板实际距离 =\t%1\t70%板距离平均值 =\t%2\t70%板距离差值 =\t%3")
                     .arg(logNumber(r.target), logNumber(r.mean), logNumber(r.difference));
    lines << QCoreApplication::translate("AccuracyTest_NV", "方差 = %1\t标准差 = %2\t最大值 = %3\t最小值 = %4\t")
                 .arg(logNumber(r.variance), logNumber(r.sigma), logNumber(r.max), logNumber(r.min));
    // The accuracy verdict is followed by the band minus to plus the difference, and the
    // repeatability verdict by minus to plus 1.96 sigma.
    lines << name + (r.accurate ? QCoreApplication::translate("AccuracyTest_NV", "反射率距离准度合格！") : accuracyFailed) +
                 QStringLiteral("\t%1~~%2").arg(logNumber(-r.difference), logNumber(r.difference));
    lines << (r.repeatable ? QCoreApplication::translate("AccuracyTest_NV", "距离95%重复精度合格！") : repeatabilityFailed) +
                 QStringLiteral("\t%1~~%2").arg(logNumber(-1.96 * r.sigma), logNumber(1.96 * r.sigma));
    // An empty line separates this channel's block from the next.
    lines << QString();
    return lines;
}

void AccuracyCalibrationCsvFile::writeHeader(const QString& model, const QString& machineCode,
                                             const BoardInputs& board)
{
    m_File.writeLine(QStringLiteral("  雷达型号:") + model);
    // toInt() drops leading zeros and gives 0 for a code that is not a number; "007" is written as
    // 7.
    m_File.writeLine(QStringLiteral("  雷达编号:") + QString::number(machineCode.toInt()));
    m_File.writeLine(QStringLiteral("  %1 定点精度测试").arg(model));
    m_File.writeLine(QStringLiteral("  定点精度测试距离：,%1mm").arg(streamNumber(board.target)));
    m_File.writeLine(QStringLiteral("  采集范围：水平角度:%1~~~%2").arg(streamNumber(board.hMin), streamNumber(board.hMax)));
    m_File.writeLine(QStringLiteral("  采集范围：垂直角度:%1~~~%2").arg(streamNumber(board.vMin), streamNumber(board.vMax)));
}

void AccuracyCalibrationCsvFile::writeChannel(int channel, const QVector<double>& values, const ChannelResult& r,
                                              int criterion)
{
    m_File.writeLine();
    m_File.writeLine();
    m_File.writeLine(QStringLiteral("通道：%1,所有采集的雷达距离:").arg(channel));
    m_File.writeLine();
    m_File.writeLine();
    for (int i = 0; i < values.size(); ++i) {
        m_File.write(streamNumber(values[i]) + QLatin1Char(','));
        // After every tenth value, writeLine(",") adds one more field and ends the row.
        if ((i + 1) % 10 == 0)
            m_File.writeLine(QStringLiteral(","));
    }
    m_File.writeLine();
    m_File.writeLine();
    // The statistics rows appear only with values, but both verdict lines are always written.
    if (r.hasValues) {
        m_File.writeLine(QStringLiteral("实际距离：") + streamNumber(r.target));
        m_File.writeLine(QStringLiteral("平均值：") + streamNumber(r.mean));
        m_File.writeLine(QStringLiteral("差值：") + streamNumber(r.difference));
        m_File.writeLine(QStringLiteral("标准差：") + streamNumber(r.sigma));
        m_File.writeLine(QStringLiteral("方差：") + streamNumber(r.variance));
        m_File.writeLine(QStringLiteral("最大值：") + streamNumber(r.max));
        m_File.writeLine(QStringLiteral("最小值：") + streamNumber(r.min));
    }
    m_File.writeLine(r.accurate ? QStringLiteral("距离准度合格") : QStringLiteral("距离准度不合格"));
    if (r.hasValues) {
        m_File.writeLine(QStringLiteral("-%1~~~~+%1").arg(streamNumber(r.difference)));
        m_File.writeLine();
        // Example: sigma 4 gives a 99% band of 10.304 and a 95% band of 7.84.
        const double r99 = 2.576 * r.sigma;
        const double r95 = 1.96 * r.sigma;
        m_File.writeLine(QStringLiteral("重复精度99%:,%1,~,%2").arg(streamNumber(-r99), streamNumber(r99)));
        m_File.writeLine(QStringLiteral("重复精度95%:,%1,~,%2").arg(streamNumber(-r95), streamNumber(r95)));
        m_File.writeLine(QStringLiteral("95%重复精度,,, 合格标准±:,%1,(mm)").arg(criterion));
    }
    m_File.writeLine(r.repeatable ? QStringLiteral("距离95%重复精度合格") : QStringLiteral("距离95%重复精度不合格"));
}

}  // namespace board
