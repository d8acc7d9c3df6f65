/*
 * Computes, without rendering, the numbers and text the 3D view's measuring tools show: point
 * distances and their labels, the hover read-out, angle and crop ranges widened point by point,
 * the measurement grid as lines, circles and labels, and the angles of the point-analysis dialog.
 * Every function is free and keeps no state, returning plain structs or strings for the caller to
 * draw. Angles come out in degrees, and fixed6 supplies the six-decimal text that both distance
 * labels and grid ids are built from.
 */
#include "PickGeometry.h"

#include <algorithm>
#include <cmath>

namespace pick {

namespace {
// Degrees in one radian (180 over pi), used by hoverAngle.
constexpr double kDegreesPerRadian = 57.2957795;
constexpr double kPi = 3.141592653589793;

// Grid ids built from this text differ only while their values differ at six decimals.
std::string fixed6(double value)
{
    return QString::number(value, 'f', 6).toStdString();
}

// Turns p about the z axis through the origin, not the grid centre: with theta of 90 degrees,
// (1,0) goes to (0,-1), so positive angles turn clockwise seen from +z, and z is kept.
Point3 turned(Point3 p, double theta)
{
    const double c = std::cos(theta), s = std::sin(theta);
    return Point3{p.x * c + p.y * s, p.y * c - p.x * s, p.z};
}
}  // namespace

float measuredDistance(const Point3& a, const Point3& b)
{
    const float dx = static_cast<float>(a.x - b.x);
    const float dy = static_cast<float>(a.y - b.y);
    const float dz = static_cast<float>(a.z - b.z);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

DistanceLabel distanceLabel(const Point3& a, const Point3& b)
{
    // The text takes the float distance while the midpoint stays in double: (0,0,0) and (3,4,0)
    // give "5.000000M" at (1.5,2,0).
    return DistanceLabel{fixed6(measuredDistance(a, b)) + "M",
                         Point3{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}};
}

double hoverAngle(double x, double y, int family)
{
    const double planar = std::sqrt(x * x + y * y);
    // The value a is the acute angle to the x axis, 0 to 90, since |y| never exceeds the planar
    // length; the branches below place it by quadrant.
    const double a = planar > 0 ? std::asin(std::fabs(y) / planar) * kDegreesPerRadian : 0.0;
    // Examples for family 3: (1,1) gives 90-45 = 45, (1,-1) gives 135, (-1,1) gives -45 and
    // (-1,-1) gives -135.
    if (family == 3) {
        if (x > 0 && y >= 0)
            return 90 - a;
        if (x > 0 && y < 0)
            return a + 90;
        if (x < 0 && y > 0)
            return a - 90;
        if (x <= 0 && y < 0)
            return -a - 90;
    } else if (family == 1) {
        if (x < 0 && y > 0)
            return 180 - a;
        if (x < 0 && y < 0)
            return a + 180;
        if (x > 0 && y < 0)
            return 360 - a;
    }
    // Other families, and points that match no branch above, return the acute angle unchanged.
    return a;
}

QString hoverReadoutText(const Point3& p, int family)
{
    // The distance is the full 3D range, while the angle uses only x and y.
    const double distance = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    return QStringLiteral("Distance:") + QString::number(distance, 'f', 6) + QStringLiteral("m") +
           QStringLiteral("    H_angle:") + QString::number(hoverAngle(p.x, p.y, family), 'f', 6);
}

void CropBounds::widen(float x, float y, float z)
{
    // Each axis keeps its own minimum and maximum; with the ±1000 defaults the first point within
    // that range sets both ends.
    xMin = std::min(xMin, x);
    xMax = std::max(xMax, x);
    yMin = std::min(yMin, y);
    yMax = std::max(yMax, y);
    zMin = std::min(zMin, z);
    zMax = std::max(zMax, z);
}

void widenAngleRange(AngleRange& range, float hAngle, float vAngle)
{
    range.hMin = std::min(range.hMin, hAngle);
    range.hMax = std::max(range.hMax, hAngle);
    range.vMin = std::min(range.vMin, vAngle);
    range.vMax = std::max(range.vMax, vAngle);
}

AngleRange emptyAngleRange()
{
    // The maxima start far below any angle and the minima far above, so the first widenAngleRange
    // call sets all four.
    return AngleRange{9999.0f, -999.0f, 9999.0f, -9999.0f};
}

AngleRange emptyChannelAngleRange()
{
    // Differs from emptyAngleRange only in vMax.
    return AngleRange{9999.0f, -999.0f, 9999.0f, -999.0f};
}

QVector<int> angleWindowHundredths(const AngleRange& range)
{
    // static_cast truncates toward zero: -0.015 degrees becomes -1.
    const auto hundredths = [](float degrees) { return static_cast<int>(degrees * 100.0f); };
    // Example: hMin 12.345 gives 1234 and vMax -0.5 gives -50.
    return {hundredths(range.hMin), hundredths(range.hMax), hundredths(range.vMin), hundredths(range.vMax)};
}

GridGeometry buildGrid(const GridParameters& grid, int angleDegrees)
{
    // Only the text "cm" switches units, and step then converts centimetres to metres; any other
    // text takes unit as metres.
    const bool centimetres = grid.unitText == QLatin1String("cm");
    const float step = centimetres ? grid.unit / 100.0f : static_cast<float>(grid.unit);
    // The half-width is number steps on each side: 20 lines at 10 cm give step 0.1 and half 2 m,
    // and at 10 m, half is 200 m.
    const float half = centimetres ? grid.number * step : static_cast<float>(grid.number * grid.unit);
    const float xMin = grid.x - half, xMax = grid.x + half;
    const float yMin = grid.y - half, yMax = grid.y + half;
    // The label scale depends on yMax, so the grid centre affects it too, not only the size.
    const double scale = centimetres ? 0.002 : (yMax > 100 ? 0.5 : 0.2);
    const double theta = angleDegrees * 3.1415926 / 180;

    GridGeometry geometry;
    const auto line = [&](const char* prefix, float a, Point3 from, Point3 to) {
        geometry.lines.push_back(GridLine{prefix + fixed6(a), turned(from, theta), turned(to, theta)});
    };
    // Offsets 0 to number each add four lines, 4*(number+1) in all, and at offset 0 the L and R
    // lines, and the U and B lines, coincide on the centre axes.
    for (float a = 0; a <= static_cast<float>(grid.number); a += 1) {
        const float offset = step * a;
        line("x_minGrid_L", a, {grid.x + offset, yMin, grid.z}, {grid.x + offset, yMax, grid.z});
        line("y_minGrid_U", a, {xMin, grid.y + offset, grid.z}, {xMax, grid.y + offset, grid.z});
        line("x_minGrid_R", a, {grid.x - offset, yMin, grid.z}, {grid.x - offset, yMax, grid.z});
        line("y_minGrid_B", a, {xMin, grid.y - offset, grid.z}, {xMax, grid.y - offset, grid.z});
    }
    // Circles start at one step, so no circle has radius 0.
    for (int i = 1; i <= grid.number; ++i)
        geometry.circles.push_back(GridCircle{i * static_cast<double>(step), Point3{grid.x, grid.y, grid.z}});

    const auto labelText = [&](float c) {
        // Centimetre labels are rounded back to whole centimetres, so 0.1 m reads "10cm"; metre
        // labels print the coordinate itself.
        const double value = centimetres ? std::round(c * 100.0) : static_cast<double>(c);
        return QString::number(value, 'g', 6) + grid.unitText;
    };
    // Labels sit at all 2*number+1 step positions from min to max and are never turned by
    // angleDegrees; skipCentre drops the one within 1e-5 of the centre, which in mode 2 the "(Y)"
    // label marks.
    const auto xLabels = [&](bool skipCentre) {
        for (int k = 0; k <= 2 * grid.number; ++k) {
            const float c = xMin + k * step;
            if (skipCentre && std::fabs(c - grid.x) < 1e-5f)
                continue;
            geometry.labels.push_back(GridLabel{"ShowCircleX" + fixed6(c), labelText(c).toStdString(),
                                                Point3{c, grid.y, grid.z}, scale});
        }
    };
    const auto yLabels = [&](bool markCentre) {
        for (int k = 0; k <= 2 * grid.number; ++k) {
            const float c = yMin + k * step;
            QString text = labelText(c);
            if (markCentre && std::fabs(c - grid.y) < 1e-5f)
                text += QStringLiteral("(Y)");
            geometry.labels.push_back(
                GridLabel{"ShowCircleY" + fixed6(c), text.toStdString(), Point3{grid.x, c, grid.z}, scale});
        }
    };
    if (grid.labelMode == 1) {
        xLabels(false);
    } else if (grid.labelMode == 2) {
        xLabels(true);
        yLabels(true);
    } else {
        yLabels(false);
    }
    return geometry;
}

int gridAngleUp(int angle)
{
    ++angle;
    // Example: Up takes 359 and 360 to 0, and Down takes 1 and 0 to 360, so Up never returns 360
    // and Down never returns 0.
    return angle >= 360 ? 0 : angle;
}

int gridAngleDown(int angle)
{
    --angle;
    return angle <= 0 ? 360 : angle;
}

PointAngles pointAngles(const Point3& p)
{
    const float range = static_cast<float>(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z));
    const float v = static_cast<float>(std::asin(p.z / range) * 180 / kPi);
    const double vRadians = v * 0.017453292519943295;
    // Since cos(v)*range is the planar length, h = asin(x/planar): (1,1,0) gives v 0 and h 45, and
    // h stays within -90..90, so +y and -y read alike.
    const float h = static_cast<float>(std::asin(p.x / std::cos(vRadians) / range) * 180 / kPi);
    return PointAngles{h, v};
}

float pairElevation(const Point3& a, const Point3& b)
{
    const float horizontal = static_cast<float>(std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)));
    const float vertical = static_cast<float>(std::fabs(a.z - b.z));
    // A 5 m rise over 5 m horizontally gives 45, and a nonzero rise over no horizontal distance
    // gives 90.
    return static_cast<float>(std::atan(vertical / horizontal) * 180 / kPi);
}

QString positionText(const Point3& p)
{
    return QStringLiteral("(%1,%2,%3)")
        .arg(QString::number(p.x, 'f', 2), QString::number(p.y, 'f', 2), QString::number(p.z, 'f', 2));
}

}  // namespace pick
