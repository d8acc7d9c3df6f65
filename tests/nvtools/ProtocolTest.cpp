// The dimming board's frames and value encodings, and the cutting of its serial stream.
#include <DimmingProtocol.h>
#include <SerialStreamCutter.h>

#include <gtest/gtest.h>

#include <QStringList>

using namespace cw::dimming;

namespace {

// Turns a hex literal into raw bytes, so every expected frame below reads in wire order.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

}  // namespace

TEST(DimmingProtocol, StatusAndCalibrationQueriesAreFixedRecords)
{
    // The 95 bytes are a 7-byte head, 56 zero bytes, a two-byte field 00 01 at offsets 63 and 64,
    // 28 more zeros and the two-byte tail: 7+56+2+28+2 = 95.
    const QByteArray query = statusQuery();
    ASSERT_EQ(query.size(), 95);
    EXPECT_EQ(query.left(7), hex("A55A0000000002"));
    EXPECT_EQ(query.mid(7, 56), QByteArray(56, '\0'));
    EXPECT_EQ(query.mid(63, 2), hex("0001"));
    EXPECT_EQ(query.mid(65, 28), QByteArray(28, '\0'));
    EXPECT_EQ(query.right(2), hex("FAFB"));

    // The calibration query has the same head and tail as the status query, with 128 zero bytes
    // between them: 7+128+2 = 137.
    const QByteArray calibration = DimmingCalibrationQuery().bytes();
    ASSERT_EQ(calibration.size(), 137);
    EXPECT_EQ(calibration.left(7), hex("A55A0000000002"));
    EXPECT_EQ(calibration.mid(7, 128), QByteArray(128, '\0'));
    EXPECT_EQ(calibration.right(2), hex("FAFB"));

    // The initial record differs from the query in the last head byte and holds 1 at offset 64,
    // where the query's 00 01 field has its low byte.
    const auto record = NV21AControlInfo_2::initial().toByteArray();
    EXPECT_EQ(record.left(7), hex("A55A0000000001"));
    EXPECT_EQ(record[64], 1);
    EXPECT_EQ(record.right(2), hex("FAFB"));
    // A record one byte short is refused, so fromBytes checks the length before reading the
    // fields.
    EXPECT_FALSE(NV21AControlInfo_2::fromBytes(record.left(94)));
}

TEST(DimmingProtocol, CalibrationFrameCarriesSixteenBitValuesLowByteFirst)
{
    // 38 values of two bytes each fill offsets 7 to 82, so the frame is 7+76+2 = 85 bytes.
    const QByteArray empty = DimmingCalibrationFrame{QVector<int>(38, 0)}.bytes();
    ASSERT_EQ(empty.size(), 85);
    EXPECT_EQ(empty.left(7), hex("FFEE0000000001"));
    EXPECT_EQ(empty.mid(7, 76), QByteArray(76, '\0'));
    EXPECT_EQ(empty.right(2), hex("FAFB"));

    QVector<int> values(38, 0);
    // Value i sits at offset 7+2i, so values[32] lands at 71 and values[37] at 81. 300 = 0x012C is
    // written 2C 01. Negative values go in as 16-bit two's complement: -1 is FF FF and -2 is FE
    // FF.
    values[0] = -1, values[1] = 300, values[32] = -2, values[37] = 65535;
    const QByteArray frame = DimmingCalibrationFrame{values}.bytes();
    ASSERT_EQ(frame.size(), 85);
    EXPECT_EQ(frame.mid(7, 4), hex("FFFF2C01"));
    EXPECT_EQ(frame.mid(71, 2), hex("FEFF"));
    EXPECT_EQ(frame.mid(81, 2), hex("FFFF"));
    // The accepted range covers both the signed and the unsigned 16-bit ranges, -32768 to 65535,
    // and one step past either end is rejected.
    EXPECT_TRUE(DimmingCalibrationFrame::parameterFits(-32768));
    EXPECT_TRUE(DimmingCalibrationFrame::parameterFits(65535));
    EXPECT_FALSE(DimmingCalibrationFrame::parameterFits(-32769));
    EXPECT_FALSE(DimmingCalibrationFrame::parameterFits(65536));
}

TEST(DimmingProtocol, MirrorStepWritesTheStepInAsFewBytesAsItNeeds)
{
    // The expected bytes show head FF 11 EE, then the step's size with the high byte first in as
    // few bytes as hold it, then the direction byte, then EE 22 DD. -300 writes the same 01 2C as
    // 300, so the sign reaches the frame only through the direction.
    const auto step = [](qint64 value, int direction) { return MirrorStepFrame{value, direction}.bytes(); };
    EXPECT_EQ(step(300, 1), hex("FF11EE012C01EE22DD"));
    EXPECT_EQ(step(-300, 0), hex("FF11EE012C00EE22DD"));
    // Zero still takes one size byte, giving the shortest frame of 3+1+1+3 = 8 bytes, which 255
    // shares.
    EXPECT_EQ(step(0, 0), hex("FF11EE0000EE22DD"));
    EXPECT_EQ(step(255, 0).size(), 8);
    // 0x10000 needs three size bytes, 01 00 00, before the direction byte.
    EXPECT_EQ(step(0x10000, 0), hex("FF11EE01000000EE22DD"));
}

TEST(DimmingProtocol, ValueEncodingsOfTheControlRecord)
{
    // Empty text maps to 722, the code hvText shows as 19.9743, just below 20, the lowest value
    // hvTextAccepted allows.
    EXPECT_EQ(hvCode(""), 722);
    EXPECT_EQ(hvCode("20.1"), 725);
    EXPECT_EQ(hvCode("60"), 2007);
    EXPECT_EQ(hvText(722), "19.9743");
    EXPECT_EQ(temperatureText(1000), "11.035");
    // A zero second argument gives "0". The other two cases share the same ratio of first to
    // second argument and give the same size, with the sign of the first.
    EXPECT_EQ(slowAxisSpeedText(1000, 0), "0");
    EXPECT_EQ(slowAxisSpeedText(1, 125000000), "60");
    EXPECT_EQ(slowAxisSpeedText(-2, 250000000), "-60");

    struct Case {
        const char* text;
        bool accepted;
    };
    // Empty text and numbers from 20 to 60 inclusive pass. "2" fails even though longer texts that
    // start with it are valid.
    for (const Case& c : {Case{"", true}, Case{"2", false}, Case{"20", true}, Case{"25.5", true}, Case{"60", true},
                          Case{"60.5", false}, Case{"19.9", false}, Case{"abc", false}})
        EXPECT_EQ(hvTextAccepted(c.text), c.accepted) << c.text;

    // Parsing is hexadecimal with or without 0x, after leading spaces and a sign. It stops at the
    // first non-hex character, so "1g2" gives 1, and with no digits it gives 0.
    EXPECT_EQ(parsePowerValue("1a"), 26);
    EXPECT_EQ(parsePowerValue("0x20"), 32);
    EXPECT_EQ(parsePowerValue("zz"), 0);
    EXPECT_EQ(parsePowerValue("  -0x10"), -16);
    EXPECT_EQ(parsePowerValue("1g2"), 1);
    // Here the whole text must be a decimal integer: "1.5" gives 0, not 1.
    EXPECT_EQ(editInteger("12"), 12);
    EXPECT_EQ(editInteger("1.5"), 0);
    EXPECT_EQ(editInteger("-7"), -7);
}

namespace {

using Kind = SerialStreamCutter::Output::Kind;

// A 95-byte control reply: head A5 5A, the command at offset 6, tail FA FB, and 0x11 in every
// other byte, which is not the first byte of any head.
QByteArray controlReply(char command)
{
    QByteArray reply(95, '\x11');
    reply[0] = char(0xA5), reply[1] = 0x5A, reply[6] = command, reply[93] = char(0xFA), reply[94] = char(0xFB);
    return reply;
}

// The 85-byte calibration counterpart: head FF EE, the command at offset 6, tail FA FB, and 0x22
// as filler.
QByteArray calibrationReply(char command)
{
    QByteArray reply(85, '\x22');
    reply[0] = char(0xFF), reply[1] = char(0xEE), reply[6] = command, reply[83] = char(0xFA), reply[84] = char(0xFB);
    return reply;
}

// Six bytes of framing go around a body of any length, including an empty one.
QByteArray waveform(const QByteArray& body) { return hex("AA11BB") + body + hex("CC22DD"); }

// Each byte is 0x10 plus (i*7+seed) mod 0x80, so bytes range from 0x10 to 0x8F, and the seed makes
// each frame's bytes differ.
QByteArray samples(int count, int seed)
{
    QByteArray body;
    for (int i = 0; i < count; ++i)
        body.append(char(0x10 + (i * 7 + seed) % 0x80));  // never a marker byte
    return body;
}

// One line per output, in order: what the serial link hands on.
QStringList describe(const std::vector<SerialStreamCutter::Output>& outputs)
{
    QStringList lines;
    for (const auto& out : outputs) {
        switch (out.kind) {
        case Kind::ControlReply: lines << "reply " + out.bytes.toHex(); break;
        case Kind::CalibrationReply: lines << "calibration " + out.bytes.toHex(); break;
        case Kind::Waveform: lines << "frame " + out.bytes.toHex(); break;
        case Kind::Status: lines << out.text; break;
        }
    }
    return lines;
}

// One cutter takes every piece in turn, so a message split across pieces must be joined from what
// it holds. Afterwards, the bytes it still holds must be within kBufferLimit.
QStringList cutInPieces(const QList<QByteArray>& pieces)
{
    SerialStreamCutter cutter;
    QStringList lines;
    for (const auto& piece : pieces)
        lines << describe(cutter.feed(piece));
    EXPECT_LE(cutter.buffered(), SerialStreamCutter::kBufferLimit);
    return lines;
}

struct StreamCase {
    const char* name;
    QByteArray stream;
    QStringList expected;
};

}  // namespace

TEST(SerialStreamCutter, CutsEveryMessageWhereverTheReadsSplitTheStream)
{
    // Command 3 is the one accepted for both reply kinds, and the cases built with commands 2 and
    // 1 expect idError.
    const QByteArray reply = controlReply(3);
    const QByteArray calibration = calibrationReply(3);
    const QByteArray frameA = waveform(samples(40, 1));
    const QByteArray frameB = waveform(samples(17, 2));
    // 89+6 = 95 and 79+6 = 85 bytes match the two reply lengths, so the cutter must tell frames
    // from replies by their markers, not by their length.
    const QByteArray frame95 = waveform(samples(89, 3));  // as long as a reply
    const QByteArray frame85 = waveform(samples(79, 4));
    // The body holds the first bytes of every head, and these must stay inside the frame rather
    // than start a new message.
    const QByteArray bodyWithHeads = waveform(hex("A55A0102FFEE0304AA11"));
    const QString ok = QStringLiteral("查询成功！");
    const QString dataError = QStringLiteral("数据错误");
    const QString idError = QStringLiteral("标识错误");
    auto asReply = [](const QByteArray& b) { return "reply " + b.toHex(); };
    auto asFrame = [](const QByteArray& b) { return "frame " + b.toHex(); };
    QByteArray headWithoutTail = reply;
    // With the last tail byte zeroed, the reply head has no valid end, and the expected outputs
    // are one dataError followed by the frame, still found.
    headWithoutTail[94] = 0;

    // An accepted reply is always followed by ok. A run of unusable bytes, however long, gives a
    // single dataError, and the five trailing zeros are reported without waiting for more input.
    const std::vector<StreamCase> cases = {
        {"control reply", reply, {asReply(reply), ok}},
        {"calibration reply", calibration, {"calibration " + calibration.toHex(), ok}},
        {"reply with another command", controlReply(2), {idError}},
        {"calibration reply with another command", calibrationReply(1), {idError}},
        {"bytes of no message", QByteArray(95, '\x01'), {dataError}},
        {"head without tail", headWithoutTail + frameA, {dataError, asFrame(frameA)}},
        {"reply plus five bytes", reply + QByteArray(5, '\0'), {asReply(reply), ok, dataError}},
        {"stray bytes then a frame", hex("0102030405") + frameA, {dataError, asFrame(frameA)}},
        {"two frames", frameA + frameB, {asFrame(frameA), asFrame(frameB)}},
        {"empty body", waveform({}), {asFrame(waveform({}))}},
        {"frames as long as the replies", frame95 + frame85, {asFrame(frame95), asFrame(frame85)}},
        {"heads inside a body", bodyWithHeads, {asFrame(bodyWithHeads)}},
        {"replies between frames", frameA + reply + frameB + calibration,
         {asFrame(frameA), asReply(reply), ok, asFrame(frameB), "calibration " + calibration.toHex(), ok}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cutInPieces({c.stream}), c.expected);
        // Every split point from 1 to size-1 must give the whole stream's outputs. ASSERT stops at
        // the first failing split instead of reporting each one.
        for (int split = 1; split < c.stream.size(); ++split)
            ASSERT_EQ(cutInPieces({c.stream.left(split), c.stream.mid(split)}), c.expected) << "split at " << split;
        QList<QByteArray> bytes;
        // One byte per feed is the hardest case: each head and tail arrives split across feeds.
        for (char b : c.stream)
            bytes << QByteArray(1, b);
        EXPECT_EQ(cutInPieces(bytes), c.expected) << "byte by byte";
    }
}

TEST(SerialStreamCutter, AFrameWithoutEndIsDroppedPastTheBound)
{
    // A waveform head with no end leaves the cutter holding every later byte as a possible frame
    // body.
    SerialStreamCutter cutter;
    QStringList lines = describe(cutter.feed(hex("AA11BB")));
    const QByteArray piece = samples(4096, 5);
    // Counting starts at 3 for the head's bytes. Feeding goes on until 4096 bytes past
    // kBufferLimit, so the held bytes must have been dropped at least once.
    int fed = 3;
    while (fed <= SerialStreamCutter::kBufferLimit + 4096) {
        lines << describe(cutter.feed(piece));
        fed += piece.size();
        // The bound is checked after each piece, not only at the end.
        ASSERT_LE(cutter.buffered(), SerialStreamCutter::kBufferLimit);
    }
    EXPECT_EQ(lines.first(), QStringLiteral("数据错误"));
    EXPECT_EQ(lines.size(), 1);  // the bytes after the drop belong to the same unknown run

    // The stream recovers with the next whole frame.
    const QByteArray frame = waveform(samples(10, 6));
    // A complete frame after the dropped run comes out on its own, with no second error before it.
    EXPECT_EQ(describe(cutter.feed(frame)), QStringList{"frame " + frame.toHex()});
}
