/*
 * Turns a frame's points into CSV text. CsvPointFilter decides point by point, and appendCsvRows
 * formats each accepted point in one of the two layouts that csvHeaderLine titles. Both take the
 * same saveDistanceOnly choice, so the header and the rows agree. Numbers go through appendInteger
 * and appendNumber, and the timestamp is split here into whole seconds and nanoseconds.
 */
#include "CsvFrameFormat.h"

#include <NumberText.h>

#include <cmath>
#include <cstdint>

namespace cw {
namespace {

// Whole seconds and the nanoseconds of the rest, both truncated. Times that do not fit an
// unsigned 64-bit count (negative, NaN, infinite) are written as 0.
void splitTimestamp(double seconds, uint64_t& whole, uint64_t& nanoseconds)
{
    whole = 0;
    nanoseconds = 0;
    // The negated test also rejects NaN. 2^64 is the first double that no longer fits in uint64_t.
    if (!(seconds >= 0) || seconds >= 18446744073709551616.0)
        return;
    whole = uint64_t(seconds);
    // For example, 12.5 gives 12 and 500000000.
    nanoseconds = uint64_t((seconds - double(whole)) * 1000000000.0);
}

bool within(float value, float min, float max) { return value >= min && value <= max; }

}  // namespace

CsvPointFilter::CsvPointFilter(const CsvOptions& options_, const SelectionBox& box_, const std::string& typeName)
    : options(options_), box(box_), boxIgnored(typeName.find("GZ0") != std::string::npos)
{
}

bool CsvPointFilter::accepts(const PointInfo& p) const
{
    // A negative or NaN distance rejects the point before any other test.
    if (!(p.Distance >= 0))
        return false;
    if (!within(p.H_angle, options.hMinAngle, options.hMaxAngle) ||
        !within(p.V_angle, options.vMinAngle, options.vMaxAngle))
        return false;
    if (!options.channelChecked[p.Channel])
        return false;
    // The box applies only when it is on and not ignored for this type.
    if (box.on && !boxIgnored)
        return within(p.x, box.xMin, box.xMax) && within(p.y, box.yMin, box.yMax) && within(p.z, box.zMin, box.zMax);
    return true;
}

std::string csvHeaderLine(bool saveDistanceOnly)
{
    // The header's trailing comma matches the ",\r\n" that ends every distance-only row.
    if (saveDistanceOnly)
        return "Channel,Distance,\r\n";
    return "FrameNumber,Channel,Points_X,Points_Y,Points_Z,H_angle,V_angle,Distance1,Intensity1,"
           "Distance2,Intensity2,Timestamp_s,Timestamp_ns\r\n";
}

void appendCsvRows(std::string& out, const PointInfo* points, size_t count, int frameNumber,
                   const CsvPointFilter& filter)
{
    const bool distanceOnly = filter.options.saveDistanceOnly;
    for (size_t i = 0; i < count; ++i) {
        const PointInfo& p = points[i];
        if (!filter.accepts(p))
            continue;
        if (distanceOnly) {
            appendInteger(out, int(p.Channel));
            out += ',';
            appendNumber(out, p.Distance);
            out += ",\r\n";
            continue;
        }
        uint64_t seconds, nanoseconds;
        // The point's timestamp is treated as seconds and split into the last two columns.
        splitTimestamp(p.Mtimestamp_nsce, seconds, nanoseconds);
        appendInteger(out, frameNumber);
        out += ',';
        appendInteger(out, int(p.Channel));
        // The order is X, Y, Z, H_angle, V_angle, Distance1, as in the header.
        for (float value : {p.x, p.y, p.z, p.H_angle, p.V_angle, p.Distance}) {
            out += ',';
            appendNumber(out, value);
        }
        out += ',';
        appendInteger(out, int(p.Intensity));
        out += ',';
        appendNumber(out, p.Distance2);
        out += ',';
        appendInteger(out, int(p.Intensity2));
        out += ',';
        appendInteger(out, seconds);
        out += ',';
        appendInteger(out, nanoseconds);
        out += "\r\n";
    }
}

}  // namespace cw
