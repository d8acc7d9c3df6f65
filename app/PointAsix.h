#pragma once
// One picked point (metres, lidar frame), carried by the point-analysis signal.
#include <QMetaType>

struct PointAsix {
    double x = 0;
    double y = 0;
    double z = 0;
};
Q_DECLARE_METATYPE(PointAsix)
