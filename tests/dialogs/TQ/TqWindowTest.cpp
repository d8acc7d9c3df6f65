// The TQ settings and About windows offscreen: writes and their send sequences, refusals, the
// hidden groups, the angle table, language change. Sends go to the send seam (one write goes
// to the loopback), pauses to a recording sleep hook.
#include "TqTestSupport.h"

#include <About_TQ_v4_0.h>
#include <AdvancedParameteSet_TQ_v3_0.h>
#include <AdvancedParameteSet_TQ_v4_0.h>
#include <AdvancedCodec.h>
#include <InteractionMuchSet_TQ_v3_0.h>
#include <InteractionMuchSet_TQ_v4_0.h>

#include <IntegrationSettings.h>
#include <ModelWindowFactory.h>
#include <MyPushButton.h>
#include <Sleep.h>
#include <TestHelpers.h>
#include <UdpSocket.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// ---- generation 3 ---------------------------------------------------------------------

TEST_F(TqWindowFixture, V3RefreshThenWriteSendsTheDevicePacketBackTwiceWithItsLogs)
{
    InteractionMuchSet_TQ_v3_0 window;
    // logTags reads the folder named after window.displayName under a fixed 2024-03-20 date, and
    // each test here that checks logs calls setLidarType with this kind of name before it writes.
    window.setLidarType(38, "GetLidarDataType_TQ_v3_0_display_v2.5.6_20240320");
    const auto device = v3DevicePacket();
    // refreshed comes from the dialogs' support; the field checks after it show that it has loaded
    // the packet into the form.
    refreshed(window, device);
    // Bytes 8–9 hold 0x0258 = 600 rpm, and 600 / 60 = 10 gives the " 10 HZ" item, leading space
    // included.
    EXPECT_EQ(combo(&window, "comboBox_rotateSpeed")->currentText(), " 10 HZ");
    EXPECT_EQ(edit(&window, "lineEdit_SetPPS_Angle")->text(), "12.34");
    EXPECT_EQ(edit(&window, "lineEdit_Gateway")->text(), cw::dialogs::dottedAddress(device.data() + 32));
    // The MAC comes from bytes 18–23 of the packet (00 1A 2B 3C 4D 5E) and is shown in lower case
    // with hyphens.
    EXPECT_EQ(edit(&window, "lineEdit_mac_addr")->text(), "00-1a-2b-3c-4d-5e");

    // Only the speed changes. The expected packet below therefore differs from the device packet
    // only in the header, the speed bytes, bytes 160–167 and the tail.
    combo(&window, "comboBox_rotateSpeed")->setCurrentText(" 20 HZ");
    window.onOK_Clicked();
    EXPECT_EQ(boxTexts(), QStringList{"Tips|Setup completed"});
    // A successful write sends the same packet twice, as the next checks show.
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(sends.sent[0].address, "192.168.1.200");
    // 2368 is also the value in bytes 24–25 of the packet (0x0940).
    EXPECT_EQ(sends.sent[0].port, 2368);
    EXPECT_EQ(sends.sent[1].bytes, sends.sent[0].bytes);
    auto expected = framedCopy(device);
    // 20 Hz × 60 = 1200 rpm = 0x04B0, written high byte first into bytes 8–9.
    expected[8] = 0x04, expected[9] = 0xB0;
    // A plain write clears bytes 160–167; the advanced set below writes kAdvancedParamMarker there
    // instead.
    std::fill(expected.begin() + 160, expected.begin() + 168, 0);
    EXPECT_EQ(sends.sent[0].bytes, expected);
    // PauseLog records each pause the window asks for; here there is one 200 ms pause per send.
    EXPECT_EQ(g_pauses, (std::vector<int>{200, 200}));

    // "New": the first device packet more than 2 whole seconds after the write.
    EXPECT_EQ(logTags(root, window), (QStringList{"Before.ini", "Modify.ini"}));
    // 2900 ms is only 2 whole seconds after the write, so this packet must not be logged as New.
    clock.advanceMs(2900);
    window.onLidarDifoData(device.data());
    EXPECT_EQ(logTags(root, window).size(), 2);
    // Now 3000 ms, 3 whole seconds, have passed, so this packet is the first that counts and
    // New.ini appears.
    clock.advanceMs(100);
    window.onLidarDifoData(device.data());
    EXPECT_EQ(logTags(root, window), (QStringList{"Before.ini", "Modify.ini", "New.ini"}));
}

TEST_F(TqWindowFixture, V3ChoicesWithoutAnItemKeepTheLidarsBytes)
{
    InteractionMuchSet_TQ_v3_0 window;
    window.setLidarType(38, "GetLidarDataType_TQ_v3_0_display_v2.5.6_20240320");
    auto device = v3DevicePacket();
    refreshed(window, device);
    // 0x05E6 = 1510 rpm. 1510 / 60 is about 25.2, which matches no item, so the speed combo keeps
    // the " 10 HZ" of the first refresh while the motor state field shows the raw 1510.
    device[8] = 0x05, device[9] = 0xE6;  // 1510 rpm: no 25 Hz item
    device[41] = 2;                      // motor neither running nor stopped
    device[45] = 5;                      // a standby mode the form does not know
    refreshed(window, device);
    EXPECT_EQ(edit(&window, "lineEdit_Motor_State")->text(), "1510");
    EXPECT_EQ(combo(&window, "comboBox_rotateSpeed")->currentText(), " 10 HZ");
    // Unmatched values leave the combos at index -1 instead of picking a nearest item.
    EXPECT_EQ(combo(&window, "comboBox")->currentIndex(), -1);
    EXPECT_EQ(combo(&window, "comboBox_StandbyMode")->currentIndex(), -1);
    window.onOK_Clicked();
    ASSERT_EQ(sends.sent.size(), 2u);
    // With no item chosen, the write carries the lidar's own bytes 41 and 45 back unchanged.
    EXPECT_EQ(sends.sent[0].bytes[41], 2);
    EXPECT_EQ(sends.sent[0].bytes[45], 5);
}

TEST_F(TqWindowFixture, V3RefusesWhatItCannotWrite)
{
    InteractionMuchSet_TQ_v3_0 window;
    window.setLidarType(38, "GetLidarDataType_TQ_v3_0_display_v2.5.6_20240320");
    // keepsRefresh is the refreshDone value expected after the refusal; only the equal-ports case
    // clears it.
    struct Case {
        const char* field;
        const char* typed;
        const char* text;
        bool keepsRefresh;
    };
    // "02368" reads as 2368, the same number as the data port, so leading zeros do not get past
    // the equal-ports check. 1.5 and 70000 fail the whole-number range, and 655.36 is one
    // hundredth over the PPS limit.
    const Case cases[] = {
        {"lineEdit_destPort", "02368", "The EquipmentPort cannot be set to the same as the DataPort .Please reset it!", false},
        {"lineEdit_interval", "1.5", "The packet interval must be a whole number from 0 to 65535!", true},
        {"lineEdit_interval", "70000", "The packet interval must be a whole number from 0 to 65535!", true},
        {"lineEdit_SetPPS_Angle", "655.36", "The PPS angle must be a number from 0 to 655.35!", true},
        {"lineEdit_SetPPS_Angle", "-1", "The PPS angle must be a number from 0 to 655.35!", true},
        {"lineEdit_Gateway", "192.168.1", "Please enter the full Gateway IP address!!", true},
        {"lineEdit_Subnet_Mask", "255.255.x.0", "Please enter the full Subnet mask IP address!!", true},
        {"lineEdit_NTP", "10.0.0.", "Please enter the full NTP IP address!", true},
        {"lineEdit_defaultPort", "1024", "Please check the DataPort! Port cannot be lower than 1025 and be upperr than 65535!!", true},
    };
    const auto device = v3DevicePacket();
    // Each case starts from a fresh refresh, which also puts back the field the previous case
    // typed into. clear() then drops whatever was recorded before the click.
    for (const Case& c : cases) {
        refreshed(window, device);
        clear();
        edit(&window, c.field)->setText(c.typed);
        window.onOK_Clicked();
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.typed;
        EXPECT_EQ(boxes.boxes[0].title, "warning");
        EXPECT_EQ(boxes.boxes[0].text, c.text) << c.typed;
        // A refusal other than the ports one leaves the window refreshed, with no send.
        EXPECT_EQ(window.refreshDone, c.keepsRefresh) << c.typed;
        EXPECT_TRUE(sends.sent.empty()) << c.typed;
    }
    // Empty interval, gateway and mask are written as zeros.
    refreshed(window, device);
    clear();
    // Cleared text in these three fields is not refused but written as zeros.
    for (const char* name : {"lineEdit_interval", "lineEdit_Gateway", "lineEdit_Subnet_Mask"})
        edit(&window, name)->clear();
    window.onOK_Clicked();
    ASSERT_EQ(sends.sent.size(), 2u);
    const auto& bytes = sends.sent[0].bytes;
    // Bytes 32–43 span the gateway at 32–35 and the interval at 42–43, which the helper sets to 1;
    // bytes 40–41 are already zero in the fixture.
    EXPECT_TRUE(std::all_of(bytes.begin() + 32, bytes.begin() + 44, [](uint8_t b) { return b == 0; }));
}

TEST_F(TqWindowFixture, V3WritesAnUnsetLidarAtTheFallbackAndRefusesAdvancedSetsToNoSingleLidar)
{
    InteractionMuchSet_TQ_v3_0 window;
    window.setLidarType(38, "GetLidarDataType_TQ_v3_0_display_v2.5.6_20240320");
    auto device = v3DevicePacket();
    // Zeroing bytes 10–13 makes the packet name no lidar address.
    std::fill(device.begin() + 10, device.begin() + 14, 0);
    refreshed(window, device);
    edit(&window, "lineEdit_DefaultIP")->setText("192.168.1.201");
    window.onOK_Clicked();
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(sends.sent[0].address, "192.168.1.200");
    // The typed 201 lands in byte 13 as the new last octet of the lidar's address.
    EXPECT_EQ(sends.sent[0].bytes[13], 201);
    // The fallback serves the send only; the device packet stays as the lidar sent it.
    EXPECT_TRUE(std::all_of(window.difopPacket.begin() + 10, window.difopPacket.begin() + 14, [](uint8_t b) { return b == 0; }));

    // unlock clicks the show button five times and then hands over the code, the sequence the
    // hidden-groups test checks step by step.
    unlock(window, "Btn_AdvancedSetShow", g_AdvancedSetCode);
    for (const auto& address : {std::array<uint8_t, 4>{0, 0, 0, 0}, std::array<uint8_t, 4>{255, 255, 255, 255},
                                std::array<uint8_t, 4>{224, 1, 1, 1}, std::array<uint8_t, 4>{192, 168, 1, 255}}) {
        std::copy(address.begin(), address.end(), device.begin() + 10);
        // The refresh for each address makes the window hold that packet when the button is
        // clicked.
        refreshed(window, device);
        edit(&window, "lineEdit_DefaultIP")->setText("192.168.1.201");
        clear();
        child<QPushButton>(&window, "pushButton_AdvancedSet")->click();
        EXPECT_TRUE(sends.sent.empty());
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(boxes.boxes[0].text.contains("names no single lidar")) << boxes.boxes[0].text.toStdString();
    }
}

TEST_F(TqWindowFixture, V3AdvancedSetWritesEchoAndZeroPositionToTheReportedLidar)
{
    InteractionMuchSet_TQ_v3_0 window;
    window.setLidarType(38, "GetLidarDataType_TQ_v3_0_display_v2.5.6_20240320");
    // The window is shown so that isVisible reports the group's own state; children of a hidden
    // top-level window are never visible.
    window.show();
    auto device = v3DevicePacket();
    // Bytes 184–185 both at 1 show as "Double Echo"; v3DevicePacket zeroes them.
    device[185] = 1, device[184] = 1;
    refreshed(window, device);
    EXPECT_EQ(combo(&window, "comboBox_SingleOrDouble")->currentText(), "Double Echo");
    unlock(window, "Btn_AdvancedSetShow", g_AdvancedSetCode);
    auto* group = child<QGroupBox>(&window, "groupBox_AdvancedSet");
    EXPECT_TRUE(group->isVisible());
    // Item 0 writes 0 into byte 185 while byte 184 keeps its 1, as the expected packet below has
    // it.
    combo(&window, "comboBox_SingleOrDouble")->setCurrentIndex(0);
    clear();
    child<QPushButton>(&window, "pushButton_AdvancedSet")->click();
    // A completed advanced set hides the group again, so the code must be entered anew for the
    // next one.
    EXPECT_FALSE(group->isVisible());
    EXPECT_EQ(boxTexts(), QStringList{"Tips|Setup completed"});
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(sends.sent[0].address, "192.168.1.200");
    auto expected = framedCopy(device);
    // The advanced set writes the marker from byte 160 where the plain write puts zeros.
    std::copy(cw::dialogs::kAdvancedParamMarker.begin(), cw::dialogs::kAdvancedParamMarker.end(), expected.begin() + 160);
    expected[185] = 0;
    EXPECT_EQ(sends.sent[0].bytes, expected);
    EXPECT_EQ(g_pauses, (std::vector<int>{200, 200}));
    EXPECT_EQ(logTags(root, window), (QStringList{"Before.ini", "Modify.ini"}));
    // After an advanced set refreshDone is false, so the form counts as refreshed again only after
    // a new device packet.
    EXPECT_FALSE(window.refreshDone);
}

// ---- both generations: hidden groups, reset, failures ---------------------------------------

struct TqWindowKind {
    // The two generations differ in class, in the type number for setLidarType and in their device
    // packet. make builds a fresh window for each kind, so click counters and unlocked groups do
    // not carry over.
    const char* name;
    int type;
    // make returns an owning pointer to the base class, so codeDialog, refreshDone and
    // writePending are reached through InteractionMuchSetInit.
    std::function<std::unique_ptr<InteractionMuchSetInit>()> make;
    std::function<std::vector<unsigned char>()> device;
};
const TqWindowKind kTqWindows[] = {
    {"TQ_v3_0", 38, [] { return std::make_unique<InteractionMuchSet_TQ_v3_0>(); }, [] { return v3DevicePacket(); }},
    {"TQ_v4_0", 39, [] { return std::make_unique<InteractionMuchSet_TQ_v4_0>(); }, [] { return v4DevicePacket(); }},
};

TEST_F(TqWindowFixture, HiddenGroupsOpenAfterFiveClicksAndTheirOwnCode)
{
    for (const TqWindowKind& kind : kTqWindows) {
        SCOPED_TRACE(kind.name);
        clear();
        const auto window = kind.make();
        // The window reads g_AdvancedSetCode when it checks a code, so changing the global changes
        // what it accepts; "592" is refused further down.
        g_AdvancedSetCode = "4711";  // the setting, not a literal in the window
        window->show();
        auto* resetShow = child<MyPushButton>(window.get(), "Btn_ResetShow");
        auto* advancedShow = child<MyPushButton>(window.get(), "Btn_AdvancedSetShow");
        auto* resetGroup = child<QGroupBox>(window.get(), "gBox_ReSetLidar");
        auto* advancedGroup = child<QGroupBox>(window.get(), "groupBox_AdvancedSet");
        EXPECT_FALSE(resetGroup->isVisible());
        EXPECT_FALSE(advancedGroup->isVisible());

        // Leaving Btn_ResetShow between clicks starts the count again.
        for (int i = 0; i < 4; ++i)
            resetShow->click();
        // After four clicks a Leave event on the button resets its count, so the fifth click
        // counts as the first and no prompt opens.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(resetShow, &leave);
        resetShow->click();
        EXPECT_FALSE(window->codeDialog.isVisible());

        // Clicks on the advanced button count on Btn_ResetShow's counter; leaving the
        // advanced button itself does not reset it.
        for (int i = 0; i < 5; ++i) {
            advancedShow->click();
            QCoreApplication::sendEvent(advancedShow, &leave);
        }
        EXPECT_TRUE(window->codeDialog.isVisible());
        // The other group's code, typed into the prompt: refused, and the prompt (which
        // closes itself on OK) opens again.
        edit(&window->codeDialog, "lineEdit")->setText(g_FactoryResetCode);
        // pushButton_ok closes the prompt and checks the code; the factory code is wrong for the
        // advanced group.
        child<QPushButton>(&window->codeDialog, "pushButton_ok")->click();
        EXPECT_EQ(boxTexts(), QStringList{"warring|Password error!!"});
        // processEvents lets the prompt's reopening take effect before its visibility is checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->codeDialog.isVisible());
        EXPECT_FALSE(resetGroup->isVisible());
        // "592" is refused now because the check reads the global set at the top of the loop.
        window->onSendCode("592");
        EXPECT_FALSE(advancedGroup->isVisible());
        window->onSendCode("4711");
        EXPECT_TRUE(advancedGroup->isVisible());

        clear();
        // Unlocked through the reset button, only the factory code is accepted, so the advanced
        // code brings the error box.
        unlock(*window, "Btn_ResetShow", "4711");
        EXPECT_EQ(boxTexts(), QStringList{"warring|Password error!!"});
        window->onSendCode(g_FactoryResetCode);
        EXPECT_TRUE(resetGroup->isVisible());
    }
    // g_AdvancedSetCode is shared with the other tests, which unlock with it, so it goes back to
    // "592" after the loop.
    g_AdvancedSetCode = "592";
}

TEST_F(TqWindowFixture, FactoryResetNeedsNoDevicePacketAndRefusesAddressesOfNoSingleLidar)
{
    for (const TqWindowKind& kind : kTqWindows) {
        SCOPED_TRACE(kind.name);
        clear();
        const auto window = kind.make();
        window->show();
        // No refresh comes first: the reset builds its packet without any device packet.
        unlock(*window, "Btn_ResetShow", g_FactoryResetCode);
        auto* group = child<QGroupBox>(window.get(), "gBox_ReSetLidar");
        auto* address = edit(window.get(), "Edit_ReSetIP");
        for (const char* typed : {"0.1.2.3", "224.0.0.1", "192.168.1.255", "192.168.1", "192.168.1.300"}) {
            address->setText(typed);
            child<QPushButton>(window.get(), "Btn_Reset")->click();
            EXPECT_TRUE(sends.sent.empty()) << typed;
            EXPECT_TRUE(boxTexts().last().startsWith("warning|The address")) << typed;
            EXPECT_TRUE(group->isVisible());
        }

        clear();
        address->setText("192.168.1.200");
        child<QPushButton>(window.get(), "Btn_Reset")->click();
        ASSERT_EQ(sends.sent.size(), 1u);
        EXPECT_EQ(sends.sent[0].address, "192.168.1.200");
        EXPECT_EQ(sends.sent[0].port, 2368);
        std::vector<uint8_t> expected(1206, 0);
        const uint8_t fixed[28] = {0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xAA, 0xAA, 0, 0, 192, 168, 1, 200,
                                   192, 168, 1, 102, 0x04, 0x84, 0x8A, 0x00, 0x00, 0x02, 0x09, 0x40, 0x09, 0x41};
        std::copy(fixed, fixed + 28, expected.begin());
        expected[1204] = 0x0F, expected[1205] = 0xF0;
        EXPECT_EQ(sends.sent[0].bytes, expected);
        EXPECT_EQ(boxTexts(), QStringList{"Tips|Reset completed !"});
        // A completed reset hides the group. It makes one send with one 200 ms pause, where a
        // write makes two.
        EXPECT_FALSE(group->isVisible());
        EXPECT_EQ(g_pauses, std::vector<int>{200});
    }
}

TEST_F(TqWindowFixture, FailedSendsAreReportedAsFailures)
{
    for (const TqWindowKind& kind : kTqWindows) {
        SCOPED_TRACE(kind.name);
        clear();
        const auto window = kind.make();
        window->setLidarType(kind.type, QStringLiteral("GetLidarDataType_%1_display").arg(kind.name));
        const auto device = kind.device();
        // With succeed false, the send seam still records each send but reports it as failed.
        sends.succeed = false;
        refreshed(*window, device);
        // invokeMethod reaches the slots by name through Qt's meta-object system, as a signal
        // connection would.
        QMetaObject::invokeMethod(window.get(), "onOK_Clicked");
        refreshed(*window, device);
        unlock(*window, "Btn_AdvancedSetShow", g_AdvancedSetCode);
        QMetaObject::invokeMethod(window.get(), "onAdvancedSetCilcked");
        unlock(*window, "Btn_ResetShow", g_FactoryResetCode);
        QMetaObject::invokeMethod(window.get(), "onReSetCilcked");
        // A failed first send does not stop the write or the advanced set: each still makes both
        // of its sends.
        EXPECT_EQ(sends.sent.size(), 5u);  // two for the write, two for the advanced set, one reset
        EXPECT_FALSE(boxTexts().contains("Tips|Setup completed"));
        EXPECT_FALSE(boxTexts().contains("Tips|Reset completed !"));
        // There is one "could not be sent" box per action, three in all, and no success box.
        EXPECT_EQ(boxTexts().filter("could not be sent").size(), 3);
        // writePending ends false even though the write failed.
        EXPECT_FALSE(window->writePending);
        // Restored for the next kind in the loop.
        sends.succeed = true;
    }
}

// ---- generation 4 ---------------------------------------------------------------------

TEST_F(TqWindowFixture, V4WriteGoesAcrossStandbyWhenTheTrailingFilterChanges)
{
    // trailing is the text typed as trailing filter and standbyItem the standby item chosen.
    // byte50 lists byte 50 of each send in order, and pauses lists the pauses recorded.
    struct Case {
        const char* trailing;
        int standbyItem;
        std::vector<uint8_t> byte50;
        std::vector<int> pauses;
    };
    // The device packet has trailing filter 5 in byte 111 and 0xBB in byte 50. Typing 5 sends one
    // pair with the chosen standby byte: item 0 gives 0xBB and item 1 gives 0xAA. Typing 6 first
    // sends a pair in 0xAA, then a pair in 0xBB, and a third pair in 0xAA when item 1 is chosen.
    // Each of those pairs brings pauses of 100, 50 and 50 ms instead of 200 and 200.
    const Case cases[] = {
        {"5", 0, {0xBB, 0xBB}, {200, 200}},
        {"5", 1, {0xAA, 0xAA}, {200, 200}},
        {"6", 0, {0xAA, 0xAA, 0xBB, 0xBB}, {100, 50, 50, 100, 50, 50}},
        {"6", 1, {0xAA, 0xAA, 0xBB, 0xBB, 0xAA, 0xAA}, {100, 50, 50, 100, 50, 50, 100, 50, 50}},
    };
    InteractionMuchSet_TQ_v4_0 window;
    window.setLidarType(39, "GetLidarDataType_TQ_v4_0_display_v2.5.6_20240320");
    const auto device = v4DevicePacket();
    for (const Case& c : cases) {
        refreshed(window, device);
        clear();
        edit(&window, "lineEdit_T_Recovery")->setText(c.trailing);
        combo(&window, "comboBox_StandbyMode")->setCurrentIndex(c.standbyItem);
        window.onOK_Clicked();
        EXPECT_EQ(boxTexts(), QStringList{"Tips|Setup completed"}) << c.trailing;
        EXPECT_EQ(standbyBytes(), c.byte50) << c.trailing << " " << c.standbyItem;
        EXPECT_EQ(g_pauses, c.pauses) << c.trailing << " " << c.standbyItem;
        for (const auto& sent : sends.sent) {
            EXPECT_EQ(sent.address, "192.168.1.200");
            // Every send, the standby ones included, carries the new trailing value.
            EXPECT_EQ(sent.bytes[111], std::stoi(c.trailing));
            // Apart from bytes 111 and 50, each send is the framed device packet with bytes
            // 160–167 cleared, as in the v3 plain write.
            auto expected = framedCopy(device);
            expected[44] = 0;
            std::fill(expected.begin() + 160, expected.begin() + 168, 0);
            expected[111] = sent.bytes[111];
            expected[50] = sent.bytes[50];
            EXPECT_EQ(sent.bytes, expected);
        }
    }
    // The packet interval is shown, not written.
    EXPECT_TRUE(edit(&window, "lineEdit_interval")->isReadOnly());
    refreshed(window, device);
    clear();
    // 256 is one past the byte range 0–255 of byte 111, so it is refused before any send.
    edit(&window, "lineEdit_T_Recovery")->setText("256");
    window.onOK_Clicked();
    EXPECT_EQ(boxTexts(), QStringList{"warning|The trailing filter must be a whole number from 0 to 255!"});
    EXPECT_TRUE(sends.sent.empty());
}

TEST_F(TqWindowFixture, V4AdvancedSetGoesAcrossStandbyWhenTheEchoChanges)
{
    // deviceEcho goes into byte 170 and deviceStandby into byte 50. echoItem is the combo item
    // chosen after the refresh, and sentEcho is the byte 170 expected in the first send.
    struct Case {
        uint8_t deviceEcho;
        uint8_t deviceStandby;
        int echoItem;  // -1: as the refresh chose
        uint8_t sentEcho;
        std::vector<uint8_t> byte50;
    };
    // Item 1 sends 1 and item 2 sends 3, so combo index and echo byte are different numbers. An
    // echo unlike the device's goes through a 0xAA pair and then a 0xBB pair, with a third 0xAA
    // pair when the device was in standby. An unchanged echo sends one pair at 0xBB.
    const Case cases[] = {
        {0, 0xBB, -1, 0, {0xBB, 0xBB}},
        {2, 0xBB, -1, 0, {0xAA, 0xAA, 0xBB, 0xBB}},  // an unknown mode shows "Single Echo"
        {0, 0xBB, 2, 3, {0xAA, 0xAA, 0xBB, 0xBB}},
        {0, 0xAA, 1, 1, {0xAA, 0xAA, 0xBB, 0xBB, 0xAA, 0xAA}},
    };
    InteractionMuchSet_TQ_v4_0 window;
    window.setLidarType(39, "GetLidarDataType_TQ_v4_0_display_v2.5.6_20240320");
    for (const Case& c : cases) {
        // A fresh packet per case keeps one case's changes to bytes 170 and 50 out of the next.
        auto device = v4DevicePacket();
        device[170] = c.deviceEcho, device[50] = c.deviceStandby;
        refreshed(window, device);
        // The group is unlocked in every case; the v3 test above shows a completed advanced set
        // hiding it.
        unlock(window, "Btn_AdvancedSetShow", g_AdvancedSetCode);
        if (c.echoItem >= 0)
            combo(&window, "comboBox_SingleOrDouble")->setCurrentIndex(c.echoItem);
        clear();
        window.onAdvancedSetCilcked();
        EXPECT_EQ(boxTexts(), QStringList{"Tips|Setup completed"});
        EXPECT_EQ(standbyBytes(), c.byte50) << int(c.deviceEcho) << " " << c.echoItem;
        ASSERT_FALSE(sends.sent.empty());
        const auto& bytes = sends.sent[0].bytes;
        EXPECT_EQ(bytes[170], c.sentEcho);
        // The advanced set carries the device's defogging value 3 in byte 110 and its 1 in byte
        // 173 over.
        EXPECT_EQ(bytes[110], 3);
        EXPECT_EQ(bytes[173], 1);
        EXPECT_TRUE(std::equal(cw::dialogs::kAdvancedParamMarker.begin(), cw::dialogs::kAdvancedParamMarker.end(),
                               bytes.begin() + 160));
    }
    // A refused value has logged the device packet it was refused against.
    ASSERT_TRUE(QDir(root.dir.path() + "/NVLidar_Log").removeRecursively());
    // Once the log folder is removed, Before.ini is the only log afterwards. The window logs the
    // device packet before it checks the values, and the refusal stops it before Modify.ini.
    refreshed(window, v4DevicePacket());
    // "x" is not a whole number, so the defogging check refuses it.
    edit(&window, "lineEdit_T_Overflow")->setText("x");
    clear();
    window.onAdvancedSetCilcked();
    EXPECT_EQ(boxTexts(), QStringList{"warning|The defogging value must be a whole number from 0 to 255!"});
    EXPECT_TRUE(sends.sent.empty());
    EXPECT_EQ(logTags(root, window), QStringList{"Before.ini"});
}

TEST_F(TqWindowFixture, V4StatusFollowsTheBoardTypes)
{
    InteractionMuchSet_TQ_v4_0 window;
    window.setLidarType(39, "GetLidarDataType_TQ_v4_0_display_v2.5.6_20240320");
    // Boards 1 and 1 put 0x12 into byte 1198 and 0x11 into byte 1202, with the board type in the
    // high nibble.
    auto device = v4DevicePacket(1, 1);
    device[84] = 0x80, device[85] = 0x00;
    const uint8_t minutes[4] = {0x00, 0x01, 0x00, 0x00};
    // Bytes 105–108 hold 0x00010000 = 65536 minutes; 65536 = 1092 × 60 + 16, shown as "1092::16".
    std::copy(minutes, minutes + 4, device.begin() + 105);
    device[97] = 1;
    // onLidarDifoData updates the status fields only; the editable ones stay empty, as the last
    // check shows.
    window.onLidarDifoData(device.data());
    EXPECT_EQ(edit(&window, "lineEdit_APD_HP_1")->text(), "281");
    // With these boards the value goes to lineEdit_APD_HP_1, and lineEdit_APD_HP stays empty.
    EXPECT_TRUE(edit(&window, "lineEdit_APD_HP")->text().isEmpty());
    EXPECT_EQ(edit(&window, "lineEdit_WorkingHours")->text(), "1092::16");
    // Byte 97 = 1 selects item 1 of the cover dirt combo.
    EXPECT_EQ(combo(&window, "comboBox_Cover_Dirt_info")->currentIndex(), 1);
    EXPECT_TRUE(edit(&window, "lineEdit_PlateV_2_T")->isHidden());
    EXPECT_FALSE(edit(&window, "lineEdit_LD_HP")->isHidden());

    // Boards 6 and 6 show the plate-2 fields and hide the LD and plate-3 ones, the reverse of
    // boards 1 and 1. Hidden fields keep the text they had.
    device = v4DevicePacket(6, 6);
    window.onLidarDifoData(device.data());
    EXPECT_FALSE(edit(&window, "lineEdit_PlateV_2_T")->isHidden());
    EXPECT_FALSE(child<QLabel>(&window, "label_PlateV_2_T")->isHidden());
    for (const char* name : {"lineEdit_LD_HP", "label_LD_HP", "lineEdit_PlateV_3_T", "lineEdit_PlateV_3_Humidity"})
        EXPECT_TRUE(child<QWidget>(&window, name)->isHidden()) << name;
    EXPECT_EQ(edit(&window, "lineEdit_APD_HP_1")->text(), "281");  // the other field keeps its text
    // Status only: the editable fields wait for a refresh.
    EXPECT_TRUE(edit(&window, "lineEdit_DefaultIP")->text().isEmpty());
}

// ---- angle table ----------------------------------------------------------------------

std::vector<unsigned char> pdTq16Packet()
{
    // Boards 7 and 7 give bytes 1198 = 0x72 and 1202 = 0x71, the pair for which the window shows
    // the angle table.
    auto p = v4DevicePacket(7, 7);
    for (int n = 0; n < 16; ++n) {
        // Channel n's nominal vertical angle is -16 + 2n degrees, in hundredths; channel 0 gives
        // -1600 + 5 = -1595.
        const int vertical = (-16 + 2 * n) * 100 + 5;  // reported 0.05 degree above nominal
        // Negative values are stored as value + 65535, not 65536. -1595 becomes 63940 = 0xF9C4,
        // which the window reads back as -15.95.
        const uint16_t stored = static_cast<uint16_t>(vertical < 0 ? vertical + 65535 : vertical);
        // Vertical angles take two bytes per channel, high byte first, from 680 to 711.
        p[680 + 2 * n] = static_cast<uint8_t>(stored >> 8), p[681 + 2 * n] = static_cast<uint8_t>(stored);
        // Horizontal angles sit at 712–743, with channel n holding n hundredths, so channel 9
        // shows 0.09.
        p[712 + 2 * n] = 0, p[713 + 2 * n] = static_cast<uint8_t>(n);
    }
    // Byte 696 is channel 8's vertical slot (680 + 2 × 8). 0xFFFF is 65535 − 65535 = 0 under the
    // same offset, so it reads 0.00.
    p[696] = 0xFF, p[697] = 0xFF;  // channel 8 (nominal 0) reads 0.00
    return p;
}

QString cell(InteractionMuchSet_TQ_v4_0& window, int channel, int column)
{
    // Rows are found through channelRowMap, so a channel's row in the table need not equal its
    // number.
    auto* model = qobject_cast<QStandardItemModel*>(child<QTableView>(&window, "tableView")->model());
    return model->item(InteractionMuchSet_TQ_v4_0::channelRowMap[channel], column)->text();
}

void setCell(InteractionMuchSet_TQ_v4_0& window, int channel, int column, const QString& text)
{
    auto* model = qobject_cast<QStandardItemModel*>(child<QTableView>(&window, "tableView")->model());
    model->item(InteractionMuchSet_TQ_v4_0::channelRowMap[channel], column)->setText(text);
}

TEST_F(TqWindowFixture, V4AngleTableShowsTheReportedAnglesAndChecksTheSetValuesBeforeSending)
{
    InteractionMuchSet_TQ_v4_0 window;
    window.setLidarType(39, "GetLidarDataType_TQ_v4_0_display_v2.5.6_20240320");
    auto* table = child<QTableView>(&window, "tableView");
    // Before any device packet the table is hidden but already holds defaults: channel 0's set
    // vertical angle -16.00 and channel 15's set horizontal angle 0.
    EXPECT_TRUE(table->isHidden());
    EXPECT_EQ(cell(window, 0, 2), "-16.00");
    EXPECT_EQ(cell(window, 15, 4), "0");

    const auto device = pdTq16Packet();
    refreshed(window, device);
    EXPECT_FALSE(table->isHidden());
    // Column 0 is the actual channel, 1 the reported vertical angle, 2 the set vertical and 4 the
    // set horizontal.
    EXPECT_EQ(cell(window, 0, 0), "0");
    EXPECT_EQ(cell(window, 0, 1), "-15.95");
    EXPECT_EQ(cell(window, 8, 1), "0.00");
    // A refresh copies the reported angles into the set columns: channel 4 reads -1600 + 800 + 5 =
    // -795, that is -7.95, in columns 1 and 2 alike.
    EXPECT_EQ(cell(window, 4, 1), "-7.95");
    EXPECT_EQ(cell(window, 4, 2), "-7.95");
    EXPECT_EQ(cell(window, 9, 4), "0.09");

    // offset is the high byte checked in the first send, and high and low are the bytes expected
    // there. Refused cases leave them unused.
    struct Case {
        int channel;
        int column;
        const char* typed;
        const char* refusal;  // nullptr: written
        size_t offset;
        uint8_t high, low;
    };
    // -17.50 is -1750, and 65535 − 1750 = 63785 = 0xF929, written at channel 0's 680. -8.005 gives
    // 0xFCDF = 64735 = 65535 − 800, so the third decimal is dropped and -8.00 goes to 688. -1.5
    // gives 65535 − 150 = 65385 = 0xFF69 at channel 15's horizontal slot 742.
    const Case cases[] = {
        {0, 2, "-17.50", nullptr, 680, 0xF9, 0x29},
        {4, 2, "-8.005", nullptr, 688, 0xFC, 0xDF},
        {8, 2, "abc", "The set angles of channel 8 must be numbers from -327.67 to 327.67!", 0, 0, 0},
        {0, 2, "-17.51", "Settings: channels0 The deviation is greater than plus or minus 1.5, please re-enter", 0, 0, 0},
        {3, 4, "400.00", "The set angles of channel 3 must be numbers from -327.67 to 327.67!", 0, 0, 0},
        {15, 4, "-1.5", nullptr, 742, 0xFF, 0x69},
    };
    // The ±1.5 check runs against -16.00, not against the reported -15.95. -17.50 is exactly 1.5
    // off and passes, though it lies 1.55 from the reported value, while -17.51 is 1.51 off and is
    // refused.
    for (const Case& c : cases) {
        refreshed(window, device);
        clear();
        setCell(window, c.channel, c.column, c.typed);
        window.onOK_Clicked();
        if (c.refusal) {
            EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Tips|") + c.refusal}) << c.typed;
            // A refusal shows its text both in a Tips box and in label_2, and refreshDone stays
            // true.
            EXPECT_EQ(child<QLabel>(&window, "label_2")->text(), c.refusal);
            EXPECT_TRUE(sends.sent.empty()) << c.typed;
            EXPECT_TRUE(window.refreshDone);
            continue;
        }
        EXPECT_EQ(boxTexts(), QStringList{"Tips|Setup completed"}) << c.typed;
        ASSERT_EQ(sends.sent.size(), 2u) << c.typed;
        const auto& bytes = sends.sent[0].bytes;
        EXPECT_EQ(bytes[c.offset], c.high) << c.typed;
        EXPECT_EQ(bytes[c.offset + 1], c.low) << c.typed;
        // Every accepted angle write carries the marker from byte 160, as the v3 advanced set
        // does.
        EXPECT_TRUE(std::equal(cw::dialogs::kAdvancedParamMarker.begin(), cw::dialogs::kAdvancedParamMarker.end(),
                               bytes.begin() + 160));
        // Channels nobody touched go back as the lidar reported them (channel 8's FF FF as 0).
        EXPECT_EQ(bytes[690], device[690]); EXPECT_EQ(bytes[691], device[691]);
        // Channel 8's 0xFFFF goes back as 0x0000; both mean 0.00 under the 65535 offset.
        EXPECT_EQ(bytes[696], 0); EXPECT_EQ(bytes[697], 0);
        EXPECT_EQ(bytes[740], device[740]); EXPECT_EQ(bytes[741], device[741]);
    }
    // The next refresh empties the message.
    refreshed(window, device);
    // The label_2 message lasts until the next refresh.
    EXPECT_TRUE(child<QLabel>(&window, "label_2")->text().isEmpty());

    // A lidar that reports no angles leaves the set columns as they were.
    setCell(window, 5, 2, "-6.25");
    auto silent = device;
    // Zeroing 680–743 clears every vertical and horizontal slot.
    std::fill(silent.begin() + 680, silent.begin() + 744, 0);
    refreshed(window, silent);
    // Channel 5's reported column follows the zeros to 0.00, but the all-zero report does not
    // overwrite the set column.
    EXPECT_EQ(cell(window, 5, 1), "0.00");
    EXPECT_EQ(cell(window, 5, 2), "-6.25");
}

TEST_F(TqWindowFixture, V4AngleTableBelongsToPdTq16BoardsOnly)
{
    InteractionMuchSet_TQ_v4_0 window;
    window.setLidarType(39, "GetLidarDataType_TQ_v4_0_display_v2.5.6_20240320");
    refreshed(window, pdTq16Packet());
    EXPECT_FALSE(child<QTableView>(&window, "tableView")->isHidden());

    auto device = pdTq16Packet();
    // 0x61 puts board type 6 in byte 1202's high nibble, so the pair is no longer 7 and 7.
    device[1202] = 0x61;  // boards 7 and 6
    refreshed(window, device);
    EXPECT_TRUE(child<QTableView>(&window, "tableView")->isHidden());
    EXPECT_TRUE(child<QLabel>(&window, "label_2")->isHidden());
    // Without the table the write is a plain one: bytes 160–167 stay zero, and bytes 680–743 go
    // back as the device sent them.
    window.onOK_Clicked();
    ASSERT_EQ(sends.sent.size(), 2u);
    const auto& bytes = sends.sent[0].bytes;
    EXPECT_TRUE(std::all_of(bytes.begin() + 160, bytes.begin() + 168, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::equal(device.begin() + 680, device.begin() + 744, bytes.begin() + 680));
}

TEST_F(TqWindowFixture, V4AngleTableIsEditableOnlyLiveAndUnrestricted)
{
    InteractionMuchSet_TQ_v4_0 window;
    auto* table = child<QTableView>(&window, "tableView");
    // The table's editTriggers at construction are not NoEditTriggers; setOffLineMode replaces
    // them.
    const auto defaults = table->editTriggers();
    EXPECT_NE(defaults, QAbstractItemView::NoEditTriggers);
    // Live mode opens a cell for editing as soon as it becomes current; offline mode also hides
    // the OK button.
    window.setOffLineMode(false);
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::CurrentChanged);
    EXPECT_FALSE(child<QPushButton>(&window, "pushButton_OK")->isHidden());
    window.setOffLineMode(true);
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(child<QPushButton>(&window, "pushButton_OK")->isHidden());
    // restrictedMode keeps the table read-only even in live mode.
    window.restrictedMode = true;
    window.setOffLineMode(false);
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);

    auto* model = qobject_cast<QStandardItemModel*>(table->model());
    // Only the set columns 2 and 4 are editable.
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(model->item(3, column)->isEditable(), column == 2 || column == 4) << column;
    EXPECT_EQ(model->horizontalHeaderItem(4)->text(), "Set H_Angle");

    uint8_t first = 1, second = 1;
    // TwoBytesDecToHex puts the low byte in its first argument and the high byte in its second;
    // negative input gives 0 and 0.
    window.TwoBytesDecToHex(0x1234, first, second);
    EXPECT_EQ(first, 0x34);
    EXPECT_EQ(second, 0x12);
    window.TwoBytesDecToHex(-5, first, second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
}

// ---- language change ------------------------------------------------------------------

TEST_F(TqWindowFixture, LanguageChangeKeepsFieldsSelectionsTitleAndTable)
{
    InteractionMuchSet_TQ_v3_0 v3;
    v3.setLidarType(38, "GetLidarDataType_TQ_v3_0_display_v2.5.6_20240320");
    v3.setWindowTitle("InteractionMuchSet_GetLidarDataType_TQ_v3_0");
    auto device = v3DevicePacket();
    // 0x012C = 300, the packet interval the form must still show after the language change.
    device[42] = 0x01, device[43] = 0x2C;
    // Byte 45 = 1 selects standby item 1, and byte 104 = 2 selects lidar clean item 2.
    device[45] = 1, device[104] = 2;
    refreshed(v3, device);
    edit(&v3, "Edit_ReSetIP")->setText("192.168.1.77");
    combo(&v3, "comboBox_SingleOrDouble")->setCurrentIndex(1);
    // retranslate rebuilds the captions. The field texts, the combo selections, the three speed
    // items and the window title must all survive it.
    v3.retranslate();
    EXPECT_EQ(edit(&v3, "lineEdit_interval")->text(), "300");
    EXPECT_EQ(edit(&v3, "Edit_ReSetIP")->text(), "192.168.1.77");
    EXPECT_EQ(combo(&v3, "comboBox_StandbyMode")->currentIndex(), 1);
    EXPECT_EQ(combo(&v3, "comboBox_LidarClean")->currentIndex(), 2);
    EXPECT_EQ(combo(&v3, "comboBox_SingleOrDouble")->currentIndex(), 1);
    EXPECT_EQ(combo(&v3, "comboBox_rotateSpeed")->count(), 3);
    EXPECT_EQ(v3.windowTitle(), "InteractionMuchSet_GetLidarDataType_TQ_v3_0");
    // The write after retranslate still sends byte 43 = 0x2C and byte 45 = 1, so the kept
    // selections are the ones written.
    v3.onOK_Clicked();
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(sends.sent[0].bytes[43], 0x2C);
    EXPECT_EQ(sends.sent[0].bytes[45], 1);

    InteractionMuchSet_TQ_v4_0 v4;
    // No setLidarType here; refreshed fills the table all the same.
    v4.setWindowTitle("InteractionMuchSet_GetLidarDataType_TQ_v4_0");
    refreshed(v4, pdTq16Packet());
    // A typed set value and a chosen combo item must survive retranslate as the refreshed values
    // do.
    setCell(v4, 2, 2, "-12.5");
    combo(&v4, "comboBox_Zero_degree_position")->setCurrentIndex(3);
    v4.retranslate();
    EXPECT_EQ(cell(v4, 2, 2), "-12.5");
    EXPECT_EQ(cell(v4, 4, 1), "-7.95");
    EXPECT_EQ(combo(&v4, "comboBox_Zero_degree_position")->currentIndex(), 3);
    EXPECT_EQ(v4.windowTitle(), "InteractionMuchSet_GetLidarDataType_TQ_v4_0");
    // The header captions are rebuilt with the table, and column 0 reads "Actual Channel".
    EXPECT_EQ(child<QTableView>(&v4, "tableView")->model()->headerData(0, Qt::Horizontal).toString(), "Actual Channel");
}

// ---- About window and factory ----------------------------------------------------------

TEST_F(TqWindowFixture, AboutShowsVersionsOnceAndTheEightHardwareRows)
{
    About_TQ_v4_0 about;
    // The About window opens on tab 1.
    EXPECT_EQ(child<QTabWidget>(&about, "tabWidget")->currentIndex(), 1);
    expectVersionsShownOnce(about, "TQ_v4_0_1.0_20240101");
    // setInfoLabelsHidden hides label_2 but leaves the current DLL version label shown.
    about.setInfoLabelsHidden(true);
    EXPECT_TRUE(child<QLabel>(&about, "label_2")->isHidden());
    EXPECT_FALSE(child<QLabel>(&about, "label_CurrentDllVersion")->isHidden());
    about.setInfoLabelsHidden(false);
    EXPECT_FALSE(child<QLabel>(&about, "label_2")->isHidden());

    // The rows follow the order of the texts in the list displayHardwareVersion receives: a
    // six-text list ends at row 5.
    const char* const rows[] = {"label_LidarSerial_show",       "label_MasterControl_2_show",
                                "label_MasterControl_3_show",   "label_EmissionBoard_show",
                                "label_ReceiveBoard_show",      "label_StructureBoard_show",
                                "label_FPGAProgramVersion_2_show", "label_FPGAProgramVersion_3_show"};
    InteractionMuchSet_TQ_v4_0 settings;
    // The string-based SIGNAL/SLOT connection is checked only at run time, so a mismatched
    // signature leaves the rows unchanged instead of failing to compile.
    QObject::connect(&settings, SIGNAL(sendHardwareInfo(QStringList)), &about, SLOT(displayHardwareVersion(QStringList)));
    auto device = v4DevicePacket();
    const char serial[] = "TQ4-0000000000000007";
    // The serial's 20 characters fill bytes 1166–1185; the literal's terminating zero is not
    // copied.
    std::copy(serial, serial + 20, device.begin() + 1166);
    const uint8_t program[8] = {0x31, 0x0C, 0x72, 0x25, 0x34, 0x05, 0x13, 0x40};
    // These 8 bytes at 1196–1203 overwrite the board bytes 1198 and 1202 that v4DevicePacket set.
    std::copy(program, program + 8, device.begin() + 1196);
    settings.onLidarDifoData(device.data());
    EXPECT_EQ(child<QLabel>(&about, rows[0])->text(), "TQ4-0000000000000007");
    EXPECT_EQ(child<QLabel>(&about, rows[6])->text(), "LidarType: PD_TQ16 : 2023.1.12 v2.2.5");
    EXPECT_EQ(child<QLabel>(&about, rows[7])->text(), "LidarType: TQ16 : 2023.4.5 v3.4.0");

    // Six texts (the other families' list) leave the two FPGA rows.
    about.displayHardwareVersion({"a", "b", "c", "d", "e", "f"});
    // A six-text list fills rows 0–5 only, so row 5 gets "f" and the FPGA rows keep the v4 texts.
    EXPECT_EQ(child<QLabel>(&about, rows[5])->text(), "f");
    EXPECT_EQ(child<QLabel>(&about, rows[6])->text(), "LidarType: PD_TQ16 : 2023.1.12 v2.2.5");

    InteractionMuchSet_TQ_v3_0 v3;
    QObject::connect(&v3, SIGNAL(sendHardwareInfo(QStringList)), &about, SLOT(displayHardwareVersion(QStringList)));
    auto v3Device = v3DevicePacket();
    // 0x0D = 13 is the last number in the "-V.3.0.13" ending checked below.
    v3Device[1202] = 3, v3Device[1203] = 0x0D;
    // The v3 window emits the same signal, so one About window serves both generations, as the
    // factory test expects.
    v3.onLidarDifoData(v3Device.data());
    EXPECT_TRUE(child<QLabel>(&about, rows[7])->text().endsWith("-V.3.0.13"));

    about.setWindowTitle("About_GetLidarDataType_TQ_v3_0");
    // retranslate keeps the hardware row and the title set before it.
    about.retranslate();
    EXPECT_EQ(child<QLabel>(&about, "label")->text(), QString::fromUtf8("Cloudwright ：System32-Version v2.5.6_20240320"));
    EXPECT_TRUE(child<QLabel>(&about, rows[7])->text().endsWith("-V.3.0.13"));
    EXPECT_EQ(about.windowTitle(), "About_GetLidarDataType_TQ_v3_0");
}

TEST(TqAboutTranslationTest, CaptionsFollowTheChosenLanguageAndVersionsStay)
{
    QTranslator catalogue;
    // The ':' prefix loads from Qt's resource system, so the catalogue must be built into the test
    // binary.
    ASSERT_TRUE(catalogue.load(":/Language/Resources/Language/DLL_language_zh.qm"));
    About_TQ_v4_0 about;
    about.setSoftwareVersion("v2.5.6_20240320");
    about.displayHardwareVersion({"SN", "v1.0.0"});
    // The translator is installed only around retranslate; the captions keep their Chinese text
    // after removal because retranslate has already set them.
    QCoreApplication::installTranslator(&catalogue);
    about.retranslate();
    QCoreApplication::removeTranslator(&catalogue);
    EXPECT_EQ(child<QLabel>(&about, "label")->text(), QString::fromUtf8("Cloudwright：32位操作系统v2.5.6_20240320"));
    EXPECT_EQ(child<QLabel>(&about, "label_MasterControl_2")->text(), QString::fromUtf8("主控板版本_2:"));
    EXPECT_EQ(child<QLabel>(&about, "label_FPGAProgramVersion_3")->text(), QString::fromUtf8("FPGA程序版本_3:"));
    // The hardware text given before the language change is not a caption and stays "v1.0.0".
    EXPECT_EQ(child<QLabel>(&about, "label_MasterControl_2_show")->text(), "v1.0.0");

    QTranslator korean;
    ASSERT_TRUE(korean.load(":/Language/Resources/Language/DLL_language_ko.qm"));
    // translate() queries the catalogue directly by context and source text, without installing
    // it.
    EXPECT_EQ(korean.translate("About_TQ_v4_0", "FPGA program version_2:"), QString::fromUtf8("FPGA 프로그램 버전_2:"));
    EXPECT_EQ(korean.translate("About_TQ_v4_0", "Master control board version_3:"), QString::fromUtf8("메인 제어 보드 버전_3:"));
}

TEST(TqModelWindowsTest, BothGenerationsGetTheirSettingsAndAdvancedWindowsAndTheTqAboutWindow)
{
    for (const LidarWindowSet set : {LidarWindowSet::TQ_v3_0, LidarWindowSet::TQ_v4_0}) {
        const FactoryWindows windows(set, true);
        // Each generation gets its own settings and advanced classes, but both get About_TQ_v4_0.
        if (set == LidarWindowSet::TQ_v3_0) {
            EXPECT_NE(dynamic_cast<InteractionMuchSet_TQ_v3_0*>(windows.settings), nullptr);
            EXPECT_NE(dynamic_cast<AdvancedParameteSet_TQ_v3_0*>(windows.advanced), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<InteractionMuchSet_TQ_v4_0*>(windows.settings), nullptr);
            EXPECT_NE(dynamic_cast<AdvancedParameteSet_TQ_v4_0*>(windows.advanced), nullptr);
        }
        // With WA_QuitOnClose cleared, closing these windows never counts toward quitting the
        // application when the last window closes.
        EXPECT_FALSE(windows.advanced->testAttribute(Qt::WA_QuitOnClose));
        EXPECT_NE(dynamic_cast<About_TQ_v4_0*>(windows.about), nullptr);
        EXPECT_FALSE(windows.settings->testAttribute(Qt::WA_QuitOnClose));
        EXPECT_FALSE(windows.about->testAttribute(Qt::WA_QuitOnClose));
    }
}

// ---- loopback -------------------------------------------------------------------------

TEST_F(LoopbackWriteFixture, TqV3WriteReachesTheLidarTwice)
{
    InteractionMuchSet_TQ_v3_0 window;
    window.setLidarType(38, "GetLidarDataType_TQ_v3_0_display_v2.5.6_20240320");
    auto device = v3DevicePacket();
    device[10] = 127, device[11] = 0, device[12] = 0, device[13] = 1;  // the lidar says it is 127.0.0.1
    refreshed(window, device);
    edit(&window, "lineEdit_DefaultIP")->setText("192.168.1.201");
    window.onOK_Clicked();
    ASSERT_FALSE(boxes.boxes.empty());
    // Earlier boxes, if any, are not checked; the last one must be "Setup completed".
    EXPECT_EQ(boxes.boxes.back().text, "Setup completed");

    auto expected = framedCopy(device);
    expected[10] = 192, expected[11] = 168, expected[12] = 1, expected[13] = 201;
    std::fill(expected.begin() + 160, expected.begin() + 168, 0);
    // NextDatagram reads the two datagrams in order, and both must equal the framed packet.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(NextDatagram(lidar.socket), expected) << "datagram " << i;
}

}  // namespace
