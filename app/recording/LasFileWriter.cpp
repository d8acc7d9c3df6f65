/*
 * Builds one frame's LAS file in a reused buffer and writes it with a single call. The first
 * finite point fixes the per-axis offsets, each point is quantised to 0.1 mm steps from them, and
 * non-finite or out-of-range points are skipped. The header is filled last, once the kept count
 * and bounds are known.
 */
#include "LasFileWriter.h"

#include "LasLayout.h"
#include <ByteOrder.h>
#include "WholeFile.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

namespace cw {
namespace {

bool isFinitePoint(const PointInfo& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Steps of 0.1 mm from the offset, rounded half away from zero; false when the value
// would not fit the record's int32.
bool quantise(float coordinate, double offset, int32_t& steps)
{
    // Example: x = 3.5 with offset 3 gives 0.5 / 0.0001 = 5000 steps. The range is checked in
    // double before the cast, since converting an out-of-range double to int32 is undefined.
    const double value = std::round((double(coordinate) - offset) / las::CoordinateScale);
    if (value < double(std::numeric_limits<int32_t>::min()) || value > double(std::numeric_limits<int32_t>::max()))
        return false;
    steps = int32_t(value);
    return true;
}

struct Bounds {
    // Starts inverted so the first add sets both ends. The first finite point is always within one
    // metre of its own offset, so every written file has at least one point and real bounds.
    int32_t min = std::numeric_limits<int32_t>::max();
    int32_t max = std::numeric_limits<int32_t>::min();
    void add(int32_t v)
    {
        min = std::min(min, v);
        max = std::max(max, v);
    }
};

void putPointRecord(uint8_t* r, const int32_t (&xyz)[3], const PointInfo& p)
{
    // The zero fill leaves classification, scan angle and user data at 0.
    std::fill(r, r + las::PointRecordBytes, uint8_t(0));
    putLe32(r + las::PointX, uint32_t(xyz[0]));
    putLe32(r + las::PointY, uint32_t(xyz[1]));
    putLe32(r + las::PointZ, uint32_t(xyz[2]));
    putLe16(r + las::PointIntensity, p.Intensity);
    // Return number 1 in bits 0-2 and number of returns 1 in bits 3-5 make the byte 9.
    r[las::PointReturnFlags] = 1 | (1 << 3); // return 1 of 1
    putLe16(r + las::PointSourceId, p.Channel);
    putLeDouble(r + las::PointGpsTime, p.Mtimestamp_nsce);
    putLe16(r + las::PointRed, p.r);
    putLe16(r + las::PointRed + 2, p.g);
    putLe16(r + las::PointRed + 4, p.b);
}

void putText(uint8_t* field, const std::string& text)
{
    // At most 32 bytes and no terminator; shorter texts keep the header's zero fill as padding.
    std::copy_n(text.begin(), std::min(text.size(), las::TextFieldBytes), field);
}

void putHeader(uint8_t* h, const LasFileStamp& stamp, const double (&offset)[3], const Bounds (&bounds)[3],
               uint64_t count)
{
    std::fill(h, h + las::HeaderBytes, uint8_t(0));
    std::copy_n("LASF", 4, h + las::FileSignature);
    h[las::VersionMajor] = 1;
    h[las::VersionMinor] = 4;
    putText(h + las::SystemIdentifier, stamp.systemIdentifier);
    putText(h + las::GeneratingSoftware, stamp.generatingSoftware);
    putLe16(h + las::CreationDayOfYear, stamp.creationDayOfYear);
    putLe16(h + las::CreationYear, stamp.creationYear);
    putLe16(h + las::HeaderSize, uint16_t(las::HeaderBytes));
    putLe32(h + las::OffsetToPointData, uint32_t(las::HeaderBytes));
    h[las::PointFormat] = las::Format3;
    putLe16(h + las::PointRecordLength, uint16_t(las::PointRecordBytes));
    // Over 4294967295 points the legacy fields hold 0, while the 64-bit fields below keep the true
    // count.
    const uint32_t legacyCount = count > std::numeric_limits<uint32_t>::max() ? 0 : uint32_t(count);
    putLe32(h + las::LegacyPointCount, legacyCount);
    putLe32(h + las::LegacyPointsByReturn, legacyCount);
    for (int axis = 0; axis < 3; ++axis) {
        putLeDouble(h + las::ScaleX + 8 * axis, las::CoordinateScale);
        putLeDouble(h + las::OffsetX + 8 * axis, offset[axis]);
        // Bounds of the coordinates as stored, i.e. after quantisation.
        putLeDouble(h + las::MaxX + 16 * axis, offset[axis] + bounds[axis].max * las::CoordinateScale);
        // Each axis takes 16 bytes: max, then min.
        putLeDouble(h + las::MaxX + 16 * axis + 8, offset[axis] + bounds[axis].min * las::CoordinateScale);
    }
    putLe64(h + las::PointCount, count);
    putLe64(h + las::PointsByReturn, count);
}

}  // namespace

void setLasCreationDay(LasFileStamp& stamp, std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // tm_yday counts from 0 and tm_year from 1900.
    stamp.creationDayOfYear = uint16_t(utc.tm_yday + 1);
    stamp.creationYear = uint16_t(utc.tm_year + 1900);
}

LasWriteResult LasFileWriter::write(const std::string& path, const PointCloudInfo& frame, const LasFileStamp& stamp)
{
    LasWriteResult result;
    const auto first = std::find_if(frame.points.begin(), frame.points.end(), isFinitePoint);
    // All points non-finite: no file, fileWritten false and an empty error.
    if (first == frame.points.end()) {
        result.pointsSkipped = frame.points.size();
        return result;
    }
    // Truncation goes toward zero: x = -2.7 gives offset -2.
    const double offset[3] = {std::trunc(double(first->x)), std::trunc(double(first->y)),
                              std::trunc(double(first->z))};

    // Sized for every point; skipped points leave the tail unused, and only the written records
    // are saved.
    m_bytes.resize(las::HeaderBytes + frame.points.size() * las::PointRecordBytes);
    Bounds bounds[3];
    uint8_t* record = m_bytes.data() + las::HeaderBytes;
    for (const PointInfo& p : frame.points) {
        int32_t xyz[3];
        if (!isFinitePoint(p) || !quantise(p.x, offset[0], xyz[0]) || !quantise(p.y, offset[1], xyz[1]) ||
            !quantise(p.z, offset[2], xyz[2])) {
            ++result.pointsSkipped;
            continue;
        }
        for (int axis = 0; axis < 3; ++axis)
            bounds[axis].add(xyz[axis]);
        putPointRecord(record, xyz, p);
        record += las::PointRecordBytes;
        ++result.pointsWritten;
    }
    putHeader(m_bytes.data(), stamp, offset, bounds, result.pointsWritten);

    const size_t size = size_t(record - m_bytes.data());
    result.error = writeWholeFile(path, m_bytes.data(), size);
    result.fileWritten = result.error.empty();
    if (!result.fileWritten)
        result.pointsWritten = 0;
    return result;
}

}  // namespace cw
