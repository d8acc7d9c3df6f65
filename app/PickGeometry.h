#pragma once
// Geometry of the 3D view's measuring tools, kept apart from the view so it is checked
// without rendering: the distance label of two picked points, the hover read-out's angle,
// the crop box and angle window of an area pick, the measurement grid and the angles of
// the point-analysis dialog.
#include <InteractionMuchSetInit.h>  // AngleRange
#include <PointInfo.h>

#include <QString>
#include <QVector>

#include <array>
#include <string>
#include <vector>

namespace pick {

struct Point3 {
    double x = 0, y = 0, z = 0;
};

// ---- distance measurement -------------------------------------------------------------

// Straight-line distance: differences, squares and root in single precision (the
// measurement label and the point-analysis dialog alike).
float measuredDistance(const Point3& a, const Point3& b);

struct DistanceLabel {
    std::string text;  // the distance in metres, 6 decimals, then "M"
    Point3 position;   // midpoint of the pair
};
DistanceLabel distanceLabel(const Point3& a, const Point3& b);

// ---- hover read-out -------------------------------------------------------------------

// Horizontal angle in degrees of the point (x, y) in the convention of the packet-format
// family (1 and 3 have their own; others keep the plain angle to the x axis). A point on
// the z axis has no direction: it reads 0.
double hoverAngle(double x, double y, int family);
// "Distance:<d>m    H_angle:<a>", both with 6 decimals.
QString hoverReadoutText(const Point3& p, int family);

// ---- area pick ------------------------------------------------------------------------

// The crop box in metres; minima above maxima is an empty box.
struct CropBounds {
    float xMin = 1000, xMax = -1000, yMin = 1000, yMax = -1000, zMin = 1000, zMax = -1000;
    void widen(float x, float y, float z);
};

// Widens the window by one point's horizontal and vertical angle.
void widenAngleRange(AngleRange& range, float hAngle, float vAngle);
// The angle window after a new pick starts: empty, so any point widens it.
AngleRange emptyAngleRange();
// The reset of a per-channel record of the NV family (its vertical maximum starts at -999).
AngleRange emptyChannelAngleRange();
// {hMin, hMax, vMin, vMax} in hundredths of a degree, truncated toward zero.
QVector<int> angleWindowHundredths(const AngleRange& range);

// ---- measurement grid -----------------------------------------------------------------

struct GridParameters {
    float x = 0, y = 0, z = 0;     // centre, metres
    int number = 20;               // lines on each side and number of circles
    int unit = 10;                 // spacing, in the unit below
    QString unitText = QStringLiteral("m");
    int labelMode = 0;             // 0 labels along y, 1 along x, 2 both
};

struct GridLine {
    std::string id;
    Point3 from, to;
};
struct GridCircle {
    double radius;
    Point3 centre;
};
struct GridLabel {
    std::string id;
    std::string text;
    Point3 position;
    double scale;
};
struct GridGeometry {
    std::vector<GridLine> lines;  // per offset: L, U, R, B
    std::vector<GridCircle> circles;
    std::vector<GridLabel> labels;
};

// The grid's lines (end points turned by angleDegrees about the z axis, clockwise seen
// from +z), circles and labels as plain data.
GridGeometry buildGrid(const GridParameters& grid, int angleDegrees = 0);
// One step of Ctrl+Up / Ctrl+Down: the angle stays within 0..360.
int gridAngleUp(int angle);
int gridAngleDown(int angle);

// ---- point analysis -------------------------------------------------------------------

struct PointAngles {
    float hDegrees;  // between the horizontal direction and the y axis, positive towards +x
    float vDegrees;  // elevation
};
PointAngles pointAngles(const Point3& p);
// Elevation of the segment between 0 and 90 degrees, whichever point is higher.
float pairElevation(const Point3& a, const Point3& b);
// "(x,y,z)" with two decimals each.
QString positionText(const Point3& p);

}  // namespace pick
