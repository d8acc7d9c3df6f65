// The GZ settings and advanced packets without widgets: the conversions with the values a
// lidar reports and a user types, and decode, encode unchanged, compare.
#include <GzAdvancedCodec.h>
#include <GzSettingsCodec.h>

#include "AdvancedPacketExpectations.h"
#include "PatternDevicePacket.h"

#include <gtest/gtest.h>

using namespace cw::dialogs;
namespace fp = cw::dialogs::factoryParams;

namespace {

// Overwrites the packet in place from offset on with the given bytes, high byte first where two
// make a value; every call here keeps offset plus count within the packet.
void put(Packet& p, size_t offset, std::initializer_list<uint8_t> bytes)
{
    std::copy(bytes.begin(), bytes.end(), p.begin() + offset);
}

TEST(GzSettingsCodecTest, ReportedStatusAndHardwareReadAsTheseTexts)
{
    // The pattern packet gives each byte a known value, so the MAC and other unset fields come
    // from it and each put below replaces only the bytes a check reads.
    Packet d = patternDevicePacket();
    put(d, 80, {0x00, 0x00});     // APD temperature left: raw 0
    // The board temperature texts match raw × 125 / 2048 − 50: 0 gives -50, 1229 gives 25.0122,
    // 2048 gives 75, and the control panel's 2500 gives 102.588.
    put(d, 82, {0x04, 0xCD});     // LD temperature left: 1229
    put(d, 84, {0x00, 0x00});     // APD high voltage left: 0
    put(d, 86, {0x08, 0x00});     // APD temperature right: 2048
    // High voltage falls as the raw value rises: raw 0 reads 281 and raw 2000 reads 142.572.
    put(d, 90, {0x07, 0xD0});     // APD high voltage right: 2000
    // Byte 93 holds the CAN state; 10 reads as sending, while the 0 and 11 tried below do not.
    d[93] = 10;
    put(d, 102, {0x09, 0xC4});    // control panel: 2500 as a board temperature
    put(d, 104, {0x0B, 0x5E});    // FPGA: 2910
    // Supply voltages read in hundredths: 1250 is 12.5 and 1234 is 12.34.
    put(d, 108, {0x04, 0xE2});    // 12 V: 1250
    put(d, 110, {0x04, 0xD2});    // 2.5 V: 1234
    // Two version bytes read nibble by nibble, so 0x01 0x23 gives the "v1.2.3" at hardware index
    // 1.
    put(d, 1190, {0x01, 0x23});
    // Six bytes from 1198: a big-endian year (0x07E8 is 2024), month 3, day 0x14 which is 20, then
    // 0x21 split into 2.1, then 5, giving "2024.3.20-V2.1.5".
    put(d, 1198, {0x07, 0xE8, 0x03, 0x14, 0x21, 0x05});
    const GzStatus s = decodeGzStatus(d.data());
    EXPECT_EQ(s.mac, "00-1a-2b-3c-4d-5e");
    EXPECT_EQ(s.apdTemperatureLeft, "-50");
    EXPECT_EQ(s.ldTemperatureLeft, "25.0122");
    EXPECT_EQ(s.apdHighVoltageLeft, "281");
    EXPECT_EQ(s.apdTemperatureRight, "75");
    EXPECT_EQ(s.apdHighVoltageRight, "142.572");
    EXPECT_TRUE(s.canSending);
    EXPECT_EQ(s.controlPanelTemperature, "102.588");
    EXPECT_EQ(s.fpgaTemperature, "84.8986");
    EXPECT_EQ(s.supplies[0], "12.5");
    EXPECT_EQ(s.supplies[1], "12.34");
    for (uint8_t can : {0, 11}) {
        d[93] = can;
        EXPECT_FALSE(decodeGzStatus(d.data()).canSending) << int(can);
    }
    // The FPGA text has its own scale: the same raw 2500 that reads 102.588 for the control panel
    // reads 34.4519 here.
    put(d, 104, {0x09, 0xC4});
    EXPECT_EQ(decodeGzStatus(d.data()).fpgaTemperature, "34.4519");

    const QStringList hardware = deviceHardwareList(d.data());
    ASSERT_EQ(hardware.size(), 6);
    EXPECT_EQ(hardware[1], "v1.2.3");
    EXPECT_EQ(hardware[5], "2024.3.20-V2.1.5");
}

TEST(GzSettingsCodecTest, ClockReadsAndWritesAsTheLidarKeepsIt)
{
    Packet d = patternDevicePacket();
    // Seven clock bytes from 51 in the lidar's order: year minus 2000, month, day of week, day,
    // hour, minute, second.
    put(d, 51, {24, 3, 2, 5, 7, 8, 9});
    const GzSettings s = decodeGzSettings(d.data());
    EXPECT_EQ(gzClockText(s.clock), "2024/3/5 7:8:9");
    EXPECT_EQ(s.clock[kGzDayOfWeek], 2);
    // gzClockBytes takes the day of week apart from the text and puts it third, so the text plus
    // day 2 rebuilds the decoded bytes.
    EXPECT_EQ(gzClockBytes("2024/3/5 7:8:9", 2), s.clock);
    // Blanks around and between the parts are tolerated; 2024 is stored as 24 and week 7 lands
    // third; in the refusals below, years 1999 and 2256 fall outside one byte once 2000 is
    // subtracted.
    EXPECT_EQ(gzClockBytes(" 2024/12/31  23:59:59 ", 7), (GzClock{24, 12, 7, 31, 23, 59, 59}));
    // Refused rather than written with a part missing, wrapped or read as 0.
    for (const char* refused : {"", "2024/3/5", "2024/3/5 7:8", "2024/3 7:8:9", "1999/3/5 7:8:9", "2256/3/5 7:8:9",
                                "2024/3/5 7:8:256", "2024/3/5 7:8:x", "2024/3/5 7:8:9 1"})
        EXPECT_FALSE(gzClockBytes(refused, 2)) << refused;
}

TEST(GzSettingsCodecTest, TypedThresholdAndDistancesWriteTheseValues)
{
    struct Case {
        std::optional<uint16_t> (*read)(const QString&);
        const char* text;
        int value;  // -1: refused
    };
    // gzThreshold drops a fractional part (300.7 writes 300) and takes only 0 to 65535;
    // gzDistanceHundredths multiplies metres by 100, so 12 writes 1200 and 655.35 is the largest
    // it takes.
    const Case cases[] = {
        {gzThreshold, "300.7", 300},  {gzThreshold, "65535", 65535}, {gzThreshold, "-5", -1},
        {gzThreshold, "65536", -1},   {gzThreshold, "", -1},         {gzThreshold, "1e3x", -1},
        {gzDistanceHundredths, "12.34", 1234}, {gzDistanceHundredths, "12", 1200},
        // Shown by a refresh, written back as it was (a single-precision product truncated
        // would give 65534).
        {gzDistanceHundredths, "655.35", 65535},
        {gzDistanceHundredths, "655.36", -1}, {gzDistanceHundredths, "-0.01", -1}, {gzDistanceHundredths, "abc", -1},
    };
    for (const Case& c : cases) {
        const auto value = c.read(c.text);
        // A negative expected value means the conversion must return no value.
        if (c.value < 0)
            EXPECT_FALSE(value) << c.text;
        else
            EXPECT_EQ(value, std::optional<uint16_t>(static_cast<uint16_t>(c.value))) << c.text;
    }
}

TEST(GzSettingsCodecTest, DecodeEncodeUnchangedChangesOnlyTheFrame)
{
    Packet d = patternDevicePacket();
    // Standby byte 45, config flag 58 and echo byte 176 get values the boxes list, so they decode
    // to items.
    put(d, 45, {1});
    put(d, 58, {0});
    put(d, 176, {1});
    GzSettings s = decodeGzSettings(d.data());
    EXPECT_EQ(dottedAddress(s.network.lidarIp.data()), "192.168.1.200");
    EXPECT_EQ(s.network.dataPort, 2368);
    // The threshold is read big-endian from bytes 47 and 48.
    EXPECT_EQ(int(s.thresholdAdjustment), (d[47] << 8) | d[48]);
    EXPECT_EQ(hundredthsText(s.distances[0]), hundredthsText((d[60] << 8) | d[61]));
    // Decoding and encoding with no edits must give the device packet back, changed only by the
    // frame framedWithMarker applies.
    EXPECT_EQ(encodeGzSettings(s, d.data()), framedWithMarker(d));

    // Reported choices beyond the items: a box without current item keeps the device's byte.
    put(d, 45, {7});
    put(d, 58, {3});
    put(d, 176, {2});
    s = decodeGzSettings(d.data());
    // −1 means a box has no current item; with the MAC reset as well, encode must keep the
    // device's own bytes for all of them.
    s.standbyMode = s.configFlag = s.echoMode = -1;
    s.mac.reset();
    EXPECT_EQ(encodeGzSettings(s, d.data()), framedWithMarker(d));

    // Each edit lands at its own place: lidar address 10 to 13, gateway 32 to 35, threshold 47 to
    // 48 as 0x012C = 300, distances 60 to 67 big-endian (1234 is 0x04D2, 65535 is 0xFFFF), echo at
    // 176.
    s.network.lidarIp = {192, 168, 1, 50};
    s.thresholdAdjustment = 300;
    s.distances = {1234, 1200, 0, 65535};
    // An empty gateway is written as four zero bytes.
    s.gateway = {};
    s.echoMode = 0;
    const Packet c = encodeGzSettings(s, d.data());
    EXPECT_EQ(std::vector<uint8_t>(c.begin() + 10, c.begin() + 14), (std::vector<uint8_t>{192, 168, 1, 50}));
    EXPECT_EQ(std::vector<uint8_t>(c.begin() + 32, c.begin() + 36), (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(c.begin() + 47, c.begin() + 49), (std::vector<uint8_t>{0x01, 0x2C}));
    EXPECT_EQ(std::vector<uint8_t>(c.begin() + 60, c.begin() + 68),
              (std::vector<uint8_t>{0x04, 0xD2, 0x04, 0xB0, 0x00, 0x00, 0xFF, 0xFF}));
    EXPECT_EQ(c[176], 0);
    // Bytes 8 and 9 are copied from the device packet, not taken from the settings.
    EXPECT_EQ(c[8], d[8]);
    EXPECT_EQ(c[9], d[9]);
}

// ---- advanced packet --------------------------------------------------------------------

TEST(GzAdvancedCodecTest, TypedValuesWriteTheseCodesAndReadBackAsTyped)
{
    // A field, the text a user types, the bytes expected (none when refused) and the text decode
    // should show once those bytes are put back.
    struct Case {
        const AdvancedField& field;
        const char* typed;
        std::vector<uint8_t> bytes;  // empty: refused
        const char* readBack;
    };
    // Temperature limits write (t + 50) × 2048 / 125 truncated, so 80 gives 2129 and 0 gives 819;
    // voltages and the measure span write hundredths (3.3 gives 330, 200 gives 20000 = 0x4E20);
    // one-byte fields write a single byte.
    const Case cases[] = {
        {fp::temperatureLimits[0], "80", {0x08, 0x51}, "80"},        // 2129
        {fp::temperatureLimits[1], "75", {0x08, 0x00}, "75"},        // 2048, not 76
        {fp::temperatureLimits[3], "0", {0x03, 0x33}, "0"},          // 819
        {fp::fpgaMaxTemperature, "85", {0x0B, 0x5E}, "85"},          // 2910
        {fp::highVoltageError, "10", {0x00, 0x90}, "10"},            // 144
        {fp::highVoltageError, "0", {0x00, 0x00}, "0"},              // not 1
        {fp::voltageLimits[0], "3.3", {0x01, 0x4A}, "3.3"},          // 330
        {fp::voltageLimits[7], "12", {0x04, 0xB0}, "12"},
        {fp::measureSpan, "20.5", {0x08, 0x02}, "20.5"},             // 2050, not 0
        {fp::measureSpan, "200", {0x4E, 0x20}, "200"},
        {fp::highVoltageLeft, "44", {44}, "44"},
        {fp::highVoltageMax, "1000", {0x03, 0xE8}, "1000"},
        {fp::adcNoiseFloor, "255", {0xFF}, "255"},
        // Refused rather than cut to their low bits, wrapped or written as 0.
        {fp::highVoltageRight, "256", {}, nullptr},
        {fp::adcNoiseFloor, "-1", {}, nullptr},
        {fp::temperatureLimits[0], "-51", {}, nullptr},
        {fp::highVoltageMin, "65536", {}, nullptr},
        {fp::voltageLimits[2], "x", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Written bytes are compared first, so a refusal shows as an empty vector.
        const std::vector<uint8_t> bytes = writtenFieldBytes(c.field, c.typed);
        EXPECT_EQ(bytes, c.bytes);
        // A refused text has no bytes to read back.
        if (!c.readBack)
            continue;
        Packet d = patternDevicePacket();
        // The bytes go to the field's own offset in an otherwise patterned packet, so decode reads
        // exactly what was written.
        std::copy(bytes.begin(), bytes.end(), d.begin() + c.field.deviceOffset);
        EXPECT_EQ(decodeField(c.field, d.data()), c.readBack);
    }
}

TEST(GzAdvancedCodecTest, IdentityAndReadOnlyTexts)
{
    Packet d = patternDevicePacket();
    // MAC at bytes 18 to 23; macText joins its hex pairs with the given separator.
    put(d, 18, {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f});
    put(d, 1190, {0x01, 0x23});
    // fpgaVersionText reads the same six bytes from 1198 as the hardware list: big-endian 1, then
    // 2 and 3, then 0x14 split into 1.4, then 5.
    put(d, 1198, {0x00, 0x01, 0x02, 0x03, 0x14, 0x05});
    EXPECT_EQ(macText(d.data(), " "), "0a 1b 2c 3d 4e 5f");
    EXPECT_EQ(fpgaVersionText(d.data()), "1.2.3-V1.4.5");
    EXPECT_EQ(fp::versionText(d.data() + 1190), "1.2.3");
    // versionCode is the inverse of versionText, packing "1.2.3" into 0x01 0x23.
    EXPECT_EQ(fp::versionCode("1.2.3"), (std::array<uint8_t, 2>{0x01, 0x23}));

    const QString serial = "GZ05-2024-0001-ABCDE";
    // serialBytes takes exactly 20 characters, one byte each; 19 or 21 characters, or a non-ASCII
    // character even at a length of 20, give no value.
    const auto bytes = gz::serialBytes(serial);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), serial.toStdString());
    for (const QString& refused : {QString("GZ05-2024-0001-ABCD"), QString("GZ05-2024-0001-ABCDEF"),
                                   QString::fromUtf8("GZ05-2024-0001-ABCDé"), QString::fromUtf8("雷达05-2024-0001-ABCD")})
        EXPECT_FALSE(gz::serialBytes(refused)) << refused.toStdString();
}

}  // namespace
