// A range table write on the loopback: the lidar at 127.0.0.1:2368 receives one 1206-byte
// configuration packet, and the table file is written byte for byte.
#include "BenchFixture.h"

#include <CalibrationTables.h>

#include <TestHelpers.h>
#include <UdpSocket.h>

#include <QFile>

namespace {

class TableWriteNetworkTest : public BenchFixture {};

TEST_F(TableWriteNetworkTest, RangeTableReachesTheLidarAndItsFile)
{
    cw::UdpSocket lidar;
    ASSERT_TRUE(lidar.open());
    ASSERT_TRUE(lidar.bind(*cw::parseIPv4("127.0.0.1"), 2368));
    // Non-blocking, so the final tryReceive returns at once when nothing arrived instead of
    // hanging.
    ASSERT_TRUE(lidar.setBlocking(false));

    build();
    child<QLineEdit>("lineEdit_MachineCoding")->setText("A01");
    child<QLineEdit>("lineEdit_InitialDistance")->setText("1500");
    const auto device = devicePacketFixture(127, 0, 0, 1);
    bench->setLidarDifoData(device.data());
    caltable::Points x(8), y(8);
    // Channel c, point i sits at x = 100 + 20i and y = 30 - 10i + c; for channel 0 that is
    // (100,30), (120,20) and so on. Only four of the eight rows are filled.
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < 6; ++i)
            x[c].append(100 + 20 * i), y[c].append(30 - 10 * i + c);
    bench->on_GetXY(x, y, 1);

    click("pushButton_DownLoadData");
    const auto table = caltable::buildRangeTable(x, y, {0, 1, 2, 3});
    ASSERT_TRUE(table.ok());
    const caltable::Packet expected = caltable::rangeTablePacket(device.data(), table.table, 4);
    EXPECT_EQ(NextDatagram(lidar), std::vector<uint8_t>(expected.begin(), expected.end()));
    // Channel 0's block starts at byte 374 with its fields high byte first: 61440 is 0xF000, so
    // 0xF0 is at 374, and 80's low byte is at 377.
    EXPECT_EQ(expected[374], 0xF0);  // 0,0,61440,80,120 on the wire
    EXPECT_EQ(expected[377], 80);

    QFile file(root.dir.path() +
               "/LidarCalibrationData/NV500W_RangeCalibration_DataLoad/2024-05-01/A01_1500_20240501102030.csv");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // One extra CRLF follows the table text, so the file ends in a blank line.
    EXPECT_EQ(content, (caltable::rangeTableText(table.table, {0, 1, 2, 3}, 4) + "\r\n").toLatin1());
    EXPECT_TRUE(content.startsWith("ChannelID, SegmentData, a , b,  offset\r\n0,0,61440,80,120\r\n"));
    EXPECT_TRUE(content.endsWith("100,100,100,100,T\r\n\r\n"));
    EXPECT_EQ(boxTexts(), QStringList{"提示 寫入完成"});

    click("pushButton_DownLoadData");  // refused: the device packet was used
    EXPECT_EQ(boxTexts().last(), "warring 请确定雷达是否正常连接!");
    std::vector<uint8_t> buffer(2048);
    bool error = false;
    EXPECT_FALSE(lidar.tryReceive(buffer.data(), buffer.size(), error).has_value());
}

}  // namespace
