// The RK16/RK64/RK128 and WD64S1 windows offscreen: refusals, factory reset, send failures, language
// change, advanced write with its change record, About window. Sends go to the send seam.
#include "DialogTestSupport.h"

#include <RK/About_RK16.h>
#include <RK/AdvancedParameteSet_RK16.h>
#include <RK/AdvancedParameteSet_RK64.h>
#include <DeviceFields.h>
#include <RK/InteractionMuchSet_RK16.h>
#include <RK/InteractionMuchSet_RK64.h>
#include <RK/InteractionMuchSet_WD64S1.h>
#include <RK128x1/About_RK128x1.h>
#include <RK128x1/AdvancedParameteSet_RK128x1.h>

#include <IntegrationSettings.h>
#include <ModelWindowFactory.h>
#include <MyPushButton.h>
#include <TestHelpers.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCodec>

namespace {

using WindowFixture = DialogFixture;

std::vector<unsigned char> rkDevicePacket()
{
    auto p = devicePacketFixture(192, 168, 1, 200);
    const uint8_t fields[20] = {0x02, 0x58, 192, 168, 1, 200, 192, 168, 1, 102, 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E,
                                0x09, 0x40, 0x09, 0x41};
    std::copy(fields, fields + 20, p.begin() + 8);
    p[46] = 0, p[47] = 0;
    return p;
}

// The tags of the packet logs under a log root ("Before", "Modify", "New"), in name order.
QStringList packetLogs(const QString& root)
{
    // Only the tag after the last "__" in each .ini file name is kept, so the result compares by
    // log kind rather than by path or timestamp.
    QStringList tags;
    QDirIterator files(root, {"*.ini"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        tags << files.next().section("__", -1).chopped(4);
    tags.sort();
    return tags;
}

// Each refusal case must show exactly one warning with a null parent and must send nothing. The
// case also fixes whether the refresh flag survives and whether a "Before" log was already
// written.
TEST_F(WindowFixture, SettingsRefusalsShowTheirTextAndTitle)
{
    InteractionMuchSet_RK16 window;
    window.setLidarType(32, "GetLidarDataType_RK16_display_v2.5.6_20240320");
    auto* lidarIp = child<QLineEdit>(&window, "lineEdit_DefaultIP");
    auto* destIp = child<QLineEdit>(&window, "lineEdit_DestIP");
    auto* dataPort = child<QLineEdit>(&window, "lineEdit_defaultPort");
    auto* interval = child<QLineEdit>(&window, "lineEdit_interval");

    struct Case {
        const char* field;
        const char* typed;
        const char* text;
        bool keepsRefresh;  // refused after the "Before" log, which the equality checks precede
    };
    const Case cases[] = {
        {"lineEdit_DestIP", "192.168.1.200", "The Computer IP cannot be set to the same as the Lidar IP.Please reset it!", false},
        {"lineEdit_destPort", "2368", "The EquipmentPort cannot be set to the same as the DataPort .Please reset it!", false},
        {"lineEdit_DefaultIP", "192.168.1", "Please enter the full Lidar IP address!!", true},
        {"lineEdit_DefaultIP", "192.168.1.", "Please enter the full Lidar IP address!!", true},
        {"lineEdit_DefaultIP", "0.1.2.3", "The Lidar IP cannot be set to 0.x.x.x!!!", true},
        {"lineEdit_DefaultIP", "192.168.1.255", "The Lidar IP cannot be set to broadcast(x.x.x.255)!!!", true},
        {"lineEdit_DefaultIP", "192.300.1.7", "Please enter the full Lidar IP address!!", true},
        {"lineEdit_DestIP", "", "Please enter the full Dest IP address!!", true},
        {"lineEdit_DestIP", "240.1.1.1", "The Dest IP cannot be set to 240.x.x.x!!!", true},
        {"lineEdit_defaultPort", "1024", "Please check the DataPort! Port cannot be lower than 1025 and be upperr than 65535!!", true},
        {"lineEdit_destPort", "", "Please check the EquipmentPort! Port cannot be lower than 1025 and be upperr than 65535!!", true},
        {"lineEdit_NTP", "", "Please enter the full NTP IP address!!", true},
        {"lineEdit_NTP", "1.2.3", "Please enter the full NTP IP address!", true},
        {"lineEdit_interval", "abc", "The packet interval must be a whole number from 0 to 65535!", true},
        {"lineEdit_PhaseAngleLocke", "700", "The phase lock angle must be a number from 0 to 655.34!", true},
    };
    const auto device = rkDevicePacket();
    QDir logs(root.dir.path() + "/NVLidar_Log");
    // The window is refreshed again and the logs and boxes are cleared before each case, so no
    // case sees state left by the one before it.
    for (const Case& c : cases) {
        refreshed(window, device);
        boxes.boxes.clear();
        logs.removeRecursively();
        child<QLineEdit>(&window, c.field)->setText(c.typed);
        window.onOK_Clicked();
        // The field and typed text are streamed so a failing case can be told apart from the
        // others that share a field.
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.field << " " << c.typed;
        EXPECT_EQ(boxes.boxes[0].title, "warning");
        EXPECT_EQ(boxes.boxes[0].text, c.text) << c.typed;
        EXPECT_EQ(boxes.boxes[0].parent, nullptr);
        // The two equality refusals clear refreshDone and leave no log. Every format or range
        // refusal keeps refreshDone and leaves only the "Before" log.
        EXPECT_EQ(window.refreshDone, c.keepsRefresh) << c.typed;
        EXPECT_EQ(packetLogs(logs.path()), c.keepsRefresh ? QStringList{"Before"} : QStringList()) << c.typed;
        EXPECT_TRUE(sends.sent.empty());
    }
    (void)lidarIp, (void)destIp, (void)dataPort, (void)interval;

    // A write needs a device packet since the last completed write.
    refreshed(window, device);
    // With a valid form, one OK gives the success box, parented to the window unlike the warnings,
    // and two sends.
    boxes.boxes.clear();
    window.onOK_Clicked();
    EXPECT_EQ(boxTexts(), QStringList{"Tips|Setup completed"});
    EXPECT_EQ(boxes.boxes.back().parent, &window);
    EXPECT_EQ(sends.sent.size(), 2u);
    // A second OK without a new device packet is refused and the send count stays at 2.
    window.onOK_Clicked();
    EXPECT_EQ(boxTexts().last(), "warning|Please click on the the 'Refresh State!!!");
    EXPECT_EQ(sends.sent.size(), 2u);
}

// A send seam that reports failure must turn into a failure box rather than "Setup completed", and
// writePending must end up false.
TEST_F(WindowFixture, FailedSendIsReportedAsFailure)
{
    InteractionMuchSet_RK64 window;
    window.setLidarType(35, "GetLidarDataType_RK64_display_v2.5.6_20240320");
    refreshed(window, rkDevicePacket());
    sends.succeed = false;
    window.onOK_Clicked();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_NE(boxes.boxes[0].text, "Setup completed");
    EXPECT_TRUE(boxes.boxes[0].text.contains("could not be sent"));
    EXPECT_FALSE(window.writePending);
}

// The reset group opens only through the access-code dialog, and the accepted code is read from
// g_FactoryResetCode.
TEST_F(WindowFixture, FactoryResetBehindTheAccessCode)
{
    InteractionMuchSet_RK16 window;
    g_FactoryResetCode = "4711";  // the setting, not a literal in the window
    auto* showButton = child<MyPushButton>(&window, "Btn_ResetShow");
    auto* group = child<QGroupBox>(&window, "gBox_ReSetLidar");
    window.show();
    EXPECT_FALSE(group->isVisible());
    // Four clicks on the show button are not enough, and the fifth opens the code dialog.
    for (int i = 0; i < 4; ++i)
        showButton->click();
    EXPECT_FALSE(window.codeDialog.isVisible());
    showButton->click();
    EXPECT_TRUE(window.codeDialog.isVisible());
    // A wrong code warns under the title "warring" and leaves the group hidden.
    window.onSendCode("806");
    EXPECT_EQ(boxTexts(), QStringList{"warring|Password error!!"});
    EXPECT_FALSE(group->isVisible());
    window.onSendCode("4711");
    EXPECT_TRUE(group->isVisible());

    const auto device = rkDevicePacket();
    // onLidarDifoData is fed directly instead of refreshed(), which is enough for the reset button
    // to have a device packet to build from.
    window.onLidarDifoData(device.data());
    child<QPushButton>(&window, "Btn_Reset")->click();
    ASSERT_EQ(sends.sent.size(), 1u);
    EXPECT_EQ(sends.sent[0].address, "192.168.1.200");
    EXPECT_EQ(sends.sent[0].port, 2368);
    const auto& reset = sends.sent[0].bytes;
    // The reset is one 1206-byte packet. Byte 13 keeps the lidar address byte 200, byte 17 keeps
    // the destination byte 102, and bytes 32–39 are copied unchanged from the device packet.
    ASSERT_EQ(reset.size(), 1206u);
    EXPECT_EQ(reset[0], 0xAA); EXPECT_EQ(reset[13], 200); EXPECT_EQ(reset[17], 102); EXPECT_EQ(reset[23], 2);
    EXPECT_TRUE(std::equal(device.begin() + 32, device.begin() + 40, reset.begin() + 32));
    EXPECT_EQ(boxTexts().last(), "Tips|Reset completed !");
    EXPECT_EQ(boxes.boxes.back().parent, &window);
    // A completed reset hides the group again, so the code has to be entered again for the next
    // reset.
    EXPECT_FALSE(group->isVisible());

    // Entering the code again reopens the group, and a failed send must not report a completed
    // reset.
    window.onSendCode("4711");
    sends.succeed = false;
    child<QPushButton>(&window, "Btn_Reset")->click();
    EXPECT_NE(boxTexts().last(), "Tips|Reset completed !");
    // g_FactoryResetCode is a global that outlives this test, so it is set back to "806".
    g_FactoryResetCode = "806";
}

// retranslate() must not clear anything the user or the device packet put in the form: field text,
// combo selections, the reset IP being typed, or the window title.
TEST_F(WindowFixture, LanguageChangeKeepsFieldsAndSelections)
{
    InteractionMuchSet_RK16 window;
    window.setLidarType(32, "GetLidarDataType_RK16_display_v2.5.6_20240320");
    window.setWindowTitle("InteractionMuchSet_GetLidarDataType_RK16");
    auto device = rkDevicePacket();
    // Bytes 50–51 = 0x012C = 300, which the interval field shows. Bytes 32–33 are set so that the
    // write below can show they pass through unchanged.
    device[32] = 0xC6, device[33] = 0x50, device[50] = 0x01, device[51] = 0x2C;
    refreshed(window, device);
    child<QLineEdit>(&window, "Edit_ReSetIP")->setText("192.168.1.77");
    window.retranslate();
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_interval")->text(), "300");
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_PhaseLockedStatus")->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>(&window, "Edit_ReSetIP")->text(), "192.168.1.77");
    EXPECT_EQ(window.windowTitle(), "InteractionMuchSet_GetLidarDataType_RK16");

    // The write after retranslation still carries the device values, which proves the form was not
    // reset underneath.
    window.onOK_Clicked();
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(sends.sent[0].bytes[32], 0xC6);
    EXPECT_EQ(sends.sent[0].bytes[50], 0x01); EXPECT_EQ(sends.sent[0].bytes[51], 0x2C);
}

// The RK16 advanced write sends a packet whose fields sit 34 bytes after their place in the device
// packet. It also appends a GBK text record of each write.
TEST_F(WindowFixture, AdvancedRk16WriteRecordsAndSendsTheShiftedPacket)
{
    AdvancedParameteSet_RK16 window;
    window.setLidarType(32, "GetLidarDataType_RK16_AdvancedParameteChange_v2.5.6_20240320");
    // With no device packet, OK gives two warnings: no device packet, then refresh first.
    window.onOK_Clicked();  // no device packet yet
    EXPECT_EQ(boxTexts(), (QStringList{"warring|雷达未连接,抓不到设备包!", "warring|请先刷新!"}));
    boxes.boxes.clear();

    auto device = rkDevicePacket();
    // 0x3A98 = 15000, which is shown as 150 (hundredths).
    device[476] = 0x3A, device[477] = 0x98;  // range 150
    device[200] = 2;                          // blind zone: not 1 shows "否"
    device[980] = 1;                          // dual echo
    refreshed(window, device);
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_21")->text(), "150");
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_RadarShadow")->currentIndex(), 1);
    // -1.5 is written ×100 as signed 16 bits: -150 = 0xFF6A, which the check on bytes 34–35
    // expects.
    child<QLineEdit>(&window, "lineEdit_DoubleAngle")->setText("-1.5");
    window.onOK_Clicked();
    EXPECT_EQ(boxTexts(), QStringList{"Tips|设置成功!"});
    EXPECT_EQ(boxes.boxes[0].parent, &window);
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(sends.sent[0].address, "192.168.1.200");
    const auto& c = sends.sent[0].bytes;
    EXPECT_EQ(c[34], 0xFF); EXPECT_EQ(c[35], 0x6A);
    // The range bytes move from 476–477 to 510–511, and the dual-echo byte moves from 980 to 1014:
    // the 34-byte shift.
    EXPECT_EQ(c[510], 0x3A); EXPECT_EQ(c[511], 0x98);
    // Combo index 1 (not 1 in the device packet) is written back as 0.
    EXPECT_EQ(c[200], 0);
    EXPECT_EQ(c[1014], 1);
    // kAdvancedParamMarker must sit at offset 52, and device bytes 234–267 must appear at 268.
    EXPECT_TRUE(std::equal(cw::dialogs::kAdvancedParamMarker.begin(), cw::dialogs::kAdvancedParamMarker.end(), c.begin() + 52));
    EXPECT_TRUE(std::equal(device.begin() + 234, device.begin() + 268, c.begin() + 268));

    // Cancel no longer ends the record: the next write is recorded too.
    window.onCancel_Clicked();
    refreshed(window, device);
    // With the range field empty, a warning is shown but the write still goes ahead. Sends reach 4
    // and the range bytes keep 0x3A from the device packet.
    child<QLineEdit>(&window, "lineEdit_21")->clear();
    window.onOK_Clicked();
    EXPECT_TRUE(boxTexts().contains("警告|请输入量程"));
    EXPECT_EQ(sends.sent.size(), 4u);
    EXPECT_EQ(sends.sent[2].bytes[510], 0x3A);

    // The record path is built from the lidar type name and the date part of that name.
    QFile record(root.dir.path() + "/AdvancedParameteChange/GetLidarDataType_RK16_AdvancedParameteChange_v2.5.6_20240320/2024-03-20.txt");
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QByteArray bytes = record.readAll();
    // The record is GBK-encoded, so the expected labels are converted from UTF-8 before the byte
    // comparison.
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    const QByteArray expectedStart = gbk->fromUnicode(QString::fromUtf8("时间:")) + " 2024-03-20-10-00-00\r\n" +
        gbk->fromUnicode(QString::fromUtf8("上一两列角度:")) + "  ";
    EXPECT_TRUE(bytes.startsWith(expectedStart)) << bytes.left(60).toHex().constData();
    // Two records, each ending in a blank line, give exactly two "\r\n\r\n" separators.
    EXPECT_EQ(bytes.count("\r\n\r\n"), 2);
    EXPECT_TRUE(bytes.contains(gbk->fromUnicode(QString::fromUtf8("新的两列角度:")) + "  -1.5    "));
    // The high-voltage value is written as the decimal of device byte 670, followed by a space and
    // CRLF.
    EXPECT_TRUE(bytes.contains(gbk->fromUnicode(QString::fromUtf8("新的设置高压值 ：")) + "  " +
                               QByteArray::number(device[670]) + " \r\n"));
}

// Device byte 74 = 0x05 is split over three combos, which the index checks pin down.
TEST_F(WindowFixture, AdvancedWriteRefusesBadValuesAndUnusableDestinations)
{
    AdvancedParameteSet_RK64 window;
    window.setLidarType(35, "GetLidarDataType_RK64_AdvancedParameteChange_v2.5.6_20240320");
    auto device = rkDevicePacket();
    device[74] = 0x05;
    refreshed(window, device);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_RadarShadow")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_RadarShadow_2")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox__middle_3m")->currentIndex(), 0);
    EXPECT_TRUE(child<QLineEdit>(&window, "lineEdit_read_Prism4")->text().isEmpty());

    // 700 ×100 = 70000, which is above 65535. The write is refused and the refresh flag is
    // cleared.
    child<QLineEdit>(&window, "lineEdit_21")->setText("700");  // 70000 does not fit
    window.onOK_Clicked();
    EXPECT_TRUE(sends.sent.empty());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.contains("0 to 655.35"));
    EXPECT_FALSE(window.refreshDone);  // the next attempt waits for a new device packet

    refreshed(window, device);
    child<QLineEdit>(&window, "lineEdit_21")->setText("200");
    child<QComboBox>(&window, "comboBox_RadarShadow")->setCurrentIndex(1);
    child<QComboBox>(&window, "comboBox_RadarShadow_2")->setCurrentIndex(0);
    window.onOK_Clicked();
    ASSERT_EQ(sends.sent.size(), 2u);
    // The two combo changes turn 0x05 into 0x06: bit 0 is cleared, bit 1 is set and bit 2 is kept.
    EXPECT_EQ(sends.sent[0].bytes[74], 0x06);
    // 200 ×100 = 20000 = 0x4E20.
    EXPECT_EQ(sends.sent[0].bytes[94], 0x4E); EXPECT_EQ(sends.sent[0].bytes[95], 0x20);

    // The all-zero, all-ones and x.x.x.255 lidar addresses are put at device offsets 10–13. None
    // of them may be sent to, so the count stays 2 and the box says nothing was sent.
    for (const auto& address : {std::array<uint8_t, 4>{0, 0, 0, 0}, std::array<uint8_t, 4>{255, 255, 255, 255},
                                std::array<uint8_t, 4>{192, 168, 1, 255}}) {
        std::copy(address.begin(), address.end(), device.begin() + 10);
        refreshed(window, device);
        window.onOK_Clicked();
        EXPECT_EQ(sends.sent.size(), 2u);
        EXPECT_TRUE(boxes.boxes.back().text.contains("nothing was sent"));
    }
}

// The About window gets versions from the fixture helper and hardware info through the settings
// window's sendHardwareInfo signal.
TEST_F(WindowFixture, AboutShowsVersionsAndTheHardwareFromTheSettingsWindow)
{
    About_RK16 about;
    expectVersionsShownOnce(about, "RK16_1.0_20240101");
    // Only the two info labels hide, and the DLL version label stays visible.
    about.setInfoLabelsHidden(true);
    EXPECT_TRUE(child<QLabel>(&about, "label_2")->isHidden());
    EXPECT_TRUE(child<QLabel>(&about, "label_3")->isHidden());
    EXPECT_FALSE(child<QLabel>(&about, "label_CurrentDllVersion")->isHidden());

    auto* tabs = child<QTabWidget>(&about, "tabWidget");
    EXPECT_TRUE(tabs->isTabVisible(1));
    InteractionMuchSet_RK64 settings;
    // The string-based SIGNAL/SLOT connection requires both names to be declared signal and slot
    // with a QStringList argument.
    QObject::connect(&settings, SIGNAL(sendHardwareInfo(QStringList)), &about, SLOT(displayHardwareVersion(QStringList)));
    auto device = rkDevicePacket();
    const uint8_t fpga[6] = {0x07, 0xE8, 0x03, 0x14, 0x12, 0x05};
    // The six bytes at 1198 become "2024.3.20-V1.2.5". 0x07E8 = 2024, 0x03 = 3, 0x14 = 20, the
    // nibbles of 0x12 give 1.2, and 0x05 gives 5.
    std::copy(fpga, fpga + 6, device.begin() + 1198);
    settings.onLidarDifoData(device.data());
    EXPECT_EQ(child<QLabel>(&about, "label_FPGAProgramVersion_show")->text(), "2024.3.20-V1.2.5");
    // Hardware info arriving hides tab 1, and the serial label stays empty for this packet.
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_TRUE(child<QLabel>(&about, "label_LidarSerial_show")->text().isEmpty());

    about.retranslate();
    EXPECT_EQ(child<QLabel>(&about, "label")->text(), QString::fromUtf8("Cloudwright ：System32-Version v2.5.6_20240320"));
    // A three-entry list is still accepted, and its first entry lands in the FPGA label.
    about.displayHardwareVersion({"a", "b", "c"});
    EXPECT_EQ(child<QLabel>(&about, "label_FPGAProgramVersion_show")->text(), "a");
}

// ---- WD64S1 group -------------------------------------------------------------------------

std::vector<unsigned char> wdDevicePacket()
{
    // Layers the WD64S1 status and editable fields over the RK packet, so offsets 8–27 are still
    // the ones the RK tests use.
    auto p = rkDevicePacket();
    p[40] = 0, p[41] = 1;                                  // motor stopped
    // 0x04E2 = 1250 is shown as phase-lock angle 12.5.
    p[44] = 1, p[46] = 1, p[47] = 0x04, p[48] = 0xE2;      // PTP, phase lock on at 12.5
    p[32] = 192, p[33] = 168, p[34] = 1, p[35] = 1;        // gateway
    p[36] = 255, p[37] = 255, p[38] = 255, p[39] = 0;      // mask
    // After the 0xAA at 130, 0x04D2 = 1234 is shown as a minimum distance of 12.34. 0xFFFF is
    // shown as a maximum of 655.0.
    p[130] = 0xAA, p[131] = 0x04, p[132] = 0xD2, p[133] = 0xFF, p[134] = 0xFF;
    return p;
}

// The lidar type decides the rotate-speed choices (3 or 8) and whether the phase-lock widgets show
// (types 15–17 only). Some widgets are hidden for every type.
TEST_F(WindowFixture, Wd64s1FormFollowsTheType)
{
    struct Case {
        int type;
        int items;
        bool phaseLock;
    };
    for (const Case c : {Case{15, 3, true}, Case{16, 3, true}, Case{17, 3, true}, Case{18, 8, false},
                         Case{19, 3, false}, Case{20, 8, false}, Case{21, 8, false}}) {
        InteractionMuchSet_WD64S1 window;
        window.setLidarType(c.type, "GetLidarDataType_WD64S1_display_v2.5.6_20240320");
        EXPECT_EQ(child<QComboBox>(&window, "comboBox_rotateSpeed")->count(), c.items) << c.type;
        for (const char* name : {"lineEdit_PhaseAngleLocke", "comboBox_PhaseLockedStatus", "lineEdit_PhaseAngleLocke_diff",
                                 "label_PhaseAngleLocke_diff"})
            EXPECT_EQ(child<QWidget>(&window, name)->isHidden(), !c.phaseLock) << c.type << " " << name;
        for (const char* name : {"lineEdit_NTP", "lineEdit_Hight_T_Stop", "lineEdit_Control_Panel_T",
                                 "comboBox_Cover_Dirt_info", "lineEdit_Cover_Dirt_Energy"})
            EXPECT_TRUE(child<QWidget>(&window, name)->isHidden()) << name;
        EXPECT_FALSE(child<QWidget>(&window, "gBox_ReSetLidar")->isVisibleTo(&window));
        // For these types the log folder name is the same as the display name.
        EXPECT_EQ(window.logTypeName, window.displayName);
    }
}

// onLidarDifoData fills only status widgets and emits one six-entry hardware list. Editable fields
// stay empty until a refresh.
TEST_F(WindowFixture, Wd64s1DevicePacketFillsStatusAndHardwareList)
{
    InteractionMuchSet_WD64S1 window;
    window.setLidarType(15, "GetLidarDataType_WD64S1_display_v2.5.6_20240320");
    std::vector<QStringList> hardware;
    QObject::connect(&window, &InteractionMuchSetInit::sendHardwareInfo,
                     [&hardware](const QStringList& list) { hardware.push_back(list); });
    auto device = wdDevicePacket();
    device[80] = 0x06, device[81] = 0x66;
    // A value of 2 selects no GPS or PPS entry, so both combos end at -1.
    device[92] = 2;  // neither connected nor disconnected
    device[78] = 0x53, device[79] = 0;
    device[1202] = 0x20, device[1203] = 0x00;
    window.onLidarDifoData(device.data());

    // The expected strings pin the conversions of bytes 80–81, 78–79 and 1202–1203. "without"
    // means no FPGA temperature.
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_APD_T_Left")->text(), "49.9756");
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_mac_addr")->text(), "00-1a-2b-3c-4d-5e");
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_Motor_State")->text(), "600");
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_GPS_Position_latitude")->text().size(), 11);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_GPS_Status")->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_PPS_Status")->currentIndex(), -1);
    EXPECT_EQ(child<QLabel>(&window, "label_5v_Voltage")->text(), "0.9v_Voltage:");
    EXPECT_EQ(child<QLabel>(&window, "label_launch_Voltage_Right")->text(), "5v_Voltage:");
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_Control_Panel_FPGA_T")->text(), "without");
    ASSERT_EQ(hardware.size(), 1u);
    const QStringList& list = hardware[0];
    ASSERT_EQ(list.size(), 6);
    // The last hardware entry matches fpgaVersionText on the same packet, so the About window and
    // this list agree.
    EXPECT_EQ(list[5], cw::dialogs::fpgaVersionText(device.data()));
    // Status only: the editable fields wait for a refresh.
    EXPECT_TRUE(child<QLineEdit>(&window, "lineEdit_DefaultIP")->text().isEmpty());
}

// The refresh fills the form from the device packet, and the write sends the device packet back
// with only the form's fields changed plus a fixed header.
TEST_F(WindowFixture, Wd64s1RefreshAndWriteRoundTheDevicePacket)
{
    InteractionMuchSet_WD64S1 window;
    window.setLidarType(20, "GetLidarDataType_RK1W_C_display_v2.5.6_20240320");
    auto device = wdDevicePacket();
    device[8] = 0x02, device[9] = 0x4E;  // 590 rpm: the 40 Hz scan rate
    // An unknown time source selects nothing (index -1), and byte 44 keeps its value 2 in the
    // write.
    device[44] = 2;                      // a time source this form does not know
    refreshed(window, device);
    auto* speed = child<QComboBox>(&window, "comboBox_rotateSpeed");
    EXPECT_EQ(speed->currentText(), " 40 HZ");
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_Gateway")->text(), "192.168.1.1");
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_Subnet_Mask")->text(), "255.255.255.0");
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_NTP")->text(), cw::dialogs::dottedAddress(device.data() + 28));
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_PhaseAngleLocke")->text(), "12.5");
    EXPECT_EQ(child<QComboBox>(&window, "comboBox")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_SoureSelection")->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_SendInvalidData")->currentIndex(), 1);
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(&window, "doubleSpinBox_SetMin_distanceValue")->value(), 12.34);
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(&window, "doubleSpinBox_SetMax_distanceValue")->value(), 655.0);

    // 240 Hz is written as 0x0E10 = 3600 at bytes 8–9.
    speed->setCurrentText(" 240 HZ");
    child<QComboBox>(&window, "comboBox")->setCurrentIndex(0);
    window.onOK_Clicked();
    EXPECT_EQ(boxTexts(), QStringList{"Tips|Setup completed"});
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(sends.sent[0].address, "192.168.1.200");
    EXPECT_EQ(sends.sent[0].port, 2368);
    // Both sends carry the same bytes.
    EXPECT_EQ(sends.sent[1].bytes, sends.sent[0].bytes);

    std::vector<uint8_t> expected(device.begin(), device.end());
    // The write replaces the first eight bytes with this fixed header.
    const uint8_t header[8] = {0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xAA, 0xAA};
    std::copy(header, header + 8, expected.begin());
    expected[8] = 0x0E, expected[9] = 0x10;
    // Combo index 0 writes 0 to byte 41, where the device packet had 1.
    expected[40] = 0, expected[41] = 0;
    // Bytes 49–167 are zeroed, and then only the distance block at 130–134 is written back.
    std::fill(expected.begin() + 49, expected.begin() + 168, 0);
    // The 655.0 maximum is written as 65500 = 0xFFDC, not the 0xFFFF read in.
    expected[130] = 0xAA, expected[131] = 0x04, expected[132] = 0xD2, expected[133] = 0xFF, expected[134] = 0xDC;
    expected[1204] = 0x0F, expected[1205] = 0xF0;
    EXPECT_EQ(sends.sent[0].bytes, expected);

    // Two log files are expected in the dated folder for one write.
    const QString folder = root.dir.path() + "/NVLidar_Log/" + window.displayName + "/2024-03-20";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
}

// Unlike RK16, a WD64S1 refusal keeps the refresh flag, so the user can correct the field and
// write without a new packet. Some fields may also be left empty, in which case their bytes are
// written as zero.
TEST_F(WindowFixture, Wd64s1RefusesFieldsItCannotWrite)
{
    InteractionMuchSet_WD64S1 window;
    window.setLidarType(15, "GetLidarDataType_WD64S1_display_v2.5.6_20240320");
    struct Case {
        const char* field;
        const char* typed;
        const char* text;            // nullptr: written, with these bytes zero
        size_t zeroFrom, zeroTo;
    };
    const Case cases[] = {
        {"lineEdit_Gateway", "192.168.1", "Please enter the full Gateway IP address!!", 0, 0},
        {"lineEdit_Gateway", "192.168.1.256", "Please enter the full Gateway IP address!!", 0, 0},
        {"lineEdit_Subnet_Mask", "255.255.x.0", "Please enter the full Subnet mask IP address!!", 0, 0},
        {"lineEdit_PhaseAngleLocke", "655.36", "The phase lock angle must be a number from 0 to 655.35!", 0, 0},
        {"lineEdit_PhaseAngleLocke", "-1", "The phase lock angle must be a number from 0 to 655.35!", 0, 0},
        {"lineEdit_Gateway", "", nullptr, 32, 36},
        {"lineEdit_PhaseAngleLocke", "", nullptr, 47, 49},
    };
    const auto device = wdDevicePacket();
    for (const Case& c : cases) {
        refreshed(window, device);
        boxes.boxes.clear();
        // Sends are cleared as well because the write cases check sent[0] and the count.
        sends.sent.clear();
        child<QLineEdit>(&window, c.field)->setText(c.typed);
        window.onOK_Clicked();
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.typed;
        if (c.text) {
            EXPECT_EQ(boxes.boxes[0].title, "warning");
            EXPECT_EQ(boxes.boxes[0].text, c.text) << c.typed;
            EXPECT_TRUE(window.refreshDone) << c.typed;  // corrected and written without a new packet
            EXPECT_TRUE(sends.sent.empty());
        } else {
            EXPECT_EQ(boxes.boxes[0].text, "Setup completed") << c.field;
            ASSERT_EQ(sends.sent.size(), 2u);
            const auto& bytes = sends.sent[0].bytes;
            EXPECT_TRUE(std::all_of(bytes.begin() + c.zeroFrom, bytes.begin() + c.zeroTo, [](uint8_t b) { return b == 0; }))
                << c.field;
        }
    }
}

// Every combo choice, spin value and typed reset IP must survive retranslate() and reach the
// write.
TEST_F(WindowFixture, Wd64s1LanguageChangeKeepsEveryChoice)
{
    InteractionMuchSet_WD64S1 window;
    window.setLidarType(15, "GetLidarDataType_WD64S1_display_v2.5.6_20240320");
    window.setWindowTitle("InteractionMuchSet_GetLidarDataType_WD64S1");
    const auto device = wdDevicePacket();
    refreshed(window, device);
    child<QComboBox>(&window, "comboBox_PhaseLockedStatus")->setCurrentIndex(0);
    child<QDoubleSpinBox>(&window, "doubleSpinBox_SetMin_distanceValue")->setValue(3.5);
    child<QComboBox>(&window, "comboBox_rotateSpeed")->setCurrentIndex(2);
    child<QLineEdit>(&window, "Edit_ReSetIP")->setText("192.168.1.77");
    window.retranslate();
    // Source selection index 1 follows from device byte 44 = 1.
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_SoureSelection")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_SendInvalidData")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_rotateSpeed")->count(), 3);
    EXPECT_EQ(child<QLineEdit>(&window, "Edit_ReSetIP")->text(), "192.168.1.77");
    EXPECT_EQ(window.windowTitle(), "InteractionMuchSet_GetLidarDataType_WD64S1");

    window.onOK_Clicked();
    ASSERT_EQ(sends.sent.size(), 2u);
    const auto& c = sends.sent[0].bytes;
    // Rotate speed index 2 writes 0x04B0 = 1200.
    EXPECT_EQ(c[8], 0x04); EXPECT_EQ(c[9], 0xB0);
    EXPECT_EQ(c[41], 1);
    EXPECT_EQ(c[44], 1);
    // Phase-lock status index 0 writes 0 to byte 46, while the angle 12.5 stays 0x04E2.
    EXPECT_EQ(c[46], 0);
    EXPECT_EQ(c[47], 0x04); EXPECT_EQ(c[48], 0xE2);
    EXPECT_EQ(c[130], 0xAA);
    // 3.5 ×100 = 350 = 0x015E.
    EXPECT_EQ(c[131], 0x01); EXPECT_EQ(c[132], 0x5E);
}

// Entering the access code directly shows the reset group, and this WD64S1 reset clears the
// gateway and mask.
TEST_F(WindowFixture, Wd64s1FactoryResetClearsGatewayAndMask)
{
    InteractionMuchSet_WD64S1 window;
    window.setLidarType(18, "GetLidarDataType_RK1W_display_v2.5.6_20240320");
    window.onSendCode(g_FactoryResetCode);
    auto* group = child<QGroupBox>(&window, "gBox_ReSetLidar");
    EXPECT_TRUE(group->isVisibleTo(&window));
    const auto device = wdDevicePacket();
    window.onLidarDifoData(device.data());
    child<QPushButton>(&window, "Btn_Reset")->click();
    ASSERT_EQ(sends.sent.size(), 1u);
    EXPECT_EQ(sends.sent[0].address, "192.168.1.200");
    const auto& reset = sends.sent[0].bytes;
    // The reset zeroes bytes 32–39 (gateway and mask) and 160–167, while byte 44 is kept from the
    // device packet.
    EXPECT_TRUE(std::all_of(reset.begin() + 32, reset.begin() + 40, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(reset.begin() + 160, reset.begin() + 168, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(reset[44], device[44]);
    EXPECT_EQ(boxTexts().last(), "Tips|Reset completed !");
    EXPECT_FALSE(group->isVisibleTo(&window));
}

// The WD64S1 window set pairs its own settings window with the RK128x1 advanced and About windows.
TEST(ModelWindowsTest, Wd64s1GroupGetsItsSettingsWindowAndTheRk128x1AdvancedAndAboutWindows)
{
    const FactoryWindows windows(LidarWindowSet::WD64S1, true);
    EXPECT_NE(dynamic_cast<InteractionMuchSet_WD64S1*>(windows.settings), nullptr);
    EXPECT_NE(dynamic_cast<AdvancedParameteSet_RK128x1*>(windows.advanced), nullptr);
    EXPECT_NE(dynamic_cast<About_RK128x1*>(windows.about), nullptr);
}

}  // namespace
