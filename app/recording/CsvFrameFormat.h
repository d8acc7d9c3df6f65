#pragma once
// The text of the CSV frame export: which points of a frame become rows and how a row
// reads. Lines end with "\r\n" because the files are read by Windows programs.
#include <PointInfo.h>

#include <array>
#include <string>

namespace cw {

constexpr int MaxChannels = 256;

// The choices of the options form, as stored at its last OK.
struct CsvOptions {
    int frameNumber = 1;
    float hMinAngle = -60, hMaxAngle = 60;   // degrees
    float vMinAngle = -180, vMaxAngle = 180; // degrees
    std::array<bool, MaxChannels> channelChecked = filledChannels();
    bool saveDistanceOnly = false;

    static std::array<bool, MaxChannels> filledChannels()
    {
        std::array<bool, MaxChannels> all{};
        all.fill(true);
        return all;
    }
};

// The main window's selection box, metres.
struct SelectionBox {
    bool on = false;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0, zMin = 0, zMax = 0;
};

// Everything that decides which points of a frame are written.
struct CsvPointFilter {
    CsvOptions options;
    SelectionBox box;
    bool boxIgnored = false; // the GZ0 types are not filtered by the selection box

    CsvPointFilter(const CsvOptions& options, const SelectionBox& box, const std::string& typeName);
    // Every comparison is inclusive and fails for NaN.
    bool accepts(const PointInfo& point) const;
};

// The header line, line end included.
std::string csvHeaderLine(bool saveDistanceOnly);

// Appends one row, line end included, per accepted point of the frame. frameNumber is
// the writer's running number of the frame in this recording, from 1.
void appendCsvRows(std::string& out, const PointInfo* points, size_t count, int frameNumber,
                   const CsvPointFilter& filter);

}  // namespace cw
