/*
 * Computes the detection rate. The expected point count follows from the board's size and distance
 * and the model's angular resolution. The delivered per-frame counts become frame values, and
 * their average as a percentage of the expected count is the rate. The same run parameters feed a
 * translated log summary and the header of a result file that is rewritten on each open. The
 * header comes first, then writeValues(), then writeTotals().
 */
#include "DetectionRate.h"

#include <QCoreApplication>

namespace detection {

namespace {
constexpr double kPi = 3.141592653589793;
constexpr double kTiny = 1e-6;
constexpr int kValuesPerLine = 10;
using bench::logNumber;
using bench::streamNumber;
}  // namespace

Resolution resolutionForModel(int index)
{
    static const Resolution table[] = {{0.10368, 0.1429}, {0.10368, 0.2}, {0.1296, 0.11}, {0.0648, 0.05}, {0.24, 0.05}};
    // An index outside the table falls back to the first model's resolution.
    return index >= 0 && index < 5 ? table[index] : table[0];
}

double expectedPoints(double distance, double length, double width, double horizontal, double vertical,
                      int modelIndex)
{
    double count = 0;
    if (distance > kTiny && horizontal > kTiny && vertical > kTiny)
        count = (width / distance / kPi * 180 / vertical) * (length / distance / kPi * 180 / horizontal);
    // The "400-Q" returns every point twice.
    return modelIndex == 3 ? count / 2 : count;
}

QVector<double> frameValues(const QVector<int>& counts, int frames, bool pairs)
{
    QVector<double> values;
    for (int i = 0; i < frames; ++i)
        values.append(pairs ? double(counts.value(i)) + counts.value(i + 1) : double(counts.value(i)));
    return values;
}

Totals totals(const QVector<double>& values, double expected)
{
    Totals t;
    for (double value : values)
        t.total += value;
    // Example: values {10, 20} and an expected count of 20 give total 30, average 15 and rate 75.
    t.average = values.isEmpty() ? 0 : t.total / values.size();
    t.rate = expected < kTiny ? 0 : t.average / expected * 100;
    return t;
}

QStringList valueLogLines(const QVector<double>& values)
{
    QStringList lines;
    QString pending;
    for (int i = 0; i < values.size(); ++i) {
        pending += logNumber(values[i]) + QLatin1Char('\t');
        // A row also closes after the last value. Example: 23 values give rows of 10, 10 and 3,
        // then the empty line; no values give one empty line.
        if ((i + 1) % kValuesPerLine == 0 || i + 1 == values.size()) {
            lines << pending;
            pending.clear();
        }
    }
    lines << pending;  // the pending line, empty by now
    return lines;
}

// Shown in the bench's log, in its language.
QString summary(const RunParameters& run)
{
    QString text;
    const auto line = [&text](const char* label, const QString& value) {
        // QT_TRANSLATE_NOOP only marks each label; the translation happens here, in the same
        // context.
        text += QCoreApplication::translate("PointDetectioRate", label) + '\t' + value + '\n';
    };
    line(QT_TRANSLATE_NOOP("PointDetectioRate", " 雷达型号："), run.model);
    line(QT_TRANSLATE_NOOP("PointDetectioRate", "机器编码："), run.machineCode);
    line(QT_TRANSLATE_NOOP("PointDetectioRate", "测试采集的帧数："), QString::number(run.frames));
    line(QT_TRANSLATE_NOOP("PointDetectioRate", "测试板距离(m)："), logNumber(run.distance));
    line(QT_TRANSLATE_NOOP("PointDetectioRate", "测试板长度(m)："), logNumber(run.length));
    line(QT_TRANSLATE_NOOP("PointDetectioRate", "测试板宽度(m)："), logNumber(run.width));
    line(QT_TRANSLATE_NOOP("PointDetectioRate", "水平分辨率："), logNumber(run.horizontal));
    line(QT_TRANSLATE_NOOP("PointDetectioRate", "垂直分辨率："), logNumber(run.vertical));
    line(QT_TRANSLATE_NOOP("PointDetectioRate", "采集的水平角度："), run.hMin + '\t' + run.hMax);
    line(QT_TRANSLATE_NOOP("PointDetectioRate", "采集的垂直角度："), run.vMin + '\t' + run.vMax);
    line(QT_TRANSLATE_NOOP("PointDetectioRate", "算得有效点数："), run.expectedText);
    return text;
}

void DetectionRateCsvFile::writeHeader(const RunParameters& run)
{
    m_File.writeLine(QStringLiteral("雷达型号：,") + run.model);
    m_File.writeLine(QStringLiteral("机器编码：,") + run.machineCode);
    m_File.writeLine(QStringLiteral("测试采集的帧数：,") + QString::number(run.frames));
    m_File.writeLine(QStringLiteral("测试板距离(m)：,") + streamNumber(run.distance));
    m_File.writeLine(QStringLiteral("测试板长度(m)：,") + streamNumber(run.length));
    m_File.writeLine(QStringLiteral("测试板宽度(m)：,") + streamNumber(run.width));
    m_File.writeLine(QStringLiteral("水平分辨率：,") + streamNumber(run.horizontal));
    m_File.writeLine(QStringLiteral("垂直分辨率：,") + streamNumber(run.vertical));
    m_File.writeLine(QStringLiteral("采集的水平角度：,%1,%2").arg(run.hMin, run.hMax));
    m_File.writeLine(QStringLiteral("采集的垂直角度：,%1,%2").arg(run.vMin, run.vMax));
    m_File.writeLine(QStringLiteral("算得有效点数：,") + run.expectedText);
    // The header ends by introducing the per-frame rows that writeValues() appends.
    m_File.writeLine(QStringLiteral("开始检测："));
    m_File.writeLine();
    m_File.writeLine();
    m_File.writeLine(QStringLiteral("保存的每一帧的数据:"));
}

void DetectionRateCsvFile::writeValues(const QVector<double>& values)
{
    for (int i = 0; i < values.size(); ++i) {
        m_File.write(streamNumber(values[i]) + QLatin1Char(','));
        // The last partial row is closed here, so the writeLine() below always adds one empty
        // line.
        if ((i + 1) % kValuesPerLine == 0 || i + 1 == values.size())
            m_File.writeLine();
    }
    m_File.writeLine();
}

void DetectionRateCsvFile::writeTotals(const Totals& totals)
{
    m_File.writeLine(QStringLiteral("总点数为: ,") + streamNumber(totals.total));
    m_File.writeLine(QStringLiteral("平均点数为: ,") + streamNumber(totals.average));
    m_File.writeLine(QStringLiteral("检出率为: ,") + streamNumber(totals.rate) + QLatin1Char('%'));
    // No line end follows, so this text reaches the file only when close() flushes the pending
    // line.
    m_File.write(QStringLiteral("检测完成"));
}

}  // namespace detection
