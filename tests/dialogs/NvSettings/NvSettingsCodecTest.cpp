// Device-packet display, lamp judgement and configuration packet of the NV settings window,
// without widgets.
#include <NvSettingsCodec.h>

#include "PatternDevicePacket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace cw::dialogs;

namespace {

// Type number used for the NV_S3 cases.
constexpr int kNvS3Type = 25;

// Big-endian 16-bit write; any bits above 16 are dropped.
void putWord(Packet& p, size_t offset, uint32_t value)
{
    p[offset] = static_cast<uint8_t>(value >> 8);
    p[offset + 1] = static_cast<uint8_t>(value);
}

// Big-endian 32-bit write, high byte first.
void putLong(Packet& p, size_t offset, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        p[offset + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// A device packet whose lamps all judge green: 3000 rpm, HV1 45 V, 20 degrees, laser good.
Packet healthyPacket()
{
    Packet p = patternDevicePacket();
    // The motor period is in 32 ns ticks.
    putLong(p, 94, 625000);  // 60 / (625000 x 32 ns) = 3000 rpm
    // Frame-rate code 0 is the rate at which 3000 rpm judges green.
    p[100] = 0;
    putWord(p, 84, 1526);    // 45.0 V
    putWord(p, 80, 1147);    // 20.0 degrees
    // Bit 0 of byte 943 is the laser-good flag; 0xFE clears only that bit.
    p[943] = 0x01;
    return p;
}

// The byte the pattern packet holds at an offset.
uint8_t pattern(size_t offset)
{
    // Lets a case expect "left as the device sent it" without knowing what the pattern holds.
    return patternDevicePacket()[offset];
}

std::vector<uint8_t> bytesAt(const Packet& p, size_t from, size_t count)
{
    return std::vector<uint8_t>(p.begin() + from, p.begin() + from + count);
}

TEST(NvSettingsCodecTest, DisplayShowsTheDevicePacket)
{
    Packet p = patternDevicePacket();
    const uint8_t mac[6] = {0xA0, 0x1B, 0x02, 0xCC, 0x00, 0xFF};
    // The MAC is shown in lowercase, joined by hyphens.
    std::copy(mac, mac + 6, p.begin() + 18);
    std::fill(p.begin() + 58, p.begin() + 78, '1');
    p[78] = 'S', p[79] = 0;  // a hemisphere letter on one side is enough
    putWord(p, 84, 0);
    putWord(p, 90, 2040);
    // Running time is counted in minutes: 125 is 2 h 5 min, shown as "2::5 hh::mm".
    putLong(p, 120, 125);
    std::fill(p.begin() + 124, p.begin() + 139, 0);
    p[92] = 0, p[93] = 1, p[86] = 0, p[103] = 0;
    // Hardware version: 0x02 then the nibbles of 0x13, giving v2.1.3.
    p[1190] = 0x02, p[1191] = 0x13;
    const uint8_t fpga[6] = {0x00, 0x01, 0x02, 0x03, 0x45, 0x67};
    std::copy(fpga, fpga + 6, p.begin() + 1198);

    const NvStatus s = decodeNvStatus(p.data());
    EXPECT_EQ(s.mac, "a0-1b-02-cc-00-ff");
    EXPECT_EQ(s.gps.latitude, "1111111111S");
    EXPECT_EQ(s.gps.longitude, QString("1111111111") + QChar(0));
    EXPECT_EQ(s.highVoltage1, "-2.5");
    EXPECT_EQ(s.highVoltage2, "61.0008");
    EXPECT_EQ(s.runningTimes[0], "2::5 hh::mm");
    EXPECT_EQ(s.runningTimes[1], "0::0 hh::mm");
    EXPECT_TRUE(s.gpsOk);
    EXPECT_FALSE(s.ppsOk);
    EXPECT_TRUE(s.ptpOk);
    EXPECT_FALSE(s.phaseLocked);

    // With no hemisphere letter on either side, both coordinates are replaced by the not-connected
    // text.
    p[78] = 0;
    EXPECT_EQ(decodeNvStatus(p.data()).gps.latitude, "GPS not connected");
    EXPECT_EQ(decodeNvStatus(p.data()).gps.longitude, "GPS not connected");

    const QStringList hardware = nvHardwareList(p.data());
    ASSERT_EQ(hardware.size(), 6);
    EXPECT_EQ(hardware[1], "v2.1.3");
    EXPECT_EQ(hardware[5], "1.2.3-V4.5.6.7");
}

// The motor lamp compares the rpm with the rate the frame-rate code expects: codes 0 and 1 expect
// 3000 rpm and code 2 expects 600 rpm, which is a period of 3125000 ticks. 0xFFF67698 is -625000
// as a signed value, giving -3000 rpm, which is red.
TEST(NvSettingsCodecTest, SelfInspectionLampsJudgeThePacket)
{
    struct Case {
        const char* what;
        std::function<void(Packet&)> change;
        NvLamps lamps;  // motor, high voltage, temperature, laser
    };
    const Case cases[] = {
        {"healthy at 3000 rpm", [](Packet&) {}, {true, true, true, true}},
        {"3000 rpm at frame-rate code 1", [](Packet& p) { p[100] = 1; }, {true, true, true, true}},
        {"3000 rpm at the 25 % rate", [](Packet& p) { p[100] = 2; }, {false, true, true, true}},
        {"600 rpm at the 25 % rate", [](Packet& p) { p[100] = 2, putLong(p, 94, 3125000); }, {true, true, true, true}},
        {"600 rpm at the nominal rate", [](Packet& p) { putLong(p, 94, 3125000); }, {false, true, true, true}},
        {"motor period 0", [](Packet& p) { putLong(p, 94, 0); }, {false, true, true, true}},
        {"negative motor period", [](Packet& p) { putLong(p, 94, 0xFFF67698); }, {false, true, true, true}},
        {"HV1 61 V", [](Packet& p) { putWord(p, 84, 2040); }, {true, false, true, true}},
        {"temperature raw 0 is -50 degrees", [](Packet& p) { putWord(p, 80, 0); }, {true, true, false, true}},
        {"laser flag clear", [](Packet& p) { p[943] = 0xFE; }, {true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the all-green packet and changes one thing, so only the expected
        // lamp may turn red.
        Packet p = healthyPacket();
        c.change(p);
        const NvLamps lamps = judgeNvLamps(p.data());
        EXPECT_EQ(lamps.motor, c.lamps.motor);
        EXPECT_EQ(lamps.highVoltage, c.lamps.highVoltage);
        EXPECT_EQ(lamps.temperature, c.lamps.temperature);
        EXPECT_EQ(lamps.laser, c.lamps.laser);
    }
    EXPECT_FLOAT_EQ(nvTemperature(0), -50.0f);
    // A zero period divides into an infinite rpm rather than failing.
    EXPECT_TRUE(std::isinf(nvMotorRpm(0)));
}

TEST(NvSettingsCodecTest, UntouchedRoundTripChangesOnlyHeaderMarkerPlaceAndTail)
{
    // Every type from 22 to 31 must return the device's bytes unchanged when no setting is edited.
    for (int type = 22; type <= 31; ++type) {
        Packet device = patternDevicePacket();
        device[44] = 3, device[45] = 1, device[87] = 0xAA, device[88] = 0x00, device[100] = 2, device[101] = 1;
        device[102] = 1, device[104] = 1;
        const Packet command = encodeNvSettings(decodeNvSettings(device.data(), type), device.data(), type);
        Packet expected = device;
        frame(expected);
        // Bytes 160–167 are sent as zeros, whatever the device packet held there.
        std::fill(expected.begin() + 160, expected.begin() + 168, 0);
        EXPECT_EQ(command, expected) << type;
    }
}

TEST(NvSettingsCodecTest, StartValuesOfTheFormGiveTheNetworkBytes)
{
    NvSettings s;
    s.network.lidarIp = {192, 168, 1, 200};
    s.network.destIp = {192, 168, 1, 102};
    s.network.dataPort = 2368;
    s.network.devicePort = 2369;
    s.network.ntpIp = {0, 0, 0, 0};
    s.gateway = {255, 255, 255, 255};
    s.subnetMask = {255, 255, 255, 255};
    Packet device{};
    // 0x33 everywhere exposes any byte the encoder fails to write or overwrites by mistake.
    std::fill(device.begin(), device.end(), 0x33);
    const Packet p = encodeNvSettings(s, device.data(), kNvS3Type);
    // The lidar IP goes to bytes 10–13 and the destination IP to bytes 14–17.
    EXPECT_EQ(bytesAt(p, 10, 8), (std::vector<uint8_t>{0xC0, 0xA8, 0x01, 0xC8, 0xC0, 0xA8, 0x01, 0x66}));
    EXPECT_EQ(bytesAt(p, 18, 6), std::vector<uint8_t>(6, 0x33));  // the lidar's MAC stays
    // Port 2368 is 0x0940 and 2369 is 0x0941, followed by the NTP IP and then the eight 0xFF bytes
    // of the gateway and mask.
    const std::vector<uint8_t> expected{0x09, 0x40, 0x09, 0x41, 0,    0,    0,    0,    0xFF, 0xFF, 0xFF, 0xFF,
                                        0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(bytesAt(p, 24, 16), expected);
    EXPECT_EQ(bytesAt(p, 0, 8), (std::vector<uint8_t>{0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xAA, 0xAA}));
    EXPECT_EQ(bytesAt(p, 160, 8), std::vector<uint8_t>(8, 0));
    EXPECT_EQ(bytesAt(p, 1204, 2), (std::vector<uint8_t>{0x0F, 0xF0}));
}

TEST(NvSettingsCodecTest, TypeDependentFieldsFollowTheTable)
{
    struct Case {
        const char* what;
        int type;
        std::function<void(NvSettings&)> change;
        size_t offset;
        std::vector<uint8_t> bytes;
    };
    // Angles are hundredths: -60 is -6000 (0xE890) and -12.5 is -1250 (0xFB1E). NV_S3 writes 0xAA
    // for "don't send" and for "decreased". Distances are centimetres: 300 m is 30000 (0x7530),
    // and 0.29 m must give 29, not a truncated 28.
    const Case cases[] = {
        {"NV500W angles -60", 29, [](NvSettings& s) { s.minHAngle = -60.0, s.maxHAngle = 60.0; }, 42, {0xE8, 0x90}},
        {"NV500W angles 60", 29, [](NvSettings& s) { s.minHAngle = -60.0, s.maxHAngle = 60.0; }, 46, {0x17, 0x70}},
        {"NV500W vertical window", 29, [](NvSettings& s) { s.minVAngle = -12.5, s.maxVAngle = 100.0; }, 48,
         {0xFB, 0x1E, 0x27, 0x10}},
        {"NV_S3 don't send, decreased", 25, [](NvSettings& s) { s.sendInvalidData = 1, s.resolutionNvS3 = 1; }, 87,
         {0xAA, 0xAA}},
        {"NV_S3 send, normal", 25, [](NvSettings& s) { s.sendInvalidData = 0, s.resolutionNvS3 = 0; }, 87, {0x00, 0x00}},
        {"NV_S3 correction in 45", 25, [](NvSettings& s) { s.correction = 1; }, 45, {1}},
        {"NV500W correction in 89", 29, [](NvSettings& s) { s.correction = 1, s.sendInvalidData = 0; }, 89, {1}},
        {"NV500W invalid data in 45", 29, [](NvSettings& s) { s.correction = 1, s.sendInvalidData = 0; }, 45, {0}},
        {"NV500W resolutions", 29, [](NvSettings& s) { s.resolutionH = 3, s.resolutionV = 1; }, 87, {3, 1}},
        {"300 m", 25, [](NvSettings& s) { s.maxDistance = 300.0; }, 104, {0x75, 0x30}},
        {"PD06 keeps byte 101", 27, [](NvSettings& s) { s.standby = 1; }, 101, {pattern(101)}},
        {"standby in 101 elsewhere", 23, [](NvSettings& s) { s.standby = 1; }, 101, {1}},
        {"0.29 m", 25, [](NvSettings& s) { s.minDistance = 0.29; }, 98, {0x00, 0x1D}},
        {"655 m", 25, [](NvSettings& s) { s.maxDistance = 655.0; }, 104, {0xFF, 0xDC}},
        {"no clock item keeps the byte", 25, [](NvSettings& s) { s.clockSource = -1; }, 44, {pattern(44)}},
        {"no frame-rate item keeps the byte", 25, [](NvSettings& s) { s.frameRate = -1; }, 100, {pattern(100)}},
        {"no switch item keeps the byte", 25, [](NvSettings& s) { s.sendInvalidData = -1; }, 87, {pattern(87)}},
    };
    // Starting each case from the decoded pattern changes only the edited setting.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Packet device = patternDevicePacket();
        NvSettings s = decodeNvSettings(device.data(), c.type);
        c.change(s);
        const Packet p = encodeNvSettings(s, device.data(), c.type);
        EXPECT_EQ(bytesAt(p, c.offset, c.bytes.size()), c.bytes);
    }

    // The other types leave the angle window and byte 89 as the lidar sent them.
    const Packet device = patternDevicePacket();
    // NV_S3 stands in for every type that does not own the angle window.
    NvSettings s = decodeNvSettings(device.data(), kNvS3Type);
    s.minHAngle = -60.0, s.maxVAngle = 5.0;
    const Packet p = encodeNvSettings(s, device.data(), kNvS3Type);
    EXPECT_EQ(bytesAt(p, 42, 2), bytesAt(device, 42, 2));
    EXPECT_EQ(bytesAt(p, 46, 6), bytesAt(device, 46, 6));
    EXPECT_EQ(p[89], device[89]);
}

TEST(NvSettingsCodecTest, RefreshReadsTheTypesBytes)
{
    // 0xE890 at byte 42 is -6000 hundredths. 0x0130 at byte 104 is 304 cm for most types, but it
    // holds the standby switch for PD06.
    Packet device = patternDevicePacket();
    putWord(device, 42, 0xE890);
    putWord(device, 104, 0x0130);
    device[45] = 1, device[87] = 0x01, device[88] = 0xAA, device[89] = 1;

    const NvSettings nv500w = decodeNvSettings(device.data(), 29);
    EXPECT_DOUBLE_EQ(nv500w.minHAngle, -60.0);
    // NV500W reads the invalid-data switch from byte 45, horizontal resolution from byte 87 and
    // correction from byte 89.
    EXPECT_EQ(nv500w.sendInvalidData, 1);
    EXPECT_EQ(nv500w.resolutionH, 1);
    EXPECT_EQ(nv500w.resolutionV, 0xAA);  // beyond the items: the selector shows none
    EXPECT_EQ(nv500w.correction, 1);

    // NV_S3 reads the switch from byte 87, resolution from byte 88 and correction from byte 45, so
    // the same packet decodes differently.
    const NvSettings nvS3 = decodeNvSettings(device.data(), 25);
    EXPECT_EQ(nvS3.sendInvalidData, 0);  // only AA means "don't send"
    EXPECT_EQ(nvS3.resolutionNvS3, 1);
    EXPECT_EQ(nvS3.correction, 1);
    // 304 centimetres, shown as 3.04 m.
    EXPECT_DOUBLE_EQ(nvS3.maxDistance, 3.04);

    for (int type : {27, 28}) {
        const NvSettings pd06 = decodeNvSettings(device.data(), type);
        EXPECT_EQ(pd06.standby, 1);
        EXPECT_DOUBLE_EQ(pd06.maxDistance, 0.0) << "the standby byte is no part of a distance";
    }
}

// PD06 and PD06_C read the standby switch in byte 104, the high byte of the other types'
// maximum distance: a write puts the switch there and leaves byte 105 as the device sent it,
// whatever distance the settings hold.
TEST(NvSettingsCodecTest, Pd06StandbyWritesLeaveTheDistanceBytesAsTheDeviceSentThem)
{
    struct Case {
        int type;
        int standby;
        uint8_t byte104;  // 0xFF: the device's
    };
    const Case cases[] = {
        {27, 1, 0x01}, {27, 0, 0x00}, {27, -1, 0xFF},
        {28, 1, 0x01}, {28, 0, 0x00}, {28, -1, 0xFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " standby " << c.standby);
        Packet device = patternDevicePacket();
        // Byte 104 holds standby 1 and byte 105 holds 0x30, which would be mistaken for a distance
        // if the encoder wrote one.
        putWord(device, 104, 0x0130);  // standby, then a byte a 300 m write would have left
        NvSettings s = decodeNvSettings(device.data(), c.type);
        s.standby = c.standby;
        s.maxDistance = 300.0;
        const Packet p = encodeNvSettings(s, device.data(), c.type);
        // The 0xFF marker means standby -1, no item, which must keep the device's byte 104.
        EXPECT_EQ(p[104], c.byte104 == 0xFF ? device[104] : c.byte104);
        EXPECT_EQ(p[105], device[105]);
        EXPECT_EQ(p[101], device[101]);
    }
}

}  // namespace
