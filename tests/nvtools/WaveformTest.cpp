// The dimming test's evaluation of one payload and of a run.
#include <WaveformEvaluation.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace cw::dimming;

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

}  // namespace

TEST(WaveformEvaluation, BaselineAndTwoWavesAroundTheThreshold)
{
    const QByteArray payload = bytes({10, 10, 50, 60, 10, 70, 10, 80});
    const auto e = evaluatePayload(payload, payload.size(), 1, 0, 40);
    EXPECT_EQ(e.baselineSum, 20);
    EXPECT_EQ(e.baselineCount, 2);
    EXPECT_EQ(e.first.maximum, 60);
    EXPECT_EQ(e.first.minimum, 50);
    EXPECT_EQ(e.first.sum, 110);
    EXPECT_EQ(e.second.maximum, 70);
    EXPECT_EQ(e.second.minimum, 70);
    EXPECT_EQ(e.second.sum, 70);  // the final 80 is a third wave
    EXPECT_EQ(payloadLogLine(1, e),
              QStringLiteral("第1 次 第一个波 最大值为：60  : 最小值为：50 :  阈值以上求和值： 110:：\t\t第二个波 最大值为：70  : "
                             "最小值为：70 :  阈值以上求和值： 70：\t\t此次基线的叠加数量: 2 , 基线值平均值为：10 "));

    // A sample at the threshold belongs to a wave, one below it ends the wave.
    const auto edges = evaluatePayload(bytes({39, 40, 39, 40, 39, 40}), 6, 1, 0, 40);
    EXPECT_EQ(edges.baselineCount, 1);
    EXPECT_EQ(edges.first.sum, 40);
    EXPECT_EQ(edges.second.sum, 40);

    // Keys up to xStart take no part; the key runs on from firstKey.
    QByteArray skipped(50, char(200));
    skipped += bytes({20, 20});
    const auto late = evaluatePayload(skipped, skipped.size(), 1, 50, 40);
    EXPECT_EQ(late.baselineCount, 2);
    EXPECT_FALSE(late.first.maximum);
    EXPECT_EQ(evaluatePayload(bytes({20, 20}), 2, 50, 50, 40).baselineCount, 1);

    EXPECT_TRUE(std::isnan(evaluatePayload(bytes({90}), 1, 1, 0, 40).baselineAverage()));
    EXPECT_EQ(payloadLogLine(2, evaluatePayload(bytes({20}), 1, 1, 0, 40)),
              QStringLiteral("第2 次 第一个波 最大值为：-  : 最小值为：- :  阈值以上求和值： 0:：\t\t第二个波 最大值为：-  : "
                             "最小值为：- :  阈值以上求和值： 0：\t\t此次基线的叠加数量: 1 , 基线值平均值为：20 "));
}

TEST(WaveformEvaluation, ALivePayloadsEndMarkerIsNoWave)
{
    const QByteArray serialLive = bytes({20, 20, 20}) + QByteArray::fromHex("CC22DD");
    const int length = evaluatedLength(serialLive, QByteArray::fromHex("CC22DD"));
    EXPECT_EQ(length, 3);
    EXPECT_FALSE(evaluatePayload(serialLive, length, 1, 0, 40).first.maximum);
    // Evaluated whole, the marker would make two waves of its own.
    EXPECT_EQ(evaluatePayload(serialLive, serialLive.size(), 1, 0, 40).second.maximum, 221);

    const QByteArray netLive = bytes({20}) + QByteArray::fromHex("FAFB3344");
    EXPECT_EQ(evaluatedLength(netLive, QByteArray::fromHex("FAFB3344")), 1);
    EXPECT_EQ(evaluatedLength(bytes({20, 20}), QByteArray::fromHex("CC22DD")), 2);  // a replayed payload
}

TEST(WaveformEvaluation, ARunAveragesWhatItsPayloadsFound)
{
    RunStatistics run;
    auto add = [&](std::initializer_list<int> samples) {
        const QByteArray p = bytes(samples);
        run.add(evaluatePayload(p, p.size(), 1, 0, 40));
    };
    add({20, 20, 50, 20, 70});   // baseline 20, waves 50 and 70
    add({30, 30, 60, 20, 90});   // baseline 30, waves 60 and 90
    add({10, 10, 40});           // baseline exactly 10: not kept
    add({60, 100});              // baseline 60 is above the threshold: no baseline, wave 60 and 100
    EXPECT_EQ(run.baselineAverages(), (QVector<int>{20, 30}));
    EXPECT_EQ(run.firstWaveMaxima(), (QVector<int>{50, 60, 40, 100}));
    EXPECT_EQ(run.secondWaveMaxima(), (QVector<int>{70, 90}));
    const auto s = run.summary();
    EXPECT_DOUBLE_EQ(s.firstWaveMaximum, 62.5);
    EXPECT_DOUBLE_EQ(s.secondWaveMaximumMinusBaseline, 80 - 25);
    EXPECT_DOUBLE_EQ(s.baseline, 25);
    EXPECT_EQ(run.summaryLogLines().last(), QStringLiteral("基线值 一共测试: 2 次： 基线值平均值为：25"));

    run.clear();
    run.add(evaluatePayload(bytes({90}), 1, 1, 0, 40));
    EXPECT_EQ(resultText(run.summary().baseline), "nan");
    EXPECT_EQ(resultText(run.summary().secondWaveMaximumMinusBaseline), "nan");
}
