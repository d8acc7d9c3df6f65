/*
 * Computes one channel's reflectivity verdict from its intensities, using the accuracy module's
 * mean and population variance.
 */
#include "ReflectivityCheck.h"

#include "AccuracyStatistics.h"

#include <cmath>

namespace reflectivity {

ChannelVerdict judge(const QVector<double>& values, int k, int bandMin, int bandMax)
{
    ChannelVerdict v;
    if (values.isEmpty())
        return v;
    v.hasValues = true;
    v.mean = float(accuracy::average(values));
    v.sigma = std::sqrt(accuracy::populationVariance(values, double(v.mean)));
    // Example: values 100 and 110 with k 3 give a mean of 105, a sigma of 5 and an interval of 90
    // to 120, which passes a band of 80 to 130.
    const float t = float(k) * float(v.sigma);
    v.lower = v.mean - t;
    v.upper = v.mean + t;
    v.pass = !(double(v.lower) < bandMin || double(v.upper) > bandMax);
    return v;
}

}  // namespace reflectivity
