// Fields of the RK128x1 advanced-parameter packet, without widgets: what a typed value
// writes, what a reported value reads, and the codes of the error limits.
#include <Rk128x1AdvancedCodec.h>

#include "AdvancedPacketExpectations.h"
#include "PatternDevicePacket.h"

#include <gtest/gtest.h>

using namespace cw::dialogs;
namespace f = cw::dialogs::rk128x1;

namespace {

TEST(Rk128x1AdvancedCodecTest, TypedValuesWriteTheseBytes)
{
    struct Case {
        const AdvancedField& field;
        const char* text;
        std::vector<uint8_t> bytes;  // empty: refused
    };
    // Each case runs a typed text through writtenFieldBytes and compares the bytes it yields, and
    // an empty vector means the text was refused. The hex shows the scaling: measureSpan "200"
    // gives 0x4E20 = 20000 and "200.5" gives 0x4E52 = 20050, so the span is kept in hundredths.
    // Signed fields use two's complement, so "-1.15" gives 0xFF8D, which is -115.
    const Case cases[] = {
        {f::measureSpan, "200", {0x4E, 0x20}},
        {f::measureSpan, "200.5", {0x4E, 0x52}},
        {f::prism[0], "-1.15", {0xFF, 0x8D}},
        {f::prism[5], "1.15", {0x00, 0x73}},
        {f::morton, "2.01", {0x00, 0xC9}},
        {f::motorAngle, "12.9", {0x00, 0x0C}},
        {f::motorAngle, "-1", {0xFF, 0xFF}},
        {f::motorControl[0], "300.7", {0x01, 0x2C}},
        {f::speedErrors[0], "-5", {0xFF, 0xFB}},
        {f::temperatureLimits[0], "60", {0x07, 0x0A}},
        {f::temperatureLimits[3], "-40", {0x00, 0xA3}},
        {f::fpgaMaxTemperature, "100", {0x0B, 0xD8}},
        {f::highVoltageError, "10", {0x00, 0x90}},
        {f::voltageLimits[0], "33.33", {0x0D, 0x05}},
        {f::highVoltageLeft, "44", {44}},
        // Refused rather than cut to their low bits or written as 0.
        {f::highVoltageLeft, "300", {}},
        {f::temperatureLimits[0], "-51", {}},
        {f::temperatureLimits[0], "60.5", {}},
        {f::highVoltageError, "-1", {}},
        {f::motorControl[0], "x", {}},
        {f::speedErrors[0], "40000", {}},
        {f::measureSpan, "abc", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(writtenFieldBytes(c.field, c.text), c.bytes) << c.text;

    // Speed texts become rpm. " 25 HZ" on type 1 is 25 × 60 = 1500, and " 90 HZ" on type 9 is
    // 1800, a third of 90 × 60. An empty text gives -1.
    EXPECT_EQ(f::speedRpm(" 25 HZ", 1), 1500);
    EXPECT_EQ(f::speedRpm(" 90 HZ", 9), 1800);
    EXPECT_EQ(f::speedRpm("", 1), -1);
    // versionCode packs three parts into two bytes: the first part fills the first byte, and the
    // other two share the second byte as its high and low nibble. So "15.15.15" is 0x0F 0xFF and
    // "1.0.1" is 0x01 0x01. A nibble caps each part at 15, and fewer than three parts, an empty
    // text or letters give no code.
    EXPECT_EQ(f::versionCode("15.15.15"), (std::array<uint8_t, 2>{0x0F, 0xFF}));
    EXPECT_EQ(f::versionCode("1.0.1"), (std::array<uint8_t, 2>{0x01, 0x01}));
    for (const char* refused : {"1.2", "16.0.1", "", "a.b.c"})
        EXPECT_FALSE(f::versionCode(refused)) << refused;
    // A three-character serial gets no bytes. The serial on the next line, "SN-é" plus 16 x's, has
    // exactly 20 characters and passes.
    EXPECT_FALSE(f::serialBytes("ABC"));
    EXPECT_EQ(f::serialBytes(QString::fromLatin1("SN-\xE9") + QString(16, 'x'))->at(3), 0xE9);  // Latin-1, as read back
}

TEST(Rk128x1AdvancedCodecTest, ReportedBytesReadAsTheseTexts)
{
    // Bytes that put does not overwrite keep the pattern's header, network block and position
    // values. Each put writes a field high byte first, so 0x4E 0x20 at 168 reads as 20000
    // hundredths, "200".
    Packet d = patternDevicePacket();
    auto put = [&d](size_t offset, std::initializer_list<uint8_t> bytes) { std::copy(bytes.begin(), bytes.end(), d.begin() + offset); };
    put(168, {0x4E, 0x20});
    put(178, {0xFF, 0x8D});
    put(196, {0xFF, 0xFF});
    put(199, {0xFF, 0xFF});
    put(1050, {0xFF, 0xFB});
    put(1056, {0x07, 0x0A});
    put(1058, {0x08, 0x00});
    put(1060, {0x00, 0x00});
    put(1064, {0x0B, 0xD8});
    put(1066, {0x00, 0x00});
    put(1072, {0x0D, 0x05});
    put(1190, {0x01, 0x01});
    // Six FPGA version bytes: 0x07E8 is 2024, then 3 and 0x14 = 20, then 0x10 splits into the
    // nibbles 1 and 0, and 0x05 is 5. Together they give "2024.3.20-V1.0.5".
    put(1198, {0x07, 0xE8, 0x03, 0x14, 0x10, 0x05});
    struct Case {
        const AdvancedField& field;
        const char* text;
    };
    const Case cases[] = {
        {f::measureSpan, "200"},       {f::morton, "-1.15"},         {f::motorAngle, "-1"},
        {f::motorControl[0], "65535"}, {f::speedErrors[0], "-5"},    {f::temperatureLimits[0], "60"},
        // To the nearest degree: 08 00 is 75 (not 76), 00 00 is -50 (not -49), 0 V is 0.
        {f::temperatureLimits[1], "75"}, {f::temperatureLimits[2], "-50"}, {f::fpgaMaxTemperature, "100"},
        {f::highVoltageError, "0"},    {f::voltageLimits[0], "33.33"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeField(c.field, d.data()), c.text) << c.field.deviceOffset;
    // versionText undoes versionCode: at 1190, 0x01 is 1 and the nibbles of 0x01 are 0 and 1,
    // giving "1.0.1".
    EXPECT_EQ(f::versionText(d.data() + 1190), "1.0.1");
    EXPECT_EQ(fpgaVersionText(d.data()), "2024.3.20-V1.0.5");
    // The MAC comes from the pattern's network block, bytes 18 to 23, written in lower-case hex
    // with the given separator.
    EXPECT_EQ(macText(d.data(), " "), "00 1a 2b 3c 4d 5e");
    // The serial bytes here are pattern values, not typed characters, yet the text still has 20
    // characters.
    EXPECT_EQ(f::serialText(d.data()).size(), 20);
    // speedItemHz maps a reported rpm to a Hz item: 1190 rpm on type 1 lands on 20, and 600 rpm on
    // type 9 lands on 30, three times 600 / 60.
    EXPECT_EQ(f::speedItemHz(1190, 1), 20);
    EXPECT_EQ(f::speedItemHz(1000, 1), 16);  // an item no list has: the selection stays
    EXPECT_EQ(f::speedItemHz(600, 9), 30);
}

// Every whole value of each range is parsed, encoded into the same packet and decoded again, and
// it must come back as the exact text typed, so no value in the range is lost to rounding. The
// value one past the top, 3950, 7791 or 4537, must be refused.
TEST(Rk128x1AdvancedCodecTest, AWrittenLimitReadsBackAsTyped)
{
    Packet p{};
    struct Range {
        const AdvancedField& field;
        int from, to;
    };
    for (const Range r : {Range{f::temperatureLimits[0], -50, 3949}, Range{f::fpgaMaxTemperature, -273, 7790},
                          Range{f::highVoltageError, 0, 4536}}) {
        for (int units = r.from; units <= r.to; ++units) {
            const auto raw = parseField(r.field, QString::number(units));
            ASSERT_TRUE(raw) << units;
            encodeField(r.field, *raw, p.data());
            ASSERT_EQ(decodeField(r.field, p.data()), QString::number(units)) << r.field.deviceOffset;
        }
        EXPECT_FALSE(parseField(r.field, QString::number(r.to + 1))) << r.field.deviceOffset;
    }
}

TEST(Rk128x1AdvancedCodecTest, StatusWordAndStateCells)
{
    Packet d = patternDevicePacket();
    // Bytes 49 to 51 carry the status word. Type 4 reads 0x0200 = 512 from bytes 49 and 50 with
    // kind 0, type 3 reads 9 with kind 1, and type 0 has no status word at all.
    d[49] = 0x02, d[50] = 0x00, d[51] = 0x09;
    const auto vq128s2 = f::statusWord(d.data(), 4);
    ASSERT_TRUE(vq128s2);
    EXPECT_EQ(vq128s2->code, 512);
    EXPECT_EQ(vq128s2->kind, 0);
    const auto rk256 = f::statusWord(d.data(), 3);
    ASSERT_TRUE(rk256);
    EXPECT_EQ(rk256->code, 9);
    EXPECT_EQ(rk256->kind, 1);
    EXPECT_FALSE(f::statusWord(d.data(), 0));

    // 0x99 at byte 223 puts the VQ128S2 cells in calibration mode. Bytes 232 to 235 hold 32 alarm
    // bits, low bit first, so 0x81 at 232 marks cells 0 and 7, and 0x80 at 235 marks cell 31. With
    // 0x98 at 223, no cell shows an alarm.
    d[223] = 0x99, d[232] = 0x81, d[233] = 0, d[234] = 0, d[235] = 0x80;
    const auto cells = f::s2CellAlarms(d.data());
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i], i == 0 || i == 7 || i == 31) << i;
    d[223] = 0x98;
    for (bool alarm : f::s2CellAlarms(d.data()))
        EXPECT_FALSE(alarm);
    d[219] = 0xAA;  // the second calibration mode shows no faults either
    for (bool alarm : f::rk256CellAlarms(d.data()))
        EXPECT_FALSE(alarm);
    d[219] = 0x99;
    // The RK256 has 64 cells, in bytes 228 to 235, and 0x99 at byte 219 switches them on. 0x01 at
    // 228 marks cell 0 and 0x80 at 235 marks cell 63; the cleared bytes add nothing.
    std::fill(d.begin() + 228, d.begin() + 236, 0);
    d[228] = 0x01, d[235] = 0x80;
    const auto rkCells = f::rk256CellAlarms(d.data());
    EXPECT_TRUE(rkCells[0] && rkCells[63]);
    EXPECT_EQ(std::count(rkCells.begin(), rkCells.end(), true), 2);
}

}  // namespace
