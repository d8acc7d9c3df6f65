// Device-packet decoding and packet building of the TQ settings windows, without widgets.
#include "PatternDevicePacket.h"

#include <AdvancedCodec.h>
#include <TqSettingsCodec.h>

#include <gtest/gtest.h>

using namespace cw::dialogs;

namespace {

// Checks the TQ codec functions directly on byte packets, without widgets: device packets decoded
// into generation-3 and generation-4 settings and status, settings encoded back into command
// packets, hardware texts, advanced-parameter packets, the generation-4 send plan and the
// angle-table conversions. Every encode takes the device packet as its base. The round-trip tests
// therefore expect the framed device packet with only the header, tail, byte 44 and the marker
// place at 160-167 changed. A choice of -1 or nullopt means no item, and the encoders then keep
// the device's bytes.
Packet devicePacket()
{
    return patternDevicePacket();
}

Packet framed(Packet p)
{
    // frame writes the header and tail in place; taking the packet by value leaves the caller's
    // copy unchanged.
    frame(p);
    return p;
}

bool markerAt160(const Packet& p)
{
    return std::equal(kAdvancedParamMarker.begin(), kAdvancedParamMarker.end(), p.begin() + kTqMarkerOffset);
}

bool zeroAt160(const Packet& p)
{
    return std::all_of(p.begin() + 160, p.begin() + 168, [](uint8_t b) { return b == 0; });
}

// ---- generation 3 ---------------------------------------------------------------------

TEST(TqV3CodecTest, DecodeThenEncodeKeepsEveryByteButHeaderTailStandbyHighByteAndMarkerPlace)
{
    const Packet device = devicePacket();
    const Packet command = encodeTqV3Settings(decodeTqV3Settings(device.data()), device.data());
    Packet expected = framed(device);
    // Byte 44 is written as zero: only byte 45 carries the chosen standby (v3) or source (v4)
    // item.
    expected[44] = 0;
    // Without an angle table the marker place 160-167 is written as zeros.
    std::fill(expected.begin() + 160, expected.begin() + 168, 0);
    EXPECT_EQ(command, expected);
}

TEST(TqV3CodecTest, WritableFieldsFollowTheTable)
{
    const Packet device = devicePacket();
    TqV3Settings s = decodeTqV3Settings(device.data());
    // 20 Hz is written as 1200 rpm, 20 × 60 = 0x04B0 at bytes 8-9.
    s.common.itemHz = firstNumber(" 20 HZ");
    // 12.34 becomes 1234 = 0x04D2 at bytes 48-49; the interval 300 becomes 0x012C at 42-43.
    s.common.ppsAngleRaw = *phaseAngleHundredths("12.34");
    s.common.motorIndex = 1;
    s.common.interval = 300;
    s.standbyIndex = 1;
    // The last gateway octet lands at byte 35.
    s.common.gateway = {192, 168, 1, 1};
    const Packet c = encodeTqV3Settings(s, device.data());
    EXPECT_EQ(c[8], 0x04); EXPECT_EQ(c[9], 0xB0);
    EXPECT_EQ(c[48], 0x04); EXPECT_EQ(c[49], 0xD2);
    EXPECT_EQ(c[40], 0x00); EXPECT_EQ(c[41], 0x01);
    EXPECT_EQ(c[42], 0x01); EXPECT_EQ(c[43], 0x2C);
    EXPECT_EQ(c[44], 0x00); EXPECT_EQ(c[45], 0x01);
    EXPECT_EQ(c[35], 1);
    EXPECT_EQ(c[46], device[46]); EXPECT_EQ(c[47], device[47]);  // not a setting of this window

    // No selected item keeps the lidar's bytes instead of writing FF.
    s.common.motorIndex = -1;
    s.standbyIndex = -1;
    const Packet kept = encodeTqV3Settings(s, device.data());
    EXPECT_EQ(kept[40], device[40]); EXPECT_EQ(kept[41], device[41]);
    EXPECT_EQ(kept[45], device[45]);
}

TEST(TqV3CodecTest, StatusReadsAsTheLidarMeansIt)
{
    Packet d = devicePacket();
    // 0xFF38 as signed 16 bits is -200 hundredths, shown as -2; 0x8000 later gives the lowest
    // value, -327.68.
    d[50] = 0xFF, d[51] = 0x38;
    d[80] = 0x04, d[81] = 0x00;
    d[1196] = 3, d[1197] = 0x05;
    const uint8_t plate3[10] = {12, 0, 5, 0, 0, 0, 0, 0, 0, 0};
    std::copy(plate3, plate3 + 10, d.begin() + 89);
    d[87] = 0, d[88] = 0;
    d[104] = 7;
    TqV3Status s = decodeTqV3Status(d.data());
    EXPECT_EQ(s.ppsDeviation, "-2");
    EXPECT_EQ(s.plate2Temperature, "32.50");  // FPGA program 3.0.x: 3.3 V reference
    EXPECT_EQ(s.plate3Voltages, "12050000000");
    EXPECT_EQ(s.machineStopTemperature, "0.00");
    EXPECT_EQ(s.cleanliness, -1);  // an unknown grade leaves the choice
    EXPECT_EQ(s.mac, "00-1a-2b-3c-4d-5e");

    d[50] = 0x80, d[51] = 0x00;
    // FPGA program 3.1.5 changes the conversion of the same raw 0x0400 from 32.50 to 12.50.
    d[1197] = 0x15;
    s = decodeTqV3Status(d.data());
    EXPECT_EQ(s.ppsDeviation, "-327.68");
    EXPECT_EQ(s.plate2Temperature, "12.50");
}

TEST(TqV3CodecTest, GpsAndPpsComeFromByte1080OnlyUpToFpga3_0_13)
{
    struct Case {
        uint8_t major, minorPatch;
        int gps, pps;
    };
    Packet d = devicePacket();
    d[1080] = 0x01;           // one bit for both: not connected
    d[84] = 0, d[85] = 5;     // GPS lost, PPS present
    // Only 3.0.0 and 3.0.13 read the shared bit at 1080 for both statuses; 3.0.14, 4.0.0 and
    // 3.1.13 take PPS from bytes 84-85 and give 0.
    for (const Case c : {Case{3, 0x0D, 1, 1}, Case{3, 0x00, 1, 1}, Case{3, 0x0E, 1, 0}, Case{4, 0x00, 1, 0},
                         Case{3, 0x1D, 1, 0}}) {
        d[1202] = c.major, d[1203] = c.minorPatch;
        const TqV3Status s = decodeTqV3Status(d.data());
        EXPECT_EQ(s.gpsStatus, c.gps) << int(c.major) << "." << int(c.minorPatch);
        EXPECT_EQ(s.ppsStatus, c.pps) << int(c.major) << "." << int(c.minorPatch);
    }
}

TEST(TqV3CodecTest, RefreshReadsSpeedItemMotorAndAdvancedChoices)
{
    struct Case {
        uint16_t rpm;
        int itemHz;  // 25 and 7 name no item: the choice stays
    };
    Packet d = devicePacket();
    // All cases fit integer division of rpm by 60: 1210 → 20, 1510 → 25, 450 → 7, 300 → 5.
    for (const Case c : {Case{1210, 20}, Case{1510, 25}, Case{450, 7}, Case{300, 5}}) {
        d[8] = static_cast<uint8_t>(c.rpm >> 8), d[9] = static_cast<uint8_t>(c.rpm);
        EXPECT_EQ(decodeTqV3Settings(d.data()).common.itemHz, c.itemHz) << c.rpm;
    }
    struct Motor {
        uint8_t low;
        std::optional<int> index;
    };
    // Low byte 2 decodes as -1 and 3 as nullopt, so the two results are distinct.
    for (const Motor m : {Motor{0, 0}, Motor{1, 1}, Motor{2, -1}, Motor{3, std::nullopt}}) {
        d[40] = 0, d[41] = m.low;
        EXPECT_EQ(decodeTqV3Settings(d.data()).common.motorIndex, m.index) << int(m.low);
    }
    d[48] = 0x04, d[49] = 0xD2;
    d[184] = 1, d[185] = 5;
    const TqV3Settings s = decodeTqV3Settings(d.data());
    EXPECT_EQ(s.common.ppsAngleRaw, 1234);
    EXPECT_EQ(s.zeroPosition, 1);
    EXPECT_EQ(s.echo, -1);
}

TEST(TqV3CodecTest, HardwareTextsAndAdvancedPacket)
{
    Packet d = devicePacket();
    const char serial[] = "TQ3-0000000000000042";
    std::copy(serial, serial + 20, d.begin() + 1164);
    const uint8_t versions[20] = {1, 0x23, 2, 0x00, 3, 0x45, 4, 0x67, 5, 0x89, 0, 0, 3, 0x05, 20, 24, 3, 20, 3, 0x0D};
    std::copy(versions, versions + 20, d.begin() + 1184);
    // Each pair is a major byte followed by the nibbles of the next byte, so 2, 0x00 reads as
    // v2.0.0 and 4, 0x67 as v4.6.7.
    EXPECT_EQ(tqV3HardwareList(d.data()), (QStringList{"TQ3-0000000000000042", "v1.2.3", "v2.0.0", "v3.4.5", "v4.6.7",
                                                       "v5.8.9", "V3.0.5", "2024.3.20-V.3.0.13"}));

    // The two choices land at bytes 184 and 185; -1 keeps the device's bytes.
    const Packet a = tqV3AdvancedPacket(d.data(), 1, 0);
    Packet expected = framed(d);
    std::copy(kAdvancedParamMarker.begin(), kAdvancedParamMarker.end(), expected.begin() + 160);
    expected[184] = 1, expected[185] = 0;
    EXPECT_EQ(a, expected);
    const Packet kept = tqV3AdvancedPacket(d.data(), -1, -1);
    EXPECT_EQ(kept[184], d[184]);
    EXPECT_EQ(kept[185], d[185]);
}

// ---- generation 4 ---------------------------------------------------------------------

Packet v4DevicePacket(int board2, int board3)
{
    // Board types go into the high nibbles of bytes 1198 and 1202 with fixed low nibbles 2 and 1;
    // 0xBB at byte 50 decodes as standby item 0.
    Packet p = devicePacket();
    p[50] = 0xBB;
    p[1198] = static_cast<uint8_t>(board2 << 4 | 2);
    p[1202] = static_cast<uint8_t>(board3 << 4 | 1);
    return p;
}

TEST(TqV4CodecTest, DecodeThenEncodeKeepsEveryByteButHeaderTailSourceHighByteAndMarkerPlace)
{
    const Packet device = v4DevicePacket(1, 1);
    const Packet command = encodeTqV4Settings(decodeTqV4Settings(device.data()), device.data(), std::nullopt);
    Packet expected = framed(device);
    expected[44] = 0;
    std::fill(expected.begin() + 160, expected.begin() + 168, 0);
    EXPECT_EQ(command, expected);
}

TEST(TqV4CodecTest, WritableFieldsFollowTheTable)
{
    const Packet device = v4DevicePacket(1, 1);
    TqV4Settings s = decodeTqV4Settings(device.data());
    s.common.interval = 7;  // shown only
    s.sourceIndex = 2;
    s.common.ppsAngleRaw = 1234;
    s.standbyIndex = 1;
    s.trailingFilter = 9;
    Packet c = encodeTqV4Settings(s, device.data(), std::nullopt);
    // The interval bytes stay the device's; source item 2 goes to 44-45 and the angle to 46-47,
    // two bytes before generation 3's place.
    EXPECT_EQ(c[42], device[42]); EXPECT_EQ(c[43], device[43]);
    EXPECT_EQ(c[44], 0); EXPECT_EQ(c[45], 2);
    EXPECT_EQ(c[46], 0x04); EXPECT_EQ(c[47], 0xD2);
    // Standby item 1 writes 0xAA and item 0 writes 0xBB.
    EXPECT_EQ(c[50], 0xAA);
    EXPECT_EQ(c[111], 9);
    s.standbyIndex = 0;
    EXPECT_EQ(encodeTqV4Settings(s, device.data(), std::nullopt)[50], 0xBB);
    s.standbyIndex = -1;
    s.sourceIndex = -1;
    s.common.motorIndex = -1;
    c = encodeTqV4Settings(s, device.data(), std::nullopt);
    EXPECT_EQ(c[50], device[50]);
    EXPECT_EQ(c[45], device[45]);
    EXPECT_EQ(c[41], device[41]);
}

TEST(TqV4CodecTest, RefreshReadsSpeedEchoZeroAndStandby)
{
    Packet d = v4DevicePacket(1, 1);
    struct Speed {
        uint16_t rpm;
        int itemHz;
    };
    // Speeds fit integer division by 60 here too: 640 → 10, 1000 → 16, 1500 → 25, 1210 → 20.
    for (const Speed c : {Speed{640, 10}, Speed{1000, 16}, Speed{1500, 25}, Speed{1210, 20}}) {
        d[8] = static_cast<uint8_t>(c.rpm >> 8), d[9] = static_cast<uint8_t>(c.rpm);
        EXPECT_EQ(decodeTqV4Settings(d.data()).common.itemHz, c.itemHz) << c.rpm;
    }
    struct Choice {
        uint8_t echo, zero, standby;
        int echoIndex, zeroIndex, standbyIndex;
    };
    // Echo bytes 1, 3 and 2 map to items 1, 2 and 0; zero byte 4 maps to item 0; standby 0x00
    // reads as item 0 like 0xBB.
    for (const Choice c : {Choice{1, 3, 0xAA, 1, 3, 1}, Choice{3, 4, 0xBB, 2, 0, 0}, Choice{2, 0, 0x00, 0, 0, 0}}) {
        d[170] = c.echo, d[173] = c.zero, d[50] = c.standby;
        const TqV4Settings s = decodeTqV4Settings(d.data());
        EXPECT_EQ(s.echoIndex, c.echoIndex) << int(c.echo);
        EXPECT_EQ(s.zeroPosition, c.zeroIndex) << int(c.zero);
        EXPECT_EQ(s.standbyIndex, c.standbyIndex) << int(c.standby);
    }
}

TEST(TqV4CodecTest, HighVoltagesFollowTheBoardTypes)
{
    Packet d = v4DevicePacket(1, 3);
    d[84] = 0x80, d[85] = 0x00;
    // 0x8000 at bytes 84-85 decodes as 281 with apdHighVoltageSecond set.
    TqV4Status s = decodeTqV4Status(d.data(), 15.634146);
    EXPECT_EQ(s.apdHighVoltage, "281");
    EXPECT_TRUE(s.apdHighVoltageSecond);
    EXPECT_FALSE(s.z301);

    d[84] = 0x08, d[85] = 0x00;  // 2048
    d[86] = 0x08, d[87] = 0x00;
    d[88] = 0xFF, d[89] = 0xFF;
    d[90] = 0x00, d[91] = 0x00;
    s = decodeTqV4Status(d.data(), 10.0);
    EXPECT_FALSE(s.apdHighVoltageSecond);
    // 2048 gives 281 - 2048 × 0.0692142, about 139.25.
    EXPECT_EQ(s.apdHighVoltage, shortNumber(281.0 - 2048 * 0.0692142));
    EXPECT_EQ(s.ldHighVoltage, "12.5");
    EXPECT_EQ(s.plate3Temperature, "130");
    EXPECT_EQ(s.plate3Humidity, "0");

    // Board type 6 uses another conversion: the same 2048 shows 126, and no LD voltage is given.
    d = v4DevicePacket(6, 6);
    d[84] = 0x08, d[85] = 0x00;
    d[86] = 0x08, d[87] = 0x00;
    s = decodeTqV4Status(d.data(), 10.0);
    EXPECT_TRUE(s.z301);
    EXPECT_EQ(s.apdHighVoltage, "126");
    EXPECT_EQ(s.plate2Temperature, "75");
    EXPECT_TRUE(s.ldHighVoltage.isEmpty());

    d = v4DevicePacket(8, 8);
    // Board type 8 turns 256 into 332.64.
    d[84] = 0x01, d[85] = 0x00;  // 256
    EXPECT_EQ(decodeTqV4Status(d.data(), 10.0).apdHighVoltage, "332.64");
}

TEST(TqV4CodecTest, WorkingTimesReadAsHoursAndMinutes)
{
    // Minutes split into hours and minutes joined by a double colon: 61 → 1::1, 125 → 2::5.
    EXPECT_EQ(workingTimeText(0), "0::0");
    EXPECT_EQ(workingTimeText(61), "1::1");
    EXPECT_EQ(workingTimeText(125), "2::5");
    Packet d = v4DevicePacket(1, 1);
    // 0x00010000 = 65536 minutes is 1092 hours and 16 minutes (1092 × 60 = 65520).
    const uint8_t minutes[22] = {0x00, 0x01, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 0x00};
    std::copy(minutes, minutes + 4, d.begin() + 105);
    std::copy(minutes + 19, minutes + 22, d.begin() + 124);
    std::fill(d.begin() + 112, d.begin() + 124, 0);
    const TqV4Status s = decodeTqV4Status(d.data(), 15.634146);
    EXPECT_EQ(s.workingHours[0], "1092::16");
    EXPECT_EQ(s.workingHours[1], "0::0");
    EXPECT_EQ(s.workingHours[5], "1092::16");
}

TEST(TqV4CodecTest, ProgramTextsNameTheBoardWhenTheHighNibbleIsSet)
{
    Packet d = v4DevicePacket(1, 1);
    const uint8_t program[8] = {0x31, 0x0C, 0x72, 0x25, 0x34, 0x05, 0x13, 0x40};
    std::copy(program, program + 8, d.begin() + 1196);
    QStringList list = tqV4HardwareList(d.data());
    ASSERT_EQ(list.size(), 8);
    EXPECT_EQ(list[6], "LidarType: PD_TQ16 : 2023.1.12 v2.2.5");
    EXPECT_EQ(list[7], "LidarType: TQ16 : 2023.4.5 v3.4.0");

    const uint8_t plain[8] = {0x03, 0x12, 0x07, 0xE8, 0x03, 0x14, 0x12, 0x35};
    std::copy(plain, plain + 8, d.begin() + 1196);
    list = tqV4HardwareList(d.data());
    EXPECT_EQ(list[6], "v3.1.2");
    EXPECT_EQ(list[7], "2024.3.20-V1.2.35");
    EXPECT_EQ(list[1], boardVersionText(d.data() + 1186));
    EXPECT_EQ(list[0], latin1Text(d.data() + 1166, 20));

    // Nibbles 0, 9 and 15 all give TQ32.
    for (const auto& [nibble, name] : std::vector<std::pair<int, QString>>{
             {0, "TQ32"}, {4, "TQ32W"}, {5, "RK32R"}, {6, "Z301"}, {8, "TQ200"}, {9, "TQ32"}, {15, "TQ32"}})
        EXPECT_EQ(tqBoardTypeName(nibble), name) << nibble;
}

TEST(TqV4CodecTest, AdvancedPacketSendsCalibrationModeAsThree)
{
    const Packet d = v4DevicePacket(1, 1);
    // Echo item 2 is sent as 3 at byte 170, the value a refresh decodes back to item 2; byte 110
    // takes the last argument.
    const Packet a = tqV4AdvancedPacket(d.data(), 3, 2, 42);
    Packet expected = framed(d);
    std::copy(kAdvancedParamMarker.begin(), kAdvancedParamMarker.end(), expected.begin() + 160);
    expected[110] = 42, expected[170] = 3, expected[173] = 3;
    EXPECT_EQ(a, expected);
    const Packet kept = tqV4AdvancedPacket(d.data(), -1, -1, 42);
    EXPECT_EQ(kept[170], d[170]);
    EXPECT_EQ(kept[173], d[173]);
}

TEST(TqV4CodecTest, SendPlanGoesAcrossStandbyOnlyWhenTheKeyedByteChanges)
{
    // Each step is shown as pause before / standby byte / pause after; 170 is 0xAA and 187 is
    // 0xBB.
    auto describe = [](const cw::config::SendPlan& plan) {
        std::vector<std::string> sends;
        for (const auto& s : plan)
            sends.push_back(std::to_string(s.pauseBeforeMs) + "/" + (s.standby ? std::to_string(*s.standby) : "-") + "/"
                            + std::to_string(s.pauseAfterMs));
        return sends;
    };
    using V = std::vector<std::string>;
    // Without a keyed change the plan is two plain sends followed by 200 ms pauses, whatever the
    // second argument says.
    EXPECT_EQ(describe(tqV4SendPlan(false, false)), (V{"0/-/200", "0/-/200"}));
    EXPECT_EQ(describe(tqV4SendPlan(false, true)), (V{"0/-/200", "0/-/200"}));
    EXPECT_EQ(describe(tqV4SendPlan(true, false)), (V{"100/170/50", "0/170/50", "100/187/50", "0/187/50"}));
    // A lidar meant to stay in standby gets one more AA pair: BB alone would leave it running.
    EXPECT_EQ(describe(tqV4SendPlan(true, true)),
              (V{"100/170/50", "0/170/50", "100/187/50", "0/187/50", "100/170/50", "0/170/50"}));
}

// ---- angle table ----------------------------------------------------------------------

TEST(TqAngleTableCodecTest, StoredWordsUse65535ForNegativeValues)
{
    struct Case {
        uint16_t stored;
        int hundredths;
    };
    // Negatives are stored as 65535 plus the value: 0xFFFE → -1, 0xFCDF = 64735 → -800, 0x8000 →
    // -32767. 0xFFFF reads as 0, but 0 is not written as 0xFFFF, so the reverse check skips it.
    for (const Case c : {Case{0xFFFF, 0}, Case{0xFFFE, -1}, Case{0xFCDF, -800}, Case{0x8000, -32767}, Case{0x7FFF, 32767},
                         Case{0x0190, 400}}) {
        EXPECT_EQ(tqAngleFromStored(c.stored), c.hundredths) << c.stored;
        if (c.stored != 0xFFFF)
            EXPECT_EQ(tqAngleToStored(c.hundredths), c.stored) << c.hundredths;
    }
}

TEST(TqAngleTableCodecTest, TypedAnglesRoundToTheNearestHundredthAndMustFit)
{
    struct Case {
        const char* text;
        std::optional<int> hundredths;
    };
    // Texts round to hundredths and must fit ±32767 hundredths, so 400.00 and -327.68 are refused
    // along with non-numbers, the empty text and 1e30.
    for (const Case c : {Case{"-8.005", -800}, Case{"-0.29", -29}, Case{"0.29", 29}, Case{"-327.61", -32761},
                         Case{"1.006", 101}, Case{"-17.50", -1750}, Case{"327.67", 32767},
                         Case{"-327.67", -32767}, Case{"400.00", std::nullopt}, Case{"-327.68", std::nullopt},
                         Case{"abc", std::nullopt}, Case{"", std::nullopt}, Case{"1e30", std::nullopt}}) {
        EXPECT_EQ(tqAngleHundredths(c.text), c.hundredths) << c.text;
    }
    EXPECT_EQ(tqAngleToStored(*tqAngleHundredths("-8.005")), 0xFCDF);

    // What a refresh shows (two decimals) is written back unchanged, for every storable value.
    for (int raw = -32767; raw <= 32767; ++raw) {
        const QString shown = tqAngleText(static_cast<float>(raw / 100.0));
        ASSERT_EQ(tqAngleHundredths(shown), raw) << shown.toStdString();
    }
}

TEST(TqAngleTableCodecTest, VerticalSetValuesStayWithinOneAndAHalfDegrees)
{
    // Row 0 accepts -17.50 and -14.50 but not -17.51, so its reference is -16 with 1.5 allowed
    // each way; row 15's reference is 14.
    EXPECT_TRUE(tqAngleWithinTolerance(0, -17.50f));
    EXPECT_FALSE(tqAngleWithinTolerance(0, -17.51f));
    EXPECT_TRUE(tqAngleWithinTolerance(0, -14.50f));
    EXPECT_TRUE(tqAngleWithinTolerance(8, 0.0f));
    EXPECT_FALSE(tqAngleWithinTolerance(0, 0.0f));
    EXPECT_TRUE(tqAngleWithinTolerance(15, 15.5f));
    EXPECT_FLOAT_EQ(tqReferenceAngle(15), 14.0f);
}

TEST(TqAngleTableCodecTest, TableTravelsOnlyWithTheMarker)
{
    Packet d = v4DevicePacket(7, 7);
    // The table is present when both boards are type 7 but not when the third board is type 6.
    EXPECT_TRUE(tqHasAngleTable(d.data()));
    EXPECT_FALSE(tqHasAngleTable(v4DevicePacket(7, 6).data()));
    // 0xFFFF reads as 0; 0x9C40 = 40000 reads as 40000 - 65535 = -25535.
    d[680] = 0xFF, d[681] = 0xFF;
    d[712] = 0x9C, d[713] = 0x40;
    const TqAngles read = decodeTqAngles(d.data());
    EXPECT_EQ(read.vertical[0], 0);
    EXPECT_EQ(read.horizontal[0], -25535);  // what a lidar reports back for a 400.00 written unchecked

    // Each angle is two bytes, vertical from 680 and horizontal from 712, so vertical[4] sits at
    // 688 and horizontal[15] at 742.
    TqAngles angles;
    angles.vertical[4] = -800;
    angles.horizontal[15] = 150;
    const TqV4Settings s = decodeTqV4Settings(d.data());
    const Packet with = encodeTqV4Settings(s, d.data(), angles);
    EXPECT_TRUE(markerAt160(with));
    // -800 becomes 0xFCDF and 150 becomes 0x0096; vertical[0] = 0 is written as 0x0000, not the
    // 0xFFFF the device held.
    EXPECT_EQ(with[688], 0xFC); EXPECT_EQ(with[689], 0xDF);
    EXPECT_EQ(with[742], 0x00); EXPECT_EQ(with[743], 0x96);
    EXPECT_EQ(with[680], 0x00); EXPECT_EQ(with[681], 0x00);

    const Packet without = encodeTqV4Settings(s, d.data(), std::nullopt);
    // Without angles the marker place stays zero and bytes 680-743 keep the device's values.
    EXPECT_TRUE(zeroAt160(without));
    EXPECT_TRUE(std::equal(d.begin() + 680, d.begin() + 744, without.begin() + 680));
}

}  // namespace
