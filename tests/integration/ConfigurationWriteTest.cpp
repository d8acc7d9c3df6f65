// A configuration write on the loopback: the packet reaches the lidar's command port twice
// and the packet logs land under the result root.
#include "IntegrationTestSupport.h"

#include <TestHelpers.h>
#include <UdpSocket.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

// Each device packet fed to onLidarDifoData is stored and then finished right away with an empty
// argument, so the test can hand packets straight in without any network input.
class LoopbackWindow : public InteractionMuchSetInit {
public:
    void onLidarDifoData(const unsigned char* data) override
    {
        storeDevicePacket(data);
        finishDevicePacket({});
    }
};

TEST(ConfigurationWriteTest, PacketReachesTheLidarTwiceAndTheLogsFollowTheWrite)
{
    // These four objects live for the whole test: the clock is moved by hand further down, the box
    // log is checked at the end to be empty, and the result root's directory is where the packet
    // logs are looked for.
    NoLongWaits noWaits;
    BoxLog boxes;
    FakeClock clock;
    TempResultRoot root;

    cw::UdpSocket lidar;
    ASSERT_TRUE(lidar.open());
    ASSERT_TRUE(lidar.bind(*cw::parseIPv4("127.0.0.1"), 2368));

    LoopbackWindow window;
    window.setLidarType(32, "GetLidarDataType_RK16_display_v2.5.6_20240320");
    window.logRoot = "D:/NVLidar_Log/";
    // Bytes 127, 0, 0, 1 make the device report the loopback address, so the write is sent to the
    // socket bound above.
    const auto device = devicePacketFixture(127, 0, 0, 1);  // the lidar says it is 127.0.0.1
    window.onLidarDifoData(device.data());

    InteractionMuchSetInit::ConfigurationWrite write;
    write.addressesOk = [&] { return window.CheckLidarIP("192", "168", "1", "201"); };
    // Bytes 10 to 13 of the outgoing packet take the new address, which is the same one that
    // addressesOk checked.
    write.writeFields = [](unsigned char* packet) {
        const unsigned char newAddress[4] = {192, 168, 1, 201};
        std::copy(newAddress, newAddress + 4, packet + 10);
    };
    ASSERT_EQ(window.writeConfiguration(write), InteractionMuchSetInit::WriteResult::Sent);

    // The expected datagram is the device packet with three changes: its first eight bytes
    // replaced by the header, the new address at bytes 10 to 13, and bytes 1204 and 1205 set.
    std::vector<uint8_t> expected = device;
    const uint8_t header[8] = {0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xAA, 0xAA};
    std::copy(header, header + 8, expected.begin());
    expected[10] = 192, expected[11] = 168, expected[12] = 1, expected[13] = 201;
    expected[1204] = 0x0F, expected[1205] = 0xF0;
    // With the socket non-blocking, a read on an empty queue returns at once instead of waiting.
    ASSERT_TRUE(lidar.setBlocking(false));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(NextDatagram(lidar), expected) << "datagram " << i;

    const QString folder = root.dir.path() + "/NVLidar_Log/" + window.displayName + "/2024-03-20";
    // Each name is cut after its second "__". For example, "a__b__Modify.ini" gives "Modify.ini".
    // The names are sorted, so the order of the list is fixed.
    auto tags = [&] {
        QStringList found;
        for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
            found << name.section("__", 2);
        return found;
    };
    EXPECT_EQ(tags(), (QStringList{"Before.ini", "Modify.ini"}));
    QFile modify(QDir(folder).filePath(QDir(folder).entryList({"*Modify.ini"})[0]));
    ASSERT_TRUE(modify.open(QIODevice::ReadOnly));
    EXPECT_TRUE(modify.readAll().startsWith("aa 00 ff 11 22 22 \naa aa 00 00 c0 a8 01 c9 "));

    // Whole seconds: 2.9 s after the write is still 2 and logs nothing.
    clock.advanceMs(2900);
    // At 2900 ms the whole-second count is still 2, so this packet leaves the log count at two.
    window.onLidarDifoData(device.data());
    EXPECT_EQ(tags().size(), 2);
    // Another 100 ms brings the count to 3 seconds, and the next packet writes New.ini.
    clock.advanceMs(100);
    window.onLidarDifoData(device.data());
    EXPECT_EQ(tags(), (QStringList{"Before.ini", "Modify.ini", "New.ini"}));
    clock.advanceMs(5000);
    window.onLidarDifoData(device.data());  // only the first packet after the write
    EXPECT_EQ(tags().size(), 3);
    EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
