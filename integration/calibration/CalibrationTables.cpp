#include "CalibrationTables.h"

#include <dialogs/AdvancedCodec.h>
#include <ByteOrder.h>
#include <LidarCommandPacket.h>
#include <NV/CalibrationBinPacket.h>

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>

namespace caltable {
namespace {

// A code as it travels, high byte first: the low eight bits of code / 256 and of code % 256.
// Codes are never negative (the generators fold, the file readers refuse), so that is the
// code modulo 65536: 65536 goes as 00 00, b + 4000 copies above it keep their low 16 bits.
void putCode(uint8_t* at, int code)
{
    at[0] = static_cast<uint8_t>(code / 256);
    at[1] = static_cast<uint8_t>(code % 256);
}

// A segment's codes with the magnitudes they were folded from (a negative slope or
// intercept travels as 65536 minus its magnitude).
struct Coded {
    Entry entry;
    int slopeMagnitude = 0;
    int interceptMagnitude = 0;
};

int fold(float value, int magnitude)
{
    return value >= 0 ? magnitude : 65536 - magnitude;
}

Coded coded(float slope, float slopeScale, float intercept, int offset)
{
    Coded c;
    c.slopeMagnitude = roundHalfAway(std::fabs(slope) * slopeScale);  // the product in single precision
    c.interceptMagnitude = roundHalfAway(std::fabs(intercept));
    c.entry = {fold(slope, c.slopeMagnitude), fold(intercept, c.interceptMagnitude), offset};
    return c;
}

Coded codeRangeSegment(double x0, double y0, double x1, double y1)
{
    const float a = static_cast<float>((y0 - y1) / (x0 - x1));
    const float b = static_cast<float>(y0 - static_cast<double>(a) * x0);
    return coded(a, 8192.0f, b, roundHalfAway(x1));
}

Coded codeReflectivitySegment(double x0, double y0, double x1, double y1)
{
    const float s = static_cast<float>((y0 - y1) / ((x0 - x1) * 0.0625));
    const float t = static_cast<float>(y0 - static_cast<double>(s) * x0 * 0.0625);
    return coded(s, 256.0f, t, roundHalfAway(x1 * 0.0625));
}

// The refusals are shown by the calibration bench, in its language.
QString refusalText(const char* text)
{
    return QCoreApplication::translate("CalibrationDig_NV", text);
}

// Points 0..count-1 of `channel`: present, numbers, x strictly changing between the given
// neighbours.
QString checkPoints(const Points& x, const Points& y, int channel, int count, const QVector<QPair<int, int>>& segments)
{
    if (channel >= x.size() || channel >= y.size() || x[channel].size() < count || y[channel].size() < count)
        return refusalText(QT_TRANSLATE_NOOP("CalibrationDig_NV", "通道%1的点数不足%2个，未生成校准表！"))
            .arg(channel)
            .arg(count);
    for (int i = 0; i < count; ++i)
        if (std::isnan(x[channel][i]) || std::isnan(y[channel][i]) || std::isinf(x[channel][i]) || std::isinf(y[channel][i]))
            return refusalText(QT_TRANSLATE_NOOP("CalibrationDig_NV", "通道%1点%2不是有效数字，未生成校准表！"))
                .arg(channel)
                .arg(i + 1);
    for (const auto& [from, to] : segments)
        if (x[channel][from] == x[channel][to])
            return refusalText(QT_TRANSLATE_NOOP("CalibrationDig_NV", "通道%1点%2与点%3横坐标相同，未生成校准表！"))
                .arg(channel)
                .arg(from + 1)
                .arg(to + 1);
    return {};
}

QString segmentRefusal(int channel, int from, int to)
{
    return refusalText(QT_TRANSLATE_NOOP("CalibrationDig_NV", "通道%1点%2到点%3的校准值超出范围，未生成校准表！"))
        .arg(channel)
        .arg(from + 1)
        .arg(to + 1);
}

bool fitsUnsigned(int value)
{
    return value >= 0 && value <= kMaxCode;
}

QVector<QPair<int, int>> rangeSegments()
{
    QVector<QPair<int, int>> pairs;
    for (int i = 0; i < kRangeEntries; ++i)
        pairs.append({i, i + 1});
    return pairs;
}

// Point pairs of the reflectivity segments: curves 0-8 and 9-17 (24-entry layout) or
// 0-5, 6-11 and 12-17; no segment joins two curves.
QVector<QPair<int, int>> reflectivitySegments(bool layout24)
{
    QVector<QPair<int, int>> pairs;
    const int curveLength = layout24 ? 9 : 6;
    for (int start = 0; start < kReflectivityPoints; start += curveLength)
        for (int i = start; i + 1 < start + curveLength; ++i)
            pairs.append({i, i + 1});
    return pairs;
}

QString number(int value)
{
    return QString::number(value);
}

QString entryLine(int channel, int entry, const Entry& e)
{
    return QStringLiteral("%1,%2,%3,%4,%5\r\n").arg(channel).arg(entry).arg(number(e.a), number(e.b), number(e.offset));
}

// Splits a table line at commas, empty fields dropped.
QList<QByteArray> fieldsOf(const QByteArray& line)
{
    QList<QByteArray> fields;
    for (const QByteArray& field : line.split(','))
        if (!field.isEmpty())
            fields.append(field);
    return fields;
}

// A field as a whole number in the base within [lowest, highest]; nothing for anything else.
// Qt reads the field as a C string and would stop at a NUL byte, taking the "3" of a "332"
// whose tail a power loss turned into NULs: a field holding one is no number.
std::optional<int> numberIn(const QByteArray& field, int base, int lowest, int highest)
{
    if (field.contains('\0'))
        return std::nullopt;
    bool ok = false;
    const qlonglong value = field.trimmed().toLongLong(&ok, base);
    return ok && value >= lowest && value <= highest ? std::optional<int>(int(value)) : std::nullopt;
}

std::optional<int> integerIn(const QByteArray& field, int lowest, int highest)
{
    return numberIn(field, 10, lowest, highest);
}

// 65536 is how the generators fold a negative value too small to show in 16 bits.
constexpr int kLargestFoldedCode = 65536;
// The 24-entry reflectivity table copies its first eight segments with b + 4000, unfolded.
constexpr int kCopiedIntercept = 4000;
constexpr int kCopiedEntries = 8;

struct TableLine {
    int number = 0;  // from 1
    QByteArray text;
    QList<QByteArray> fields;
    bool ended = true;  // false for a last line without its line end
};

// A table file saved by a spreadsheet or an editor may begin with the UTF-8 byte order
// mark: it is no part of the first line.
QByteArray withoutByteOrderMark(const QByteArray& text)
{
    static const QByteArray kByteOrderMark("\xEF\xBB\xBF");
    return text.startsWith(kByteOrderMark) ? text.mid(kByteOrderMark.size()) : text;
}

// A line of nothing but commas and blanks is what a spreadsheet leaves of a cleared row.
bool isBlank(const QByteArray& line)
{
    return QByteArray(line).replace(',', QByteArray()).trimmed().isEmpty();
}

// The lines of a table file with their numbers; blank lines left out. CR LF and LF alike.
QVector<TableLine> tableLines(const QByteArray& text)
{
    QVector<TableLine> lines;
    int number = 0;
    const QList<QByteArray> split = withoutByteOrderMark(text).split('\n');
    for (QByteArray line : split) {
        ++number;
        const bool ended = number < split.size();  // the part after the last line end has none
        if (line.endsWith('\r'))
            line.chop(1);
        if (!isBlank(line))
            lines.append({number, line, fieldsOf(line), ended});
    }
    return lines;
}

bool isHeader(const TableLine& line)
{
    return !line.fields.isEmpty() && line.fields[0] == "ChannelID";
}

struct TableRow {
    int channel = 0;
    int entry = 0;
    Entry codes;
};

// The fields a table row is read from; any after them (a note added by hand in a further
// column) are not read.
constexpr int kRowFields = 5;

// An entry line: channel, entry, a, b, offset, each a whole number that fits its field.
std::optional<TableRow> tableRowOf(const TableLine& line, int channels, int entries, bool copies)
{
    const QList<QByteArray>& f = line.fields;
    if (f.size() < kRowFields)
        return std::nullopt;
    const auto channel = integerIn(f[0], 0, channels - 1);
    const auto entry = integerIn(f[1], 0, entries - 1);
    if (!channel || !entry)
        return std::nullopt;
    const int largestB = copies && *entry < kCopiedEntries ? kLargestFoldedCode + kCopiedIntercept : kLargestFoldedCode;
    const auto a = integerIn(f[2], 0, kLargestFoldedCode);
    const auto b = integerIn(f[3], 0, largestB);
    const auto offset = integerIn(f[4], 0, kMaxCode);
    if (!a || !b || !offset)
        return std::nullopt;
    return TableRow{*channel, *entry, {*a, *b, *offset}};
}

// The channels a range table of the lidar holds, and its start lines: the 32-byte blocks of
// eight channels, or up to four 30-byte blocks with the starts apart.
int tableChannels(int channelCount)
{
    return channelCount == 8 ? 8 : std::clamp(channelCount, 0, 4);
}

int startLinesOf(int channelCount)
{
    return channelCount == 8 ? 2 : 1;
}

FileFault faultAt(const TableLine& line)
{
    return {line.number, line.text};
}

// The bench ends every entry line with its line end: a last entry line without one is where
// a copy stopped, maybe inside its last number ("323" kept as "3"), so its values cannot be
// trusted. A start line ends in its "T" and cannot be cut inside a number.
std::optional<FileFault> cutAtTheEnd(const std::optional<TableLine>& lastRow)
{
    if (!lastRow || lastRow->ended)
        return std::nullopt;
    FileFault fault = faultAt(*lastRow);
    fault.cut = true;
    return fault;
}

// Ascending numbers as runs: "0-4", "2,5-7".
QString numberRuns(const QVector<int>& numbers)
{
    QStringList runs;
    for (int i = 0; i < numbers.size();) {
        int last = i;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1)
            ++last;
        runs << (last == i ? number(numbers[i]) : number(numbers[i]) + "-" + number(numbers[last]));
        i = last + 1;
    }
    return runs.join(QLatin1Char(','));
}

// The missing entries of channels 0..channels-1, neighbouring channels that lack the same
// entries named together, then the missing start lines (four channels each).
QString missingOf(const PresentRows& present, int channels, int entries, int startLinesRead, int startLinesNeeded)
{
    QStringList items;
    QVector<int> sameChannels;
    QVector<int> sameEntries;
    const auto flush = [&] {
        if (!sameEntries.isEmpty())
            items << refusalText(QT_TRANSLATE_NOOP("CalibrationDig_NV", "通道%1的第%2段"))
                         .arg(numberRuns(sameChannels), numberRuns(sameEntries));
        sameChannels.clear();
    };
    for (int c = 0; c < std::min(channels, kChannels); ++c) {
        QVector<int> lacking;
        for (int e = 0; e < std::min(entries, kReflectivityEntries); ++e)
            if (!present[size_t(c)][size_t(e)])
                lacking.append(e);
        if (lacking != sameEntries)
            flush();
        sameEntries = lacking;
        sameChannels.append(c);
    }
    flush();
    for (int line = startLinesRead; line < startLinesNeeded; ++line)
        items << refusalText(QT_TRANSLATE_NOOP("CalibrationDig_NV", "通道%1的起始行（以T结尾）"))
                     .arg(numberRuns({4 * line, 4 * line + 1, 4 * line + 2, 4 * line + 3}));
    return items.join(QLatin1Char('\n'));
}

}  // namespace

int roundHalfAway(double value)
{
    // Far outside any 16-bit code; clamped so that the conversion stays defined.
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::llround(std::clamp(value, -2e9, 2e9)));
}

Entry rangeSegment(double x0, double y0, double x1, double y1)
{
    return codeRangeSegment(x0, y0, x1, y1).entry;
}

Entry reflectivitySegment(double x0, double y0, double x1, double y1)
{
    return codeReflectivitySegment(x0, y0, x1, y1).entry;
}

Built<RangeTable> buildRangeTable(const Points& x, const Points& y, const QVector<int>& channels)
{
    Built<RangeTable> built;
    const auto pairs = rangeSegments();
    for (int c : channels) {
        if (c < 0 || c >= kChannels) {
            built.refusal = refusalText(QT_TRANSLATE_NOOP("CalibrationDig_NV", "通道%1不存在，未生成校准表！")).arg(c);
            return built;
        }
        built.refusal = checkPoints(x, y, c, kRangePoints, pairs);
        if (!built.ok())
            return built;
        built.table.start[c] = roundHalfAway(x[c][0]);
        if (!fitsUnsigned(built.table.start[c])) {
            built.refusal = refusalText(QT_TRANSLATE_NOOP("CalibrationDig_NV", "通道%1点%2的起始值超出范围，未生成校准表！"))
                                .arg(c)
                                .arg(1);
            return built;
        }
        for (int e = 0; e < kRangeEntries; ++e) {
            // The lidar reads range slopes and intercepts back as signed 16-bit numbers.
            const Coded segment = codeRangeSegment(x[c][e], y[c][e], x[c][e + 1], y[c][e + 1]);
            if (segment.slopeMagnitude > kMaxSignedRangeCode || segment.interceptMagnitude > kMaxSignedRangeCode ||
                !fitsUnsigned(segment.entry.offset)) {
                built.refusal = segmentRefusal(c, e, e + 1);
                return built;
            }
            built.table.entries[c][e] = segment.entry;
        }
    }
    return built;
}

Built<ReflectivityTable> buildReflectivityTable(const Points& x, const Points& y, int channelCount, bool layout24)
{
    Built<ReflectivityTable> built;
    const auto pairs = reflectivitySegments(layout24);
    for (int c = 0; c < std::min(channelCount, kChannels); ++c) {
        built.refusal = checkPoints(x, y, c, kReflectivityPoints, pairs);
        if (!built.ok())
            return built;
        for (int s = 0; s < pairs.size(); ++s) {
            const auto [from, to] = pairs[s];
            const Coded segment = codeReflectivitySegment(x[c][from], y[c][from], x[c][to], y[c][to]);
            if (segment.slopeMagnitude > kMaxCode || segment.interceptMagnitude > kMaxCode ||
                !fitsUnsigned(segment.entry.offset)) {
                built.refusal = segmentRefusal(c, from, to);
                return built;
            }
            const Entry& entry = segment.entry;
            if (layout24) {
                built.table.entries[c][8 + s] = entry;
                if (s < 8) {
                    Entry copy = entry;
                    copy.b += 4000;  // goes out as its low 16 bits, as the lidar expects
                    built.table.entries[c][s] = copy;
                }
            } else {
                built.table.entries[c][s] = entry;
            }
        }
    }
    return built;
}

QString tableHeader()
{
    return QStringLiteral("ChannelID, SegmentData, a , b,  offset\r\n");
}

QString rangeTableText(const RangeTable& table, const QVector<int>& channels, int channelCount)
{
    QString text = tableHeader();
    for (int c : channels)
        for (int e = 0; e < kRangeEntries; ++e)
            text += entryLine(c, e, table.entries[c][e]);
    const int startLines = startLinesOf(channelCount);
    for (int line = 0; line < startLines; ++line) {
        const int first = 4 * line;
        text += QStringLiteral("%1,%2,%3,%4,T\r\n")
                    .arg(number(table.start[first]), number(table.start[first + 1]), number(table.start[first + 2]),
                         number(table.start[first + 3]));
    }
    return text;
}

QString reflectivityTableText(const ReflectivityTable& table, int channelCount, int entriesPerChannel)
{
    QString text = tableHeader();
    for (int c = 0; c < std::min(channelCount, kChannels); ++c)
        for (int e = 0; e < std::min(entriesPerChannel, kReflectivityEntries); ++e)
            text += entryLine(c, e, table.entries[c][e]);
    return text;
}

ReadRange readRangeTableText(const QByteArray& text)
{
    ReadRange read;
    int startLines = 0;
    int rows = 0;
    std::optional<TableLine> lastRow;  // the last line of the file when it is an entry line
    for (const TableLine& line : tableLines(text)) {
        if (isHeader(line))
            continue;
        lastRow.reset();
        if (line.fields.size() >= kRowFields && line.fields[4].trimmed() == "T") {
            std::array<std::optional<int>, 4> starts;
            for (size_t i = 0; i < starts.size(); ++i)
                starts[i] = integerIn(line.fields[int(i)], 0, kMaxCode);
            const bool whole = std::all_of(starts.begin(), starts.end(), [](const auto& v) { return v.has_value(); });
            if (startLines >= 2 || !whole) {
                read.fault = faultAt(line);
                return read;
            }
            for (size_t i = 0; i < starts.size(); ++i)
                read.table.start[4 * size_t(startLines) + i] = *starts[i];
            ++startLines;
            continue;
        }
        const auto row = tableRowOf(line, kChannels, kRangeEntries, false);
        if (!row) {
            read.fault = faultAt(line);
            return read;
        }
        read.table.entries[row->channel][row->entry] = row->codes;
        read.present[size_t(row->channel)][size_t(row->entry)] = true;
        lastRow = line;
        ++rows;
    }
    read.startLines = startLines;
    read.fault = rows == 0 ? FileFault{} : cutAtTheEnd(lastRow);
    return read;
}

ReadReflectivity readReflectivityTableText(const QByteArray& text, int channels, int entriesPerChannel)
{
    ReadReflectivity read;
    channels = std::clamp(channels, 1, kChannels);
    entriesPerChannel = std::clamp(entriesPerChannel, 1, kReflectivityEntries);
    const bool copies = entriesPerChannel == kReflectivityEntries;
    int rows = 0;
    std::optional<TableLine> lastRow;
    for (const TableLine& line : tableLines(text)) {
        if (isHeader(line))
            continue;
        const auto row = tableRowOf(line, channels, entriesPerChannel, copies);
        if (!row) {
            read.fault = faultAt(line);
            return read;
        }
        read.table.entries[row->channel][row->entry] = row->codes;
        read.present[size_t(row->channel)][size_t(row->entry)] = true;
        read.highestEntry = std::max(read.highestEntry, row->entry);
        lastRow = line;
        ++rows;
    }
    read.fault = rows == 0 ? FileFault{} : cutAtTheEnd(lastRow);
    return read;
}

QString missingRows(const ReadRange& read, int channelCount)
{
    return missingOf(read.present, channelCount, kRangeEntries, read.startLines, startLinesOf(channelCount));
}

std::optional<int> singleChannelOf(const ReadRange& read, int channelCount)
{
    std::optional<int> only;
    for (int c = 0; c < kChannels; ++c) {
        const auto& entries = read.present[size_t(c)];
        const auto rowsOfChannel = std::count(entries.begin(), entries.begin() + kRangeEntries, true);
        if (rowsOfChannel == 0)
            continue;
        if (only || rowsOfChannel != kRangeEntries)
            return std::nullopt;
        only = c;
    }
    if (!only || *only >= tableChannels(channelCount) || read.startLines < startLinesOf(channelCount))
        return std::nullopt;
    for (int c = 0; c < kChannels; ++c)
        if (c != *only && read.table.start[size_t(c)] != 0)
            return std::nullopt;
    return only;
}

QString missingRows(const ReadReflectivity& read, int channelCount, int entriesPerChannel)
{
    return missingOf(read.present, channelCount, entriesPerChannel, 0, 0);
}

Packet commandPacketFrom(const uint8_t* devicePacket)
{
    Packet packet;
    std::memcpy(packet.data(), devicePacket, kPacketSize);
    cw::config::frameCommandPacket(packet.data());
    std::copy(cw::dialogs::kAdvancedParamMarker.begin(), cw::dialogs::kAdvancedParamMarker.end(),
              packet.begin() + kMarkerOffset);
    return packet;
}

namespace {

void writeRangeChannel(Packet& packet, const RangeTable& table, int c, int channelCount)
{
    if (channelCount == 8) {
        uint8_t* block = packet.data() + kRangeTableOffset + 32 * c;
        putCode(block, table.start[c]);
        for (int e = 0; e < kRangeEntries; ++e) {
            putCode(block + 2 + 6 * e, table.entries[c][e].a);
            putCode(block + 4 + 6 * e, table.entries[c][e].b);
            putCode(block + 6 + 6 * e, table.entries[c][e].offset);
        }
        return;
    }
    uint8_t* block = packet.data() + kRangeTableOffset + 30 * c;
    for (int e = 0; e < kRangeEntries; ++e) {
        putCode(block + 6 * e, table.entries[c][e].a);
        putCode(block + 6 * e + 2, table.entries[c][e].b);
        putCode(block + 6 * e + 4, table.entries[c][e].offset);
    }
    putCode(packet.data() + kFourChannelStartOffset + 2 * c, table.start[c]);
}

}  // namespace

Packet rangeTablePacket(const uint8_t* devicePacket, const RangeTable& table, int channelCount)
{
    Packet packet = commandPacketFrom(devicePacket);
    const size_t end = channelCount == 8 ? kRangeTableEnd : kRangeTableFourChannelEnd;
    std::fill(packet.begin() + kRangeTableOffset, packet.begin() + end, 0);
    for (int c = 0; c < tableChannels(channelCount); ++c)
        writeRangeChannel(packet, table, c, channelCount);
    return packet;
}

Packet singleChannelRangePacket(const uint8_t* devicePacket, const RangeTable& table, int channel, int channelCount)
{
    Packet packet = commandPacketFrom(devicePacket);
    if (channel >= 0 && channel < tableChannels(channelCount))
        writeRangeChannel(packet, table, channel, channelCount);
    return packet;
}

Packet rangeTableClearPacket(const uint8_t* devicePacket)
{
    Packet packet = commandPacketFrom(devicePacket);
    std::fill(packet.begin() + kRangeTableOffset, packet.begin() + kRangeTableEnd, 0);
    return packet;
}

std::vector<StoredChannel> decodeRangeTables(const uint8_t* devicePacket, bool eightChannelLayout, int channelCount)
{
    // The 30-byte blocks of eight channels still fit the table region, and their starts lie
    // inside the packet, so the query reads as many channels as the lidar was loaded with.
    const int count = eightChannelLayout ? kChannels : std::clamp(channelCount, 0, kChannels);
    std::vector<StoredChannel> channels(static_cast<size_t>(count));
    auto signedField = [](const uint8_t* at) { return static_cast<int16_t>(cw::be16(at)); };
    for (int c = 0; c < count; ++c) {
        StoredChannel& channel = channels[static_cast<size_t>(c)];
        const uint8_t* block = devicePacket + kRangeTableOffset + (eightChannelLayout ? 32 * c + 2 : 30 * c);
        channel.start = static_cast<int>(cw::be16(eightChannelLayout ? block - 2
                                                                      : devicePacket + kFourChannelStartOffset + 2 * c));
        for (int e = 0; e < kRangeEntries; ++e) {
            channel.segments[e].slope = static_cast<float>(signedField(block + 6 * e)) / 8192.0f;
            channel.segments[e].intercept = static_cast<float>(signedField(block + 6 * e + 2));
            channel.segments[e].end = static_cast<int>(cw::be16(block + 6 * e + 4));
        }
    }
    return channels;
}

void rangeTablePoints(const std::vector<StoredChannel>& channels, Points& x, Points& y)
{
    x = Points(kChannels);
    y = Points(kChannels);
    for (size_t c = 0; c < channels.size() && c < size_t(kChannels); ++c) {
        const StoredChannel& channel = channels[c];
        // The first point lies on segment 0's line at the start itself, so writing the
        // points back gives the lidar's own segment 0 again.
        const float start = static_cast<float>(channel.start);
        x[int(c)].append(start);
        y[int(c)].append(channel.segments[0].slope * start + channel.segments[0].intercept);
        for (const StoredSegment& segment : channel.segments) {
            const float end = static_cast<float>(segment.end);
            x[int(c)].append(end);
            y[int(c)].append(end * segment.slope + segment.intercept);
        }
    }
}

QByteArray reflectivityImage(const ReflectivityTable& table, int channelCount, bool layout24)
{
    QByteArray image(int(kImageSize), '\0');
    auto* bytes = reinterpret_cast<uint8_t*>(image.data());
    for (int c = 0; c < std::min(channelCount, kChannels); ++c) {
        for (int e = 0; e < (layout24 ? kReflectivityEntries : kPdEntries); ++e) {
            const size_t at = layout24 ? size_t(144 * c + 6 * e) : size_t(96 * c + 32 * (e / 5) + 6 * (e % 5));
            putCode(bytes + at, table.entries[c][e].a);
            putCode(bytes + at + 2, table.entries[c][e].b);
            putCode(bytes + at + 4, table.entries[c][e].offset);
        }
    }
    return image;
}

std::vector<QByteArray> reflectivityPackets(const QByteArray& image)
{
    return cw::tablewrite::calibrationBinPackets(
        image.isEmpty() ? QByteArray(int(cw::tablewrite::kChunkSize), '\0') : image, kReflectivityAddress);
}

Packet pdReflectivityPacket(const uint8_t* devicePacket, const ReflectivityTable& table)
{
    Packet packet = commandPacketFrom(devicePacket);
    for (int c = 0; c < kPdChannels; ++c) {
        for (int e = 0; e < kPdEntries; ++e) {
            uint8_t* at = packet.data() + kPdTableOffset + 6 * size_t(c * kPdEntries + e);
            putCode(at, table.entries[c][e].a);
            putCode(at + 2, table.entries[c][e].b);
            putCode(at + 4, table.entries[c][e].offset);
        }
    }
    return packet;
}

QString dumpPacketHex(const QByteArray& packet)
{
    return cw::config::packetLogText(reinterpret_cast<const uint8_t*>(packet.constData()),
                                     static_cast<size_t>(packet.size()), QStringLiteral("\r\n")) +
           QStringLiteral("\r\n\r\n\r\n");
}

ToolTable readToolTable(const QByteArray& fileText)
{
    const QByteArray text = withoutByteOrderMark(fileText);
    QByteArray rewritten = text;
    rewritten.replace("[", "").replace("]:", "").replace(' ', ',');
    // The tokens with the line each begins on (line ends stay in the text and count).
    struct Token {
        QByteArray text;
        int line = 0;
    };
    std::vector<Token> tokens;
    int line = 1;
    for (const QByteArray& chunk : rewritten.split(',')) {
        int leading = 0;
        while (leading < chunk.size() && std::isspace(static_cast<unsigned char>(chunk[leading])))
            ++leading;
        if (leading < chunk.size())
            tokens.push_back({chunk.trimmed(), line + int(chunk.left(leading).count('\n'))});
        line += int(chunk.count('\n'));
    }

    ToolTable table;
    auto faultAtToken = [&](const Token& token) {
        QByteArray lineText = text.split('\n').value(token.line - 1);
        if (lineText.endsWith('\r'))
            lineText.chop(1);
        table.fault = FileFault{token.line, lineText};
    };
    constexpr size_t kGroupTokens = 2 + kToolValues;
    for (size_t at = 0; at < tokens.size(); at += kGroupTokens) {
        if (at + kGroupTokens > tokens.size()) {
            faultAtToken(tokens[at]);  // a group cut short
            return table;
        }
        const auto channel = integerIn(tokens[at].text, 0, kToolChannels - 1);
        const auto group = integerIn(tokens[at + 1].text, 1, kToolGroups);
        if (!channel || !group) {
            faultAtToken(tokens[channel ? at + 1 : at]);
            return table;
        }
        auto& row = table.rows[size_t(*channel * kToolGroups + *group - 1)];
        for (size_t v = 0; v < size_t(kToolValues); ++v) {
            const Token& token = tokens[at + 2 + v];
            const auto value = numberIn(token.text, 16, 0, kMaxCode);
            if (!value) {
                faultAtToken(token);
                return table;
            }
            row[v] = *value;
        }
        ++table.groups;
    }
    if (table.groups == 0)
        table.fault = FileFault{};
    return table;
}

QByteArray toolImage(const ToolTable& table)
{
    QByteArray image(int(kToolImageSize), '\0');
    auto* bytes = reinterpret_cast<uint8_t*>(image.data());
    size_t at = 0;
    for (int group = 0; group < kToolGroups; ++group) {
        for (int channel = 0; channel < kToolChannels; ++channel) {
            for (int value : table.rows[size_t(channel * kToolGroups + group)]) {
                bytes[at] = uint8_t(value % 256);
                bytes[at + 1] = uint8_t(value / 256 % 256);
                at += 2;
            }
        }
    }
    return image;
}

}  // namespace caltable
