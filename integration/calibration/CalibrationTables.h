#pragma once
// The calibration tables of the bench as numbers, text and bytes, without any widget,
// socket or clock: segment codes from picked points, the table text file (written and
// read), the range table inside a configuration packet (and its read-back), the
// reflectivity table images, their 270-byte packets and the PD family's configuration
// packet, and the reflectivity tool's table file.
//
// Codes are whole numbers that travel as 16-bit fields, high byte first (the tool image:
// low byte first): the low eight bits of code / 256 and of code % 256. A negative slope or
// intercept travels as 65536 minus its magnitude.
//
//   RangeTablePacket (1206 bytes, a copy of the device packet):
//   | 0-7 AA 00 FF 11 22 22 AA AA | ... | 160-167 marker | ... | 374-629 table | ... | 1204 0F F0 |
//     8 channels: 32-byte blocks at 374 + 32c: start, then a, b, offset of entries 0-4
//     4 channels: 30-byte blocks at 374 + 30c: a, b, offset of entries 0-4; start at 854 + 2c
//
//   ReflectivityTablePacket (270 bytes): the table-write datagram (NV/CalibrationBinPacket.h)
//   of image slice k at address FF1000 + 256k, so always three address bytes:
//   | AA 11 AA 11 22 22 CC CC 69 | FF (10 + k) 00 | 256 image bytes | 0F F0 |
//
//   PdReflectivityPacket (1206 bytes, a copy of the device packet): marker at 160-167,
//   4 channels x 15 entries of 6 bytes from 494.
#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace caltable {

constexpr int kChannels = 8;
constexpr int kRangeEntries = 5;
constexpr int kRangePoints = 6;
constexpr int kReflectivityEntries = 24;
constexpr int kReflectivityPoints = 18;
constexpr int kPdChannels = 4;
constexpr int kPdEntries = 15;
constexpr int kMaxCode = 65535;
constexpr int kMaxSignedRangeCode = 32767;  // the lidar reads range slopes and intercepts as signed

constexpr size_t kPacketSize = 1206;
constexpr size_t kMarkerOffset = 160;
constexpr size_t kRangeTableOffset = 374;
constexpr size_t kRangeTableEnd = 630;           // 256 bytes
constexpr size_t kRangeTableFourChannelEnd = 494;  // 4 x 30 bytes
constexpr size_t kFourChannelStartOffset = 854;
constexpr size_t kPdTableOffset = 494;
constexpr size_t kImageSize = 8192;
constexpr size_t kToolImageSize = 5760;  // 3 groups x 32 channels x 30 values x 2 bytes
constexpr uint32_t kReflectivityAddress = 0xFF1000;  // where slice 0 of an image goes
// The last slice of a full image still lies below 1000000, so every packet keeps 270 bytes.
static_assert(kReflectivityAddress + kImageSize - 1 <= 0xFFFFFF);
constexpr int kToolChannels = 32;
constexpr int kToolGroups = 3;
constexpr int kToolValues = 30;

using Packet = std::array<uint8_t, kPacketSize>;
using Points = QVector<QVector<double>>;  // [channel][point]

int roundHalfAway(double value);

struct Entry {
    int a = 0;       // slope code
    int b = 0;       // intercept code
    int offset = 0;  // where the segment ends (range) or its scaled end (reflectivity)
    bool operator==(const Entry& other) const { return a == other.a && b == other.b && offset == other.offset; }
};

struct RangeTable {
    std::array<int, kChannels> start{};
    std::array<std::array<Entry, kRangeEntries>, kChannels> entries{};
};

struct ReflectivityTable {
    std::array<std::array<Entry, kReflectivityEntries>, kChannels> entries{};
};

// The outcome of turning picks into a table: the table, or the reason it was refused (a
// text that names the channel and the point or segment).
template <typename Table>
struct Built {
    Table table;
    QString refusal;
    bool ok() const { return refusal.isEmpty(); }
};

// ---- Segment codes ----
Entry rangeSegment(double x0, double y0, double x1, double y1);
Entry reflectivitySegment(double x0, double y0, double x1, double y1);

// Range table of `channels` from six points each (start at point 0). Refused: too few
// points, a NaN, neighbours with equal x, a slope or intercept code beyond +-32767, an end or
// start outside 0..65535.
Built<RangeTable> buildRangeTable(const Points& x, const Points& y, const QVector<int>& channels);
// Reflectivity table of channels 0..channelCount-1 from 18 points each; the 24-entry layout
// copies its first eight segments into entries 0-7 with b + 4000. Refused as above, with
// any code above 65535 before folding.
Built<ReflectivityTable> buildReflectivityTable(const Points& x, const Points& y, int channelCount, bool layout24);

// ---- Table text (CR LF line ends) ----
QString tableHeader();
// Entry lines of `channels`, then the start line(s): one, or two for 8 channels.
QString rangeTableText(const RangeTable& table, const QVector<int>& channels, int channelCount);
QString reflectivityTableText(const ReflectivityTable& table, int channelCount, int entriesPerChannel);

// Where a table file fails its reader: the first line (counted from 1, with its bytes)
// that does not parse or holds a value that does not fit its field, or a last entry line
// without its line end (cut); line 0 when the file holds no table row at all. A file with a
// fault is never written to a lidar.
struct FileFault {
    int line = 0;
    QByteArray text;
    bool cut = false;  // the file ends inside this entry line: a copy stopped short
};

// Table text files are a few kilobytes (a reflectivity file to which many tables were
// appended stays far below this); anything larger is no table file and is not read.
constexpr qint64 kLargestTableFile = 1 << 20;

// The rows a table file held, by channel and entry.
using PresentRows = std::array<std::array<bool, kReflectivityEntries>, kChannels>;

struct ReadRange {
    RangeTable table;
    PresentRows present{};
    int startLines = 0;
    std::optional<FileFault> fault;
};
struct ReadReflectivity {
    ReflectivityTable table;
    PresentRows present{};
    int highestEntry = -1;  // of the lines stored
    std::optional<FileFault> fault;
};
// Every line but blank ones (commas and blanks only count as blank) and the header must be
// a table row whose first five fields are whole numbers, nothing else in them (not a NUL
// byte either; fields after the fifth are not read): channel and entry inside the table,
// codes a and b in 0-65536 (65536 is how a tiny negative value folds), the offset and the
// start values in 0-65535. Range files hold entries 0-4
// of channels 0-7 and at most two start lines ("…,T"). Reflectivity files hold entries
// 0..entriesPerChannel-1 of channels 0..channels-1; in a 24-entry table the copies in
// entries 0-7 carry b + 4000, up to 69536. A last entry line must end with its line end.
ReadRange readRangeTableText(const QByteArray& text);
ReadReflectivity readReflectivityTableText(const QByteArray& text, int channels, int entriesPerChannel);

// What a table read from a file lacks of the rows the lidar's table needs, one item a line
// (the start line of channels 0-3, and of 4-7 for eight channels; the entries of each
// channel below the count); empty when nothing is missing. The bench writes every table
// whole, so a missing row is a cut copy: its values would reach the lidar as zeros.
QString missingRows(const ReadRange& read, int channelCount);
// The channel of a single-channel range table, as the picking window's single-channel load
// saves it: the five entries of one channel below the count and of no other, the start
// line(s) of the channel count, and no start value but that channel's own. Such a table is
// written as that load writes it: its channel alone, the rest as the lidar reports it.
std::optional<int> singleChannelOf(const ReadRange& read, int channelCount);
QString missingRows(const ReadReflectivity& read, int channelCount, int entriesPerChannel);

// ---- Range table in the configuration packet ----
// Header, marker and tail over a copy of the device packet.
Packet commandPacketFrom(const uint8_t* devicePacket);
// Every channel below the count written over a cleared table region.
Packet rangeTablePacket(const uint8_t* devicePacket, const RangeTable& table, int channelCount);
// Only `channel`'s block and start written; the rest keeps the device packet's bytes.
Packet singleChannelRangePacket(const uint8_t* devicePacket, const RangeTable& table, int channel, int channelCount);
Packet rangeTableClearPacket(const uint8_t* devicePacket);

struct StoredSegment {
    float slope = 0;      // signed field / 8192
    float intercept = 0;  // signed field
    int end = 0;          // unsigned field
};
struct StoredChannel {
    int start = 0;
    std::array<StoredSegment, kRangeEntries> segments{};
};
// The range tables the lidar reports in its device packet.
std::vector<StoredChannel> decodeRangeTables(const uint8_t* devicePacket, bool eightChannelLayout, int channelCount);
// Six points per channel: the start and the five segment ends, each on its segment's line.
void rangeTablePoints(const std::vector<StoredChannel>& channels, Points& x, Points& y);

// ---- Reflectivity images and packets ----
QByteArray reflectivityImage(const ReflectivityTable& table, int channelCount, bool layout24);
QByteArray pdReflectivityImageEntries(const ReflectivityTable& table);  // 60 entries, 360 bytes
// The packets of an image of at most kImageSize bytes, each carrying a whole slice (the
// last filled up with zeros; an empty image gives one slice of zeros).
std::vector<QByteArray> reflectivityPackets(const QByteArray& image);
Packet pdReflectivityPacket(const uint8_t* devicePacket, const ReflectivityTable& table);

// The hex dump of one packet for the packet log: the packet log's layout, CR LF line ends,
// and two empty lines after it.
QString dumpPacketHex(const QByteArray& packet);

// ---- The reflectivity tool's table file ----
struct ToolTable {
    std::array<std::array<int, kToolValues>, kToolChannels * kToolGroups> rows{};
    int groups = 0;  // complete groups stored
    std::optional<FileFault> fault;
};
// Every group must be whole: channel 0-31, group 1-3 and 30 hexadecimal values of 16 bits,
// each token nothing but its number; a group cut short at the end is a fault as well.
ToolTable readToolTable(const QByteArray& text);
QByteArray toolImage(const ToolTable& table);

}  // namespace caltable
