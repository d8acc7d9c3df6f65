// The GZ settings window offscreen: the form as built, the refresh that waits for a device
// packet, the write with its refusals, clock and packet logs, the factory reset, a language
// change, the model's windows, and one write received on the loopback. Sends go through the
// send seam unless said otherwise.
#include "AdvancedPacketExpectations.h"
#include "DialogTestSupport.h"
#include "PatternDevicePacket.h"

#include <About_RK128x1.h>
#include <AdvancedParameteSet_GZ0.h>
#include <InteractionMuchSet_GZ0.h>

#include <IntegrationSettings.h>
#include <ModelWindowFactory.h>
#include <MyPushButton.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QValidator>

namespace {

// Passed to setLidarType; the window keeps it as logTypeName and the write logs land in a folder
// of this name.
const QString kDisplayName = "GetLidarDataType_GZ05_display_v2.5.6_20240320";

// Each test gets a fresh window set up as type 41; the boxes, sends and root members used below
// come from DialogFixture.
struct GzSettingsWindowTest : DialogFixture {
    InteractionMuchSet_GZ0 window;
    GzSettingsWindowTest() { window.setLidarType(41, kDisplayName); }

    QLineEdit* edit(const char* name) { return child<QLineEdit>(&window, name); }
    QComboBox* combo(const char* name) { return child<QComboBox>(&window, name); }
    // The main window showed the window, then a device packet came.
    void refreshedWith(const std::vector<uint8_t>& device)
    {
        // A pending request makes the next packet run the refresh, as a press of Refresh with no
        // packet at hand would leave it.
        window.refreshRequest = 1;
        window.onLidarDifoData(device.data());
    }
};

// A GZ lidar at a.b.c.d: 600 rpm, computer 192.168.1.102, ports 2368/2369, NTP 0.0.0.0,
// gateway and mask set, normal mode, threshold 300, clock 2024/3/5 (day 2) 7:8:9, flag "Set",
// distances 12.34, 12, 0 and 655.35 m, double echo; the other bytes follow their position.
std::vector<uint8_t> gzDevicePacket(uint8_t a = 192, uint8_t b = 168, uint8_t c = 1, uint8_t d = 200)
{
    // Starting from the pattern keeps unset bytes at their position-based values; the ports
    // 2368/2369 and the computer address come from it.
    const cw::dialogs::Packet pattern = patternDevicePacket();
    std::vector<uint8_t> p(pattern.begin(), pattern.end());
    const uint8_t fields[] = {a, b, c, d};
    // Lidar address at bytes 10 to 13.
    std::copy(std::begin(fields), std::end(fields), p.begin() + 10);
    const uint8_t link[] = {0, 0, 0, 0, 192, 168, 1, 1, 255, 255, 255, 0};
    std::copy(std::begin(link), std::end(link), p.begin() + 28);
    p[45] = 0;
    // Threshold 0x012C = 300, big-endian.
    p[47] = 0x01, p[48] = 0x2C;
    // Seventeen bytes from 51: the seven clock bytes, config flag 1 at 58, a zero at 59, then four
    // big-endian distances in hundredths at 60 to 67 (0x04D2 = 1234, 0x04B0 = 1200, 0, 0xFFFF =
    // 65535).
    const uint8_t clock[] = {24, 3, 2, 5, 7, 8, 9, 1, 0, 0x04, 0xD2, 0x04, 0xB0, 0x00, 0x00, 0xFF, 0xFF};
    std::copy(std::begin(clock), std::end(clock), p.begin() + 51);
    // Echo byte 1, shown as double echo.
    p[176] = 1;
    const char* serial = "GZ05-2024-0001-ABCDE";
    // The 20-character serial at 1170 becomes the first hardware entry.
    std::copy(serial, serial + 20, p.begin() + 1170);
    return p;
}

TEST_F(GzSettingsWindowTest, FormAsBuilt)
{
    // isVisibleTo checks visibility relative to the window, so the result does not depend on
    // whether the window itself is shown.
    auto shown = [this](const char* name) { return child<QWidget>(&window, name)->isVisibleTo(&window); };
    for (const char* hidden : {"Label_NTP", "lineEdit_NTP", "label_Hight_T_Stop", "lineEdit_Machine_Stop_T",
                               "comboBox_Cover_Dirt_info", "lineEdit_Cover_Dirt_CountValue", "lineEdit_Cover_Dirt_Energy",
                               "label_Control_Panel_T", "lineEdit_Control_Panel_T", "gBox_ReSetLidar"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    for (const char* visible : {"lineEdit_Control_Panel_FPGA_T", "lineEdit_utcTime", "lineEdit_week", "lineEdit_canData"})
        EXPECT_TRUE(shown(visible)) << visible;
    // Status fields only display values: they take no keyboard focus.
    for (const char* status : {"lineEdit_APD_T_Left", "lineEdit_APD_HP_Right", "lineEdit_Right_Valve_Regulated",
                               "comboBox_Cover_Dirt_info", "lineEdit_Control_Panel_T"})
        EXPECT_EQ(child<QWidget>(&window, status)->focusPolicy(), Qt::NoFocus) << status;
    // The GZ form has no rotation speed box at all, not merely a hidden one.
    EXPECT_EQ(window.findChild<QComboBox*>("comboBox_rotateSpeed"), nullptr);
    EXPECT_FALSE(edit("lineEdit_mac_addr")->isEnabled());
    // Closing this window must not end the application.
    EXPECT_FALSE(window.testAttribute(Qt::WA_QuitOnClose));

    // What a field takes as finished input (the write refuses the rest with a message).
    struct Typed {
        const char* field;
        QString text;
        bool acceptable;
    };
    const Typed typed[] = {{"lineEdit_week", "8", false},
                           {"lineEdit_week", "7", true},
                           {"lineEdit_ThresholdAdjustment", "-300.7", true},
                           {"lineEdit_ThresholdAdjustment", "30a", false},
                           {"lineEdit_DefaultIP", "192.168.1.256", false},
                           {"lineEdit_defaultPort", "70000", false}};
    // The validator only judges whether text is finished input; threshold "-300.7" passes here,
    // yet the write refuses negative thresholds.
    for (Typed t : typed) {
        // validate takes the cursor position by reference; 0 is enough here.
        int position = 0;
        EXPECT_EQ(edit(t.field)->validator()->validate(t.text, position) == QValidator::Acceptable, t.acceptable)
            << t.field << " " << t.text.toStdString();
    }
    EXPECT_EQ(edit("lineEdit_ThresholdAdjustment")->maxLength(), 6);
    EXPECT_EQ(edit("lineEdit_destPort")->maxLength(), 5);
    EXPECT_EQ(window.logRoot, "D:/NVLidar_Log/");
    EXPECT_EQ(window.logTypeName, kDisplayName);

    // Playback hides the write button, and leaving it shows the button again.
    window.setOffLineMode(true);
    EXPECT_FALSE(shown("pushButton_OK"));
    window.setOffLineMode(false);
    EXPECT_TRUE(shown("pushButton_OK"));
}

TEST_F(GzSettingsWindowTest, RefreshWaitsForADevicePacketAndAlwaysReportsIt)
{
    // Counts sendHardwareInfo reports, which feed the about window's hardware labels.
    QSignalSpy hardware(&window, SIGNAL(sendHardwareInfo(QStringList)));
    // With no device packet yet, a press only warns and leaves a request pending.
    window.onRefreshCilcked();
    EXPECT_EQ(boxTexts(), QStringList{"warning|Please check the device package port!"});
    EXPECT_EQ(window.refreshRequest, 1);

    // The next packet runs the refresh without a further press.
    const auto device = gzDevicePacket();
    // No second press: the pending request is served by this packet and cleared.
    window.onLidarDifoData(device.data());
    EXPECT_EQ(lastBox(), "Tips|Refresh completed");
    EXPECT_EQ(window.refreshRequest, 0);
    // Each field as shown from gzDevicePacket; distances show hundredths as metres, and the
    // pattern's byte 93 reads as "Stop".
    const std::pair<const char*, const char*> texts[] = {
        {"lineEdit_DefaultIP", "192.168.1.200"}, {"lineEdit_DestIP", "192.168.1.102"},
        {"lineEdit_defaultPort", "2368"},        {"lineEdit_destPort", "2369"},
        {"lineEdit_NTP", "0.0.0.0"},             {"lineEdit_Gateway", "192.168.1.1"},
        {"lineEdit_Subnet_Mask", "255.255.255.0"}, {"lineEdit_ThresholdAdjustment", "300"},
        {"lineEdit_utcTime", "2024/3/5 7:8:9"},  {"lineEdit_week", "2"},
        {"lineEdit_RTCFlags", "0"},              {"lineEdit_Min_Leaf_Distance", "12.34"},
        {"lineEdit_Max_Leaf_Distance", "12"},    {"lineEdit_Min_Ground_Value", "0"},
        {"lineEdit_Max_Ground_Value", "655.35"}, {"lineEdit_mac_addr", "00-1a-2b-3c-4d-5e"},
        {"lineEdit_canData", "Stop"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(edit(t.first)->text(), t.second) << t.first;
    EXPECT_EQ(combo("comboBox_StandbyMode")->currentIndex(), 0);
    EXPECT_EQ(combo("comboBox_ConfigFlags")->currentText(), "Set");
    EXPECT_EQ(combo("comboBox_Echo")->currentText(), "Double echo");
    // One report so far, from the completed refresh.
    ASSERT_EQ(hardware.count(), 1);
    const QStringList list = hardware.at(0).at(0).toStringList();
    ASSERT_EQ(list.size(), 6);
    EXPECT_EQ(list[0], "GZ05-2024-0001-ABCDE");

    // A press with a packet at hand reports as well; choices beyond the items show none.
    auto other = device;
    // Choices beyond the items (45 is 7, 58 is 3, 176 is 2) and CAN byte 10; with no request
    // pending the packet still updates the CAN field.
    other[45] = 7, other[58] = 3, other[176] = 2, other[93] = 10;
    window.onLidarDifoData(other.data());
    EXPECT_EQ(edit("lineEdit_canData")->text(), "Send");
    boxes.boxes.clear();
    // A press now completes at once from the stored packet, with only the completion box.
    window.onRefreshCilcked();
    EXPECT_EQ(boxTexts(), QStringList{"Tips|Refresh completed"});
    // Out-of-range bytes leave each box with no current item, which encode turns back into the
    // device's byte.
    for (const char* name : {"comboBox_StandbyMode", "comboBox_ConfigFlags", "comboBox_Echo"})
        EXPECT_EQ(combo(name)->currentIndex(), -1) << name;

    // A device error the driver reports changes nothing here.
    boxes.boxes.clear();
    edit("lineEdit_Gateway")->setText("10.0.0.1");
    // With deviceError set, an arriving packet is dropped: no box, no refresh, and typed text
    // stays.
    window.deviceError = true;
    window.onLidarDifoData(device.data());
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(window.refreshRequest, 0);
    EXPECT_EQ(edit("lineEdit_Gateway")->text(), "10.0.0.1");
    EXPECT_EQ(hardware.count(), 3);
}

TEST_F(GzSettingsWindowTest, SetBeforeARefreshMeetsTheEqualEmptyAddresses)
{
    const auto device = gzDevicePacket();
    // The packet comes with no request pending, so both address fields stay empty.
    window.onLidarDifoData(device.data());
    // Two empty addresses compare equal, which the write refuses.
    window.onOK_Clicked();
    EXPECT_EQ(lastBox(), "warning|The Computer IP cannot be set to the same as the Lidar IP.Please reset it!");
    // A second press asks for a refresh instead; neither press sends or logs anything.
    window.onOK_Clicked();
    EXPECT_EQ(lastBox(), "warning|Please click on the the 'Refresh State!!!");
    EXPECT_TRUE(sends.sent.empty());
    EXPECT_TRUE(writeLogs(window).isEmpty());
}

TEST_F(GzSettingsWindowTest, WriteRefusesWhatItCannotWriteAndNamesTheField)
{
    // A field, the text typed into it, and the warning expected, or nullptr when the write should
    // go ahead.
    struct Case {
        const char* field;
        const char* typed;
        const char* text;  // nullptr: written
    };
    const char* const clockText = "Please enter the full UTC time, as year/month/day hour:minute:second (2024/3/5 7:8:9)!";
    // Refused: a destination port below 1025, an empty or partial NTP, a partial gateway or mask,
    // a threshold outside 0 to 65535, a clock without all six parts or with a second over a byte,
    // a week outside 0 to 7, and a distance over 655.35; an empty gateway is written.
    const Case cases[] = {
        {"lineEdit_destPort", "1024", "Please check the EquipmentPort! Port cannot be lower than 1025 and be upperr than 65535!!"},
        {"lineEdit_NTP", "", "Please enter the full NTP IP address!!"},
        {"lineEdit_NTP", "10.1.1", "Please enter the full NTP IP address!"},
        {"lineEdit_Gateway", "192.168.1", "Please enter the full Gateway IP address!!"},
        {"lineEdit_Subnet_Mask", "255.255.255.", "Please enter the full Subnet mask IP address!!"},
        {"lineEdit_Gateway", "", nullptr},
        {"lineEdit_ThresholdAdjustment", "-1", "The threshold adjustment must be a number from 0 to 65535!"},
        {"lineEdit_ThresholdAdjustment", "", "The threshold adjustment must be a number from 0 to 65535!"},
        {"lineEdit_utcTime", "2024/3/5", clockText},
        {"lineEdit_utcTime", "2024/3/5 7:8:300", clockText},
        {"lineEdit_week", "", "The week must be a whole number from 0 to 7!"},
        {"lineEdit_week", "8", "The week must be a whole number from 0 to 7!"},
        {"lineEdit_Max_Leaf_Distance", "655.36", "Max_Leaf_Distance(m) must be a number from 0 to 655.35!"},
        {"lineEdit_Min_Ground_Value", "", "Min_Ground_Value(m) must be a number from 0 to 655.35!"},
        {"lineEdit_Min_Ground_Value", "0.5", nullptr},
    };
    const auto device = gzDevicePacket();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        // Each case starts from a fresh refresh, so text typed in an earlier case cannot carry
        // over.
        refreshedWith(device);
        boxes.boxes.clear();
        sends.sent.clear();
        edit(c.field)->setText(c.typed);
        window.onOK_Clicked();
        // Exactly one box either way: the warning or the completion tip.
        ASSERT_EQ(boxes.boxes.size(), 1u);
        if (c.text) {
            EXPECT_EQ(boxTexts()[0], QStringLiteral("warning|") + c.text);
            EXPECT_TRUE(sends.sent.empty());
            EXPECT_TRUE(window.refreshDone);  // corrected and written again without a new packet
        } else {
            EXPECT_EQ(boxTexts()[0], "Tips|Setup completed");
            // A write that goes ahead sends the packet twice.
            EXPECT_EQ(sends.sent.size(), 2u);
        }
    }
}

TEST_F(GzSettingsWindowTest, WriteSendsTheLidarsLatestClockAndBytesAndLogsTheAnswer)
{
    // A lidar without address: the write goes to 192.168.1.200.
    const auto device = gzDevicePacket(0, 0, 0, 0);
    refreshedWith(device);
    auto later = device;  // the lidar's clock has moved on since the refresh
    later[57] = 30;
    // A packet after the refresh replaces the stored one and the write starts from it, so the
    // lidar's newer second (byte 57 = 30) goes out rather than the refreshed 9.
    window.onLidarDifoData(later.data());
    // The typed address changes bytes 10 to 13 of what is sent, not where it is sent.
    edit("lineEdit_DefaultIP")->setText("192.168.1.201");
    window.onOK_Clicked();
    EXPECT_EQ(lastBox(), "Tips|Setup completed");
    ASSERT_EQ(sends.sent.size(), 2u);
    for (const auto& sent : sends.sent) {
        // Both sends target the address the lidar reported as unset, not the newly typed .201.
        EXPECT_EQ(sent.address, "192.168.1.200");
        EXPECT_EQ(sent.port, 2368);
    }
    auto expected = framedWithMarker(later);
    // Only the four address bytes differ from the framed later packet.
    expected[13] = 201, expected[12] = 1, expected[11] = 168, expected[10] = 192;
    EXPECT_EQ(sends.sent[0].bytes, expected);
    EXPECT_EQ(sends.sent[1].bytes, expected);

    // The window logs under its display name.
    EXPECT_EQ(writeLogs(window), QDir(root.dir.path() + "/NVLidar_Log/" + kDisplayName + "/2024-03-20")
                                     .entryList(QDir::Files, QDir::Name));
    expectWriteLogsThenNew(window, later);

    // A typed clock goes out as typed.
    sends.sent.clear();
    // A typed clock overrides the device's: bytes 51 to 57 carry year 24, month 12, week 7, day
    // 31, then 23:59:58.
    edit("lineEdit_utcTime")->setText("2024/12/31 23:59:58");
    edit("lineEdit_week")->setText("7");
    window.onOK_Clicked();
    ASSERT_EQ(sends.sent.size(), 2u);
    const auto& c = sends.sent[0].bytes;
    EXPECT_EQ(std::vector<uint8_t>(c.begin() + 51, c.begin() + 58), (std::vector<uint8_t>{24, 12, 7, 31, 23, 59, 58}));

    // A send that fails is reported, not confirmed.
    window.onLidarDifoData(later.data());
    // With the seam failing, the window must warn with the address instead of confirming.
    sends.succeed = false;
    window.onOK_Clicked();
    EXPECT_EQ(lastBox(), "warning|The settings could not be sent to the lidar at 192.168.1.200!");
}

TEST_F(GzSettingsWindowTest, FactoryResetClearsTheMarkerPlace)
{
    auto* showButton = child<MyPushButton>(&window, "Btn_ResetShow");
    // Five clicks on Btn_ResetShow open the code dialog.
    for (int i = 0; i < 5; ++i)
        showButton->click();
    EXPECT_TRUE(window.codeDialog.isVisible());
    window.codeDialog.close();
    // The factory reset code reveals the reset group that FormAsBuilt found hidden.
    window.onSendCode(g_FactoryResetCode);
    EXPECT_TRUE(child<QGroupBox>(&window, "gBox_ReSetLidar")->isVisibleTo(&window));

    // The marker at 160 gives the reset something to clear.
    const auto device = framedWithMarker(gzDevicePacket());  // a lidar that still carries the marker
    window.onLidarDifoData(device.data());
    child<QPushButton>(&window, "Btn_Reset")->click();
    ASSERT_EQ(sends.sent.size(), 1u);
    EXPECT_EQ(sends.sent[0].address, "192.168.1.200");
    const auto& p = sends.sent[0].bytes;
    // The reset zeroes the twelve link bytes 28 to 39 (NTP, gateway, mask) and the eight marker
    // bytes 160 to 167, yet keeps echo byte 176 as the device had it, and sends once.
    EXPECT_TRUE(std::all_of(p.begin() + 28, p.begin() + 40, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(p.begin() + 160, p.begin() + 168, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(p[176], device[176]);
    EXPECT_EQ(lastBox(), "Tips|Reset completed !");
    // The group hides again after the reset.
    EXPECT_FALSE(child<QGroupBox>(&window, "gBox_ReSetLidar")->isVisibleTo(&window));
}

TEST_F(GzSettingsWindowTest, LanguageChangeKeepsEveryFieldAndSelection)
{
    window.setWindowTitle("InteractionMuchSet_GetLidarDataType_GZ05");
    refreshedWith(gzDevicePacket());
    combo("comboBox_StandbyMode")->setCurrentIndex(1);
    combo("comboBox_Echo")->setCurrentIndex(0);
    edit("lineEdit_Min_Leaf_Distance")->setText("1.5");
    edit("Edit_ReSetIP")->setText("192.168.1.77");
    // retranslate rebuilds the texts; the title, box selections, typed edits and the CAN text must
    // survive it.
    window.retranslate();
    EXPECT_EQ(window.windowTitle(), "InteractionMuchSet_GetLidarDataType_GZ05");
    EXPECT_EQ(combo("comboBox_ConfigFlags")->currentIndex(), 1);
    EXPECT_EQ(edit("Edit_ReSetIP")->text(), "192.168.1.77");
    EXPECT_EQ(edit("lineEdit_canData")->text(), "Stop");

    // The write still carries the chosen values: standby 1, config flag 1 from the device, echo
    // index 0 as byte 0, and 1.5 m as 150 = 0x0096 hundredths.
    window.onOK_Clicked();
    ASSERT_EQ(sends.sent.size(), 2u);
    const auto& c = sends.sent[0].bytes;
    EXPECT_EQ(c[45], 1);
    EXPECT_EQ(c[58], 1);
    EXPECT_EQ(c[176], 0);
    EXPECT_EQ(c[60], 0x00); EXPECT_EQ(c[61], 0x96);
}

TEST(GzModelWindowsTest, TheGzSetGetsItsWindowsAndTheAboutWindowShowsTheHardwareList)
{
    NoLongWaits noWaits;
    // The GZ set gets a settings, an about and an advanced window.
    const FactoryWindows windows(LidarWindowSet::GZ, true);
    auto* settings = dynamic_cast<InteractionMuchSet_GZ0*>(windows.settings);
    auto* about = dynamic_cast<About_RK128x1*>(windows.about);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(about, nullptr);
    EXPECT_NE(dynamic_cast<AdvancedParameteSet_GZ0*>(windows.advanced), nullptr);

    // Connects the hardware report to the about window so the packet below fills its labels.
    QObject::connect(settings, SIGNAL(sendHardwareInfo(QStringList)), about, SLOT(displayHardwareVersion(QStringList)));
    auto device = gzDevicePacket();
    // Byte 1196 reads whole and byte 1197 splits into nibbles: 3 and 0x21 give "v3.2.1" on the
    // structure board label.
    device[1196] = 3, device[1197] = 0x21;
    settings->onLidarDifoData(device.data());
    EXPECT_EQ(child<QLabel>(about, "label_LidarSerial_show")->text(), "GZ05-2024-0001-ABCDE");
    EXPECT_EQ(child<QLabel>(about, "label_StructureBoard_show")->text(), "v3.2.1");
}

// The lidar on 127.0.0.1:2368 gets the configuration packet twice.
TEST_F(LoopbackWriteFixture, GzSettingsReachTheLidarTwice)
{
    InteractionMuchSet_GZ0 window;
    window.setLidarType(42, "GetLidarDataType_GZ03_display_v2.5.6_20240320");
    const auto device = gzDevicePacket(127, 0, 0, 1);
    // A pending request, so this packet fills the form.
    window.refreshRequest = 1;
    window.onLidarDifoData(device.data());
    child<QLineEdit>(&window, "lineEdit_DefaultIP")->setText("192.168.1.201");  // the lidar's new address
    window.onOK_Clicked();
    // Two boxes; the second is the completion tip.
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].text, "Setup completed");
    for (int i = 0; i < 2; ++i) {
        const std::vector<uint8_t> got = NextDatagram(lidar.socket);
        // Each datagram is the full 1206-byte packet: a fixed 8-byte header, bytes 8 and 9 kept
        // from the device, the new address byte, the advanced-parameter marker at 160 and tail
        // bytes 0x0F 0xF0.
        ASSERT_EQ(got.size(), 1206u) << "datagram " << i;
        EXPECT_EQ(std::vector<uint8_t>(got.begin(), got.begin() + 8),
                  (std::vector<uint8_t>{0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xAA, 0xAA}));
        EXPECT_EQ(got[8], device[8]);
        EXPECT_EQ(got[9], device[9]);
        EXPECT_EQ(got[13], 201);
        EXPECT_TRUE(std::equal(cw::dialogs::kAdvancedParamMarker.begin(), cw::dialogs::kAdvancedParamMarker.end(),
                               got.begin() + 160));
        EXPECT_EQ(got[1204], 0x0F);
        EXPECT_EQ(got[1205], 0xF0);
    }
}

}  // namespace
