// One command packet sent to the lidar address of the device packet (127.0.0.1 here), on
// the lidar's command port 2368.
#include "TestEngine.h"
#include "TestHelpers.h"

#include <UdpSocket.h>

#include <gtest/gtest.h>

namespace {

// Parsed once for the whole file, and the dereference relies on the loopback text always parsing.
const in_addr_t kLoopback = *cw::parseIPv4("127.0.0.1");

TEST(CommandSend, OnePacketWithHeaderTailAndChangedFields)
{
    cw::UdpSocket lidar;
    ASSERT_TRUE(lidar.open());
    // Binding the command port first means the driver's datagram has a receiver.
    ASSERT_TRUE(lidar.bind(kLoopback, 2368)) << "port 2368 on 127.0.0.1 is taken";

    NoLongWaits fast;
    GetLidarDataDll_Test driver;
    MessageLog log;
    driver.SetCallbackMessage(&log.callback);
    auto device = testdata::DevicePacket(127, 0, 0, 1);
    // Every byte from 14 on gets a varied pattern, so any byte the driver alters or fails to copy
    // shows up in the comparison.
    for (size_t i = 14; i < 1206; ++i)
        device[i] = uint8_t(i * 7);
    device[1204] = 0x12, device[1205] = 0x34;
    driver.setOffLineData(device.data(), 1206, LIDAR_DATA_DEVICE, false, 1);

    ASSERT_TRUE(driver.SetLidarRotateSpeed(600));
    ASSERT_TRUE(driver.SetDataPort(2370));
    ASSERT_TRUE(driver.SetComputerIP("192.168.1.77"));
    ASSERT_TRUE(driver.SendLidarData_UDP());

    cw::SocketWaiter waiter;
    const int fds[2] = {lidar.fd(), -1};
    bool readable[2];
    ASSERT_EQ(waiter.wait(fds, readable, 2000), cw::SocketWaiter::Result::Readable);
    std::vector<uint8_t> got(2000);
    const auto datagram = lidar.receive(got.data(), got.size());
    ASSERT_TRUE(datagram);
    ASSERT_EQ(datagram->length, 1206u);
    got.resize(1206);

    std::vector<uint8_t> expected = device;
    // The sent packet is the device packet with a command header in bytes 0-7 and the changed
    // fields written in: speed 600 as 02 58, data port 2370 as 09 42, and the computer address at
    // 14-17. Bytes 52-59 and 160-167 are cleared.
    const uint8_t header[8] = {0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xAA, 0xAA};
    std::copy(header, header + 8, expected.begin());
    expected[8] = 0x02, expected[9] = 0x58;
    expected[24] = 0x09, expected[25] = 0x42;
    expected[14] = 192, expected[15] = 168, expected[16] = 1, expected[17] = 77;
    std::fill(expected.begin() + 52, expected.begin() + 60, 0);
    std::fill(expected.begin() + 160, expected.begin() + 168, 0);
    for (size_t i = 0; i < 1206; ++i)
        ASSERT_EQ(got[i], expected[i]) << "byte " << i;

    // A second wait that times out shows exactly one datagram went out.
    EXPECT_EQ(waiter.wait(fds, readable, 300), cw::SocketWaiter::Result::Timeout) << "sent more than once";
    EXPECT_TRUE(log.Take().empty());

    // The next packet needs a device packet that arrived after this one was started.
    EXPECT_FALSE(driver.SetLidarRotateSpeed(900));
    // The send used up the device packet, so the setter fails with two messages until a new device
    // packet is fed.
    EXPECT_EQ(log.Count("Equipment package is not update!!!", 10023), 2);
    driver.setOffLineData(device.data(), 1206, LIDAR_DATA_DEVICE, false, 1);
    EXPECT_TRUE(driver.SetLidarRotateSpeed(900));
}

}  // namespace
