// The calibration tables as numbers, text and bytes: segment codes with the worked examples,
// refusals, the table text both ways, the range packet and its read-back, the reflectivity
// images, their packets, the PD packet, the tool file, and the packet log's dump.
#include <CalibrationTables.h>

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <limits>

namespace {

using namespace caltable;

// A device packet with recognisable bytes everywhere, so untouched regions show.
Packet deviceFixture()
{
    Packet device;
    for (size_t i = 0; i < device.size(); ++i)
        device[i] = uint8_t(i * 13 + 7);
    device[10] = 127, device[11] = 0, device[12] = 0, device[13] = 1;
    return device;
}

Points pointsFor(int channel, QVector<double> values)
{
    Points points(kChannels);
    points[channel] = values;
    return points;
}

std::vector<uint8_t> bytesAt(const uint8_t* data, size_t from, size_t count)
{
    return std::vector<uint8_t>(data + from, data + from + count);
}

std::vector<uint8_t> bytesAt(const QByteArray& data, size_t from, size_t count)
{
    return bytesAt(reinterpret_cast<const uint8_t*>(data.constData()), from, count);
}

TEST(RangeTables, WorkedExampleCodesTextAndBlock)
{
    EXPECT_EQ(rangeSegment(100, 30, 120, 20), (Entry{61440, 80, 120}));

    Points x = pointsFor(0, {100, 120, 140, 160, 180, 200});
    Points y = pointsFor(0, {30, 20, 10, 0, -10, -20});
    const auto built = buildRangeTable(x, y, {0, 1, 2, 3});
    ASSERT_FALSE(built.ok());  // channels 1-3 have no points
    EXPECT_TRUE(built.refusal.contains(QStringLiteral("通道1"))) << built.refusal.toStdString();

    const auto one = buildRangeTable(x, y, {0});
    ASSERT_TRUE(one.ok()) << one.refusal.toStdString();
    const QString text = rangeTableText(one.table, {0}, 4);
    EXPECT_TRUE(text.startsWith(QStringLiteral("ChannelID, SegmentData, a , b,  offset\r\n0,0,61440,80,120\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("100,0,0,0,T\r\n")));

    const Packet device = deviceFixture();
    const Packet packet = rangeTablePacket(device.data(), one.table, 4);
    EXPECT_EQ(bytesAt(packet.data(), 374, 6), (std::vector<uint8_t>{0xF0, 0x00, 0x00, 0x50, 0x00, 0x78}));
    EXPECT_EQ(bytesAt(packet.data(), 854, 2), (std::vector<uint8_t>{0x00, 0x64}));
    EXPECT_EQ(bytesAt(packet.data(), 0, 8), (std::vector<uint8_t>{0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xAA, 0xAA}));
    EXPECT_EQ(bytesAt(packet.data(), 1204, 2), (std::vector<uint8_t>{0x0F, 0xF0}));
    EXPECT_EQ(bytesAt(packet.data(), 404, 90), std::vector<uint8_t>(90, 0));  // channels 1-3 cleared
    EXPECT_EQ(bytesAt(packet.data(), 494, 136), bytesAt(device.data(), 494, 136));  // beyond the 4-channel table
    EXPECT_EQ(bytesAt(packet.data(), 168, 206), bytesAt(device.data(), 168, 206));
}

TEST(RangeTables, SingleChannelChangesOnlyItsBlockAndStart)
{
    const Points x = pointsFor(2, {100, 200, 300, 400, 500, 600});
    const Points y = pointsFor(2, {10, 5, 0, -5, -5, 0});
    const auto built = buildRangeTable(x, y, {2});
    ASSERT_TRUE(built.ok());
    const Entry expected[5] = {{65126, 15, 200}, {65126, 15, 300}, {65126, 15, 400}, {0, 65531, 500}, {410, 65506, 600}};
    for (int e = 0; e < 5; ++e)
        EXPECT_EQ(built.table.entries[2][e], expected[e]) << e;
    EXPECT_EQ(built.table.start, (std::array<int, 8>{0, 0, 100, 0, 0, 0, 0, 0}));

    const Packet device = deviceFixture();
    const Packet packet = singleChannelRangePacket(device.data(), built.table, 2, 4);
    for (size_t i = 8; i < 1204; ++i) {
        const bool block = i >= 374 + 60 && i < 374 + 90;
        const bool start = i == 858 || i == 859;
        const bool marker = i >= 160 && i < 168;
        if (!block && !start && !marker)
            ASSERT_EQ(packet[i], device[i]) << "byte " << i;
    }
    EXPECT_EQ(bytesAt(packet.data(), 434, 6), (std::vector<uint8_t>{0xFE, 0x66, 0x00, 0x0F, 0x00, 0xC8}));
    EXPECT_EQ(bytesAt(packet.data(), 858, 2), (std::vector<uint8_t>{0x00, 0x64}));

    // Eight channels: 32-byte blocks with the start at their head.
    const Packet eight = singleChannelRangePacket(device.data(), built.table, 2, 8);
    EXPECT_EQ(bytesAt(eight.data(), 374 + 64, 4), (std::vector<uint8_t>{0x00, 0x64, 0xFE, 0x66}));
    EXPECT_EQ(bytesAt(eight.data(), 854, 8), bytesAt(device.data(), 854, 8));
}

TEST(RangeTables, FoldsAndRefusals)
{
    // A tiny negative slope and an intercept just below 0 fold to 65536 and travel as 00 00.
    const Entry tiny = rangeSegment(100, 0.0000105, 200, 0.00001);
    EXPECT_EQ(tiny.a, 65536);
    EXPECT_EQ(tiny.b, 0);
    EXPECT_EQ(rangeSegment(100, -0.2, 200, -0.2).b, 65536);
    RangeTable table;
    table.entries[0][0] = {65536, 65536, 300};
    const Packet device = deviceFixture();
    EXPECT_EQ(bytesAt(rangeTablePacket(device.data(), table, 4).data(), 374, 6),
              (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x00, 0x01, 0x2C}));
    EXPECT_TRUE(rangeTableText(table, {0}, 4).contains(QStringLiteral("0,0,65536,65536,300")));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        QVector<double> x;
        QVector<double> y;
        const char* names;  // what the refusal must name
    };
    const Case cases[] = {
        {"five points", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, "通道3"},
        {"NaN", {100, 200, nan, 400, 500, 600}, {0, 0, 0, 0, 0, 0}, "通道3点3"},
        {"equal x", {100, 200, 300, 300, 500, 600}, {0, 1, 2, 3, 4, 5}, "通道3点3"},
        {"slope of 4", {100, 200, 300, 400, 500, 600}, {0, 400, 800, 1200, 1600, 2000}, "通道3点1"},
        {"intercept beyond -32767", {100, 200, 300, 400, 500, 600}, {-40000, -40000, 0, 0, 0, 0}, "通道3点1"},
        {"negative start", {-1, 200, 300, 400, 500, 600}, {0, 0, 0, 0, 0, 0}, "通道3点1"},
    };
    for (const Case& c : cases) {
        const auto built = buildRangeTable(pointsFor(3, c.x), pointsFor(3, c.y), {3});
        ASSERT_FALSE(built.ok()) << c.name;
        EXPECT_TRUE(built.refusal.contains(QString::fromUtf8(c.names))) << c.name << ": " << built.refusal.toStdString();
    }
    // A slope just inside the signed range is taken.
    EXPECT_TRUE(buildRangeTable(pointsFor(3, {100, 200, 300, 400, 500, 600}), pointsFor(3, {0, 399, 798, 1197, 1596, 1995}),
                                {3})
                    .ok());
}

TEST(RangeTables, TextLinesAndReading)
{
    RangeTable table;
    for (int c = 0; c < 8; ++c) {
        table.start[c] = 100 + c;
        for (int e = 0; e < 5; ++e)
            table.entries[c][e] = {c * 10 + e, 65000 + e, 200 + 100 * e};
    }
    auto lineCount = [](const QString& text) { return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(); };
    EXPECT_EQ(lineCount(rangeTableText(table, {0, 1, 2, 3}, 4)), 22);
    const QString eight = rangeTableText(table, {0, 1, 2, 3, 4, 5, 6, 7}, 8);
    EXPECT_EQ(lineCount(eight), 43);
    EXPECT_TRUE(eight.endsWith(QStringLiteral("104,105,106,107,T\r\n")));

    const ReadRange back = readRangeTableText(eight.toLatin1().replace("\r\n", "\n"));  // bare LF read as well
    EXPECT_FALSE(back.fault);
    EXPECT_EQ(back.table.start, table.start);
    EXPECT_EQ(back.table.entries, table.entries);

    // A note by hand after every line and a cleared spreadsheet row after each change nothing.
    const ReadRange annotated = readRangeTableText(eight.toLatin1().replace("\r\n", ",note 1\r\n,,,,\r\n"));
    EXPECT_FALSE(annotated.fault);
    EXPECT_EQ(annotated.table.start, table.start);
    EXPECT_EQ(annotated.table.entries, table.entries);
}

// Every table file reader takes a file only whole: the first line that does not parse or
// holds a value that does not fit its field is named (counted from 1, blank lines too), and
// a file without any table row is refused as line 0.
TEST(TableFiles, RefusedAtTheirFirstBadLine)
{
    enum Reader { Range, Reflectivity, Pd, Tool };
    struct Case {
        const char* name;
        Reader reader;
        QByteArray text;
        int line;  // -1: taken
    };
    const QByteArray header = "ChannelID, SegmentData, a , b,  offset\r\n";
    const QByteArray good = header + "\r\n0,0,1,2,3\r\n";  // the bad line comes fourth
    auto tool = [](int channel, int group, const char* first) {
        QByteArray line = QStringLiteral("[%1 %2]: ").arg(channel).arg(group).toLatin1() + first + " ";
        for (int v = 1; v < 30; ++v)
            line += QByteArray::number(v, 16) + " ";
        return line + "\n";
    };
    auto withNuls = [](const char* before, int count, const char* after) {
        return QByteArray(before) + QByteArray(count, '\0') + after;
    };
    const Case cases[] = {
        {"empty", Range, "", 0},
        {"header only", Range, header, 0},
        {"blank lines only", Range, "\r\n \r\n\n", 0},
        {"binary", Range, QByteArray("\x00\x01\x02,\xff\xfe\n", 7), 1},
        {"not UTF-8", Range, good + "0,1,\xff\xfe,2,3\r\n", 4},
        {"four fields", Range, good + "0,1,2,3\r\n", 4},
        // A note added by hand after the fifth field is not read; a row of bare commas is
        // what a spreadsheet leaves of a cleared row.
        {"six fields", Range, good + "0,1,2,3,4,5\r\n", -1},
        {"note after a start line", Range, good + "1,2,3,4,T,checked\r\n", -1},
        {"bare commas", Range, good + ",,,,\r\n , ,\t,\r\n0,1,2,3,4\r\n", -1},
        {"bare commas only", Reflectivity, header + ",,,,\r\n", 0},
        // A number cut by NUL bytes, as a power loss leaves the tail of a file: never the
        // digits before them.
        {"NUL-cut offset", Range, good + withNuls("0,1,2,3,3", 3, "\r\n"), 4},
        {"NUL-cut tail", Range, good + withNuls("0,1,2,3,3", 12, ""), 4},
        {"NUL-cut start", Range, good + withNuls("1,2,3", 1, ",4,T\r\n"), 4},
        {"NUL before a number", Range, good + withNuls("0,1,", 1, "2,3,4\r\n"), 4},
        {"NUL-cut reflectivity code", Reflectivity, good + withNuls("0,1,2", 2, ",3,4\r\n"), 4},
        {"NUL-cut PD channel", Pd, good + withNuls("1", 1, ",1,2,3,4\r\n"), 4},
        {"NUL line", Pd, good + withNuls("", 4, "\r\n"), 4},
        {"nan", Range, good + "0,1,nan,2,3\r\n", 4},
        {"inf", Range, good + "0,1,2,inf,3\r\n", 4},
        {"abc", Range, good + "0,1,2,3,abc\r\n", 4},
        {"no whole number", Range, good + "0,1,12.5,2,3\r\n", 4},
        {"negative code", Range, good + "0,1,-1,2,3\r\n", 4},
        {"a beyond 16 bits", Range, good + "0,1,65537,2,3\r\n", 4},
        {"offset beyond 16 bits", Range, good + "0,1,1,2,65536\r\n", 4},
        {"channel 8", Range, good + "8,0,1,2,3\r\n", 4},
        {"entry 5", Range, good + "0,5,1,2,3\r\n", 4},
        {"start beyond 16 bits", Range, good + "1,2,65536,4,T\r\n", 4},
        {"third start line", Range, good + "1,2,3,4,T\r\n5,6,7,8,T\r\n9,9,9,9,T\r\n", 6},
        {"folded codes and two start lines", Range, good + "7,4,65536,65536,65535\r\n1,2,3,4,T\r\n5,6,7,8,T\r\n", -1},
        // Every entry line ends with its line end: without one the copy may have stopped
        // inside its last number. A start line ends in its "T".
        {"last entry line cut", Range, good + "0,1,2,3,3", 4},
        {"last reflectivity entry line cut", Reflectivity, good + "0,1,2,3,3", 4},
        {"last PD entry line cut", Pd, good + "0,1,2,3,3", 4},
        {"last start line without its line end", Range, good + "1,2,3,4,T", -1},
        {"cleared row after the last line end", Reflectivity, good + "0,1,2,3,3\r\n,,,,", -1},
        // Saved again by a spreadsheet or an editor: a byte order mark ahead of the header.
        {"byte order mark", Range, "\xEF\xBB\xBF" + good, -1},
        {"byte order mark, reflectivity", Reflectivity, "\xEF\xBB\xBF" + good, -1},
        {"byte order mark, no header", Range, "\xEF\xBB\xBF" "0,0,1,2,3\r\n", -1},
        {"byte order mark only", Range, "\xEF\xBB\xBF", 0},
        {"copy of 24-entry table", Reflectivity, good + "7,7,1,69536,3\r\n7,23,1,65536,3\r\n", -1},
        {"copy beyond b + 4000", Reflectivity, good + "7,7,1,69537,3\r\n", 4},
        {"b + 4000 past the copies", Reflectivity, good + "7,8,1,65537,3\r\n", 4},
        {"entry 24", Reflectivity, good + "0,24,1,2,3\r\n", 4},
        {"start line", Reflectivity, good + "1,2,3,4,T\r\n", 4},
        {"PD channel 4", Pd, good + "4,0,1,2,3\r\n", 4},
        {"PD entry 15", Pd, good + "0,15,1,2,3\r\n", 4},
        {"PD copies", Pd, good + "0,0,1,65600,3\r\n", 4},
        {"tool whole", Tool, tool(0, 1, "1A2B") + tool(31, 3, "FFFF"), -1},
        {"tool byte order mark", Tool, "\xEF\xBB\xBF" + tool(0, 1, "1A2B"), -1},
        {"tool empty", Tool, "", 0},
        {"tool channel 32", Tool, tool(0, 1, "1") + tool(32, 1, "1"), 2},
        {"tool group 4", Tool, tool(0, 1, "1") + tool(1, 4, "1"), 2},
        {"tool value beyond 16 bits", Tool, tool(0, 1, "1") + tool(1, 1, "10000"), 2},
        {"tool value no number", Tool, tool(0, 1, "1") + "\n" + tool(1, 1, "xyz"), 3},
        {"tool value cut by NUL", Tool, tool(0, 1, "1") + tool(1, 1, "1A").replace("1A", withNuls("1A", 2, "")), 2},
        {"tool NUL tail", Tool, tool(0, 1, "1") + withNuls("", 40, ""), 2},
        {"tool group cut short", Tool, tool(0, 1, "1") + "[2 1]: 1 2 3\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<FileFault> fault;
        switch (c.reader) {
        case Range:
            fault = readRangeTableText(c.text).fault;
            break;
        case Reflectivity:
            fault = readReflectivityTableText(c.text, kChannels, kReflectivityEntries).fault;
            break;
        case Pd:
            fault = readReflectivityTableText(c.text, kPdChannels, kPdEntries).fault;
            break;
        case Tool:
            fault = readToolTable(c.text).fault;
            break;
        }
        if (c.line < 0) {
            EXPECT_FALSE(fault);
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->line, c.line);
        if (c.line > 0)
            EXPECT_EQ(fault->text, c.text.split('\n').value(c.line - 1).replace("\r", ""));
    }
}

TEST(RangeTables, ClearPacketAndReadBack)
{
    Packet device = deviceFixture();
    const Packet clear = rangeTableClearPacket(device.data());
    EXPECT_EQ(bytesAt(clear.data(), 374, 256), std::vector<uint8_t>(256, 0));
    EXPECT_EQ(bytesAt(clear.data(), 854, 8), bytesAt(device.data(), 854, 8));

    // Stored fields: slope FF9A, intercept FFFB, end FFFB on channel 1 of the 4-channel layout.
    const uint8_t segment[6] = {0xFF, 0x9A, 0xFF, 0xFB, 0xFF, 0xFB};
    std::copy(segment, segment + 6, device.begin() + 374 + 30);
    // Channel 0: start 100, segment 0 slope 410 and intercept 3, end 200; flat segments after.
    const uint8_t first[30] = {0x01, 0x9A, 0x00, 0x03, 0x00, 0xC8, 0, 0, 0, 0, 0x01, 0x2C, 0, 0, 0, 0, 0x01, 0x90,
                               0, 0, 0, 0, 0x01, 0xF4, 0, 0, 0, 0, 0x02, 0x58};
    std::copy(first, first + 30, device.begin() + 374);
    device[854] = 0x00, device[855] = 100;
    const auto channels = decodeRangeTables(device.data(), false, 4);
    ASSERT_EQ(channels.size(), 4u);
    EXPECT_FLOAT_EQ(channels[1].segments[0].slope, -102.0f / 8192.0f);
    EXPECT_EQ(channels[1].segments[0].intercept, -5.0f);
    EXPECT_EQ(channels[1].segments[0].end, 65531);

    Points x, y;
    rangeTablePoints(channels, x, y);
    ASSERT_EQ(x[0].size(), 6);
    EXPECT_EQ(x[0][0], 100);
    EXPECT_DOUBLE_EQ(y[0][0], double(0.050048828125f * 100.0f + 3.0f));  // on the line at the start itself
    EXPECT_EQ(x[0][1], 200);
    EXPECT_TRUE(x[4].isEmpty());
    EXPECT_EQ(decodeRangeTables(device.data(), true, 4).size(), 8u);  // the NV500W layout: always eight
    // Loaded as eight channels, the four-channel layout reads eight 30-byte blocks, and the
    // starts on from 854: channel 7's block at 584, its start at 868.
    device[584 + 4] = 0x01, device[584 + 5] = 0x2C;
    device[868] = 0x00, device[869] = 50;
    const auto eight = decodeRangeTables(device.data(), false, 8);
    ASSERT_EQ(eight.size(), 8u);
    EXPECT_EQ(eight[7].start, 50);
    EXPECT_EQ(eight[7].segments[0].end, 300);
    EXPECT_EQ(eight[1].segments[0].end, 65531);

    // Written back, the points give the stored start and segment 0 again.
    const auto again = buildRangeTable(x, y, {0});
    ASSERT_TRUE(again.ok()) << again.refusal.toStdString();
    EXPECT_EQ(again.table.start[0], 100);
    EXPECT_EQ(again.table.entries[0][0], (Entry{410, 3, 200}));
}

TEST(ReflectivityTables, SegmentCodes)
{
    struct Case {
        double x0, y0, x1, y1;
        Entry expected;
    };
    const Case cases[] = {
        {160, 40, 480, 80, {512, 20, 30}},
        {160, 80, 480, 40, {65024, 100, 30}},
        {0, 0, 16000, -1, {65536, 0, 1000}},          // slope -0.001: magnitude rounds to 0
        {160, -2.5, 320, -2.5, {0, 65533, 20}},       // intercept -2.5
    };
    for (const Case& c : cases)
        EXPECT_EQ(reflectivitySegment(c.x0, c.y0, c.x1, c.y1), c.expected) << c.x0 << "," << c.y0;
}

// 18 points per channel on a straight falling line, with intercept -100 for channel 0.
Points reflectivityX()
{
    Points x(kChannels);
    for (int c = 0; c < kChannels; ++c)
        for (int i = 0; i < 18; ++i)
            x[c].append(1600.0 * (i + 1));
    return x;
}

Points reflectivityY(double intercept)
{
    Points y(kChannels);
    for (int c = 0; c < kChannels; ++c)
        for (int i = 0; i < 18; ++i)
            y[c].append(intercept + 2.0 * 1600.0 * (i + 1) * 0.0625);  // slope 2 in the scaled x
    return y;
}

TEST(ReflectivityTables, TwentyFourEntryCopiesCarryBPlus4000)
{
    const auto built = buildReflectivityTable(reflectivityX(), reflectivityY(-100), 4, true);
    ASSERT_TRUE(built.ok()) << built.refusal.toStdString();
    const Entry& e3 = built.table.entries[0][3];
    const Entry& e11 = built.table.entries[0][11];
    EXPECT_EQ(e11.b, 65436);
    EXPECT_EQ(e3.b, 69436);
    EXPECT_EQ(e3.a, e11.a);
    EXPECT_EQ(e3.offset, e11.offset);
    EXPECT_TRUE(reflectivityTableText(built.table, 4, 24).contains(QStringLiteral("0,3,512,69436,")));

    const QByteArray image = reflectivityImage(built.table, 4, true);
    ASSERT_EQ(image.size(), 8192);
    EXPECT_EQ(image.mid(3 * 6 + 2, 2), QByteArray::fromHex("0f3c"));
    EXPECT_EQ(image.mid(11 * 6 + 2, 2), QByteArray::fromHex("ff9c"));
    // Segments skip the pair (8, 9): entry 16 is the segment from point 9 to point 10.
    EXPECT_EQ(built.table.entries[0][16].offset, roundHalfAway(1600.0 * 11 * 0.0625));

    const auto eight = buildReflectivityTable(reflectivityX(), reflectivityY(10), 8, true);
    const QByteArray wide = reflectivityImage(eight.table, 8, true);
    EXPECT_NE(wide.mid(1146, 6), QByteArray(6, '\0'));
    EXPECT_EQ(wide.mid(1152), QByteArray(8192 - 1152, '\0'));
}

TEST(ReflectivityTables, FifteenEntryImageAndRefusals)
{
    const auto built = buildReflectivityTable(reflectivityX(), reflectivityY(10), 4, false);
    ASSERT_TRUE(built.ok());
    EXPECT_EQ(built.table.entries[0][15], Entry{});  // entries 15-23 stay empty
    // Entry 5 is the segment from point 6 to point 7: the pair (5, 6) is skipped.
    EXPECT_EQ(built.table.entries[0][5].offset, roundHalfAway(1600.0 * 8 * 0.0625));
    const QByteArray image = reflectivityImage(built.table, 4, false);
    EXPECT_EQ(image.mid(96, 6), image.mid(0, 6));  // channel 1's first entry
    for (int zero : {30, 62, 94})
        EXPECT_EQ(image.mid(zero, 2), QByteArray(2, '\0')) << zero;
    EXPECT_EQ(image.mid(384), QByteArray(8192 - 384, '\0'));
    EXPECT_EQ(reflectivityTableText(built.table, 4, 15).count(QStringLiteral("\r\n")), 1 + 60);
    const QByteArray eight = reflectivityImage(buildReflectivityTable(reflectivityX(), reflectivityY(10), 8, false).table,
                                               8, false);
    EXPECT_EQ(eight.mid(768), QByteArray(8192 - 768, '\0'));

    Points y = reflectivityY(10);
    y[2][4] = 5e6;  // a slope far beyond 16 bits
    const auto refused = buildReflectivityTable(reflectivityX(), y, 4, false);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.refusal.contains(QStringLiteral("通道2点4"))) << refused.refusal.toStdString();
    Points x = reflectivityX();
    x[1][9] = x[1][10];  // equal x inside a curve
    EXPECT_TRUE(buildReflectivityTable(x, reflectivityY(10), 4, false).refusal.contains(QStringLiteral("通道1点10")));
    x = reflectivityX();
    x[1][9] = x[1][8];  // equal x across two curves joins nothing: taken
    EXPECT_TRUE(buildReflectivityTable(x, reflectivityY(10), 4, true).ok());
}

TEST(ReflectivityTables, PacketsOfAnImage)
{
    QByteArray image(8192, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i % 251 + 1);
    const auto packets = reflectivityPackets(image);
    ASSERT_EQ(packets.size(), 32u);
    for (size_t i = 0; i < packets.size(); ++i) {
        EXPECT_EQ(packets[i][10], 16 + i);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(packets[i].data() + 12), 256), image.mid(int(i) * 256, 256));
    }
    EXPECT_EQ(bytesAt(packets[0], 0, 12),
              (std::vector<uint8_t>{0xAA, 0x11, 0xAA, 0x11, 0x22, 0x22, 0xCC, 0xCC, 0x69, 0xFF, 0x10, 0x00}));
    EXPECT_EQ(bytesAt(packets[0], 268, 2), (std::vector<uint8_t>{0x0F, 0xF0}));

    const auto tool = reflectivityPackets(QByteArray(5760, '\x55'));
    ASSERT_EQ(tool.size(), 23u);
    EXPECT_EQ(tool.back()[10], 38);
    EXPECT_EQ(bytesAt(tool.back(), 12, 128), std::vector<uint8_t>(128, 0x55));
    EXPECT_EQ(bytesAt(tool.back(), 140, 128), std::vector<uint8_t>(128, 0));

    // The packet log: 6 bytes, sixteen lines of 16, a line of 8, then two empty lines.
    const QString dump = dumpPacketHex(packets[0]);
    const QStringList lines = dump.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 21);  // 18 lines, two empty lines, and what follows the last line end
    EXPECT_EQ(lines[0], "aa 11 aa 11 22 22 ");
    EXPECT_TRUE(lines[1].startsWith("cc cc 69 ff 10 00 01 02 "));
    EXPECT_EQ(lines[17].size(), 8 * 3);
    EXPECT_TRUE(lines[18].isEmpty() && lines[19].isEmpty() && lines[20].isEmpty());
    EXPECT_FALSE(dump.contains(QRegularExpression("[^\r]\n")));
}

TEST(ReflectivityTables, PdPacketCarriesSixtyEntries)
{
    ReflectivityTable table;
    table.entries[0][0] = {300, 65536, 1};
    table.entries[3][14] = {1, 2, 3};
    table.entries[4][0] = {9, 9, 9};  // the PD family has four channels
    const Packet device = deviceFixture();
    const Packet packet = pdReflectivityPacket(device.data(), table);
    EXPECT_EQ(bytesAt(packet.data(), 494, 6), (std::vector<uint8_t>{0x01, 0x2C, 0x00, 0x00, 0x00, 0x01}));
    EXPECT_EQ(bytesAt(packet.data(), 494 + 59 * 6, 6), (std::vector<uint8_t>{0x00, 0x01, 0x00, 0x02, 0x00, 0x03}));
    EXPECT_EQ(bytesAt(packet.data(), 854, 350), bytesAt(device.data(), 854, 350));
    EXPECT_EQ(bytesAt(packet.data(), 168, 326), bytesAt(device.data(), 168, 326));
    EXPECT_EQ(bytesAt(packet.data(), 1204, 2), (std::vector<uint8_t>{0x0F, 0xF0}));
}

TEST(ReflectivityTables, ToolFileGroupsAndImage)
{
    auto group = [](int channel, int number, const QString& first) {
        QString line = QStringLiteral("[%1 %2]: ").arg(channel).arg(number) + first + " ";
        for (int v = 1; v < 30; ++v)
            line += QStringLiteral("%1 ").arg(v, 0, 16);
        return line + "\n";
    };
    QString text;
    for (int i = 0; i < 95; ++i)
        text += group(i % 32, i / 32 + 1, QStringLiteral("1A2B"));
    const ToolTable table = readToolTable(text.toLatin1());
    EXPECT_FALSE(table.fault);
    EXPECT_EQ(table.groups, 95);
    EXPECT_EQ(table.rows[3 * 3 + 2][0], 0x1A2B);  // channel 3, group 3

    const QByteArray image = toolImage(table);
    ASSERT_EQ(image.size(), 5760);
    EXPECT_EQ(image.mid(0, 4), QByteArray::fromHex("2b1a0100"));  // little-endian values
    const int lastGroupChannel31 = (2 * 32 + 31) * 60;
    EXPECT_EQ(image.mid(lastGroupChannel31, 2), QByteArray(2, '\0'));  // the 96th group never came
}

}  // namespace
