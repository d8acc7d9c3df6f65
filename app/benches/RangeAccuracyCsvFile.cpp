/*
 * Builds the folder and file names of a range-accuracy result and writes its comma-separated rows
 * through bench::BenchTextFile, one writeLine call per row. Nothing here enforces the order of the
 * blocks: the caller opens the file, writes the run header, one line block per measured line, an
 * optional stop line and the verdicts, then closes it.
 */
#include "RangeAccuracyCsvFile.h"

namespace accuracy {

namespace {
// Ten samples per row: 23 samples give rows of 10, 10 and 3 values, each value followed by a
// comma.
constexpr int kSamplesPerLine = 10;
using bench::streamNumber;
}  // namespace

QString resultFolder(const QString& base, const QString& model, const QDateTime& start)
{
    // The folder has no trailing slash, so the caller adds one before the file name. For example,
    // base "R/" and model "M" give R/M_RangeAccuracyCalibration/<yyyy-MM-dd>.
    return base + model + QStringLiteral("_RangeAccuracyCalibration/") + start.toString(QStringLiteral("yyyy-MM-dd"));
}

QString resultFileName(const QString& id, const QString& distanceText, const QString& reflectivity,
                       const QString& lineText, const QDateTime& start)
{
    // An empty line text leaves the line part out of the name. The reflectivity always comes last,
    // just before the timestamp.
    const QString stem = lineText.isEmpty()
                             ? QStringLiteral("%1_距离%2_%3_").arg(id, distanceText, reflectivity)
                             : QStringLiteral("%1_距离%2_线号%3_%4_").arg(id, distanceText, lineText, reflectivity);
    return stem + start.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) + QStringLiteral(".csv");
}

bool RangeAccuracyCsvFile::open(const QString& path)
{
    return m_File.open(path, false);
}

void RangeAccuracyCsvFile::close()
{
    m_File.close();
}

void RangeAccuracyCsvFile::writeRunHeader(const QString& model, const QString& id, int sampleCount,
                                          float actualDistance, float angle1, float angle2)
{
    writeLine(QStringLiteral("开始测试 "));
    writeLine(QStringLiteral("雷达型号:,") + model);
    writeLine(QStringLiteral("雷达编号:,") + id);
    writeLine(QStringLiteral("样本点数:,") + QString::number(sampleCount));
    writeLine(QStringLiteral("实际距离:,") + streamNumber(actualDistance) + QStringLiteral(",,"));
    writeLine(QStringLiteral("角度范围:,") + streamNumber(angle1) + QStringLiteral(",--,") + streamNumber(angle2));
    writeLine(QString());
}

void RangeAccuracyCsvFile::writeLineBlock(int line, const QVector<double>& samples, float actualDistance,
                                          const LineQuantities& q, float tolerance)
{
    writeLine(QStringLiteral("通道: %1,,所有采集的雷达距离:").arg(line));
    QString sampleLine;
    // A row is flushed before index 10, 20 and so on, so no row holds more than kSamplesPerLine
    // values. The last partial row is written after the loop, and an empty sample list gives one
    // empty row.
    for (int i = 0; i < samples.size(); ++i) {
        if (i > 0 && i % kSamplesPerLine == 0) {
            writeLine(sampleLine);
            sampleLine.clear();
        }
        sampleLine += streamNumber(samples[i]) + QLatin1Char(',');
    }
    writeLine(sampleLine);
    writeLine(QString());

    writeLine(QStringLiteral("实际距离:,,") + streamNumber(actualDistance));
    writeLine(QStringLiteral("平均值:,,") + streamNumber(q.mean));
    writeLine(QStringLiteral("差值(实-平)：,,") + streamNumber(q.difference));
    writeLine(QStringLiteral("标准差：,,") + streamNumber(q.sigma));
    writeLine(QStringLiteral("最大值：,,") + streamNumber(q.max));
    writeLine(QStringLiteral("最小值：,,") + streamNumber(q.min));
    writeLine(QString());
    // The same tolerance text bounds both the mean-difference verdict and the 95% repeatability
    // verdict.
    const QString tol = streamNumber(tolerance);
    writeLine(QStringLiteral("距离准度合格标准,(差值的范围)±:, ") + tol + QStringLiteral(", (cm)"));
    writeLine(q.accurate ? QStringLiteral("距离准度合格") : QStringLiteral("距离准度不合格"));
    writeLine(QString());
    writeLine(QString());
    // Each repeatability figure is written as a symmetric span from -r to +r, 99% first, then 95%.
    writeLine(QStringLiteral("重复精度99%:,") + streamNumber(-q.r99) + QStringLiteral(",~,") + streamNumber(q.r99));
    writeLine(QStringLiteral("重复精度95%:,") + streamNumber(-q.r95) + QStringLiteral(",~,") + streamNumber(q.r95));
    writeLine(QStringLiteral("95%重复精度,,, 合格标准±:,") + tol + QStringLiteral(",(cm)"));
    writeLine(q.repeatable ? QStringLiteral("距离95%重复精度合格") : QStringLiteral("距离95%重复精度不合格"));
    writeLine(QString());
    writeLine(QString());
    writeLine(QString());
}

void RangeAccuracyCsvFile::writeStopLine()
{
    writeLine(QStringLiteral("测试中途停止"));
}

void RangeAccuracyCsvFile::writeVerdicts(int line, float difference, bool accurate, float repeatability,
                                         bool repeatable)
{
    // Each line gets two rows, accuracy first and repeatability second, both starting with the
    // same channel cell.
    const QString head = QStringLiteral("通道: %1,").arg(line);
    writeLine(head + (accurate ? QStringLiteral("\t雷达距离准度合格！") : QStringLiteral("\t雷达距离准度不合格！")) +
              QStringLiteral(",误差的平均值为:,") + streamNumber(difference));
    writeLine(head + (repeatable ? QStringLiteral("\t雷达距离精度合格！, 95%的重复精度为: ,")
                                 : QStringLiteral("\t雷达距离精度不合格！,95%的重复精度为: ,")) +
              streamNumber(repeatability));
}

}  // namespace accuracy
