// The NV parameter block without widgets: typed values to bytes and back, the code tables,
// identity texts and the live status values, with the examples the lidar's engineers use.
#include <NvParamCodec.h>

#include <gtest/gtest.h>

#include <vector>

using namespace cw::nv;

namespace {

// Builds the field's bytes from typed text. A refusal returns an empty vector, which never equals
// a non-empty expected list, so a refused value fails the comparison instead of passing by
// accident.
std::vector<uint8_t> encoded(NvNumber kind, const QString& text)
{
    // Starting every byte at 0xEE makes any byte that putNvNumber leaves unwritten show up as a
    // mismatch rather than as a lucky zero.
    std::vector<uint8_t> bytes(static_cast<size_t>(nvNumberWidth(kind)), 0xEE);
    const auto raw = nvNumberValue(kind, text);
    if (!raw)
        return {};
    putNvNumber(kind, *raw, bytes.data());
    return bytes;
}

TEST(NvParamCodecTest, TypedValuesBecomeTheirFieldBytesRoundedToNearest)
{
    struct Case {
        NvNumber kind;
        const char* text;
        std::vector<uint8_t> bytes;
    };
    // Empty text encodes as zero and surrounding spaces are ignored. Unsigned16 rounds 12.6 to 13,
    // and Signed32 sign-extends through all four bytes.
    const Case cases[] = {
        {NvNumber::Hundredths, "30", {0x0B, 0xB8}},
        {NvNumber::Hundredths, "-0.12", {0xFF, 0xF4}},
        {NvNumber::Hundredths, "-1.15", {0xFF, 0x8D}},  // truncating the binary product gives FF 8E
        {NvNumber::Hundredths, "2.1", {0x00, 0xD2}},    // truncation would send 2.09 back
        {NvNumber::Hundredths, "-327.68", {0x80, 0x00}},
        {NvNumber::Hundredths, "", {0x00, 0x00}},
        {NvNumber::Unsigned16, "12.6", {0x00, 0x0D}},
        {NvNumber::Unsigned16, " 65535 ", {0xFF, 0xFF}},
        {NvNumber::Signed16, "-2", {0xFF, 0xFE}},
        {NvNumber::Signed32, "-5", {0xFF, 0xFF, 0xFF, 0xFB}},  // not 00 00 00 FB
        {NvNumber::FastAxisRpm, "600", {0x00, 0x2F, 0xAF, 0x08}},
        {NvNumber::FastAxisRpm, "0", {0x00, 0x00, 0x00, 0x00}},
        {NvNumber::HexByte, "1f", {0x1F}},
        {NvNumber::HexByte, "0x1f", {0x1F}},
        {NvNumber::HexByte, "0XFF", {0xFF}},
        {NvNumber::Byte, "255", {0xFF}},
        {NvNumber::SignedByte, "-128", {0x80}},
        {NvNumber::Tenths, "1.5", {0x00, 0x0F}},
        {NvNumber::Tenths, "-0.5", {0xFF, 0xFB}},
        {NvNumber::Tenths, "10", {0x00, 0x64}},
        {NvNumber::TenthsByte, "-0.5", {0xFB}},
        {NvNumber::TenthsByte, "12.7", {0x7F}},
        {NvNumber::ThresholdVolts, "1", {0x01, 0x9A}},
        {NvNumber::ThresholdVolts, "2.5", {0x04, 0x00}},
        {NvNumber::QuarterByte, "63.75", {0xFF}},
        {NvNumber::QuarterByte, "0.125", {0x01}},
    };
    // Streaming the text names the failing case, since several cases share a kind.
    for (const Case& c : cases)
        EXPECT_EQ(encoded(c.kind, c.text), c.bytes) << c.text;
}

// Each field's range comes from its byte width. Hundredths spans -327.68 to 327.67 (raw
// -32768..32767), so 327.68 is one step too far. ThresholdVolts 80 is 80 × 409.6 = 32768, again
// one past the signed 16-bit top. QuarterByte 64 is 256 quarters, too many for one byte. "1e400"
// overflows a double and is refused as well.
TEST(NvParamCodecTest, ValuesThatDoNotFitTheirFieldAreRefused)
{
    struct Case {
        NvNumber kind;
        const char* text;
    };
    // HexByte reads its text as hexadecimal, so "255" means 0x255 and does not fit a byte.
    // FastAxisRpm accepts only non-negative whole numbers here.
    const Case cases[] = {
        {NvNumber::Unsigned16, "-1"},        {NvNumber::Unsigned16, "65536"},  {NvNumber::Unsigned16, "abc"},
        {NvNumber::Hundredths, "327.68"},    {NvNumber::Hundredths, "-327.69"}, {NvNumber::Hundredths, "1e400"},
        {NvNumber::Signed16, "32768"},       {NvNumber::Signed32, "2147483648"},
        {NvNumber::Byte, "256"},             {NvNumber::Byte, "-1"},            {NvNumber::SignedByte, "128"},
        {NvNumber::HexByte, "255"},          {NvNumber::HexByte, "0x100"},      {NvNumber::HexByte, "-1"},
        {NvNumber::HexByte, "zz"},           {NvNumber::FastAxisRpm, "-1"},     {NvNumber::FastAxisRpm, "0.5"},
        {NvNumber::TenthsByte, "12.8"},      {NvNumber::TenthsByte, "-12.9"},   {NvNumber::Tenths, "3276.8"},
        {NvNumber::QuarterByte, "64"},       {NvNumber::QuarterByte, "-0.25"},  {NvNumber::ThresholdVolts, "80"},
    };
    // Only the refusal is checked here, not which bytes would result.
    for (const Case& c : cases)
        EXPECT_FALSE(nvNumberValue(c.kind, c.text).has_value()) << c.text;
}

// Display drops trailing zeros: 0xFF38 is -200 hundredths, shown as "-2". ThresholdVolts keeps two
// decimals: 410 / 409.6 is shown as "1.00". FastAxisRpm 0x000F4240 is a period of 1000000 ticks,
// and 60 / (1000000 × 32 ns) gives 1875. HexByte shows a lowercase "0x" prefix.
TEST(NvParamCodecTest, FieldsShowAsTheRefreshWritesThem)
{
    struct Case {
        NvNumber kind;
        std::vector<uint8_t> bytes;
        const char* text;
    };
    const Case cases[] = {
        {NvNumber::Hundredths, {0x30, 0x39}, "123.45"},
        {NvNumber::Hundredths, {0xFF, 0x38}, "-2"},
        {NvNumber::Hundredths, {0x00, 0x00}, "0"},
        {NvNumber::Hundredths, {0x80, 0x00}, "-327.68"},
        {NvNumber::Signed32, {0xFF, 0xFF, 0xFF, 0xFB}, "-5"},
        {NvNumber::FastAxisRpm, {0x00, 0x09, 0x89, 0x68}, "3000"},
        {NvNumber::FastAxisRpm, {0x00, 0x0F, 0x42, 0x40}, "1875"},
        {NvNumber::FastAxisRpm, {0x00, 0x00, 0x00, 0x00}, "0"},
        {NvNumber::FastAxisRpm, {0xFF, 0xFF, 0xFF, 0xFF}, "0"},
        {NvNumber::HexByte, {0x0A}, "0xa"},
        {NvNumber::HexByte, {0x00}, "0x0"},
        {NvNumber::Byte, {0xFE}, "254"},
        {NvNumber::SignedByte, {0xFE}, "-2"},
        {NvNumber::Unsigned16, {0xFF, 0xFF}, "65535"},
        {NvNumber::Signed16, {0xFF, 0xFE}, "-2"},
        {NvNumber::Tenths, {0x00, 0x0F}, "1.5"},
        {NvNumber::Tenths, {0xFF, 0xFB}, "-0.5"},
        {NvNumber::TenthsByte, {0x80}, "-12.8"},
        {NvNumber::ThresholdVolts, {0x01, 0x9A}, "1.00"},
        {NvNumber::ThresholdVolts, {0xFE, 0x67}, "-1.00"},
        {NvNumber::QuarterByte, {0x01}, "0.25"},
        {NvNumber::QuarterByte, {0xFF}, "63.75"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nvNumberText(c.kind, c.bytes.data()), c.text) << c.text;
}

// What a refresh shows goes back as the same bytes, for every value of the signed
// hundredths fields (angles, distance compensation).
TEST(NvParamCodecTest, EveryShownHundredthsValueGoesBackUnchanged)
{
    // Covers all 65536 raw values of a signed 16-bit field, so any rounding drift between display
    // and encoding is caught.
    for (int raw = -32768; raw <= 32767; ++raw) {
        // Splits raw into its big-endian high and low bytes, so -1 becomes FF FF.
        uint8_t bytes[2] = {static_cast<uint8_t>((raw >> 8) & 0xFF), static_cast<uint8_t>(raw & 0xFF)};
        const auto back = nvNumberValue(NvNumber::Hundredths, nvNumberText(NvNumber::Hundredths, bytes));
        // ASSERT stops at the first bad value instead of reporting thousands of failures.
        ASSERT_TRUE(back.has_value()) << raw;
        ASSERT_EQ(*back, raw);
    }
}

// The scan-mode table is not linear: indexes 0–6 map to codes 0x00–0x06, and later indexes jump to
// 0x40, 0x80, 0xC0 and 0x5A groups. Each pair is checked in both directions.
TEST(NvParamCodecTest, CodeTablesOfTheComboBoxes)
{
    const std::pair<int, int> scan[] = {{0, 0x00}, {6, 0x06}, {7, 0x40}, {8, 0x41}, {9, 0x80}, {13, 0x84},
                                        {14, 0xC0}, {15, 0x5A}, {19, 0x5E}};
    for (const auto& [index, code] : scan) {
        EXPECT_EQ(scanModeCode(index), code) << index;
        EXPECT_EQ(scanModeIndex(code), index) << code;
    }
    // An unknown code comes back unchanged as an index (0x20 is 32), which lies beyond the combo
    // box's items, so no item is shown.
    EXPECT_EQ(scanModeIndex(0x20), 0x20);  // no entry: the combo box shows none
    EXPECT_EQ(lidarModeCode(3), 4);
    EXPECT_EQ(lidarModeCode(2), 2);
    // Lidar mode codes 3 and 4 both map back to index 3, so this table does not round-trip for
    // code 3.
    EXPECT_EQ(lidarModeIndex(4), 3);
    EXPECT_EQ(lidarModeIndex(3), 3);

    // The mode index sits in the low bits and a reversed Hall sensor sets bit 7: 3 | 0x80 = 0x83.
    EXPECT_EQ(fastAxisDriveCode({3, true}), 0x83);
    EXPECT_EQ(fastAxisDriveCode({0, false}), 0x00);
    EXPECT_EQ(fastAxisDrive(0x83).modeIndex, 3);
    EXPECT_TRUE(fastAxisDrive(0x83).hallReversed);
    EXPECT_EQ(fastAxisDrive(0x01).modeIndex, 1);
    EXPECT_FALSE(fastAxisDrive(0x01).hallReversed);
    // In 0xFD bit 1 is clear and bit 0 is set, giving fast axis off and slow axis on. With {true,
    // false} giving 0x02, the first member is the fast axis, on bit 1.
    EXPECT_EQ(axisEnableCode({true, true}), 0x03);
    EXPECT_EQ(axisEnableCode({true, false}), 0x02);
    EXPECT_TRUE(axisEnable(0xFD).slowAxis);
    EXPECT_FALSE(axisEnable(0xFD).fastAxis);
    EXPECT_EQ(feedbackCode(true), 0xAA);
    // Only 0xAA itself counts as enabled; a neighbouring value such as 0xAB does not.
    EXPECT_FALSE(feedbackEnabled(0xAB));
}

// For PD06 and PD06C the word holds the APD index in bits 0–3 and half the blind zone from bit 4
// up. So {2, 100} is (50 << 4) | 2 = 0x0322, and 0x0053 reads as index 3 with blind zone 5 × 2 =
// 10. Other types keep the whole word as the index.
TEST(NvParamCodecTest, ApdItemAndBlindZoneShareOneWordOnlyForThePd06Types)
{
    EXPECT_EQ(apdWord(kTypePD06, {2, 100}), 0x0322);
    EXPECT_EQ(apdWord(kTypePD06C, {2, 100}), 0x0322);
    EXPECT_EQ(apdWord(kTypeQD500View, {2, 100}), 0x0002);
    const ApdSetting pd06 = apdSetting(kTypePD06, 0x0053);
    EXPECT_EQ(pd06.apdIndex, 3);
    EXPECT_EQ(pd06.blindZone, 10);
    EXPECT_EQ(apdSetting(kTypeQD500View, 0x0053).apdIndex, 83);
}

// The serial text is always 20 characters. Bytes after the 12 given ones stay as NUL characters
// rather than being trimmed.
TEST(NvParamCodecTest, SerialNumberAndVersionTexts)
{
    std::vector<uint8_t> device(kPacketSize, 0);
    const char serial[] = "NV500W123456";
    std::copy(serial, serial + 12, device.begin() + kSerialNumber);
    const QString text = serialNumberText(device.data());
    ASSERT_EQ(text.size(), 20);
    EXPECT_TRUE(text.startsWith("NV500W123456"));
    EXPECT_EQ(text.at(19).unicode(), 0);

    // The first byte is shown in decimal and the second is split into its two nibbles: 0x0A, 0xFF
    // gives V10.15.15.
    const uint8_t board[] = {0x0A, 0xFF};
    EXPECT_EQ(boardVersionText(board), "V10.15.15");
    // A big-endian two-byte year (0x07E8) comes first, then month and day bytes (0x14 shows as
    // 20). The version digits are read from the nibbles of 0x01 0x23.
    const uint8_t program[] = {0x07, 0xE8, 0x03, 0x14, 0x01, 0x23};
    std::copy(program, program + 6, device.begin() + kProgramVersion);
    EXPECT_EQ(programVersionText(device.data()), "2024.3.20-V1.2.3");
}

// A device packet with the given big-endian values at their offsets.
std::vector<uint8_t> statusPacket(std::initializer_list<std::pair<size_t, std::vector<uint8_t>>> fields)
{
    // A packet that is zero everywhere else, so every field except the one under test decodes from
    // raw 0.
    std::vector<uint8_t> device(kPacketSize, 0);
    for (const auto& [offset, bytes] : fields)
        std::copy(bytes.begin(), bytes.end(), device.begin() + static_cast<long>(offset));
    return device;
}

// Worked conversions: receiver temperature is raw × 250/4096 − 50, so 1229 gives 25.012. Main
// board temperature is −45 + 175 × raw/65535, so 0xFFFF gives 130. FPGA temperature is raw ×
// 503.975/4096 − 273.15, so 2500 gives about 34.4519. Pump current is raw × 10/4096 − 5.
TEST(NvParamCodecTest, StatusValuesShowAsTheBenchReadsThem)
{
    using Pick = QString (*)(const NvStatus&);
    struct Case {
        size_t offset;
        std::vector<uint8_t> bytes;
        Pick field;
        const char* text;
        // Most cases decode as QD500View; only the JF01 case overrides the type.
        int lidarType = kTypeQD500View;
    };
    // Fast-axis speed is 1.875e9 / signed raw, so 62500000 gives 30, and a raw 0 shows "0" instead
    // of dividing. For JF01 only the low word counts, as plain rpm (0x04D2 is 1234). The real-time
    // high voltage is a signed 12-bit value: 0x0800 is -2048, and bit 12 is ignored, so 0x1000
    // shows 0.
    const Case cases[] = {
        {80, {0x00, 0x00}, [](const NvStatus& s) { return s.receiverTemperature[0]; }, "-50"},
        {88, {0x04, 0xCD}, [](const NvStatus& s) { return s.receiverTemperature[3]; }, "25.012"},
        {84, {0x00, 0x00}, [](const NvStatus& s) { return s.highVoltage[0]; }, "-2.5"},
        {90, {0x07, 0xD0}, [](const NvStatus& s) { return s.highVoltage[1]; }, "59.7557"},
        {84, {0x0F, 0xFF}, [](const NvStatus& s) { return s.highVoltage[0]; }, "124.969"},
        {116, {0x80, 0x00}, [](const NvStatus& s) { return s.mainBoardTemperature; }, "42.5013"},
        {116, {0xFF, 0xFF}, [](const NvStatus& s) { return s.mainBoardTemperature; }, "130"},
        {118, {0xFF, 0xFF}, [](const NvStatus& s) { return s.mainBoardHumidity; }, "100"},
        {94, {0x03, 0xB9, 0xAC, 0xA0}, [](const NvStatus& s) { return s.fastAxisSpeed; }, "30"},
        {94, {0x01, 0xDC, 0xD6, 0x50}, [](const NvStatus& s) { return s.fastAxisSpeed; }, "60"},
        {94, {0x00, 0x00, 0x00, 0x01}, [](const NvStatus& s) { return s.fastAxisSpeed; }, "1.875e+09"},
        {94, {0xFF, 0xFF, 0xFF, 0xFF}, [](const NvStatus& s) { return s.fastAxisSpeed; }, "-1.875e+09"},
        {94, {0x00, 0x00, 0x00, 0x00}, [](const NvStatus& s) { return s.fastAxisSpeed; }, "0"},
        {94, {0x55, 0x55, 0x04, 0xD2}, [](const NvStatus& s) { return s.fastAxisSpeed; }, "1234", kTypeJF01},
        {227, {0x07, 0xFF}, [](const NvStatus& s) { return s.realTimeHighVoltage; }, "2047"},
        {227, {0x08, 0x00}, [](const NvStatus& s) { return s.realTimeHighVoltage; }, "-2048"},
        {227, {0x0F, 0xFF}, [](const NvStatus& s) { return s.realTimeHighVoltage; }, "-1"},
        {227, {0x10, 0x00}, [](const NvStatus& s) { return s.realTimeHighVoltage; }, "0"},
        {110, {0xFF, 0xFE}, [](const NvStatus& s) { return s.laserTemperature[0]; }, "-2"},
        {112, {0x01, 0x2C}, [](const NvStatus& s) { return s.laserTemperature[1]; }, "300"},
        {114, {0x09, 0xC4}, [](const NvStatus& s) { return s.fpgaTemperature; }, "34.4519"},
        {944, {0x00, 0x00}, [](const NvStatus& s) { return s.pumpCurrentSet; }, "-5"},
        {944, {0x0B, 0xB8}, [](const NvStatus& s) { return s.pumpCurrentSet; }, "2.32422"},
        {960, {0x08, 0x00}, [](const NvStatus& s) { return s.tecVoltage; }, "0"},
        {962, {0x08, 0x00}, [](const NvStatus& s) { return s.tecCurrent; }, "4.38168"},
        {946, {0x03, 0xE8}, [](const NvStatus& s) { return s.inputSupplyVoltage; }, "14.8074"},
        {948, {0x20, 0x00}, [](const NvStatus& s) { return s.inputSupplyCurrent; }, "1"},
        {952, {0x03, 0xE8}, [](const NvStatus& s) { return s.seedSupply[0]; }, "1.2207"},
        {950, {0x40, 0x00}, [](const NvStatus& s) { return s.supply5V; }, "25"},
        {873, {0x01, 0x02}, [](const NvStatus& s) { return s.resetAngle; }, "258"},
        {985, {0xFF, 0xF6}, [](const NvStatus& s) { return s.reflectivityIncrements[3]; }, "-10"},
    };
    // Each case gets a fresh packet with only its own field set, so fields cannot mask one
    // another.
    for (const Case& c : cases) {
        const auto device = statusPacket({{c.offset, c.bytes}});
        EXPECT_EQ(c.field(decodeNvStatus(device.data(), c.lidarType)), c.text) << "byte " << c.offset;
    }

    // Input voltage 24 V and current 1.5 A: 36 W.
    const auto device = statusPacket({{155, {0x09, 0x60}}, {157, {0x00, 0x96}}});
    // The supplies are hundredths: 0x0960 is 2400, shown as 24 V, and 0x0096 is 150, shown as 1.5
    // A. Power is their product, 36.
    const NvStatus s = decodeNvStatus(device.data(), kTypeQD500View);
    EXPECT_EQ(s.supplies[8], "24");
    EXPECT_EQ(s.supplies[9], "1.5");
    EXPECT_EQ(s.power, "36");
}

TEST(NvParamCodecTest, LaserStatusWordAndLampBits)
{
    // With all twelve low bits set, every flag reads set; pumpSerial's value 3 has no table entry.
    const LaserStatus all = laserStatus(0x00000FFF);
    EXPECT_EQ(all.tecLock, 1);
    EXPECT_EQ(all.seedTrigger, (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(all.pumpSerial, 3);  // no entry
    EXPECT_EQ(all.pumpExternal, 1);
    EXPECT_EQ(all.pumpLight, (std::array<bool, 4>{true, true, true, true}));
    // A sparse word whose set bits each land in a different field, so a field read from the wrong
    // bit shows up.
    const LaserStatus some = laserStatus(0x00000144);  // bits 2, 6, 8
    EXPECT_EQ(some.tecLock, 0);
    EXPECT_EQ(some.seedTrigger, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(some.pumpSerial, 2);
    EXPECT_EQ(some.pumpLight, (std::array<bool, 4>{true, false, false, false}));

    // Byte 107 = 0x05 sets seed lamps 0 and 2 (bits 0 and 2). Byte 109 = 0x0A sets light lamps 1
    // and 3.
    const auto device = statusPacket({{107, {0x05}}, {109, {0x0A}}});
    const NvStatus s = decodeNvStatus(device.data(), kTypeQD500View);
    EXPECT_EQ(s.seedState, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(s.lightState, (std::array<bool, 4>{false, true, false, true}));
}

TEST(NvParamCodecTest, PagesOfSingleTypesAndTheirOwnBytes)
{
    // JF01 page: high voltages on its own scale, parameter rows of one to four bytes.
    EXPECT_EQ(jf01HighVoltageText(0), "-2.5");
    EXPECT_EQ(jf01HighVoltageText(4096), "1211.17");
    EXPECT_EQ(jf01HighVoltageText(65535), "19415.8");
    uint8_t row[4] = {};
    // 74565 is 0x012345, written big-endian into the first three bytes; the fourth byte stays
    // untouched.
    putRowValue(*rowValueTyped("74565", 3), 3, row);
    EXPECT_EQ(std::vector<uint8_t>(row, row + 4), (std::vector<uint8_t>{0x01, 0x23, 0x45, 0x00}));
    EXPECT_EQ(rowValue(row, 3), 74565u);
    // Reading with a smaller width takes only the leading bytes, so a 2-byte read of the same row
    // gives 0x0123.
    EXPECT_EQ(rowValue(row, 2), 0x0123u);
    EXPECT_EQ(*rowValueTyped("4294967295", 4), 0xFFFFFFFFu);
    // Refused: 300 does not fit one byte, negatives and non-digits are rejected, and so is an
    // explicit plus sign.
    for (const char* refused : {"300", "-1", "abc", "+5"})
        EXPECT_FALSE(rowValueTyped(refused, 1).has_value()) << refused;
    // A row must end before byte 1204, so its last start address is 1204 minus its width.
    EXPECT_EQ(lastRowAddress(1), 1203);
    EXPECT_EQ(lastRowAddress(4), 1200);

    // The picked window as the network dimming tool takes it.
    EXPECT_EQ(netAngleText(12.5f, 0.4), "12.9");
    EXPECT_EQ(netAngleText(-3.0f, -0.1), "-3.1");
    EXPECT_EQ(netAngleText(20.25f, 0.4), "20.65");

    EXPECT_EQ(wnt4SipmHighVoltageText(0), "281");
    EXPECT_EQ(wnt4SipmHighVoltageText(1000), "211.786");
    EXPECT_EQ(wnt4LdTemperatureText(800), "-1.2");
    EXPECT_EQ(wnt4FpgaTemperatureText(2600), "44.5824");

    EXPECT_EQ(adcModeCode(1), 0x99);
    EXPECT_EQ(adcModeCode(2), 0xAA);
    // Index -1 (no item) gives code 0x00. An unknown code such as 0x55 gives index 0.
    EXPECT_EQ(adcModeCode(-1), 0x00);
    EXPECT_EQ(adcModeIndex(0xAA), 2);
    EXPECT_EQ(adcModeIndex(0x55), 0);

    // The sum may reach -32768 exactly. One past the signed 16-bit range, as in 32767 + 100, gives
    // no value.
    EXPECT_EQ(*addIncrement(-32668, -100), -32768);
    EXPECT_FALSE(addIncrement(32767, 100).has_value());
    EXPECT_EQ(reflectivityOffset(3, 1), 993u);

    // Sample bytes owned by each type's page steps. NV500W owns 240 and 255 but not 223 or 256;
    // WNT4 owns 223 through 263 at the sampled points, except 256.
    const std::pair<int, size_t> owned[] = {{kTypeNV500W, 240}, {kTypeNV500W, 255}, {kTypeWNT4, 223},
                                            {kTypeWNT4, 242},   {kTypeWNT4, 255},   {kTypeWNT4, 263}};
    for (const auto& [type, offset] : owned)
        EXPECT_TRUE(pageStepOwns(type, offset)) << type << " " << offset;
    const std::pair<int, size_t> free[] = {{kTypeNV500W, 256}, {kTypeNV500W, 223}, {kTypeWNT4, 256},
                                           {kTypeWNT4, 264},   {kTypePD06, 242}};
    for (const auto& [type, offset] : free)
        EXPECT_FALSE(pageStepOwns(type, offset)) << type << " " << offset;
}

TEST(NvParamCodecTest, AdcLampsFollowTheReportedModeAndTheTypesChannels)
{
    // Byte 902 holds the reported ADC mode, and 0x99 lets the lamps show their channel bytes.
    auto device = statusPacket({{902, {0x99}}, {907, {0x01}}, {916, {0xA5}}});
    auto nv500w = adcLampStates(device.data(), kTypeNV500W);
    // NV500W channels start at byte 911, so channel 5 is byte 916 and channel 0 reads 911, which
    // is zero.
    EXPECT_EQ(nv500w[5], std::optional<uint8_t>(0xA5));
    EXPECT_EQ(nv500w[0], std::optional<uint8_t>(0x00));  // byte 911
    // QD500View starts at byte 907 and has no channel 4.
    auto qd500 = adcLampStates(device.data(), kTypeQD500View);
    EXPECT_EQ(qd500[0], std::optional<uint8_t>(0x01));
    EXPECT_FALSE(qd500[4].has_value());

    // With mode 0xAA every NV500W lamp reads zero, whatever its channel byte holds.
    device[902] = 0xAA;
    nv500w = adcLampStates(device.data(), kTypeNV500W);
    for (const auto& state : nv500w)
        EXPECT_EQ(state, std::optional<uint8_t>(0x00));
}

}  // namespace
