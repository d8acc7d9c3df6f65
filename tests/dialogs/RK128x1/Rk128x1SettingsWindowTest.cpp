// The RK128x1 settings window offscreen: the form per type, refresh and write with their
// refusals, packet logs, the factory reset behind the access code, a language change, and
// one write received on the loopback. Sends go through the send seam unless said otherwise.
#include "DialogTestSupport.h"

#include <InteractionMuchSet_RK128x1.h>

#include <IntegrationSettings.h>
#include <ModelWindowFactory.h>
#include <MyPushButton.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Builds the display name that each test passes to setLidarType by splicing the model text into
// one fixed pattern, so only the model part differs between tests.
QString displayName(const char* model)
{
    return QStringLiteral("GetLidarDataType_%1_display_v2.5.6_20240320").arg(QLatin1String(model));
}

using Rk128x1WindowFixture = DialogFixture;

// A device packet of an RK128x1 lidar at a.b.c.d: 600 rpm, computer 192.168.1.102, ports
// 2368/2369, gateway and mask set, PTP over layer 2, the other fields a position pattern.
std::vector<unsigned char> devicePacket(unsigned char a = 192, unsigned char b = 168, unsigned char c = 1,
                                        unsigned char d = 200)
{
    // Starts from the shared fixture packet and overwrites bytes 8 to 48, so the tests index the
    // whole packet. Rpm sits at 8–9, the lidar address at 10–13, the computer address at 14–17,
    // the MAC at 18–23, the ports at 24–27, the gateway at 32–35, the mask at 36–39, the stop flag
    // at 41, source and standby at 44–45, and the phase-lock angle in hundredths at 47–48 (0x04D2
    // = 1234, shown as 12.34).
    auto p = devicePacketFixture(a, b, c, d);
    const uint8_t fields[] = {0x02, 0x58, a, b, c, d, 192, 168, 1, 102, 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E,
                              0x09, 0x40, 0x09, 0x41, 0, 0, 0, 0, 192, 168, 1, 1, 255, 255, 255, 0,
                              0x00, 0x01, 0, 0, 1, 1, 1, 0x04, 0xD2};  // ... stopped, PTP, standby, lock at 12.34
    std::copy(std::begin(fields), std::end(fields), p.begin() + 8);
    // The probe spin box starts at 51 for most types, so lineEdit_r1 reads this byte and shows 1.
    p[51] = 1;
    return p;
}



TEST_F(Rk128x1WindowFixture, FormFollowsTheType)
{
    // One row per type: the expected speed items, the number of time sources, and which optional
    // widget groups show, plus the probe's starting byte.
    struct Case {
        int type;
        QStringList speeds;
        int timeSources;
        bool rk256;
        bool cueLight;
        bool coverDirt;
        int probe;
    };
    const QStringList slow{" 5 HZ", " 10 HZ", " 20 HZ", " 25 HZ"};
    const QStringList fast{" 30 HZ", " 60 HZ", " 90 HZ", " 120 HZ", " 150 HZ", " 180 HZ"};
    // Only type 8 gets the fast list and only type 4 offers five time sources. Type 3 shows the
    // RK256 widgets, and type 1 shows the cover-dirt fields. Types 12 and 13 show the cue light
    // and start the probe at 159.
    const Case cases[] = {
        {0, slow, 2, false, false, false, 51}, {1, slow, 2, false, false, true, 51}, {3, slow, 2, true, false, false, 51},
        {4, slow, 5, false, false, false, 51}, {8, fast, 2, false, false, false, 51}, {12, slow, 2, false, true, false, 159},
        {13, slow, 2, false, true, false, 159},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A fresh window per case, so widgets shown or filled for one type cannot carry over into
        // the next.
        InteractionMuchSet_RK128x1 window;
        window.setLidarType(c.type, displayName("RK128x1"));
        auto* speed = child<QComboBox>(&window, "comboBox_rotateSpeed");
        QStringList items;
        for (int i = 0; i < speed->count(); ++i)
            items << speed->itemText(i);
        EXPECT_EQ(items, c.speeds);
        auto* source = child<QComboBox>(&window, "comboBox_SoureSelection");
        EXPECT_EQ(source->count(), c.timeSources);
        // Selects the second source before retranslating, to prove that rebuilding the texts keeps
        // both the item count and the current index; the second item has the same text for every
        // type.
        source->setCurrentIndex(1);
        window.retranslate();
        EXPECT_EQ(source->count(), c.timeSources);
        EXPECT_EQ(source->itemText(1), QString::fromUtf8("PTP（p2p+l2）"));
        EXPECT_EQ(source->currentIndex(), 1);

        EXPECT_EQ(isShown(&window, "comboBox_LineSwitching"), c.rk256);
        EXPECT_EQ(isShown(&window, "lineEdit_Input_Power"), c.rk256);
        EXPECT_EQ(isShown(&window, "lineEdit_1_2v_Voltage"), !c.rk256);
        EXPECT_EQ(isShown(&window, "comboBox_light"), c.cueLight);
        EXPECT_EQ(isShown(&window, "pushButton_openChangeIP"), c.cueLight);
        EXPECT_EQ(isShown(&window, "comboBox_Cover_Dirt_info"), c.coverDirt);
        EXPECT_EQ(isShown(&window, "lineEdit_Cover_Dirt_Initial"), c.coverDirt);
        EXPECT_EQ(child<QSpinBox>(&window, "spinBox_setAddress1")->value(), c.probe);
        // These widgets stay hidden for every listed type, and the reset group waits for the
        // access code.
        for (const char* hidden : {"lineEdit_NTP", "lineEdit_Hight_T_Stop", "lineEdit_Control_Panel_T", "gBox_ReSetLidar"})
            EXPECT_FALSE(isShown(&window, hidden)) << hidden;
        // Logs are named after the display name and always go under the fixed root.
        EXPECT_EQ(window.logTypeName, window.displayName);
        EXPECT_EQ(window.logRoot, "D:/NVLidar_Log/");
    }
}

TEST_F(Rk128x1WindowFixture, DevicePacketShowsStatusAndRefreshFillsTheSettings)
{
    InteractionMuchSet_RK128x1 window;
    window.setLidarType(1, displayName("RK128x1"));
    std::vector<QStringList> hardware;
    QObject::connect(&window, &InteractionMuchSetInit::sendHardwareInfo,
                     [&hardware](const QStringList& list) { hardware.push_back(list); });
    auto device = devicePacket();
    // 0x04A6 = 1190 rpm. Byte 122 comes back as the initial cover-dirt value after the refresh.
    device[8] = 0x04, device[9] = 0xA6;  // 1190 rpm
    device[97] = 5;
    device[122] = 42;
    // The handler reads the raw bytes through a pointer, so the buffer must reach every offset it
    // reads (1206 bytes here).
    window.onLidarDifoData(device.data());
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_Motor_State")->text(), "1190");
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_mac_addr")->text(), "00-1a-2b-3c-4d-5e");
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_Cover_Dirt_info")->currentText(), "Squalidity");
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_r1")->text(), "1");
    // Each device packet emits exactly one hardware-info list, with six entries.
    ASSERT_EQ(hardware.size(), 1u);
    EXPECT_EQ(hardware[0].size(), 6);
    // Status only: the settings wait for a refresh.
    EXPECT_TRUE(child<QLineEdit>(&window, "lineEdit_DefaultIP")->text().isEmpty());

    // A refresh after a packet shows no box and fills the settings from the stored packet; 1190
    // rpm lands on the " 20 HZ" item.
    window.onRefreshCilcked();
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_rotateSpeed")->currentText(), " 20 HZ");
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_DefaultIP")->text(), "192.168.1.200");
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_Gateway")->text(), "192.168.1.1");
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_Subnet_Mask")->text(), "255.255.255.0");
    // Byte 41 = 1 shows as "Stop". Byte 44 = 1 and byte 45 = 1 select the second source (PTP) and
    // the second standby item.
    EXPECT_EQ(child<QComboBox>(&window, "comboBox")->currentText(), "Stop");
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_SoureSelection")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_StandbyMode")->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_PhaseAngleLocke")->text(), "12.34");
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_Cover_Dirt_Initial")->text(), "42");

    // A second refresh without a device packet in between.
    window.onRefreshCilcked();
    // The first refresh used up the stored packet, so a second one warns until another packet
    // arrives.
    EXPECT_EQ(boxTexts(), QStringList{"warning|Please check the device package port!"});

    // 1050 rpm lies in no band: the item stays. Bytes beyond the items leave no current item.
    device[8] = 0x04, device[9] = 0x1A;
    device[44] = 3;   // an offered source only for the VQ128S2 types
    device[45] = 7;
    // With refreshRequest set, the next device packet refills the settings itself and reports
    // completion.
    window.refreshRequest = 1;  // the main window showed it
    window.onLidarDifoData(device.data());
    EXPECT_EQ(lastBox(), "Tips|Refresh completed");
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_rotateSpeed")->currentText(), " 20 HZ");
    // Source byte 3 and standby byte 7 are beyond the items offered for type 1, so neither combo
    // box keeps a current item.
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_SoureSelection")->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_StandbyMode")->currentIndex(), -1);
}

TEST_F(Rk128x1WindowFixture, WriteRefusalsShowTheirTexts)
{
    InteractionMuchSet_RK128x1 window;
    window.setLidarType(1, displayName("RK128x1"));
    // A write before any device packet is refused with the refresh prompt.
    window.onOK_Clicked();  // nothing received yet
    EXPECT_EQ(boxTexts(), QStringList{"warning|Please click on the the 'Refresh State!!!"});

    const auto device = devicePacket();
    // Each row types one value, attempts a write and expects the given warning; a null text means
    // the write must pass. The bounds come out as follows: port 1024 is refused and 65535
    // accepted, an empty gateway is accepted, and the phase angle must lie in 0 to 655.35. The
    // lambda puts a valid byte back into lineEdit_w1.
    expectWriteAnswers(window, device, {
        {"lineEdit_DefaultIP", "192.168.1.", "Please enter the full Lidar IP address!!"},
        {"lineEdit_defaultPort", "1024", "Please check the DataPort! Port cannot be lower than 1025 and be upperr than 65535!!"},
        {"lineEdit_defaultPort", "65535", nullptr},
        {"lineEdit_Gateway", "192.168.1", "Please enter the full Gateway IP address!!"},
        {"lineEdit_Subnet_Mask", "255.255", "Please enter the full Subnet mask IP address!!"},
        {"lineEdit_Gateway", "", nullptr},
        {"lineEdit_PhaseAngleLocke", "-1.5", "The phase lock angle must be a number from 0 to 655.35!"},
        {"lineEdit_PhaseAngleLocke", "655.36", "The phase lock angle must be a number from 0 to 655.35!"},
        {"lineEdit_Cover_Dirt_Initial", "256", "The initial cover-dirt value must be a whole number from 0 to 255!"},
        {"lineEdit_w1", "300", "The byte to write must be a whole number from 0 to 255!"},
        {"lineEdit_w1", "", "The byte to write must be a whole number from 0 to 255!"},
    }, [&window] { child<QLineEdit>(&window, "lineEdit_w1")->setText("0"); });

    // Right after a completed write the next one asks for a device packet first.
    refreshed(window, device);
    // A completed write uses up the device packet, so the immediate second write asks for a
    // refresh again.
    window.onOK_Clicked();
    EXPECT_EQ(lastBox(), "Tips|Setup completed");
    window.onOK_Clicked();
    EXPECT_EQ(lastBox(), "warning|Please click on the the 'Refresh State!!!");
}

TEST_F(Rk128x1WindowFixture, WriteToADeviceWithoutAddressAndItsPacketLogs)
{
    InteractionMuchSet_RK128x1 window;
    window.setLidarType(4, displayName("VQ128S2"));
    auto device = devicePacket(0, 0, 0, 0);
    // Source byte 2 has no item for type 4, so the combo box shows none after the refresh.
    device[44] = 2;  // a time source without item of its own
    refreshed(window, device);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_SoureSelection")->currentIndex(), -1);
    child<QLineEdit>(&window, "lineEdit_DefaultIP")->setText("192.168.1.201");
    child<QComboBox>(&window, "comboBox_rotateSpeed")->setCurrentText(" 10 HZ");
    child<QSpinBox>(&window, "spinBox_setAddress1")->setValue(122);
    child<QLineEdit>(&window, "lineEdit_w1")->setText("7");
    window.onOK_Clicked();
    EXPECT_EQ(boxTexts(), QStringList{"Tips|Setup completed"});
    ASSERT_EQ(sends.sent.size(), 2u);
    for (const auto& sent : sends.sent) {
        EXPECT_EQ(sent.address, "192.168.1.200");
        EXPECT_EQ(sent.port, 2368);
    }
    EXPECT_EQ(sends.sent[1].bytes, sends.sent[0].bytes);

    // The expected write is the device packet with these changes: a new header, the new address at
    // 10–13, bytes 52–167 zeroed, the trailer at 1204–1205, and the w1 value 7 at byte 122 because
    // the probe was moved to 122.
    std::vector<uint8_t> expected(device.begin(), device.end());
    const uint8_t header[8] = {0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xAA, 0xAA};
    std::copy(header, header + 8, expected.begin());
    expected[10] = 192, expected[11] = 168, expected[12] = 1, expected[13] = 201;
    // Byte 51 keeps the device's 1 because the probe no longer points there.
    expected[51] = 1;  // the probe moved away from the cue-light byte
    std::fill(expected.begin() + 52, expected.begin() + 168, 0);
    expected[122] = 7;
    expected[1204] = 0x0F, expected[1205] = 0xF0;
    EXPECT_EQ(sends.sent[0].bytes, expected);
    // The fallback serves the send; the stored device packet stays as received.
    EXPECT_EQ(window.difopPacket[10], 0);

    expectWriteLogsThenNew(window, device);
}

TEST_F(Rk128x1WindowFixture, EqualAddressesOrPortsAskForARefreshAndSendNothing)
{
    InteractionMuchSet_RK128x1 window;
    window.setLidarType(0, displayName("RK16x1"));
    refreshed(window, devicePacket());
    // A computer address equal to the lidar address is refused. The refusal still uses up the
    // packet, so the second write asks for a refresh, and nothing is sent or logged.
    child<QLineEdit>(&window, "lineEdit_DestIP")->setText("192.168.1.200");
    window.onOK_Clicked();
    EXPECT_EQ(lastBox(), "warning|The Computer IP cannot be set to the same as the Lidar IP.Please reset it!");
    window.onOK_Clicked();
    EXPECT_EQ(lastBox(), "warning|Please click on the the 'Refresh State!!!");
    EXPECT_TRUE(sends.sent.empty());
    EXPECT_TRUE(writeLogs(window).isEmpty());

    // Offline mode hides the write button, and leaving offline mode shows it again.
    window.setOffLineMode(true);
    EXPECT_FALSE(isShown(&window, "pushButton_OK"));
    window.setOffLineMode(false);
    EXPECT_TRUE(isShown(&window, "pushButton_OK"));
}

TEST_F(Rk128x1WindowFixture, FactoryResetBehindFiveClicksAndTheAccessCode)
{
    InteractionMuchSet_RK128x1 window;
    window.setLidarType(1, displayName("RK128x1"));
    window.show();
    auto* showButton = child<MyPushButton>(&window, "Btn_ResetShow");
    auto* group = child<QGroupBox>(&window, "gBox_ReSetLidar");
    // Four clicks, a leave and enter, then four more do not open the prompt, so leaving the button
    // restarts the count; only five clicks in a row open it.
    for (int i = 0; i < 4; ++i)
        showButton->click();
    QEvent leave(QEvent::Leave), enter(QEvent::Enter);
    QCoreApplication::sendEvent(showButton, &leave);
    QCoreApplication::sendEvent(showButton, &enter);
    for (int i = 0; i < 4; ++i)
        showButton->click();
    EXPECT_FALSE(window.codeDialog.isVisible());
    showButton->click();
    ASSERT_TRUE(window.codeDialog.isVisible());

    // The prompt as a user meets it: typed code, OK.
    auto* code = child<QLineEdit>(&window.codeDialog, "lineEdit");
    auto* ok = child<QPushButton>(&window.codeDialog, "pushButton_ok");
    // A trailing space makes the code wrong, so the typed text is compared as typed.
    code->setText(g_FactoryResetCode + " ");
    ok->click();
    EXPECT_EQ(boxTexts(), QStringList{"warring|Password error!!"});
    EXPECT_FALSE(group->isVisible());
    // The prompt reopens only after events run, so the test pumps them for up to 1000 ms and
    // expects a cleared field.
    ASSERT_TRUE(processEventsUntil([&] { return window.codeDialog.isVisible(); }, 1000));  // open for another try
    EXPECT_TRUE(code->text().isEmpty());
    code->setText(g_FactoryResetCode);
    ok->click();
    EXPECT_TRUE(group->isVisible());
    EXPECT_FALSE(window.codeDialog.isVisible());

    // An all-0x5A packet shows which bytes the reset copies and which it fixes.
    const std::vector<unsigned char> device(1206, 0x5A);
    window.onLidarDifoData(device.data());
    auto* address = child<QLineEdit>(&window, "Edit_ReSetIP");
    auto* reset = child<QPushButton>(&window, "Btn_Reset");
    // A first octet of 0, a multicast address, a .255 host and a three-part address are each
    // refused: each gets a warning, nothing is sent and the group stays open.
    for (const char* unusable : {"0.1.2.3", "224.0.0.1", "192.168.1.255", "192.168.1"}) {
        address->setText(unusable);
        reset->click();
        EXPECT_EQ(lastBox(), QStringLiteral("warning|The address %1 names no single lidar; nothing was sent.").arg(unusable));
        EXPECT_TRUE(sends.sent.empty()) << unusable;
        EXPECT_TRUE(group->isVisible());
    }
    address->setText("192.168.1.77");
    reset->click();
    // Exactly one reset packet goes to the typed address on port 2368.
    ASSERT_EQ(sends.sent.size(), 1u);
    EXPECT_EQ(sends.sent[0].address, "192.168.1.77");
    EXPECT_EQ(sends.sent[0].port, 2368);
    const auto& packet = sends.sent[0].bytes;
    ASSERT_EQ(packet.size(), 1206u);
    const std::vector<uint8_t> fixed{0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xAA, 0xAA, 0x5A, 0x5A, 192, 168, 1, 200,
                                     192,  168,  1,    102,  0x04, 0x84, 0x8A, 0x00, 0x00, 0x02, 0x09, 0x40, 0x09, 0x41};
    EXPECT_EQ(std::vector<uint8_t>(packet.begin(), packet.begin() + 28), fixed);
    auto all = [&packet](size_t from, size_t to, uint8_t value) {
        return std::all_of(packet.begin() + from, packet.begin() + to, [value](uint8_t b) { return b == value; });
    };
    // Bytes 28–39 and 160–167 are zeroed, 40–159 and 168–1203 are copied from the device, and the
    // trailer follows.
    EXPECT_TRUE(all(28, 40, 0x00));
    EXPECT_TRUE(all(40, 160, 0x5A));
    EXPECT_TRUE(all(160, 168, 0x00));
    EXPECT_TRUE(all(168, 1204, 0x5A));
    EXPECT_EQ(packet[1204], 0x0F);
    EXPECT_EQ(packet[1205], 0xF0);
    EXPECT_EQ(lastBox(), "Tips|Reset completed !");
    EXPECT_FALSE(group->isVisible());
}

TEST_F(Rk128x1WindowFixture, LanguageChangeKeepsEveryFieldAndSelection)
{
    InteractionMuchSet_RK128x1 window;
    window.setLidarType(3, displayName("RK256"));
    window.setWindowTitle("InteractionMuchSet_GetLidarDataType_RK256");
    refreshed(window, devicePacket());
    // Sets choices before the language change, so that the write afterwards shows that each one
    // survived it.
    child<QComboBox>(&window, "comboBox_LineSwitching")->setCurrentIndex(1);
    child<QComboBox>(&window, "comboBox_PhaseLockedStatus")->setCurrentIndex(0);
    child<QComboBox>(&window, "comboBox_rotateSpeed")->setCurrentIndex(3);
    child<QLineEdit>(&window, "Edit_ReSetIP")->setText("192.168.1.77");
    child<QLineEdit>(&window, "lineEdit_PhaseAngleLocke")->setText("1.5");
    window.retranslate();
    EXPECT_EQ(child<QLineEdit>(&window, "Edit_ReSetIP")->text(), "192.168.1.77");
    EXPECT_EQ(window.windowTitle(), "InteractionMuchSet_GetLidarDataType_RK256");

    // The write uses the kept choices. Item 3 gives 0x05DC = 1500 rpm, and the angle 1.5 gives
    // 0x0096 = 150. Bytes 46 and 49 follow the phase-lock status and line-switching items chosen
    // above, and the gateway and mask stay at 32 and 36.
    window.onOK_Clicked();
    ASSERT_EQ(sends.sent.size(), 2u);
    const auto& c = sends.sent[0].bytes;
    EXPECT_EQ(c[8], 0x05); EXPECT_EQ(c[9], 0xDC);    // 25 Hz
    EXPECT_EQ(c[41], 1);                              // still stopped
    EXPECT_EQ(c[44], 1);
    EXPECT_EQ(c[45], 1);
    EXPECT_EQ(c[46], 0);
    EXPECT_EQ(c[47], 0x00); EXPECT_EQ(c[48], 0x96);
    EXPECT_EQ(c[49], 1);
    EXPECT_EQ(c[32], 192); EXPECT_EQ(c[36], 255);
}

TEST(Rk128x1ModelWindowsTest, GroupGetsItsSettingsWindow)
{
    // The factory builds the settings window of the RK128x1 group as this class.
    const FactoryWindows windows(LidarWindowSet::RK128x1, true);
    EXPECT_NE(dynamic_cast<InteractionMuchSet_RK128x1*>(windows.settings), nullptr);
}

// The lidar on 127.0.0.1:2368 gets the configuration packet twice.
TEST_F(LoopbackWriteFixture, Rk128x1SettingsReachTheLidarTwice)
{
    InteractionMuchSet_RK128x1 window;
    // Type 12 starts its probe at 159, so the cue-light choice alone decides byte 51.
    window.setLidarType(12, displayName("VQ6S3"));
    const auto device = devicePacket(127, 0, 0, 1);
    refreshed(window, device);
    child<QLineEdit>(&window, "lineEdit_DefaultIP")->setText("192.168.1.201");  // the lidar's new address
    // Cue-light item 0 is what makes byte 51 go out as 0.
    child<QComboBox>(&window, "comboBox_light")->setCurrentIndex(0);
    window.onOK_Clicked();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Setup completed");
    for (int i = 0; i < 2; ++i) {
        // Each of the two datagrams is the full 1206 bytes, with the new address in byte 13 and
        // bytes 168–1203 copied unchanged from the device packet.
        const std::vector<uint8_t> got = NextDatagram(lidar.socket);
        ASSERT_EQ(got.size(), 1206u) << "datagram " << i;
        EXPECT_EQ(got[0], 0xAA);
        EXPECT_EQ(got[13], 201);
        EXPECT_EQ(got[51], 0);  // the cue light goes out as chosen: the probe starts at 159
        EXPECT_TRUE(std::equal(device.begin() + 168, device.begin() + 1204, got.begin() + 168));
    }
}

}  // namespace
