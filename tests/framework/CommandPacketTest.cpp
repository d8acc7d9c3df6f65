// Command setters and device-packet getters without a network: address checks, the packet
// cycle with its flags, and the values read from a device packet.
#include "TestEngine.h"
#include "TestHelpers.h"

#include <CommandPacket.h>

#include <gtest/gtest.h>

namespace {

using Messages = std::vector<std::pair<std::string, int>>;

// ParseAddress returns an ok flag, the four address bytes and messages, each with a text and a
// code. The cases show the rules. An address short of four parts gets one joined message. A range
// the kind refuses gets a specific message followed by the generic failure. An address that cannot
// be parsed gets only the generic one. Dest accepts the 230 and x.x.x.255 addresses that Lidar
// refuses.
TEST(AddressCheck, MessagesOfTheLidarAndDestinationSetters)
{
    const std::string lidarFail = "Failed to set the Lidar IP address!!!";
    const std::string destFail = "Failed to set the computer IP address!!!";
    const struct {
        const char* text;
        cw::cmd::AddressKind kind;
        bool ok;
        std::vector<std::string> messages;
    } cases[] = {
        {"192.168.1.20", cw::cmd::AddressKind::Lidar, true, {}},
        {"192.168.1.20.7", cw::cmd::AddressKind::Lidar, true, {}},  // parts past the fourth ignored
        {"192.168.1", cw::cmd::AddressKind::Lidar, false,
         {"Please enter the full Lidar IP address!!!Failed to set the Lidar IP address!!!"}},
        {"192.168.1.", cw::cmd::AddressKind::Lidar, false,
         {"Please enter the full Lidar IP address!!!Failed to set the Lidar IP address!!!"}},
        {"127.0.0.1", cw::cmd::AddressKind::Lidar, false, {"The Lidar IP cannot be set to 127.x.x.x!!!", lidarFail}},
        {"0.1.2.3", cw::cmd::AddressKind::Lidar, false, {"The Lidar IP cannot be set to 0.x.x.x!!!", lidarFail}},
        {"230.1.1.1", cw::cmd::AddressKind::Lidar, false, {"The Lidar IP cannot be set to 230.x.x.x!!!", lidarFail}},
        {"192.168.1.255", cw::cmd::AddressKind::Lidar, false,
         {"The Lidar IP cannot be set to broadcast(x.x.x.255)!!!", lidarFail}},
        {"300.1.1.1", cw::cmd::AddressKind::Lidar, false, {lidarFail}},   // impossible address
        {"192.168.1.256", cw::cmd::AddressKind::Lidar, false, {lidarFail}},
        {"192.1x8.1.2", cw::cmd::AddressKind::Lidar, false, {lidarFail}},
        {"abc.1.1.1", cw::cmd::AddressKind::Lidar, false, {lidarFail}},
        {"230.1.1.1", cw::cmd::AddressKind::Dest, true, {}},
        {"192.168.1.255", cw::cmd::AddressKind::Dest, true, {}},
        {"240.0.0.1", cw::cmd::AddressKind::Dest, false, {"The Dest IP cannot be set to 240.x.x.x!!!", destFail}},
        {"127.0.0.1", cw::cmd::AddressKind::Dest, false, {"The Dest IP cannot be set to 127.x.x.x!!!", destFail}},
        {"192.168", cw::cmd::AddressKind::Dest, false,
         {"Please enter the full Dest IP address!!! Failed to set the Dest(Computer) IP address!!!"}},
        {"192.168.1.", cw::cmd::AddressKind::Dest, false,
         {"Please enter the full Dest IP address!!!Failed to set the Dest(Computer) IP address!!!"}},
        {"192.999.1.2", cw::cmd::AddressKind::Dest, false, {destFail}},
    };
    for (const auto& c : cases) {
        const auto result = cw::cmd::ParseAddress(c.text, c.kind);
        EXPECT_EQ(result.ok, c.ok) << c.text;
        std::vector<std::string> texts;
        for (const auto& m : result.messages) {
            texts.push_back(m.text);
            // Every message carries the code of its kind, 10025 for Lidar and 10026 for Dest,
            // whatever its text.
            EXPECT_EQ(m.code, c.kind == cw::cmd::AddressKind::Lidar ? 10025 : 10026) << c.text;
        }
        EXPECT_EQ(texts, c.messages) << c.text;
    }
    // Only the first four parts reach the bytes, and the fifth is dropped.
    const auto written = cw::cmd::ParseAddress("192.168.1.20.7", cw::cmd::AddressKind::Lidar);
    EXPECT_EQ(written.bytes, (std::array<uint8_t, 4>{192, 168, 1, 20}));
}

// Builds a device packet by hand and reads it back. Multi-byte numbers are big-endian: bytes 8-9,
// 0x02 0x58, give 600. The MAC prints as lowercase hex without leading zeros. The last argument of
// TimeSource and FirmwareVersion changes how the bytes 01 02 are read: TimeSource gives 1 or 258
// (0x0102), and the version starts with 258 or 102. The final two version bytes split into
// nibbles, so 0x56 becomes 5.6, and the date's year byte 24 reads as 2024.
TEST(DevicePacketValues, GettersReadTheCommonFields)
{
    std::vector<uint8_t> p(1206, 0);
    p[8] = 0x02, p[9] = 0x58;
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x0C, 0x4D, 0x5E};
    std::copy(mac, mac + 6, p.begin() + 18);
    p[24] = 0x09, p[25] = 0x40, p[26] = 0x09, p[27] = 0x41;
    p[44] = 0x01, p[45] = 0x02;
    const uint8_t version[6] = {0x01, 0x02, 0x03, 0x04, 0x56, 0x78};
    std::copy(version, version + 6, p.begin() + 1198);
    const uint8_t date[6] = {24, 5, 7, 9, 3, 12};
    std::copy(date, date + 6, p.begin() + 52);
    const char position[] = "3113.1234N12128.5678E";
    std::copy(position, position + 20, p.begin() + 58);
    p[78] = 'N', p[79] = 'E';

    EXPECT_EQ(cw::devinfo::Be16At(p.data(), 8), 600);
    EXPECT_EQ(cw::devinfo::MacAddress(p.data()), "0.1a.2b.c.4d.5e");
    EXPECT_EQ(cw::devinfo::TimeSource(p.data(), 1), 1);
    EXPECT_EQ(cw::devinfo::TimeSource(p.data(), 0), 258);
    EXPECT_EQ(cw::devinfo::FirmwareVersion(p.data(), 1), "258.3.4- v5.6.7.8");
    EXPECT_EQ(cw::devinfo::FirmwareVersion(p.data(), 0), "102.3.4- v5.6.7.8");
    EXPECT_EQ(cw::devinfo::DateTimeAt(p.data(), 52), "2024/5/7 9:3:12");
    // PositionText takes ten characters from the first offset and appends the one at the second:
    // 58..67 is 3113.1234N, then byte 78 adds N.
    EXPECT_EQ(cw::devinfo::PositionText(p.data(), 58, 78), "3113.1234NN");
    EXPECT_EQ(cw::devinfo::PositionText(p.data(), 68, 79), "12128.5678E");
}

// Each test gets a fresh driver whose messages go to the log. FeedDevicePacket hands the driver a
// device packet offline, with rotate speed 0x012C=300 in bytes 8-9 and the loopback address.
class CommandCycle : public ::testing::Test {
protected:
    void SetUp() override { driver.SetCallbackMessage(&log.callback); }
    void FeedDevicePacket()
    {
        auto packet = testdata::DevicePacket(127, 0, 0, 1);
        packet[8] = 0x01, packet[9] = 0x2C;
        driver.setOffLineData(packet.data(), 1206, LIDAR_DATA_DEVICE, false, 1);
    }
    NoLongWaits fast;
    GetLidarDataDll_Test driver;
    MessageLog log;
};

// With no device packet, a failed setter posts the not-updated message twice, while a getter posts
// it once and returns -1.
TEST_F(CommandCycle, SetterBeforeAnyDevicePacketIsRefusedTwice)
{
    EXPECT_FALSE(driver.SetLidarRotateSpeed(600));
    EXPECT_EQ(log.Take(), (Messages{{"Equipment package is not update!!!", 10023},
                                    {"Equipment package is not update!!!", 10023}}));
    EXPECT_EQ(driver.GetLidarRotateSpeed(), -1);
    EXPECT_EQ(log.Take(), (Messages{{"Equipment package is not update!!!", 10023}}));
}

// A setter takes the current device packet as the start of a command packet, so later getters find
// none until another arrives. The setters that follow edit the same packet, and a refused address
// does not end it.
TEST_F(CommandCycle, GettersReadTheDevicePacketUntilASetterStartsAPacket)
{
    FeedDevicePacket();
    EXPECT_EQ(driver.GetLidarRotateSpeed(), 300);
    EXPECT_EQ(driver.GetLidarIP(), "127.0.0.1");
    EXPECT_EQ(driver.GetLidarRotateState(), 0);
    EXPECT_TRUE(driver.SetDataPort(2370));
    EXPECT_EQ(driver.GetDataPort(), -1);  // the packet was taken by the setter
    EXPECT_EQ(log.Take(), (Messages{{"Equipment package is not update!!!", 10023}}));
    // Further setters add to the same packet without a new device packet.
    EXPECT_TRUE(driver.SetDevPort(2371));
    EXPECT_FALSE(driver.SetLidarIP("192.168.1"));
    EXPECT_TRUE(driver.SetComputerIP("192.168.1.102"));
}

// These three refuse with code 10024 before any device packet check, since no 10023 message is
// posted even though no packet was fed.
TEST_F(CommandCycle, ModelSlotsOfTheBaseRefuseEvenWithoutDevicePacket)
{
    EXPECT_FALSE(driver.SetLidarRotateState(1));
    EXPECT_FALSE(driver.SetLidarSoureSelection(1));
    EXPECT_FALSE(driver.SetLidarWorkState(1));
    EXPECT_EQ(log.Take(),
              (Messages{{"The Lidar does not support this function (setLidarRotateState)!!!", 10024},
                        {"The Lidar does not support this function (setLidarSoureSelection)!!!", 10024},
                        {"The Lidar does not support this function (setLidarWorkState)!!", 10024}}));
}

// The setter posts the same messages as ParseAddress for its kind, and an out-of-range part gives
// only the generic failure.
TEST_F(CommandCycle, AddressSetterPostsTheCheckAndTheFailure)
{
    FeedDevicePacket();
    EXPECT_FALSE(driver.SetLidarIP("127.0.0.1"));
    EXPECT_EQ(log.Take(), (Messages{{"The Lidar IP cannot be set to 127.x.x.x!!!", 10025},
                                    {"Failed to set the Lidar IP address!!!", 10025}}));
    EXPECT_FALSE(driver.SetComputerIP("1.2.3.400"));
    EXPECT_EQ(log.Take(), (Messages{{"Failed to set the computer IP address!!!", 10026}}));
}

}  // namespace
