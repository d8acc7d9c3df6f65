// One full write of the NV advanced form on the loopback: the lidar at 127.0.0.1:2368 gets
// one 1206-byte configuration packet with header, marker, tail and the changed fields.
#include "AcwpTestSupport.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

TEST_F(LoopbackWriteFixture, AcwpFullWriteReachesTheLidarOnce)
{
    FakeNvTools tools;
    ACWPSettingUI form;
    form.setLidarType(24, "GetLidarDataType_NV_S1S2_AdvancedParameteChange_v2.5.6_20240320");
    auto device = devicePacketFixture(127, 0, 0, 1);  // recognisable bytes everywhere
    form.refreshRequest = 1;
    form.onLidarDifoData(device.data());
    form.findChild<QLineEdit*>("Edit_Prism_3")->setText("4660");
    form.findChild<QLineEdit*>("Edit_IncrementAngle_V")->setText("-0.12");
    form.findChild<QPushButton*>("Btn_Set")->click();

    auto expected = framedCommand(device);
    expected[cw::nv::kPrism + 4] = 0x12, expected[cw::nv::kPrism + 5] = 0x34;
    expected[cw::nv::kIncrementAngleV] = 0xFF, expected[cw::nv::kIncrementAngleV + 1] = 0xF4;
    const auto received = NextDatagram(lidar.socket);
    ASSERT_EQ(received.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(received[i], expected[i]) << "byte " << i;

    form.findChild<QPushButton*>("Btn_Set")->click();  // refused until the lidar answers
    std::vector<uint8_t> buffer(2048);
    bool error = false;
    EXPECT_FALSE(lidar.socket.tryReceive(buffer.data(), buffer.size(), error).has_value());
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].text, "Setup completed");
    EXPECT_EQ(boxes.boxes[1].text, "Please click on the the Refresh State!!!");
}

}  // namespace
