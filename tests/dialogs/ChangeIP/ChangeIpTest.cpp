// The IP changer offscreen: the packet of its initial values, sent twice 2 ms apart to
// 10.10.10.254:2368, its refusals, and its opening from the RK128x1 settings window. Sends
// go through the send seam.
#include "DialogTestSupport.h"

#include <ChangeIP/ChangeIP.h>
#include <ChangeIP/ChangeIpPacket.h>
#include <RK128x1/InteractionMuchSet_RK128x1.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>

namespace {

// Each duration the code under test asks of the sleep seam is appended here in milliseconds, so a
// test can check the pause between sends without actually waiting; each fixture construction
// empties it.
std::vector<int> g_sleeps;  // milliseconds asked of the sleep seam

struct ChangeIpFixture : DialogFixture {
    // The recording hook is installed as a member initializer, so it is already in place before
    // any window in the test is built, and the hook it replaced is kept for the destructor.
    cw::SleepHook previousSleep = cw::setSleepHook([](std::chrono::milliseconds ms) { g_sleeps.push_back(int(ms.count())); });
    ChangeIpFixture() { g_sleeps.clear(); }
    // Restoring the previous hook keeps the recording lambda from outliving this fixture and
    // leaking into later tests.
    ~ChangeIpFixture() override { cw::setSleepHook(previousSleep); }
};

// Types UTF-8 text into the window's line edit found by object name, the same way a user's edit
// would land before a press of OK.
void set(ChangeIP& window, const char* field, const char* text)
{
    child<QLineEdit>(&window, field)->setText(QString::fromUtf8(text));
}

// With no speed set in f, bytes 8-9 come out as 0x0258 = 600; the ports are written big-endian, so
// data port 65535 gives FF FF and device port 2369 gives 0x0941.
TEST(ChangeIpPacketTest, PacketCarriesTheAddressesPortsAndDefaultMac)
{
    cw::dialogs::ChangeIpFields f;
    f.lidarIp = {192, 168, 1, 200};
    f.destIp = {192, 168, 1, 102};
    f.dataPort = 65535;
    f.devicePort = 2369;
    const cw::dialogs::Packet p = cw::dialogs::changeIpPacket(f);
    // Layout traced: 0-5 header, 6-7 CC CC, 8-9 rotation, 10-13 lidar IP, 14-17 destination IP,
    // 18-23 the MAC 04-84-8A-00-00-02, 24-25 data port, 26-27 device port.
    const std::vector<uint8_t> head{0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xCC, 0xCC, 0x02, 0x58, 192,  168, 1,    200,
                                    192,  168,  1,    102,  0x04, 0x84, 0x8A, 0x00, 0x00, 0x02, 0xFF, 0xFF, 0x09, 0x41};
    EXPECT_EQ(std::vector<uint8_t>(p.begin(), p.begin() + 28), head);
    EXPECT_TRUE(std::all_of(p.begin() + 28, p.begin() + 1204, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(p[1204], 0x0F);
    EXPECT_EQ(p[1205], 0xF0);
    // Speed index 0 gives 300 rpm and index 2 gives 1200; an index of -1, as a combo box with
    // nothing selected reports, also gives 1200.
    EXPECT_EQ(cw::dialogs::changeIpRpm(0), 300);
    EXPECT_EQ(cw::dialogs::changeIpRpm(2), 1200);
    EXPECT_EQ(cw::dialogs::changeIpRpm(-1), 1200);
}

// An untouched form is sent to the fixed unconfigured address, not to the lidar IP it writes into
// the packet.
TEST_F(ChangeIpFixture, InitialValuesGoTwiceToTheUnconfiguredAddress)
{
    ChangeIP window;
    EXPECT_EQ(window.windowTitle(), "NVLIDAR_ChangeIP_v1.0.0_HMQT");
    EXPECT_FALSE(child<QLineEdit>(&window, "lineEdit_GetLidarIP")->isEnabled());
    // The address field is disabled and holds kChangeIpLidarAddress, which is why every send below
    // goes to 10.10.10.254.
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_GetLidarIP")->text(), cw::dialogs::kChangeIpLidarAddress);
    EXPECT_FALSE(child<QComboBox>(&window, "comboBox_rotateSpeed")->isVisibleTo(&window));
    child<QPushButton>(&window, "pushButton_OK")->click();
    EXPECT_EQ(boxTexts(), QStringList{"Tips|Setup completed"});
    // Each send must be a full 1206-byte packet; both carry identical bytes, as the next lines
    // check.
    ASSERT_EQ(sends.sent.size(), 2u);
    for (const auto& sent : sends.sent) {
        EXPECT_EQ(sent.address, "10.10.10.254");
        EXPECT_EQ(sent.port, 2368);
        ASSERT_EQ(sent.bytes.size(), 1206u);
    }
    const auto& p = sends.sent[0].bytes;
    EXPECT_EQ(sends.sent[1].bytes, p);
    EXPECT_EQ(std::vector<uint8_t>(p.begin() + 6, p.begin() + 28),
              (std::vector<uint8_t>{0xCC, 0xCC, 0x02, 0x58, 192, 168, 1, 200, 192, 168, 1, 102, 0x04, 0x84, 0x8A, 0x00,
                                    0x00, 0x02, 0x09, 0x40, 0x09, 0x41}));
    // Two 2 ms waits are asked of the sleep seam over the two sends; because of the hook, the test
    // itself does not sleep.
    EXPECT_EQ(g_sleeps, (std::vector<int>{2, 2}));
}

TEST_F(ChangeIpFixture, RefusalsShowTheirTextsAndSendNothing)
{
    // fieldAfter shows which refusals clear the offending field: the 224.x, 127.x and 240.x cases
    // clear it, while incomplete, equal-address, broadcast and port refusals leave the typed text
    // in place.
    struct Case {
        const char* field;
        const char* typed;
        const char* text;           // nullptr: sent
        const char* fieldAfter;     // the field's text after the press
    };
    const Case cases[] = {
        {"lineEdit_LidarIP", "10.10.10.254", "Ladar IP cannot be the same!!!", "10.10.10.254"},
        {"lineEdit_DestIP", "10.10.10.254", "Ladar IP and destination IP cannot be the same!!!", "10.10.10.254"},
        {"lineEdit_DestIP", "192.168.1.200", "Ladar IP and destination IP cannot be the same!!!", "192.168.1.200"},
        {"lineEdit_LidarIP", "192.168.1.", "Please enter the full Lidar IP address!!", "192.168.1."},
        {"lineEdit_LidarIP", "192.168.1", "Please enter the full Lidar IP address!!", "192.168.1"},
        {"lineEdit_LidarIP", "", "Please enter the full Lidar IP address!!", ""},
        {"lineEdit_LidarIP", "192.300.1.7", "Please enter the full Lidar IP address!!", "192.300.1.7"},
        {"lineEdit_LidarIP", "224.1.1.1", "The Lidar IP cannot be set to 224.x.x.x!!!", ""},
        {"lineEdit_LidarIP", "127.0.0.9", "The Lidar IP cannot be set to 127.x.x.x!!!", ""},
        {"lineEdit_LidarIP", "192.168.1.255", "The Lidar IP cannot be set to broadcast(x.x.x.255)!!!", "192.168.1.255"},
        {"lineEdit_DestIP", "230.1.1.1", nullptr, "230.1.1.1"},
        {"lineEdit_DestIP", "192.168.1.255", nullptr, "192.168.1.255"},
        {"lineEdit_DestIP", "240.1.1.1", "The Dest IP cannot be set to 240.x.x.x!!!", ""},
        {"lineEdit_DestIP", "192.168", "Please enter the full Dest IP address!!", "192.168"},
        {"lineEdit_DataPort", "1024", "Please check the DataPort！Port cannot be lower than 1025 and be upperr than 65535!!",
         "1024"},
        {"lineEdit_DevPort", "", "Please check the EquipmentPort！Port cannot be lower than 1025 and be upperr than 65535!!",
         ""},
        {"lineEdit_DevPort", "2368", "Data Port and Equipment Port cannot be the same!!!", "2368"},
    };
    // Each case starts a fresh window, so only the one typed field differs from the initial
    // values, and the other checks cannot be the ones that refuse.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        boxes.boxes.clear();
        sends.sent.clear();
        ChangeIP window;
        set(window, c.field, c.typed);
        child<QPushButton>(&window, "pushButton_OK")->click();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        // A refusal shows exactly one warning box titled "warring" and sends nothing; an accepted
        // case shows one Tips box and sends twice.
        if (c.text) {
            EXPECT_EQ(boxTexts()[0], QStringLiteral("warring|") + QString::fromUtf8(c.text));
            EXPECT_TRUE(sends.sent.empty());
        } else {
            EXPECT_EQ(boxTexts()[0], "Tips|Setup completed");
            EXPECT_EQ(sends.sent.size(), 2u);
        }
        EXPECT_EQ(child<QLineEdit>(&window, c.field)->text(), QString::fromUtf8(c.fieldAfter));
    }

    // Two empty port fields are equal before either is judged.
    boxes.boxes.clear();
    // With both ports empty, the equality check fires before either port's range check would
    // reject the empty text.
    ChangeIP window;
    set(window, "lineEdit_DataPort", "");
    set(window, "lineEdit_DevPort", "");
    child<QPushButton>(&window, "pushButton_OK")->click();
    EXPECT_EQ(boxTexts(), QStringList{"warring|Data Port and Equipment Port cannot be the same!!!"});
}

// Cancel only hides the window; the same hidden window can still be pressed afterwards.
TEST_F(ChangeIpFixture, CancelClosesAndAFailedSendIsReported)
{
    ChangeIP window;
    window.show();
    child<QPushButton>(&window, "pushButton_Cancel")->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(sends.sent.empty());

    // This makes the send seam report failure, so the window must show the address it tried
    // instead of "Setup completed".
    sends.succeed = false;
    child<QPushButton>(&window, "pushButton_OK")->click();
    EXPECT_EQ(boxTexts(), QStringList{"warring|The new address could not be sent to the lidar at 10.10.10.254!"});
}

// The RK128x1 settings window owns its ChangeIP as a member, and opening it resets every edited
// field, including the disabled address, to the initial values.
TEST_F(ChangeIpFixture, Rk128x1WindowOpensItWithItsInitialTextsAndSpeed)
{
    InteractionMuchSet_RK128x1 settings;
    settings.setLidarType(12, "GetLidarDataType_VQ6S3_display_v2.5.6_20240320");
    ChangeIP& changer = settings.changeIP;
    // A null parent makes the changer a top-level window of its own rather than a child widget of
    // the settings form.
    EXPECT_EQ(changer.parent(), nullptr);
    set(changer, "lineEdit_LidarIP", "192.168.5.5");
    set(changer, "lineEdit_DataPort", "3000");
    set(changer, "lineEdit_GetLidarIP", "10.0.0.1");
    child<QPushButton>(&settings, "pushButton_openChangeIP")->click();
    EXPECT_TRUE(changer.isVisible());
    EXPECT_EQ(child<QLineEdit>(&changer, "lineEdit_GetLidarIP")->text(), cw::dialogs::kChangeIpLidarAddress);
    EXPECT_EQ(child<QLineEdit>(&changer, "lineEdit_LidarIP")->text(), "192.168.1.200");
    EXPECT_EQ(child<QLineEdit>(&changer, "lineEdit_DataPort")->text(), "2368");
    auto* speed = child<QComboBox>(&changer, "comboBox_rotateSpeed");
    // The speed combo has three entries and opens on index 1, which is visible to the changer here
    // but hidden in a standalone ChangeIP.
    EXPECT_EQ(speed->count(), 3);
    EXPECT_EQ(speed->currentIndex(), 1);

    // Reopened and sent: the motor keeps 600 rpm.
    changer.close();
    child<QPushButton>(&settings, "pushButton_openChangeIP")->click();
    child<QPushButton>(&changer, "pushButton_OK")->click();
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(sends.sent[0].bytes[8], 0x02);
    EXPECT_EQ(sends.sent[0].bytes[9], 0x58);
}

}  // namespace
