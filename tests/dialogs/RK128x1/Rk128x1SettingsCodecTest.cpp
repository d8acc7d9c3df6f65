// Device-packet decoding and configuration-packet building of the RK128x1 settings window,
// without widgets.
#include <Rk128x1SettingsCodec.h>

#include "PatternDevicePacket.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace cw::dialogs;

namespace {

// Type numbers as the codec functions take them; only the types used below are named.
constexpr int kRk16x1 = 0, kRk128x1 = 1, kRk256 = 3, kVq128s2 = 4, kVq1s3 = 8, kVq6s3 = 12;

// The pattern packet with the selections of an RK128x1 lidar.
Packet devicePacket()
{
    Packet p = patternDevicePacket();
    p[40] = 0, p[41] = 1;  // motor stopped
    p[44] = 4;             // PTP e2e+l2
    p[45] = 1, p[46] = 1;  // standby, phase lock on
    p[49] = 2, p[51] = 1;  // 64 lines, cue light on
    return p;
}

// The word is written high byte first, so 1200 becomes 0x04 0xB0.
void putWord(Packet& p, size_t offset, uint16_t value)
{
    p[offset] = static_cast<uint8_t>(value >> 8);
    p[offset + 1] = static_cast<uint8_t>(value);
}

// Decoding and then encoding with no change must give back the framed device packet, except that
// bytes 52 to 167 are cleared. Byte 122 and the byte at the type's probe start keep their reported
// values.
TEST(Rk128x1SettingsCodecTest, UntouchedRoundTripChangesOnlyHeaderTailAndTheClearedBlock)
{
    for (int type : {kRk16x1, kRk256, kVq1s3, kVq6s3}) {
        Packet device = devicePacket();
        if (type == kVq1s3)
            putWord(device, 8, 1200);  // a nominal speed the type offers (" 60 HZ")
        const Packet command = encodeRk128x1Settings(decodeRk128x1Settings(device.data(), type), device.data(), type);
        Packet expected = device;
        frame(expected);
        std::fill(expected.begin() + 52, expected.begin() + 168, 0);
        expected[122] = device[122];
        const int probe = rk128x1ProbeStart(type);
        expected[static_cast<size_t>(probe)] = device[static_cast<size_t>(probe)];
        EXPECT_EQ(command, expected) << type;
    }
}

// Each case changes one decoded setting and checks the bytes at its offset. Speeds are written as
// rpm: 10 Hz on RK128x1 is 0x0258 = 600 = 10 × 60, while 90 Hz on VQ1S3 is 0x0708 = 1800, a third
// of 90 × 60. Time-source items map to bytes 0, 1, 3, 4 and 5. An item of -1, or a speed of 0,
// leaves the reported byte as it was.
TEST(Rk128x1SettingsCodecTest, WrittenFieldsFollowTheTable)
{
    struct Case {
        const char* what;
        int type;
        void (*change)(Rk128x1Settings&);
        size_t offset;
        std::vector<uint8_t> bytes;
    };
    // Phase angles are written in hundredths: 12.34 is 1234 = 0x04D2, 360 is 36000 = 0x8CA0, and
    // 655.35 fills the word with 0xFFFF.
    const Case cases[] = {
        {" 10 HZ", kRk128x1, [](Rk128x1Settings& s) { s.itemHz = 10; }, 8, {0x02, 0x58}},
        {" 25 HZ", kRk128x1, [](Rk128x1Settings& s) { s.itemHz = 25; }, 8, {0x05, 0xDC}},
        {"VQ1S3 90 HZ", kVq1s3, [](Rk128x1Settings& s) { s.itemHz = 90; }, 8, {0x07, 0x08}},
        {"VQ1S3 180 HZ", kVq1s3, [](Rk128x1Settings& s) { s.itemHz = 180; }, 8, {0x0E, 0x10}},
        {"no speed item keeps the rpm", kRk128x1, [](Rk128x1Settings& s) { s.itemHz = 0; }, 8, {0x02, 0x58}},
        {"PTP e2e+udpv4", kVq128s2, [](Rk128x1Settings& s) { s.timeSource = 4; }, 44, {5}},
        {"PTP p2p+udpv4", kVq128s2, [](Rk128x1Settings& s) { s.timeSource = 2; }, 44, {3}},
        {"GPS", kRk16x1, [](Rk128x1Settings& s) { s.timeSource = 0; }, 44, {0}},
        {"no time source keeps the byte", kRk16x1, [](Rk128x1Settings& s) { s.timeSource = -1; }, 44, {4}},
        {"no standby item keeps the byte", kRk16x1, [](Rk128x1Settings& s) { s.standbyMode = -1; }, 45, {1}},
        {"no phase-lock item keeps the byte", kRk16x1, [](Rk128x1Settings& s) { s.phaseLockedStatus = -1; }, 46, {1}},
        {"motor run", kRk16x1, [](Rk128x1Settings& s) { s.motorState = 0; }, 40, {0, 0}},
        {"phase 12.34", kRk16x1, [](Rk128x1Settings& s) { s.phaseAngleRaw = *phaseAngleHundredths("12.34"); }, 47, {0x04, 0xD2}},
        {"phase 360", kRk16x1, [](Rk128x1Settings& s) { s.phaseAngleRaw = *phaseAngleHundredths("360"); }, 47, {0x8C, 0xA0}},
        {"phase 655.35", kRk16x1, [](Rk128x1Settings& s) { s.phaseAngleRaw = *phaseAngleHundredths("655.35"); }, 47, {0xFF, 0xFF}},
        {"RK256 128 lines", kRk256, [](Rk128x1Settings& s) { s.lineSwitching = 1; }, 49, {1}},
        {"RK256 no line item keeps the byte", kRk256, [](Rk128x1Settings& s) { s.lineSwitching = -1; }, 49, {2}},
        {"others keep byte 49", kRk128x1, [](Rk128x1Settings& s) { s.lineSwitching = 0; }, 49, {2}},
        {"cue light off", kRk16x1, [](Rk128x1Settings& s) { s.cueLight = 0, s.probePosition = 159; }, 51, {0}},
        {"default probe puts 0 at 51", kRk16x1, [](Rk128x1Settings& s) { s.cueLight = 1, s.probePosition = 51, s.probeValue = 0; }, 51, {0}},
        {"probe at 122 wins over the cover dirt", kRk128x1,
         [](Rk128x1Settings& s) { s.coverDirtInitial = 9, s.probePosition = 122, s.probeValue = 7; }, 122, {7}},
        {"initial cover dirt", kRk128x1, [](Rk128x1Settings& s) { s.coverDirtInitial = 9, s.probePosition = 51; }, 122, {9}},
        {"gateway", kRk16x1, [](Rk128x1Settings& s) { s.gateway = {10, 0, 0, 1}; }, 32, {10, 0, 0, 1}},
        {"empty mask", kRk16x1, [](Rk128x1Settings& s) { s.subnetMask = *optionalAddress(""); }, 36, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Packet device = devicePacket();
        Rk128x1Settings s = decodeRk128x1Settings(device.data(), c.type);
        c.change(s);
        const Packet command = encodeRk128x1Settings(s, device.data(), c.type);
        EXPECT_EQ(std::vector<uint8_t>(command.begin() + c.offset, command.begin() + c.offset + c.bytes.size()), c.bytes)
            << c.what;
        // What the lidar reports beyond the configuration block goes out as it came.
        EXPECT_TRUE(std::equal(device.begin() + 168, device.begin() + 1204, command.begin() + 168)) << c.what;
    }
    // A negative angle, and anything above 655.35 that no 16-bit word of hundredths can hold, is
    // refused.
    EXPECT_FALSE(phaseAngleHundredths("-1.5"));
    EXPECT_FALSE(phaseAngleHundredths("655.36"));
}

TEST(Rk128x1SettingsCodecTest, ReportedSelectionsAndSpeedItems)
{
    // Time source bytes: 2 and anything above 5 have no item of their own.
    const int indexOf[] = {0, 1, -1, 2, 3, 4, -1};
    for (uint8_t byte = 0; byte < 7; ++byte) {
        // Each byte that has an item maps back to itself through timeSourceByte.
        EXPECT_EQ(timeSourceIndex(byte), indexOf[byte]) << int(byte);
        if (indexOf[byte] >= 0)
            EXPECT_EQ(timeSourceByte(indexOf[byte]), byte);
    }
    struct Case {
        int type;
        uint16_t rpm;
        int itemHz;
    };
    // A reported rpm lands on a Hz item: on RK128x1, 1190 goes to 20, 1050 to 17, 300 to 5 and
    // 1500 to 25. On VQ1S3, 600 rpm goes to 30 Hz and 3650 rpm to 180 Hz.
    for (const Case c : {Case{kRk128x1, 1190, 20}, Case{kRk128x1, 1050, 17}, Case{kRk128x1, 300, 5},
                         Case{kRk128x1, 1500, 25}, Case{kVq1s3, 600, 30}, Case{kVq1s3, 3650, 180}}) {
        Packet p = devicePacket();
        putWord(p, 8, c.rpm);
        EXPECT_EQ(decodeRk128x1Settings(p.data(), c.type).itemHz, c.itemHz) << c.rpm;
    }
    Packet p = devicePacket();
    // Values that match no item decode as -1 rather than as either choice.
    p[40] = 0, p[41] = 7, p[51] = 9;  // neither run nor stop, neither off nor on
    const Rk128x1Settings s = decodeRk128x1Settings(p.data(), kRk16x1);
    EXPECT_EQ(s.motorState, -1);
    EXPECT_EQ(s.cueLight, -1);
    // VQ1S3 offers six speed items, while RK128x1 offers the four listed.
    EXPECT_EQ(rk128x1SpeedItems(kVq1s3).size(), 6);
    EXPECT_EQ(rk128x1SpeedItems(kRk128x1), (QStringList{" 5 HZ", " 10 HZ", " 20 HZ", " 25 HZ"}));
}

TEST(Rk128x1StatusTest, ExamplesOfTheStatusBlock)
{
    Packet p = devicePacket();
    const char* latitude = "2234.5678 ";
    const char* longitude = "11356.1234";
    // Latitude and longitude are ten ASCII characters each, and the hemisphere letters at 78 and
    // 79 are appended to them. With zeros at 78 and 79, both read "GPS not connected".
    std::copy(latitude, latitude + 10, p.begin() + 58);
    std::copy(longitude, longitude + 10, p.begin() + 68);
    p[78] = 'N', p[79] = 'E';
    putWord(p, 80, 0x0800);
    putWord(p, 84, 1000);
    putWord(p, 104, 2470);
    p[97] = 5;
    putWord(p, 102, 1234);  // RK256 deviation, the others' control-panel temperature
    putWord(p, 106, 2400);  // input 24 V
    putWord(p, 110, 500);   // RK256 5 V, the others' 2.5 V
    putWord(p, 112, 150);   // RK256 1.5 A, the others' 1.8 V
    putWord(p, 120, 55);
    p[123] = 3;
    // Times count minutes: 0x05DC = 1500 minutes shows as "25::0". The three-byte counts give
    // 0x00003D = 61 minutes, shown as "1::1", and 0x010000 = 65536 minutes, shown as "1092::16".
    const uint8_t times[] = {0x00, 0x00, 0x05, 0xDC, 0x00, 0x00, 0x3D, 0x01, 0x00, 0x00};
    std::copy(std::begin(times), std::end(times), p.begin() + 128);

    const Rk128x1Status s = decodeRk128x1Status(p.data(), kRk128x1);
    EXPECT_EQ(s.gps.latitude, "2234.5678 N");
    EXPECT_EQ(s.gps.longitude, "11356.1234E");
    EXPECT_EQ(s.apdTemperatureLeft, "75");
    EXPECT_EQ(s.apdHighVoltageLeft, "211.786");
    EXPECT_EQ(s.fpgaTemperature, "30.7607");
    EXPECT_EQ(s.runningTime, "25::0 hh::mm");
    EXPECT_EQ(s.bandTimes[0], "1::1 hh::mm");         // 00 00 3D
    EXPECT_EQ(s.bandTimes[1], "1092::16 hh::mm");     // 01 00 00: three bytes, not two
    EXPECT_TRUE(s.coverDirty);
    EXPECT_EQ(s.phaseDeviation, "0.55");
    EXPECT_EQ(s.voltage2_5, "5");
    EXPECT_EQ(s.ptpStatus, "3");
    EXPECT_TRUE(s.voltage5.isEmpty() && s.inputCurrent.isEmpty() && s.inputPower.isEmpty());

    // On RK256 the same bytes read differently: 1234 gives a deviation of 12.34, 500 gives 5 V and
    // 150 gives 1.5 A. The input power of 36 is the 24 V input times 1.5 A.
    const Rk128x1Status rk256 = decodeRk128x1Status(p.data(), kRk256);
    EXPECT_EQ(rk256.phaseDeviation, "12.34");
    EXPECT_EQ(rk256.voltage5, "5");
    EXPECT_EQ(rk256.inputCurrent, "1.5");
    EXPECT_EQ(rk256.inputPower, "36");

    p[78] = 0, p[79] = 0;
    EXPECT_EQ(decodeRk128x1Status(p.data(), kRk128x1).gps.latitude, "GPS not connected");
    EXPECT_EQ(decodeRk128x1Status(p.data(), kRk128x1).gps.longitude, "GPS not connected");

    const uint8_t fpga[6] = {0x01, 0x00, 0x02, 0x03, 0x12, 0x04};
    std::copy(fpga, fpga + 6, p.begin() + 1198);
    p[1190] = 2, p[1191] = 0x13;
    // deviceHardwareList gives the serial and five versions. 2 and 0x13 at 1190 read as "v2.1.3",
    // and the FPGA bytes 0x0100 = 256, 2, 3, 0x12 as 1.2, and 4 read as "256.2.3-V1.2.4".
    const QStringList hardware = deviceHardwareList(p.data());
    ASSERT_EQ(hardware.size(), 6);
    EXPECT_EQ(hardware[0].size(), 20);
    EXPECT_EQ(hardware[1], "v2.1.3");
    EXPECT_EQ(hardware[5], "256.2.3-V1.2.4");
    // probedByteText shows byte 97, here 5, as text, while offset 160 gives an empty text.
    EXPECT_EQ(probedByteText(p.data(), 97), "5");
    EXPECT_TRUE(probedByteText(p.data(), 160).isEmpty());
}

}  // namespace
