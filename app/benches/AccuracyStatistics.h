#pragma once
// Statistics of the distance samples of one line and the two verdicts the turntable
// accuracy bench gives it. Samples and results in metres.
#include <QVector>

namespace accuracy {

// Each of these is NaN for an empty set (a run never asks for fewer than one sample).
// Sum of (value - mean)^2 over the values, divided by their number (not n - 1).
double populationVariance(const QVector<double>& values, double mean);
double average(QVector<double> values);
double variance(QVector<double> values);  // population variance: divided by n
double maxValue(QVector<double> values);
double minValue(QVector<double> values);

// What one line's samples say against one target distance.
struct LineQuantities {
    double mean = 0;
    double difference = 0;  // actual distance minus mean
    double sigma = 0;
    double r95 = 0;         // 1.96 sigma
    double r99 = 0;         // 2.576 sigma
    double max = 0;
    double min = 0;
    bool accurate = false;    // -tol <= difference <= tol
    bool repeatable = false;  // r95 <= tol
};

// tol in metres; bounds are inclusive and NaN fails both verdicts.
LineQuantities lineQuantities(const QVector<double>& samples, float actualDistance, double tol);

bool withinTolerance(double difference, double tol);
bool repeatableWithin(double r95, double tol);

}  // namespace accuracy
