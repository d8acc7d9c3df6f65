/*
 * Splits one payload's unsigned byte samples into a baseline and two waves with evaluatePayload,
 * formats that result as a log line, and collects many results in RunStatistics, whose summary
 * averages them per run. evaluatePayload steps through four phases over the samples past xStart.
 * RunStatistics::add keeps only waves that occurred and baselines in a plausible range. summary
 * subtracts the baseline average from the second wave's average maximum. Call clear between runs,
 * because add only appends.
 */
#include "WaveformEvaluation.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace cw::dimming {
namespace {

// The first sample of a wave sets both extremes because value_or(value) compares it with itself:
// 40 gives maximum 40 and minimum 40. Later samples widen the range.
void addToWave(Wave& wave, int value)
{
    wave.maximum = std::max(wave.maximum.value_or(value), value);
    wave.minimum = std::min(wave.minimum.value_or(value), value);
    wave.sum += value;
}

// An empty list gives NaN rather than a division by zero, and resultText then shows it as "nan".
// The accumulation starts at 0.0, so the sum is a double.
double average(const QVector<int>& values)
{
    if (values.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

// A dash stands for a wave that did not occur.
QString extremeText(const std::optional<int>& value)
{
    return value ? QString::number(*value) : QStringLiteral("-");
}

}  // namespace

double PayloadEvaluation::baselineAverage() const
{
    if (baselineCount == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return baselineSum / baselineCount;
}

// The marker is stripped only when the payload really ends with it. For example, a 1004-byte
// payload ending in a 4-byte marker gives 1000.
int evaluatedLength(const QByteArray& payload, const QByteArray& liveEndMarker)
{
    return payload.endsWith(liveEndMarker) ? payload.size() - liveEndMarker.size() : payload.size();
}

PayloadEvaluation evaluatePayload(const QByteArray& payload, int length, int firstKey, int xStart, int threshold)
{
    PayloadEvaluation result;
    int phase = 0;
    // A length beyond the payload is cut to the payload's size, so the loop never reads past its
    // end.
    length = std::min(length, int(payload.size()));
    // Phase 0 is the baseline, 1 the first wave, 2 the gap and 3 the second wave. Phase 4 stops
    // the loop once the second wave falls below the threshold.
    for (int i = 0; i < length && phase < 4; ++i) {
        // Keys up to and including xStart are skipped. For example, firstKey 100 and xStart 102
        // skip i = 0..2, and evaluation starts at key 103.
        if (firstKey + i <= xStart)
            continue;
        // The cast to unsigned char makes bytes above 127 read as 128..255 rather than as
        // negatives.
        const int value = static_cast<unsigned char>(payload[i]);
        const bool above = value >= threshold;
        // Example with threshold 50 and samples 20,30,60,70,40,80,10: the baseline is 20+30 over 2
        // samples, the first wave spans 60..70 with sum 130, 40 is the gap, the second wave is 80,
        // and 10 ends the loop.
        switch (phase) {
        case 0:
            if (!above) {
                result.baselineSum += value;
                ++result.baselineCount;
                break;
            }
            phase = 1;
            [[fallthrough]];  // the first sample at the threshold belongs to the wave
        case 1:
            if (above)
                addToWave(result.first, value);
            else
                phase = 2;
            break;
        // Samples below the threshold between the two waves count as neither baseline nor wave.
        case 2:
            if (!above)
                break;
            phase = 3;
            [[fallthrough]];
        case 3:
            if (above)
                addToWave(result.second, value);
            else
                phase = 4;
            break;
        }
    }
    return result;
}

QString resultText(double value)
{
    return QString::number(value, 'g', 6);
}

QString payloadLogLine(int runCount, const PayloadEvaluation& e)
{
    return QStringLiteral("第%1 次 第一个波 最大值为：%2  : 最小值为：%3 :  阈值以上求和值： %4:")
               .arg(runCount)
               .arg(extremeText(e.first.maximum), extremeText(e.first.minimum), resultText(e.first.sum)) +
           QStringLiteral("：\t\t第二个波 最大值为：%1  : 最小值为：%2 :  阈值以上求和值： %3")
               .arg(extremeText(e.second.maximum), extremeText(e.second.minimum), resultText(e.second.sum)) +
           QStringLiteral("：\t\t此次基线的叠加数量: %1 , 基线值平均值为：%2 ")
               .arg(e.baselineCount)
               .arg(resultText(e.baselineAverage()));
}

void RunStatistics::clear()
{
    m_baselineAverages.clear();
    m_firstWaveMaxima.clear();
    m_firstWaveSums.clear();
    m_secondWaveMaxima.clear();
    m_secondWaveSums.clear();
}

void RunStatistics::add(const PayloadEvaluation& evaluation)
{
    // A wave that did not occur has no maximum: it adds nothing, so it does not pull the
    // averages of the waves that did occur towards zero.
    if (evaluation.first.maximum) {
        m_firstWaveMaxima.append(*evaluation.first.maximum);
        // The double sum is truncated to int when it is stored.
        m_firstWaveSums.append(int(evaluation.first.sum));
    }
    if (evaluation.second.maximum) {
        m_secondWaveMaxima.append(*evaluation.second.maximum);
        m_secondWaveSums.append(int(evaluation.second.sum));
    }
    const double baseline = evaluation.baselineAverage();
    // Baseline averages outside the open range 10..60 are left out, and so is NaN, which fails
    // both comparisons.
    if (baseline > 10 && baseline < 60)
        m_baselineAverages.append(int(baseline));
}

RunStatistics::Summary RunStatistics::summary() const
{
    // With no kept baselines, the baseline is NaN and so is the second wave's difference.
    const double baseline = average(m_baselineAverages);
    return {average(m_firstWaveMaxima), average(m_firstWaveSums), average(m_secondWaveMaxima) - baseline,
            average(m_secondWaveSums), baseline};
}

QStringList RunStatistics::summaryLogLines() const
{
    return {
        QStringLiteral("第一个波信号 一共测试: %1 次： 所有最大值的平均值为：%2  : 所有阈值以上的和 平均值为： %3")
            .arg(m_firstWaveMaxima.size())
            .arg(resultText(average(m_firstWaveMaxima)), resultText(average(m_firstWaveSums))),
        QStringLiteral("第二个波信号 一共测试: %1 次： 所有最大值的平均值为：%2  : 所有阈值以上的和 平均值为：%3")
            .arg(m_secondWaveMaxima.size())
            .arg(resultText(average(m_secondWaveMaxima)), resultText(average(m_secondWaveSums))),
        QStringLiteral("基线值 一共测试: %1 次： 基线值平均值为：%2")
            .arg(m_baselineAverages.size())
            .arg(resultText(average(m_baselineAverages))),
    };
}

}  // namespace cw::dimming
