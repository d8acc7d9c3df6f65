// A settings write of the RK16 window on the loopback: the lidar (127.0.0.1:2368) gets the
// configuration packet twice, and the packet logs follow the write.
#include "DialogTestSupport.h"

#include <RK/InteractionMuchSet_RK16.h>

#include <TestHelpers.h>
#include <UdpSocket.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace {

TEST_F(LoopbackWriteFixture, Rk16SettingsReachTheLidarTwiceWithTheirLogs)
{
    InteractionMuchSet_RK16 window;
    window.setLidarType(37, "GetLidarDataType_RK128_display_v2.5.6_20240320");
    auto device = devicePacketFixture(127, 0, 0, 1);
    const uint8_t fields[20] = {0x02, 0x58, 127, 0, 0, 1, 192, 168, 1, 102, 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E,
                                0x09, 0x40, 0x09, 0x41};
    std::copy(fields, fields + 20, device.begin() + 8);
    device[46] = 0, device[47] = 0;
    window.refreshRequest = 1;  // as the main window does when it shows the window
    window.onLidarDifoData(device.data());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Refresh completed");
    EXPECT_EQ(boxes.boxes[0].parent, &window);

    window.findChild<QLineEdit*>("lineEdit_DefaultIP")->setText("192.168.1.201");
    window.findChild<QComboBox*>("comboBox_rotateSpeed")->setCurrentIndex(2);
    window.onOK_Clicked();
    EXPECT_EQ(boxes.boxes.back().text, "Setup completed");
    EXPECT_EQ(boxes.boxes.back().parent, &window);

    std::vector<uint8_t> expected(device.begin(), device.end());
    const uint8_t header[8] = {0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xAA, 0xAA};
    std::copy(header, header + 8, expected.begin());
    expected[8] = 0x04, expected[9] = 0xB0;
    expected[10] = 192, expected[11] = 168, expected[12] = 1, expected[13] = 201;
    expected[32] &= 0x7F;  // the lock flag follows the form; the angle bits are kept
    std::fill(expected.begin() + 52, expected.begin() + 60, 0);
    expected[1204] = 0x0F, expected[1205] = 0xF0;
    expected[32] = device[32];  // refreshed from the device: flag and angle unchanged
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(NextDatagram(lidar.socket), expected) << "datagram " << i;

    const QString folder = root.dir.path() + "/NVLidar_Log/" + window.displayName + "/2024-03-20";
    const QStringList logs = QDir(folder).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(logs.size(), 2);
    EXPECT_TRUE(logs[0].endsWith("__Before.ini"));
    EXPECT_TRUE(logs[1].endsWith("__Modify.ini"));
    clock.advanceMs(3000);
    window.onLidarDifoData(device.data());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
}

}  // namespace
