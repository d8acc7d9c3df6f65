#pragma once
// The reflectivity bench's verdict on one channel: whether the k-sigma interval of the
// first-echo intensities collected for it stays inside the board's intensity band.
#include <QVector>

namespace reflectivity {

struct ChannelVerdict {
    bool hasValues = false;  // no values: no statistics, no pass
    float mean = 0;
    double sigma = 0;
    float lower = 0, upper = 0;  // mean -/+ k sigma
    bool pass = false;
};

// values: whole intensities (0-255); band bounds inclusive.
ChannelVerdict judge(const QVector<double>& values, int k, int bandMin, int bandMax);

}  // namespace reflectivity
