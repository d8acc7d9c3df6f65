/*
 * Selects the positive-distance points inside an inclusive angle window, reduces their sorted
 * distances to an Evaluation, and renders it as log lines and as rows of an appended result file.
 * evaluate() stores both verdicts as untranslated source texts. logLines() translates them when
 * shown, and writeResult() writes them unchanged.
 */
#include "AngleWindowAccuracy.h"

#include "AccuracyStatistics.h"

#include <PointInfo.h>

#include <QCoreApplication>

#include <cmath>

namespace anglewindow {

namespace {
using bench::logNumber;
using bench::streamNumber;

// Written to the result file as it is; the log shows its translation.
QString verdict(bool pass)
{
    // QT_TRANSLATE_NOOP only marks the text for the translation tools and yields the source text;
    // logLines() looks it up later in the same context.
    return QString::fromUtf8(pass ? QT_TRANSLATE_NOOP("AccuracyTest_TQ", "合格")
                                  : QT_TRANSLATE_NOOP("AccuracyTest_TQ", "不合格"));
}
}  // namespace

bool isSample(const PointInfo& point, const Window& window)
{
    // Distance > 0 keeps only points with an echo; every bound is inclusive, so a point exactly on
    // hMin or vMax still counts.
    return point.Distance > 0 && window.hMin <= point.H_angle && point.H_angle <= window.hMax &&
           window.vMin <= point.V_angle && point.V_angle <= window.vMax;
}

Evaluation evaluate(const QVector<double>& sortedSamples, int k, double targetCm, int tolerance)
{
    Evaluation e;
    e.n = sortedSamples.size();
    e.k = k;
    // With no samples the result keeps n 0, the given k, zero statistics and empty verdict
    // strings.
    if (sortedSamples.isEmpty())
        return e;
    // The extremes come from the two ends only because the samples arrive sorted ascending.
    e.min = sortedSamples.first();
    e.max = sortedSamples.last();
    e.mean = accuracy::average(sortedSamples);
    e.sigma = std::sqrt(accuracy::populationVariance(sortedSamples, e.mean));
    // Example: sigma 0.5 and k 3 give halfWidth 1.5, so a mean of 100 gives the interval 98.5 to
    // 101.5, and a target of 99.8 gives accuracy 0.2.
    e.halfWidth = k * e.sigma;
    e.lower = e.mean - e.halfWidth;
    e.upper = e.mean + e.halfWidth;
    e.accuracy = e.mean - targetCm;
    e.repeatability = verdict(accuracy::withinTolerance(e.halfWidth, tolerance));
    e.absolute = verdict(accuracy::withinTolerance(e.accuracy, tolerance));
    return e;
}

// The lines show in the log of the bench window, in its language; the file keeps the
// source texts.
QStringList logLines(const Evaluation& e)
{
    // The verdict holds the source text, so translating it here in the same context shows it in
    // the installed language.
    const auto verdictText = [](const QString& verdict) {
        return QCoreApplication::translate("AccuracyTest_TQ", verdict.toUtf8().constData());
    };
    return {QStringLiteral(" "),
            QCoreApplication::translate("AccuracyTest_TQ", "最小值：%1\t最大值：%2").arg(logNumber(e.min), logNumber(e.max)),
            QCoreApplication::translate("AccuracyTest_TQ", "平均值：%1").arg(logNumber(e.mean)),
            QCoreApplication::translate("AccuracyTest_TQ", "%1个 西格玛置信区间：%2 - %3")
                .arg(e.k)
                .arg(logNumber(e.lower), logNumber(e.upper)),
            QCoreApplication::translate("AccuracyTest_TQ", "绝对精度：%1").arg(logNumber(e.accuracy)),
            QCoreApplication::translate("AccuracyTest_TQ", "重复精度：%1").arg(verdictText(e.repeatability)),
            QCoreApplication::translate("AccuracyTest_TQ", "绝对精度：%1").arg(verdictText(e.absolute)),
            QStringLiteral(" ")};
}

void AccuracyTestCsvFile::writeTarget(float targetCm)
{
    m_File.writeLine(QStringLiteral("目标值cm：,%1,").arg(streamNumber(targetCm)));
}

void AccuracyTestCsvFile::writeResult(const QVector<double>& sortedSamples, const Evaluation& e)
{
    for (int i = 0; i < sortedSamples.size(); ++i) {
        m_File.write(streamNumber(sortedSamples[i]) + QLatin1Char(','));
        if ((i + 1) % 10 == 0)
            m_File.writeLine();
    }
    // Ends a partial last row; when the count is a multiple of ten this writes an empty line
    // instead.
    m_File.writeLine();
    m_File.writeLine();
    m_File.writeLine(QStringLiteral("最小值：,%1,,最大值：,%2").arg(streamNumber(e.min), streamNumber(e.max)));
    m_File.writeLine(QStringLiteral("平均值：,%1,,%2个西格玛置信区间：,%3至,%4,,绝对精度：,%5,,")
                         .arg(streamNumber(e.mean))
                         .arg(e.k)
                         .arg(streamNumber(e.lower), streamNumber(e.upper), streamNumber(e.accuracy)));
    m_File.writeLine(QStringLiteral("重复精度：,") + e.repeatability);
    m_File.writeLine(QStringLiteral("绝对精度：,") + e.absolute);
    m_File.writeLine();
    m_File.writeLine();
    m_File.writeLine(QStringLiteral("重复精度：,%1,,绝对精度：,%2,").arg(e.repeatability, e.absolute));
}

}  // namespace anglewindow
