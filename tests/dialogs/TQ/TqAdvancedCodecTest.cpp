// Fields of the TQ advanced windows, the working-hours reset packet and the GPS jump rule,
// without widgets.
#include "PatternDevicePacket.h"

#include <AdvancedCodec.h>
#include <TqAdvancedCodec.h>

#include <gtest/gtest.h>

using namespace cw::dialogs;

namespace {

// Each test starts from the shared pattern packet, so any byte it does not set has a known value
// to compare against.
Packet patternPacket()
{
    return patternDevicePacket();
}

// Reads a big-endian word, so bytes 0x80 0x95 give 0x8095.
uint16_t wordAt(const Packet& p, size_t offset)
{
    return static_cast<uint16_t>(p[offset] << 8 | p[offset + 1]);
}

// ---- both generations -----------------------------------------------------------------

TEST(TqAdvancedCodecTest, EchoItemsAndCodes)
{
    // Codes 0 and 1 map to items 0 and 1, codes 2 and 3 both map to item 2, and codes 4 and 5 to
    // no item; item 2 writes back as code 3.
    const int items[] = {0, 1, 2, 2, -1, -1};
    for (int code = 0; code < 6; ++code)
        EXPECT_EQ(tqEchoItem(code), items[code]) << code;
    EXPECT_EQ(tqEchoCode(0), 0);
    EXPECT_EQ(tqEchoCode(1), 1);
    EXPECT_EQ(tqEchoCode(2), 3);  // "校准模式"
}

TEST(TqAdvancedCodecTest, VersionsAndSerialNumbers)
{
    using Bytes = std::optional<std::array<uint8_t, 2>>;
    // Each of the first three dotted parts must be 0 to 15 and becomes a nibble, so 1.2.3 gives
    // 0x01 0x23. A fourth part is ignored and a leading v is accepted. A part of 16, a missing
    // part, a non-digit, a sign or a space refuses the whole text.
    EXPECT_EQ(tqVersionBytes("1.2.3"), (Bytes{{0x01, 0x23}}));
    EXPECT_EQ(tqVersionBytes("1.2.3.4"), (Bytes{{0x01, 0x23}}));
    EXPECT_EQ(tqVersionBytes("v15.15.15"), (Bytes{{0x0F, 0xFF}}));  // as the read-back shows it
    for (const char* refused : {"16.0.0", "1.2", "1.x.3", "", "1.2.16", "-1.2.3", "1. 2.3"})
        EXPECT_FALSE(tqVersionBytes(refused)) << refused;

    // Latin-1 both ways: an untouched serial (zero bytes and all) goes back as it came.
    Packet d = patternPacket();
    // The 20 serial bytes at 1164 are read as Latin-1 and written back byte for byte. é becomes
    // 0xE9, € has no Latin-1 byte and is refused, and 19 characters are refused.
    const QString shown = latin1Text(d.data() + 1164, 20);
    const auto bytes = tqSerialBytes(shown);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(std::equal(bytes->begin(), bytes->end(), d.begin() + 1164));
    EXPECT_EQ((*tqSerialBytes(QString::fromUtf8("TQ-é0000000000000000")))[3], 0xE9);
    EXPECT_FALSE(tqSerialBytes(QString::fromUtf8("TQ-€0000000000000000")));
    EXPECT_FALSE(tqSerialBytes("TQ-0000000000000000"));  // 19
}

// ---- generation 3 ---------------------------------------------------------------------

TEST(TqV3AdvancedCodecTest, AngleEncodingsReadBackWhatWasWritten)
{
    struct Case {
        const char* typed;
        // Angles are stored in hundredths: -1.5 becomes 32767 + 150 = 0x8095, and pan becomes
        // 65535 − 150 = 0xFF69. At the edges, -0.01 gives 0x8000 and 0xFFFE, and 327.67 gives
        // 0x7FFF in both.
        uint16_t angle;  // 32767 + |v| for negative angles
        uint16_t pan;    // 65535 + v
    };
    for (const Case c : {Case{"-1.5", 0x8095, 0xFF69}, Case{"1.5", 0x0096, 0x0096}, Case{"0", 0, 0},
                         Case{"-0.01", 0x8000, 0xFFFE}, Case{"327.67", 0x7FFF, 0x7FFF}}) {
        EXPECT_EQ(tqv3::angleStored(c.typed), c.angle) << c.typed;
        EXPECT_EQ(tqv3::angleText(c.angle), QString::number(QString(c.typed).toDouble())) << c.typed;
        EXPECT_EQ(tqv3::panStored(c.typed), c.pan) << c.typed;
        EXPECT_EQ(tqv3::panText(c.pan), QString::number(QString(c.typed).toDouble())) << c.typed;
    }
    // -327.68 fills the angle word (32767 + 32768 = 0xFFFF), but the same value is refused for
    // pan; an empty pan stores 0.
    EXPECT_EQ(tqv3::angleStored("-327.68"), 0xFFFF);
    EXPECT_EQ(tqv3::angleText(0xFFFF), "-327.68");
    for (const char* refused : {"327.68", "-327.69", "abc"})
        EXPECT_FALSE(tqv3::angleStored(refused)) << refused;
    EXPECT_EQ(tqv3::panStored(""), 0);
    EXPECT_FALSE(tqv3::panStored("-327.68"));
}

TEST(TqV3AdvancedCodecTest, AnglesOneAndTwoFollowTheSpeedBandWhenMarkedPerSpeed)
{
    struct Case {
        int rpm;
        bool perSpeed;
        size_t angle1, angle2;
    };
    // Per speed, up to 400 rpm uses 196/198, 401–999 rpm the common 186/190, and 1000 rpm and
    // above 200/202. Without the per-speed mark, 186/190 is used at any rpm.
    for (const Case c : {Case{200, true, 196, 198}, Case{400, true, 196, 198}, Case{401, true, 186, 190},
                         Case{999, true, 186, 190}, Case{1000, true, 200, 202}, Case{1300, true, 200, 202},
                         Case{300, false, 186, 190}, Case{1200, false, 186, 190}}) {
        const tqv3::AngleOffsets at = tqv3::angleOffsets(c.rpm, c.perSpeed);
        EXPECT_EQ(at.angle1, c.angle1) << c.rpm << " " << c.perSpeed;
        EXPECT_EQ(at.angle2, c.angle2) << c.rpm << " " << c.perSpeed;
    }

    Packet d = patternPacket();
    d[8] = 0x01, d[9] = 0x2C;  // 300 rpm
    // 0x9099 at 204–205 marks the angles per speed, and changing the last byte to 0x98 clears the
    // mark.
    d[204] = 0x90, d[205] = 0x99;
    // 0x8095 reads back as -1.5, and 0x0064 = 100 reads back as 1.
    d[196] = 0x80, d[197] = 0x95, d[198] = 0x00, d[199] = 0x64;
    tqv3::Refill r = tqv3::decodeRefill(d.data());
    EXPECT_TRUE(r.perSpeed);
    EXPECT_EQ(r.angles[0], "-1.5");
    EXPECT_EQ(r.angles[1], "1");
    d[8] = 0x02, d[9] = 0x58;  // 600 rpm: the common pair
    r = tqv3::decodeRefill(d.data());
    EXPECT_EQ(r.angles[0], tqv3::angleText(wordAt(d, 186)));
    EXPECT_EQ(r.angles[1], tqv3::angleText(wordAt(d, 190)));
    d[205] = 0x98;
    EXPECT_FALSE(tqv3::decodeRefill(d.data()).perSpeed);
}

TEST(TqV3AdvancedCodecTest, WriteKeepsEmptyAnglesAndZeroesTrailingWithoutBothValues)
{
    const Packet device = patternPacket();
    tqv3::Write w;
    w.perSpeed = true;
    w.angles = {uint16_t{0x8095}, std::nullopt, uint16_t{0x0001}, std::nullopt};
    w.pan = 0xFF69;
    Packet p = device;
    // An angle without a value leaves the device's word. Angle 1 at 1000 rpm goes to 200, angle 3
    // to 188 and pan to 194. Without a trailing pair, 180–183 are zeroed, and the per-speed mark
    // is never written.
    tqv3::encodeWrite(w, 1000, p);
    EXPECT_EQ(wordAt(p, 200), 0x8095);        // angle 1 at 1000 rpm, per speed
    EXPECT_EQ(wordAt(p, 202), wordAt(device, 202));
    EXPECT_EQ(wordAt(p, 186), wordAt(device, 186));
    EXPECT_EQ(wordAt(p, 188), 0x0001);        // angle 3
    EXPECT_EQ(wordAt(p, 192), wordAt(device, 192));
    EXPECT_EQ(wordAt(p, 194), 0xFF69);
    EXPECT_TRUE(std::all_of(p.begin() + 180, p.begin() + 184, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(p[204], device[204]); EXPECT_EQ(p[205], device[205]);

    w.trailing = std::array<uint16_t, 2>{0x0102, 0x0304};
    tqv3::encodeWrite(w, 1000, p);
    EXPECT_EQ(wordAt(p, 180), 0x0102);
    EXPECT_EQ(wordAt(p, 182), 0x0304);

    // The range row: 12.34 is 04 D2; the write rounds, so 0.29 is 00 1D.
    const AdvancedField range{FieldKind::Range, tqv3::kRangeOffset, tqv3::kRangeOffset};
    // Rounding to hundredths makes 12.34 give 1234 = 0x04D2 and 0.29 give 29 = 0x1D.
    EXPECT_EQ(parseField(range, "12.34"), 0x04D2u);
    EXPECT_EQ(parseField(range, "0.29"), 0x001Du);
}

TEST(TqV3AdvancedCodecTest, ReadBackTexts)
{
    Packet d = patternPacket();
    // Each pair at 1184 reads as nibble-formatted versions: {2, 0x10} is v2.1.0 and {3, 0x01} is
    // v3.0.1.
    const uint8_t versions[10] = {1, 0x23, 15, 0xFF, 0, 0, 2, 0x10, 3, 0x01};
    std::copy(versions, versions + 10, d.begin() + 1184);
    // The FPGA bytes at 1196 give hardware items 6 and 7, and the final 35 = 0x23 shows as 1.2.3.
    const uint8_t fpga[8] = {1, 0x23, 20, 24, 3, 20, 1, 35};
    std::copy(fpga, fpga + 8, d.begin() + 1196);
    EXPECT_EQ(tqv3::boardVersionTexts(d.data()), (QStringList{"v1.2.3", "v15.15.15", "v0.0.0", "v2.1.0", "v3.0.1"}));
    const QStringList hardware = tqV3HardwareList(d.data());
    EXPECT_EQ(hardware[6], "V1.2.3");
    EXPECT_EQ(hardware[7], "2024.3.20-V.1.2.3");
    // 0x0400 = 1024, and 1024 × 330 / 4096 − 50 = 32.5, shown as 32.50.
    d[80] = 0x04, d[81] = 0x00;   // 1024 x 330 / 4096 - 50
    // 0x0FA0 = 4000 is the raw value in the voltage formula.
    d[99] = 0x0F, d[100] = 0xA0;  // (13180.2 - 4000 x 3.25) / 40.5504
    EXPECT_EQ(tqv3::apdTemperatureText(d.data()), "32.50");
    EXPECT_EQ(tqv3::board2HighVoltageText(d.data()), shortNumber((13180.2 - 13000.0) / 40.5504));
}

// ---- generation 4 ---------------------------------------------------------------------

TEST(TqV4AdvancedCodecTest, SpeedItemsAndBands)
{
    // Bands exclude their lower bound: 1701 rpm is item 4 and 1700 is none, 3699 rpm is still item
    // 7, and item 7 writes as 3600 rpm.
    const QStringList items = tqv4::speedItems();
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items[4], " 30 HZ");
    EXPECT_EQ(items[4], items.value(tqv4::speedItem(1800)));
    EXPECT_EQ(tqv4::speedItem(1000), -1);
    EXPECT_EQ(tqv4::speedItem(1701), 4);
    EXPECT_EQ(tqv4::speedItem(1700), -1);
    EXPECT_EQ(tqv4::speedItem(3699), 7);
    EXPECT_EQ(tqv4::speedItemRpm(7), 3600);
    EXPECT_EQ(tqv4::speedItemRpm(8), -1);
}

TEST(TqV4AdvancedCodecTest, FieldEncodings)
{
    const AdvancedField morton{FieldKind::Angle, tqv4::kMortonOffset, tqv4::kMortonOffset};
    // The generation-4 angle uses two's complement: -1.5 gives 65536 − 150 = 0xFF6A.
    EXPECT_EQ(parseField(morton, "-1.5"), 0xFF6Au);
    EXPECT_EQ(parseField(morton, "0.29"), 0x001Du);
    // Distance steps are 0.4 each, so 2 gives 5 steps and -0.8 gives -2. 13107.2 would need 32768
    // steps and is refused. 0xFFFB = -5 steps reads as -2 and converts back to -5.
    EXPECT_EQ(tqv4::distanceCompensationSteps("2"), 5);
    EXPECT_EQ(tqv4::distanceCompensationSteps("-0.8"), -2);
    EXPECT_FALSE(tqv4::distanceCompensationSteps("13107.2"));
    EXPECT_FALSE(tqv4::distanceCompensationSteps("x"));
    Packet d = patternPacket();
    d[175] = 0xFF, d[176] = 0xFB;  // -5 steps
    EXPECT_EQ(tqv4::distanceCompensationText(d.data()), "-2");
    EXPECT_EQ(tqv4::distanceCompensationSteps(tqv4::distanceCompensationText(d.data())), -5);
    // 125 = 2 × 60 + 5.
    EXPECT_EQ(workingTimeText(125), "2::5");

    const uint8_t versions[10] = {1, 0x23, 16, 0x00, 0, 0, 0, 0, 0, 0};
    // Generation 4 reads its versions from 1186, not 1184, and shows 16.0.0 even though a write
    // refuses it.
    std::copy(versions, versions + 10, d.begin() + 1186);
    const QStringList texts = tqv4::boardVersionTexts(d.data());
    EXPECT_EQ(texts[0], "1.2.3");
    EXPECT_EQ(texts[1], "16.0.0");  // shown as reported, refused on the next write
    EXPECT_FALSE(tqVersionBytes(texts[1]));
}

TEST(TqV4AdvancedCodecTest, ProgramTextsAndLineCount)
{
    Packet d = patternPacket();
    const uint8_t program[8] = {0x31, 0x0C, 0x72, 0x25, 0x34, 0x05, 0x63, 0x40};
    std::copy(program, program + 8, d.begin() + 1196);
    EXPECT_EQ(tqv4::fpgaProgramTexts(d.data()), (QStringList{"PD_TQ16: 2023.1.12 v2.2.5", "Z301: 2023.4.5 v3.4.0"}));
    EXPECT_EQ(tqv4::lidarNumberText(d.data()), QString("Z301"));
    // A first program byte of 0x03 gives no lidar number, and the first program text becomes a
    // bare version.
    d[1196] = 0x03;
    EXPECT_FALSE(tqv4::lidarNumberText(d.data()));
    EXPECT_EQ(tqv4::fpgaProgramTexts(d.data())[0], "v3.0.12");
}

TEST(TqV4AdvancedCodecTest, WorkingHoursResetPacketKeepsEveryOtherDeviceByte)
{
    const Packet device = patternPacket();
    // The reset packet has its own header ending 0xBB 0xBB, the marker at 160–167, a 1 at byte 181
    // and the trailer; every other byte from 8 to 1203 is copied from the device.
    const Packet p = tqv4::clearWorkingHoursPacket(device.data());
    const uint8_t header[8] = {0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xBB, 0xBB};
    EXPECT_TRUE(std::equal(header, header + 8, p.begin()));
    EXPECT_TRUE(std::equal(kAdvancedParamMarker.begin(), kAdvancedParamMarker.end(), p.begin() + 160));
    EXPECT_EQ(p[181], 1);
    EXPECT_EQ(p[1204], 0x0F); EXPECT_EQ(p[1205], 0xF0);
    for (size_t i = 8; i < 1204; ++i)
        if ((i < 160 || i > 167) && i != 181)
            ASSERT_EQ(p[i], device[i]) << i;
}

TEST(TqV4AdvancedCodecTest, SendPlanAndAvalancheSteps)
{
    // Collects each step's standby byte, using -1 for a step without one.
    auto bytes = [](const cw::config::SendPlan& plan) {
        std::vector<int> standby;
        for (const auto& s : plan)
            standby.push_back(s.standby ? *s.standby : -1);
        return standby;
    };
    // The plan always has two plain steps; the first flag adds AA AA BB BB and the second a
    // further AA AA. The first step pauses 50 ms after sending.
    EXPECT_EQ(bytes(tqv4::sendPlan(false, false)), (std::vector<int>{-1, -1}));
    EXPECT_EQ(bytes(tqv4::sendPlan(true, false)), (std::vector<int>{-1, -1, 0xAA, 0xAA, 0xBB, 0xBB}));
    EXPECT_EQ(bytes(tqv4::sendPlan(true, true)), (std::vector<int>{-1, -1, 0xAA, 0xAA, 0xBB, 0xBB, 0xAA, 0xAA}));
    EXPECT_EQ(tqv4::sendPlan(false, false)[0].pauseAfterMs, 50);
    // The avalanche value rises by one and stops at 255.
    EXPECT_EQ(tqv4::nextAvalancheValue(100), 101);
    EXPECT_EQ(tqv4::nextAvalancheValue(254), 255);
    EXPECT_FALSE(tqv4::nextAvalancheValue(255));
}

// ---- GPS time-jump rule ----------------------------------------------------------------

TEST(GpsTimeJumpTest, OnlyAStepOfOneSecondIsNoJump)
{
    // Builds a time in year 24, month 3, hour 10.
    const auto at = [](int minute, int second, int day = 20) { return GpsTime{24, 3, uint8_t(day), 10, uint8_t(minute), uint8_t(second)}; };
    struct Case {
        std::vector<GpsTime> times;
        int jumps;
    };
    // Only a step of exactly one second counts as no jump, even across a minute or a day. Equal
    // times, two seconds, a minute change with the seconds one apart, and a step backwards all
    // jump, and so does a step from the all-zero time.
    const Case cases[] = {
        {{at(0, 58), at(0, 59), at(1, 0), at(1, 1)}, 0},
        {{at(0, 58), at(1, 0)}, 1},
        {{at(0, 10), at(0, 10)}, 1},
        {{at(0, 10), at(0, 12)}, 1},
        {{at(0, 5), at(7, 6)}, 1},           // the seconds alone would pass
        {{at(0, 9), at(0, 8)}, 1},
        {{GpsTime{24, 3, 20, 23, 59, 59}, GpsTime{24, 3, 21, 0, 0, 0}}, 0},
        {{GpsTime{0, 0, 0, 0, 0, 0}, GpsTime{0, 0, 0, 0, 0, 1}}, 1},  // no fix yet
    };
    for (const Case& c : cases) {
        int jumps = 0;
        for (size_t i = 1; i < c.times.size(); ++i)
            jumps += gpsTimeJumped(c.times[i - 1], c.times[i]) ? 1 : 0;
        EXPECT_EQ(jumps, c.jumps) << gpsTimeText(c.times.front()).toStdString() << " -> "
                                  << gpsTimeText(c.times.back()).toStdString();
    }
    // The text zero-pads every field and writes the year as 20xx.
    EXPECT_EQ(gpsTimeText(GpsTime{24, 3, 20, 9, 5, 7}), "2024/03/20 09:05:07");
    Packet d = patternPacket();
    const uint8_t time[6] = {24, 3, 20, 9, 5, 7};
    // The GPS time is read from bytes 52–57 in the order year, month, day, hour, minute, second.
    std::copy(time, time + 6, d.begin() + 52);
    EXPECT_EQ(gpsTimeOf(d.data()), (GpsTime{24, 3, 20, 9, 5, 7}));
}

}  // namespace
