#pragma once
// LAS 1.4 layout as our frame files use it: the 375-byte public header block without
// variable-length records, followed directly by point data records of format 3.
// All numbers are little-endian.
//
//   header  [0 ..375)   signature "LASF", version 1.4, counts, scales, offsets, bounds
//   point 0 [375..409)  X Y Z (int32) | intensity | flags | class | angle | user | source
//   point 1 [409..443)  | GPS time (double) | red green blue (uint16)
#include <cstddef>

namespace cw::las {

// Public header block.
constexpr size_t FileSignature = 0;          // char[4] "LASF"
constexpr size_t FileSourceId = 4;           // uint16
constexpr size_t GlobalEncoding = 6;         // uint16
constexpr size_t ProjectId = 8;              // 16 bytes (GUID)
constexpr size_t VersionMajor = 24;          // uint8
constexpr size_t VersionMinor = 25;          // uint8
constexpr size_t SystemIdentifier = 26;      // char[32]
constexpr size_t GeneratingSoftware = 58;    // char[32]
constexpr size_t CreationDayOfYear = 90;     // uint16
constexpr size_t CreationYear = 92;          // uint16
constexpr size_t HeaderSize = 94;            // uint16
constexpr size_t OffsetToPointData = 96;     // uint32
constexpr size_t NumberOfVlrs = 100;         // uint32
constexpr size_t PointFormat = 104;          // uint8
constexpr size_t PointRecordLength = 105;    // uint16
constexpr size_t LegacyPointCount = 107;     // uint32
constexpr size_t LegacyPointsByReturn = 111; // uint32[5]
constexpr size_t ScaleX = 131;               // double; Y and Z follow
constexpr size_t OffsetX = 155;              // double; Y and Z follow
constexpr size_t MaxX = 179;                 // double; then min X, max Y, min Y, max Z, min Z
constexpr size_t WaveformStart = 227;        // uint64
constexpr size_t FirstEvlrStart = 235;       // uint64
constexpr size_t NumberOfEvlrs = 243;        // uint32
constexpr size_t PointCount = 247;           // uint64
constexpr size_t PointsByReturn = 255;       // uint64[15]
constexpr size_t HeaderBytes = 375;
constexpr size_t TextFieldBytes = 32;        // system identifier, generating software
static_assert(PointsByReturn + 15 * 8 == HeaderBytes, "LAS 1.4 header is 375 bytes");

// Point data record format 3.
constexpr size_t PointX = 0;                 // int32, (x - offset) / scale
constexpr size_t PointY = 4;                 // int32
constexpr size_t PointZ = 8;                 // int32
constexpr size_t PointIntensity = 12;        // uint16
constexpr size_t PointReturnFlags = 14;      // return number bits 0-2, number of returns bits 3-5
constexpr size_t PointClassification = 15;   // uint8
constexpr size_t PointScanAngleRank = 16;    // int8
constexpr size_t PointUserData = 17;         // uint8
constexpr size_t PointSourceId = 18;         // uint16
constexpr size_t PointGpsTime = 20;          // double
constexpr size_t PointRed = 28;              // uint16; green and blue follow
constexpr size_t PointRecordBytes = 34;
static_assert(PointRed + 3 * 2 == PointRecordBytes, "point format 3 records are 34 bytes");

constexpr unsigned char Format3 = 3;
constexpr double CoordinateScale = 0.0001;   // metres per step: 0.1 mm

}  // namespace cw::las
