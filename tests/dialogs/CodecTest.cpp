// Device-packet decoding and configuration-packet building of the RK16/RK64/RK128 and
// WD64S1 windows, without widgets.
#include <AdvancedCodec.h>
#include <RK/RkSettingsCodec.h>
#include <RK/WdSettingsCodec.h>

#include "PatternDevicePacket.h"

#include <gtest/gtest.h>

using namespace cw::dialogs;

namespace {

// The pattern packet of an RK16 lidar with its motor stopped.
Packet devicePacket()
{
    // Starts from the shared pattern packet, so every other byte is distinct and any byte moved or
    // dropped by an encoder shows up in a comparison.
    Packet p = patternDevicePacket();
    p[46] = 0, p[47] = 1;  // motor stopped
    return p;
}

// Decoding and re-encoding unchanged settings must reproduce the device packet byte for byte,
// except that frame() rewrites the header and tail and bytes 52-59 come out as zero.
TEST(RkSettingsCodecTest, DecodeThenEncodeKeepsEveryByteButHeaderTailAndTheZeroedBlock)
{
    const Packet device = devicePacket();
    const Packet command = encodeRkSettings(decodeRkSettings(device.data()), device.data(), false);
    Packet expected = device;
    frame(expected);
    std::fill(expected.begin() + 52, expected.begin() + 60, 0);
    EXPECT_EQ(command, expected);
}

// With the shift on, the 34 bytes at 234-267 appear twice (234-301) and everything from 302 to
// 1197 is device[i-34], e.g. command[302] = device[268]; the device's 1164-1197 block falls off
// the end, so no 0xB2 from it survives.
TEST(RkSettingsCodecTest, Rk16LayoutShiftDuplicatesTheBlockBelowAndDropsTheLast34Bytes)
{
    Packet device = devicePacket();
    std::fill(device.begin() + 234, device.begin() + 268, 0xA1);
    std::fill(device.begin() + 1164, device.begin() + 1198, 0xB2);
    const Packet command = encodeRkSettings(decodeRkSettings(device.data()), device.data(), true);
    for (size_t i = 234; i < 302; ++i)
        EXPECT_EQ(command[i], 0xA1) << i;
    for (size_t i = 302; i < 1198; ++i)
        EXPECT_EQ(command[i], device[i - 34]) << i;
    EXPECT_EQ(std::count(command.begin(), command.end(), 0xB2), std::count(device.begin(), device.begin() + 1164, 0xB2));
    EXPECT_TRUE(std::equal(device.begin() + 1198, device.begin() + 1204, command.begin() + 1198));
    EXPECT_EQ(command[1204], 0x0F);
    EXPECT_EQ(command[1205], 0xF0);
    // Types 32 and 34 take the shifted layout and 37 does not.
    EXPECT_TRUE(rkSettingsShifted(32) && rkSettingsShifted(34) && !rkSettingsShifted(37));
}

// Worked values: 20 Hz writes 0x04B0 = 1200 rpm at 8-9; a locked 360° writes 0xC650, i.e. 18000
// hundredths plus the top bit 0x8000 as the lock flag; motor state 0 writes 00 00; an interval of
// 300 writes 0x012C.
TEST(RkSettingsCodecTest, WritableFieldsFollowTheTable)
{
    const Packet device = devicePacket();
    RkSettings s = decodeRkSettings(device.data());
    s.rotationHz = 20;
    s.phaseRaw = *phaseAngleRaw("360");
    s.phaseLocked = true;
    s.motorState = 0;
    s.interval = 300;
    const Packet c = encodeRkSettings(s, device.data(), false);
    EXPECT_EQ(c[8], 0x04); EXPECT_EQ(c[9], 0xB0);
    EXPECT_EQ(c[32], 0xC6); EXPECT_EQ(c[33], 0x50);
    EXPECT_EQ(c[46], 0x00); EXPECT_EQ(c[47], 0x00);
    EXPECT_EQ(c[50], 0x01); EXPECT_EQ(c[51], 0x2C);

    // Reading 0xC650 back splits it the same way: the low 15 bits give 18000 and the top bit gives
    // locked.
    Packet read = device;
    read[32] = 0xC6, read[33] = 0x50;
    const RkSettings back = decodeRkSettings(read.data());
    EXPECT_EQ(back.phaseRaw, 18000);
    EXPECT_TRUE(back.phaseLocked);
    // Angles that would spill into the lock flag or below zero are refused.
    EXPECT_FALSE(phaseAngleRaw("655.36"));
    EXPECT_FALSE(phaseAngleRaw("-0.02"));
    EXPECT_FALSE(phaseAngleRaw("abc"));
}

// Reported rpm is mapped to bands rather than exact values: 200, 300 and 400 all read as 5 Hz, 700
// as 10, 900 as 15 and 1100 as 20.
TEST(RkSettingsCodecTest, RotationBandsSelectTheNominalRate)
{
    struct Case {
        int rpm;
        int hz;
    };
    for (const Case c : {Case{300, 5}, Case{200, 5}, Case{400, 5}, Case{700, 10}, Case{1100, 20}, Case{900, 15}}) {
        Packet p = devicePacket();
        p[8] = static_cast<uint8_t>(c.rpm >> 8), p[9] = static_cast<uint8_t>(c.rpm);
        EXPECT_EQ(decodeRkSettings(p.data()).rotationHz, c.hz) << c.rpm;
    }
}

// The two families read one packet at different offsets: RK16 takes high voltage and temperature
// from 202-205 and RK64 from 44-45 and 42-43, so the same raw 1000 shows as "279.538" for RK16 and
// "211.786" for RK64.
TEST(RkStatusTest, ExamplesOfBothFamilies)
{
    Packet p = devicePacket();
    p[202] = 0x03, p[203] = 0xE8, p[204] = 0x07, p[205] = 0x45;  // RK16 HV 1000, T 1861
    p[44] = 0x03, p[45] = 0xE8, p[42] = 0x06, p[43] = 0x66;      // RK64 HV 1000, T 1638
    // The six FPGA bytes at 1198 read as "1.2.3-V4.5.6": bytes 1-3 give 1.2.3, and the nibbles of
    // 0x45 and 0x06 give 4.5.6.
    const uint8_t fpga[6] = {0x00, 0x01, 0x02, 0x03, 0x45, 0x06};
    std::copy(fpga, fpga + 6, p.begin() + 1198);
    const char* lat = "3112.3456N";
    std::copy(lat, lat + 10, p.begin() + 212);
    p[232] = 0x4E, p[233] = 0x58;  // north with an invalid longitude hemisphere still fills both
    p[132] = 0, p[133] = 0;        // the RK64's GPS block: not connected

    // RK16 appends the hemisphere byte at 232 ('N') to the latitude text and fills the longitude
    // even though 'X' at 233 is not a valid hemisphere; RK64 reads a zero 132-133 as GPS not
    // connected for both.
    const RkStatus rk16 = decodeRkStatus(p.data(), RkFamily::RK16);
    EXPECT_EQ(rk16.highVoltage, "279.538");
    EXPECT_EQ(rk16.temperature, "99.9341");
    EXPECT_EQ(rk16.mac, "00-1a-2b-3c-4d-5e");
    EXPECT_EQ(rk16.fpgaVersion, "1.2.3-V4.5.6");
    EXPECT_EQ(rk16.latitude, "3112.3456NN");
    EXPECT_EQ(rk16.longitude.size(), 11);

    const RkStatus rk64 = decodeRkStatus(p.data(), RkFamily::RK64);
    EXPECT_EQ(rk64.highVoltage, "211.786");
    EXPECT_EQ(rk64.temperature, "49.9756");
    EXPECT_EQ(rk64.latitude, "GPS not connected");
    EXPECT_EQ(rk64.longitude, "GPS not connected");
}

TEST(FactoryResetTest, FixedNetworkFieldsOverTheDevicePacketOrZeros)
{
    const Packet device = devicePacket();
    const Packet reset = factoryResetPacket(device.data(), ResetLayout::RK);
    const uint8_t fixed[24] = {0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xAA, 0xAA, 0x02, 0x58, 192, 168,
                               1,    200,  192,  168,  1,    102,  kMakerOui[0], kMakerOui[1], kMakerOui[2], 0, 0, 2};
    EXPECT_TRUE(std::equal(fixed, fixed + 24, reset.begin()));
    EXPECT_EQ(reset[24], 0x09); EXPECT_EQ(reset[25], 0x40); EXPECT_EQ(reset[26], 0x09); EXPECT_EQ(reset[27], 0x41);
    EXPECT_TRUE(std::all_of(reset.begin() + 28, reset.begin() + 32, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::equal(device.begin() + 32, device.begin() + 40, reset.begin() + 32));  // kept, not shifted
    EXPECT_TRUE(std::all_of(reset.begin() + 52, reset.begin() + 60, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::equal(device.begin() + 60, device.begin() + 1204, reset.begin() + 60));

    // Without a device packet the reset falls back to zeros outside its fixed fields, and byte 8
    // is zero in the WD64S1 layout, yet the tail is still written.
    const Packet blank = factoryResetPacket(nullptr, ResetLayout::WD64S1);
    EXPECT_EQ(blank[8], 0);
    EXPECT_TRUE(std::all_of(blank.begin() + 32, blank.begin() + 40, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(blank[1204], 0x0F);
}

TEST(AdvancedCodecTest, FieldEncodingTable)
{
    struct Case {
        FieldKind kind;
        const char* text;
        std::optional<uint32_t> raw;  // nothing: refused
    };
    const Case cases[] = {
        {FieldKind::Angle, "-1.5", 0xFF6A},  {FieldKind::Angle, "327.67", 0x7FFF}, {FieldKind::Angle, "0.53", 53},
        {FieldKind::Angle, "2.675", 268},    {FieldKind::Angle, "400", {}},        {FieldKind::Angle, "abc", {}},
        {FieldKind::Angle, "", {}},          {FieldKind::Range, "150", 15000},     {FieldKind::Range, "200", 20000},
        {FieldKind::Range, "12.34", 1234},   {FieldKind::Range, "700", {}},        {FieldKind::Range, "-1", {}},
        {FieldKind::Word, "65535", 0xFFFF},  {FieldKind::Word, "70000", {}},       {FieldKind::Word, "-1", {}},
        {FieldKind::Byte, "44", 44},         {FieldKind::Byte, "300", {}},         {FieldKind::Mode, "3.9", 3},
        {FieldKind::Mode, "x", {}},
    };
    // The field is built with both offsets 0, since parseField only needs its kind.
    for (const Case& c : cases)
        EXPECT_EQ(parseField({c.kind, 0, 0}, c.text), c.raw) << c.text;
}

TEST(AdvancedCodecTest, ReadBackAndRoundTripOfEveryRk16Field)
{
    // Raw 0xFF6A at 654-655 reads back as "-1.5" and 0x3A98 = 15000 at 476-477 as "150", the
    // inverse of the table above.
    Packet device = devicePacket();
    device[654] = 0xFF, device[655] = 0x6A;  // encoder-disk angle -1.5
    device[476] = 0x3A, device[477] = 0x98;  // range 150
    EXPECT_EQ(decodeField(rk16::morton, device.data()), "-1.5");
    EXPECT_EQ(decodeField(rk16::range, device.data()), "150");

    // The advanced base packet carries 0x0258 = 600 rpm for speed index 1 and puts the advanced
    // marker at 52.
    Packet command = advancedPacketBase(device.data(), true, 1);
    EXPECT_EQ(command[8], 0x02); EXPECT_EQ(command[9], 0x58);
    EXPECT_TRUE(std::equal(kAdvancedParamMarker.begin(), kAdvancedParamMarker.end(), command.begin() + 52));
    // Every angle the read-back can show is written back as it was (nearest hundredth).
    for (int raw = -32768; raw < 32768; ++raw)
        ASSERT_EQ(parseField(rk16::morton, cw::dialogs::hundredthsText(raw)), uint32_t(raw) & 0xFFFF) << raw;
    // What the read-back shows, typed back, lands at the configuration offset unchanged.
    for (const AdvancedField& f : {rk16::doubleAngle, rk16::range, rk16::morton, rk16::prism[2], rk16::prismFace[3],
                                   rk16::hpValue, rk16::setValue[4], rk16::rangeThreshold}) {
        // The base packet already holds each field's device value at its configuration offset, so
        // encoding the read-back over it must leave the packet equal.
        const auto raw = parseField(f, decodeField(f, device.data()));
        ASSERT_TRUE(raw) << f.deviceOffset;
        Packet written = command;
        encodeField(f, *raw, written.data());
        EXPECT_EQ(written, command) << f.deviceOffset;
    }
}

// Only speeds that match an item exactly select it: 600 gives 1 and 1200 gives 2, while 400, 450
// and 1300 select nothing (-1).
TEST(AdvancedCodecTest, SpeedBandsOfTheAdvancedWindows)
{
    EXPECT_EQ(advancedSpeedIndex(600), 1);
    EXPECT_EQ(advancedSpeedIndex(1200), 2);
    EXPECT_EQ(advancedSpeedIndex(400), -1);
    EXPECT_EQ(advancedSpeedIndex(450), -1);
    EXPECT_EQ(advancedSpeedIndex(1300), -1);
}

// ---- WD64S1 group -------------------------------------------------------------------------

// The same packet as a WD64S1 reports it: motor stopped, PTP time, phase lock on.
Packet wdDevicePacket()
{
    Packet p = devicePacket();
    p[40] = 0, p[41] = 1;
    p[44] = 1, p[46] = 1;
    return p;
}

// Writes value big-endian, e.g. 1234 as 0x04 0xD2, the byte order of every word in these packets.
void putWord(Packet& p, size_t offset, int value)
{
    p[offset] = static_cast<uint8_t>(value >> 8);
    p[offset + 1] = static_cast<uint8_t>(value);
}

// A WD64S1 round trip clears 49-167 except 130-134, which hold the drop flag and the two distance
// words and are read back as set here.
TEST(WdSettingsCodecTest, DecodeThenEncodeKeepsTheDevicePacketOutsideTheClearedBlock)
{
    Packet device = wdDevicePacket();
    device[130] = 0xAA;
    putWord(device, 131, 1234);
    putWord(device, 133, 65500);
    const Packet command = encodeWdSettings(decodeWdSettings(device.data(), 15), device.data(), 15);
    Packet expected = device;
    frame(expected);
    std::fill(expected.begin() + 49, expected.begin() + 168, 0);
    std::copy(device.begin() + 130, device.begin() + 135, expected.begin() + 130);
    EXPECT_EQ(command, expected);
}

// The same rate maps to rpm by type: type 15 at 10 Hz and type 18 at 40 Hz both write 0x0258 =
// 600, type 19 at 20 Hz writes 1200, type 18 at 240 Hz writes 0x0E10 = 3600, and type 21 at 100 Hz
// writes 0x05DC = 1500.
TEST(WdSettingsCodecTest, RotationRateOfEachTypeFamily)
{
    struct Case {
        int type;
        int itemHz;
        uint8_t high, low;
    };
    const Packet device = wdDevicePacket();
    for (const Case c : {Case{15, 10, 0x02, 0x58}, Case{18, 40, 0x02, 0x58}, Case{19, 20, 0x04, 0xB0},
                         Case{18, 240, 0x0E, 0x10}, Case{21, 100, 0x05, 0xDC}}) {
        WdSettings s = decodeWdSettings(device.data(), c.type);
        s.itemHz = c.itemHz;
        const Packet command = encodeWdSettings(s, device.data(), c.type);
        EXPECT_EQ(command[8], c.high) << c.type << " " << c.itemHz;
        EXPECT_EQ(command[9], c.low) << c.type << " " << c.itemHz;
    }
    struct Reported {
        int type;
        int rpm;
        int itemHz;  // what the refresh looks for; no such item leaves the selection
    };
    // Reading goes the other way by type: 590 rpm is 10 Hz for type 15 but 40 Hz for type 20, and
    // 3700 rpm is 240 Hz for type 21.
    for (const Reported r : {Reported{15, 590, 10}, Reported{20, 590, 40}, Reported{15, 900, 15}, Reported{20, 900, 60},
                             Reported{19, 1300, 20}, Reported{21, 3700, 240}, Reported{17, 1401, 25}}) {
        Packet p = device;
        putWord(p, 8, r.rpm);
        EXPECT_EQ(decodeWdSettings(p.data(), r.type).itemHz, r.itemHz) << r.type << " " << r.rpm;
    }
    EXPECT_EQ(wdSpeedItems(16).size(), 3);
    EXPECT_EQ(wdSpeedItems(20), wdSpeedItems(18));
    EXPECT_EQ(wdSpeedItems(21).last(), " 240 HZ");
}

TEST(WdSettingsCodecTest, WritableFieldsFollowTheTable)
{
    Packet device = wdDevicePacket();
    device[130] = 0x55;
    WdSettings s = decodeWdSettings(device.data(), 15);
    s.mac = macBytes("04-84-8a-00-00-07");
    s.gateway = *optionalAddress("192.168.1.1");
    s.subnetMask = *optionalAddress("");
    s.motorState = 0;
    s.sourceSelection = 0;
    s.phaseLockedStatus = 0;
    s.phaseAngleRaw = *phaseAngleHundredths("12.5");
    s.dropInvalidData = false;
    s.minDistance = 12.34;
    s.maxDistance = 655.0;
    const Packet c = encodeWdSettings(s, device.data(), 15);
    const uint8_t expected[31] = {0x04, 0x84, 0x8A, 0x00, 0x00, 0x07,              // 18-23
                                  0x09, 0x40, 0x09, 0x41, c[28], c[29], c[30], c[31],  // 24-31
                                  192,  168,  1,    1,    0,    0,    0,    0,       // 32-39
                                  0x00, 0x00, device[42], device[43], 0x00, device[45], 0x00, 0x04, 0xE2};
    EXPECT_TRUE(std::equal(expected, expected + 31, c.begin() + 18));
    // Drop-invalid off writes 0 at 130; the distances go as hundredths: 12.34 as 1234 = 0x04D2 and
    // 655.0 as 65500 = 0xFFDC.
    EXPECT_EQ(c[130], 0x00);
    EXPECT_EQ(c[131], 0x04); EXPECT_EQ(c[132], 0xD2);
    EXPECT_EQ(c[133], 0xFF); EXPECT_EQ(c[134], 0xDC);
    EXPECT_TRUE(std::all_of(c.begin() + 49, c.begin() + 130, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(c.begin() + 135, c.begin() + 168, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::equal(device.begin() + 168, device.begin() + 1204, c.begin() + 168));

    // A selection the form could not show keeps what the lidar reported, never 0xFF.
    s.sourceSelection = -1;
    s.phaseLockedStatus = -1;
    s.mac.reset();
    s.dropInvalidData = true;
    const Packet kept = encodeWdSettings(s, device.data(), 15);
    EXPECT_EQ(kept[44], device[44]);
    EXPECT_EQ(kept[46], device[46]);
    EXPECT_TRUE(std::equal(device.begin() + 18, device.begin() + 24, kept.begin() + 18));
    EXPECT_EQ(kept[130], 0xAA);
}

// The phase is unsigned hundredths: empty text is 0, 655.35 is the top at 65535, and 655.36,
// negatives and non-numbers are refused instead of wrapping.
TEST(WdSettingsCodecTest, TypedValuesAreRefusedRatherThanWrapped)
{
    struct Phase {
        const char* text;
        std::optional<uint16_t> raw;
    };
    for (const Phase p : {Phase{"", 0}, Phase{"12.5", 1250}, Phase{"0.29", 29}, Phase{"0.53", 53}, Phase{"655.35", 65535},
                          Phase{"655.36", {}}, Phase{"1000", {}}, Phase{"-1", {}}, Phase{"abc", {}}})
        EXPECT_EQ(phaseAngleHundredths(p.text), p.raw) << p.text;
    // Whatever a refresh shows is written back unchanged.
    for (int raw = 0; raw <= 65535; ++raw) {
        // Every raw shown by a refresh parses back to itself; the distance loop stops at 65500
        // because the spin box tops out at 655.00.
        ASSERT_EQ(phaseAngleHundredths(shortNumber(raw / 100.0)), raw) << raw;
        // the spin box keeps two decimals of what the refresh gave it (at most 655)
        if (raw <= 65500)
            ASSERT_EQ(wdDistanceRaw(QString::number(raw / 100.0, 'f', 2).toDouble()), raw) << raw;
    }

    for (const char* address : {"10.0.0", "10.0.0.", "10.0.300.1", "a.b.c.d"})
        EXPECT_FALSE(optionalAddress(address)) << address;
    EXPECT_EQ(*optionalAddress(""), (std::array<uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(macBytes("04-84-8a-00-00"));
    EXPECT_FALSE(macBytes("04-84-8a-00-00-zz"));
    EXPECT_EQ(*macBytes("04:84:8A:00:00:07"), (std::array<uint8_t, 6>{0x04, 0x84, 0x8A, 0x00, 0x00, 0x07}));
}

TEST(WdStatusTest, ExamplesOfTheStatusBlock)
{
    // Worked status values: APD raw 1638 shows "49.9756", FPGA raw 2560 "41.8344", the seven
    // voltage words from 106 give "12.34" first and 500 as "5" last, and raw 1 at 120 gives a
    // phase deviation of "0.01".
    Packet p = wdDevicePacket();
    putWord(p, 80, 0x0666);  // APD temperature 1638
    putWord(p, 84, 0);       // high voltage
    putWord(p, 104, 0x0A00); // FPGA temperature 2560
    putWord(p, 106, 1234);
    putWord(p, 118, 500);
    putWord(p, 120, 1);
    p[92] = 1;
    p[97] = 3;
    const char* latitude = "3112.3456N";
    const char* longitude = "12130.1234";
    std::copy(latitude, latitude + 10, p.begin() + 58);
    std::copy(longitude, longitude + 10, p.begin() + 68);
    p[78] = 0x4E, p[79] = 0x58;  // north with an invalid longitude hemisphere still fills both
    p[1202] = 0x10, p[1203] = 0x00;

    WdStatus s = decodeWdStatus(p.data());
    EXPECT_EQ(s.apdTemperatureLeft, "49.9756");
    EXPECT_EQ(s.apdHighVoltageLeft, "281");
    EXPECT_EQ(s.fpgaTemperature, "41.8344");
    EXPECT_EQ(s.voltages.size(), 7);
    EXPECT_EQ(s.voltages.first(), "12.34");
    EXPECT_EQ(s.voltages.last(), "5");
    EXPECT_EQ(s.phaseDeviation, "0.01");
    EXPECT_EQ(s.gpsPpsStatus, 1);
    EXPECT_TRUE(s.coverDirty);
    EXPECT_EQ(s.mac, "00-1a-2b-3c-4d-5e");
    EXPECT_EQ(s.gps.latitude, "3112.3456NN");
    EXPECT_EQ(s.gps.longitude, "12130.1234X");
    EXPECT_EQ(s.voltageLabels,
              (QStringList{"5v_Voltage:", "3.3v_Voltage:", "1.8v_Voltage:", "launch_Left_V:", "launch_Right_V:"}));

    // Zero hemisphere bytes mean no GPS for both coordinates, and PPS byte 2 is reported as -1.
    p[78] = 0, p[79] = 0, p[92] = 2;
    s = decodeWdStatus(p.data());
    EXPECT_EQ(s.gps.latitude, "GPS not connected");
    EXPECT_EQ(s.gps.longitude, "GPS not connected");
    EXPECT_EQ(s.gpsPpsStatus, -1);

    const QStringList later{"2.5v_Voltage:", "1.8v_Voltage:", "3.3v_Voltage:", "launch_V:", "5v_Voltage:"};
    using Board = std::pair<uint8_t, uint8_t>;
    // Board versions 0x1001 and 0x3000 both select the later voltage labels; 0x2000 swaps the
    // first label for 0.9 V and shows the FPGA temperature as "without".
    for (const Board board : {Board{0x10, 0x01}, Board{0x30, 0x00}}) {
        p[1202] = board.first, p[1203] = board.second;
        EXPECT_EQ(decodeWdStatus(p.data()).voltageLabels, later);
        EXPECT_EQ(decodeWdStatus(p.data()).fpgaTemperature, "41.8344");
    }
    p[1202] = 0x20, p[1203] = 0x00;
    s = decodeWdStatus(p.data());
    EXPECT_EQ(s.voltageLabels.first(), "0.9v_Voltage:");
    EXPECT_EQ(s.voltageLabels.mid(1), later.mid(1));
    EXPECT_EQ(s.fpgaTemperature, "without");
}

// Each version pair at 1190 prints its first byte and the two nibbles of its second, e.g. 0x0A
// 0xFF gives v10.15.15; the last six bytes give the FPGA text as in the RK status.
TEST(WdStatusTest, HardwareListHasSixEntriesEvenWhenEmpty)
{
    Packet p = wdDevicePacket();
    const char* serial = "WD64S1-2024-000123AB";
    std::copy(serial, serial + 20, p.begin() + 1170);
    const uint8_t versions[14] = {0x01, 0x23, 0x02, 0x10, 0x0A, 0xFF, 0x00, 0x01, 0x00, 0x01, 0x02, 0x03, 0x45, 0x06};
    std::copy(versions, versions + 14, p.begin() + 1190);
    EXPECT_EQ(deviceHardwareList(p.data()),
              (QStringList{"WD64S1-2024-000123AB", "v1.2.3", "v2.1.0", "v10.15.15", "v0.0.1", "1.2.3-V4.5.6"}));

    // An all-zero block still yields six entries: a serial of twenty NUL characters and v0.0.0
    // versions.
    std::fill(p.begin() + 1170, p.begin() + 1204, 0);
    const QStringList empty = deviceHardwareList(p.data());
    ASSERT_EQ(empty.size(), 6);
    EXPECT_EQ(empty[0], QString(20, QChar(0)));
    EXPECT_EQ(empty[1], "v0.0.0");
    EXPECT_EQ(empty[4], "v0.0.0");
}

TEST(WdSettingsCodecTest, FactoryResetClearsGatewayMaskAndTheAdvancedMarkerPlace)
{
    const Packet device = wdDevicePacket();
    const Packet reset = factoryResetPacket(device.data(), ResetLayout::WD64S1);
    EXPECT_EQ(reset[8], device[8]);  // the rotation speed stays
    EXPECT_EQ(reset[13], 200);
    EXPECT_TRUE(std::all_of(reset.begin() + 28, reset.begin() + 40, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(reset.begin() + 160, reset.begin() + 168, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::equal(device.begin() + 40, device.begin() + 160, reset.begin() + 40));
    EXPECT_TRUE(std::equal(device.begin() + 168, device.begin() + 1204, reset.begin() + 168));
    EXPECT_EQ(reset[1204], 0x0F);
    EXPECT_EQ(reset[1205], 0xF0);
}

}  // namespace
