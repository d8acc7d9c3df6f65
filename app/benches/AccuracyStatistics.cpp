/*
 * Turns one line's samples into the mean, the population standard deviation, the 95 and 99 percent
 * spreads, the extremes and the accuracy and repeatability verdicts. Every helper returns NaN for
 * an empty set, and a NaN then fails both verdicts.
 */
#include "AccuracyStatistics.h"

#include <cmath>
#include <limits>

namespace accuracy {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}

double average(QVector<double> values)
{
    if (values.isEmpty())
        return kNaN;
    double sum = 0;
    for (double value : values)
        sum += value;
    return sum / values.size();
}

double populationVariance(const QVector<double>& values, double mean)
{
    if (values.isEmpty())
        return kNaN;
    double sum = 0;
    for (double value : values)
        sum += (value - mean) * (value - mean);
    return sum / values.size();
}

double variance(QVector<double> values)
{
    // Two passes: the mean first, then the squared deviations from it.
    return populationVariance(values, average(values));
}

double maxValue(QVector<double> values)
{
    if (values.isEmpty())
        return kNaN;
    // From the first sample: starting at 0 would report 0 for a set of negative samples.
    double result = values.first();
    for (double value : values)
        if (value >= result)
            result = value;
    return result;
}

double minValue(QVector<double> values)
{
    if (values.isEmpty())
        return kNaN;
    double result = values.first();
    for (double value : values)
        if (value <= result)
            result = value;
    return result;
}

bool withinTolerance(double difference, double tol)
{
    // Any comparison with NaN is false, so a NaN difference fails; with tol 0.02 a difference of
    // -0.02 passes.
    return -tol <= difference && difference <= tol;
}

bool repeatableWithin(double r95, double tol)
{
    return r95 <= tol;
}

LineQuantities lineQuantities(const QVector<double>& samples, float actualDistance, double tol)
{
    LineQuantities q;
    q.mean = average(samples);
    // Positive when the samples read short: actual 5.00 and mean 4.98 give 0.02.
    q.difference = double(actualDistance) - q.mean;
    q.sigma = std::sqrt(variance(samples));
    // Example: sigma 0.01 gives r95 0.0196, which is repeatable against tol 0.02.
    q.r95 = 1.96 * q.sigma;
    q.r99 = 2.576 * q.sigma;
    q.max = maxValue(samples);
    q.min = minValue(samples);
    q.accurate = withinTolerance(q.difference, tol);
    q.repeatable = repeatableWithin(q.r95, tol);
    return q;
}

}  // namespace accuracy
