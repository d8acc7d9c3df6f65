// The NV settings window offscreen: the form per type, the status displays and lamps, the
// self-inspection and its watchdog, the driver choices, refresh and write with their
// refusals and destinations, a language change, and one write received on the loopback.
// Sends go through the send seam unless said otherwise.
#include "DialogTestSupport.h"

#include <InteractionMuchSet_NV.h>

#include <IntegrationSettings.h>
#include <ModelWindowFactory.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QValidator>

namespace {

// Lidar type codes passed to setLidarType. The tests also pass 27, 28 and 31 as plain numbers.
constexpr int kQd500View = 22, kNvS1S2 = 24, kNvS3 = 25, kNv500W = 29, kNv51 = 30;

// The lamps are compared by their whole style sheet. A lamp counts as green or red only if its
// sheet equals one of these two strings exactly.
const QString kRed = "image: url(:/image/Resources/images/Red.png);";
const QString kGreen = "image: url(:/image/Resources/images/Green.png);";

// Builds the display name that setLidarType receives. The form test expects logTypeName to be this
// text prefixed with "NV_display_".
QString displayName(int type)
{
    return QStringLiteral("GetLidarDataType_T%1_display_v2.5.6_20240320").arg(type);
}

using NvWindowFixture = DialogFixture;

// A device packet of an NV lidar at a.b.c.d: computer 192.168.1.102, ports 2368/2369, NTP
// 0.0.0.0, gateway 192.168.1.1, mask 255.255.255.0, PTP_L2, 50 % frame rate, phase lock on,
// 1.5 m to 200 m; its lamps all judge green (3000 rpm, HV1 45 V, 20 degrees, laser good).
std::vector<unsigned char> devicePacket(unsigned char a = 192, unsigned char b = 168, unsigned char c = 1,
                                        unsigned char d = 200)
{
    // Starts from the shared fixture packet, which carries the lidar address a.b.c.d. The
    // destination test shows that this address decides where a write goes.
    auto p = devicePacketFixture(a, b, c, d);
    // Laid out from offset 14: computer IP at 14..17, MAC at 18..23, the two ports at 24..27
    // (0x0940 is 2368, 0x0941 is 2369), NTP at 28..31, gateway at 32..35 and mask at 36..39. The
    // write test zeroes 32..35 for an emptied gateway.
    const uint8_t network[] = {192, 168, 1, 102, 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E, 0x09, 0x40, 0x09, 0x41,
                               0, 0, 0, 0, 192, 168, 1, 1, 255, 255, 255, 0};
    std::copy(std::begin(network), std::end(network), p.begin() + 14);
    // Bytes 87 and 88 read as AA 00 give comboBox_SendInvalidData index 1 after a refresh. The
    // write test shows that index 0 writes them back as 00 AA.
    p[44] = 1, p[45] = 0, p[87] = 0xAA, p[88] = 0;
    p[80] = 0x04, p[81] = 0x7B;                          // 20 degrees
    p[84] = 0x05, p[85] = 0xF6;                          // 45 V
    p[94] = 0x00, p[95] = 0x09, p[96] = 0x89, p[97] = 0x68;  // 625000 counts: 3000 rpm
    p[98] = 0x00, p[99] = 0x96;
    // Byte 100 is the rate the motor lamp judges the speed against. At 1, 3000 rpm passes. The
    // self-inspection test sets it to 2 and the motor lamp turns red.
    p[100] = 1, p[101] = 0, p[102] = 1;
    // 0x4E20 is 20000, shown as a 200 m maximum distance. The write test turns 300 m into 0x7530,
    // which is 30000, so these two bytes hold hundredths of a metre.
    p[104] = 0x4E, p[105] = 0x20;
    // Byte 943 is the laser lamp's input. The self-inspection test writes 0xFE here to make the
    // laser judge red.
    p[943] = 0x01;
    return p;
}



// Collects every item text of a combo box in order, so the item list can be compared as a whole
// after a language change.
QStringList items(QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Each row lists, for one type and PD06 setting, which parts of the form setLidarType shows. A
// fresh window is built per row because the set-up runs once per window.
TEST_F(NvWindowFixture, FormFollowsTheType)
{
    struct Case {
        int type;
        int userPd06;
        bool showStatusGroup;
        bool frameRate, runningTime, filters, nv500w, nvS3Resolution, frameDisplay, inspection, nv51;
        int frameDisplayItems;
    };
    // The two kNvS1S2 rows differ only in g_nUserPD06. With PD06 set, the status group is hidden,
    // the frame display shows, and the frame display combo has 2 items instead of 4.
    const Case cases[] = {
        {kQd500View, 0, false, true, true, false, false, false, true, true, false, 4},
        {kNvS1S2, 0, true, true, true, true, false, true, false, false, false, 4},
        {kNvS1S2, 1, false, true, true, true, false, true, true, false, false, 2},
        {kNvS3, 0, false, true, true, true, false, true, true, false, false, 4},
        {kNv500W, 0, false, false, false, true, true, false, true, false, false, 4},
        {kNv51, 0, false, true, true, false, false, false, true, false, true, 4},
        {31, 0, false, true, true, false, false, false, true, false, false, 4},
    };
    // g_nUserPD06 and g_bNewShowLidarParamStatus are globals. They are set before setLidarType
    // here and restored after the loop so later tests see their defaults.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " PD06 " << c.userPd06);
        InteractionMuchSet_NV window;
        g_nUserPD06 = c.userPd06;  // read by the set-up, after the constructor read config.ini
        g_bNewShowLidarParamStatus = c.showStatusGroup;
        window.setLidarType(c.type, displayName(c.type));
        EXPECT_EQ(isShown(&window, "CBox_FrameRate"), c.frameRate);
        EXPECT_EQ(isShown(&window, "label_FrameRate"), c.frameRate);
        EXPECT_EQ(isShown(&window, "groupBox_RunningTime"), c.runningTime);
        EXPECT_EQ(isShown(&window, "groupBox_SetAngle"), c.filters);
        if (c.filters) {
            EXPECT_EQ(isShown(&window, "widget_NV500W"), c.nv500w);
            // Checked only when the filter group is visible, since widgets inside a hidden group
            // say nothing about the type.
            EXPECT_EQ(isShown(&window, "comboBox_Resolution_H_angle_NVS3"), c.nvS3Resolution);
        }
        EXPECT_EQ(isShown(&window, "comboBox_isParityJudgmentShow"), c.frameDisplay);
        EXPECT_EQ(isShown(&window, "label_isParityJudgmentShow"), c.frameDisplay);
        EXPECT_EQ(child<QComboBox>(&window, "comboBox_isParityJudgmentShow")->count(), c.frameDisplayItems);
        EXPECT_EQ(isShown(&window, "groupBox_Self_Inspection"), c.inspection);
        EXPECT_EQ(isShown(&window, "pushButton_selfInspection"), c.inspection);
        // The watchdog timer exists only for the types that show the self-inspection group; in
        // this table that is kQd500View alone.
        EXPECT_EQ(window.statusTimer != nullptr, c.inspection);
        EXPECT_EQ(isShown(&window, "comboBox_NV51_Show"), c.nv51);
        EXPECT_EQ(isShown(&window, "groupBox_LidarStatus"), c.showStatusGroup);
        // The factory reset group stays hidden for every type until the access code opens it.
        EXPECT_FALSE(isShown(&window, "gBox_ReSetLidar"));
        // The log folder is the same for every type; only the file prefix follows the display
        // name.
        EXPECT_EQ(window.logRoot, "D:/NVLidar_Log/");
        EXPECT_EQ(window.logTypeName, "NV_display_" + displayName(c.type));
    }
    g_nUserPD06 = 0;
    g_bNewShowLidarParamStatus = false;
}

TEST_F(NvWindowFixture, FieldsAcceptOnlyWhatTheyCanWrite)
{
    InteractionMuchSet_NV window;
    window.setLidarType(kNvS3, displayName(kNvS3));
    // validate takes its cursor position by reference, so one variable serves every call.
    int position = 0;
    for (const char* address : {"lineEdit_SourceIP", "lineEdit_DestIP", "lineEdit_NTP", "Edit_ReSetIP",
                                "lineEdit_Subnet", "lineEdit_Gateway"}) {
        const QValidator* validator = child<QLineEdit>(&window, address)->validator();
        ASSERT_NE(validator, nullptr) << address;
        // An octet above 255 is refused outright. A trailing dot is only Intermediate, which lets
        // the user keep typing.
        QString typed = "192.168.1.256";
        EXPECT_EQ(validator->validate(typed, position), QValidator::Invalid) << address;
        typed = "192.168.1.";
        EXPECT_EQ(validator->validate(typed, position), QValidator::Intermediate) << address;
    }
    for (const char* port : {"lineEdit_DataPort", "lineEdit_DevPort"}) {
        const QValidator* validator = child<QLineEdit>(&window, port)->validator();
        ASSERT_NE(validator, nullptr) << port;
        // Six digits and letters are both refused for a port while it is typed.
        for (const char* refused : {"100000", "12a"}) {
            QString typed = refused;
            EXPECT_EQ(validator->validate(typed, position), QValidator::Invalid) << port << " " << refused;
        }
        QString typed = "65535";
        EXPECT_EQ(validator->validate(typed, position), QValidator::Acceptable) << port;
        // 1024 is Intermediate rather than Invalid: the validator lets it stand while typing. The
        // write itself refuses it, as the refusal table shows.
        typed = "1024";
        EXPECT_EQ(validator->validate(typed, position), QValidator::Intermediate) << port;
    }
    // The MAC is shown but never typed. The HV1 display below is read-only as well.
    EXPECT_FALSE(child<QLineEdit>(&window, "lineEdit_mac_addr")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(&window, "Edit_HV1_Show")->isReadOnly());
    auto* angle = child<QDoubleSpinBox>(&window, "doubleSpinBox_SetMin_H_angle");
    // The spin boxes clamp instead of refusing: -150 degrees becomes the -100 minimum, and 700 m
    // becomes the 655 m maximum.
    angle->setValue(-150.0);
    EXPECT_DOUBLE_EQ(angle->value(), -100.0);
    auto* distance = child<QDoubleSpinBox>(&window, "doubleSpinBox_SetMax_distanceValue");
    distance->setValue(700.0);
    EXPECT_DOUBLE_EQ(distance->value(), 655.0);
}

// A device packet updates the status displays and lamps at once. The editable settings change only
// when the user refreshes.
TEST_F(NvWindowFixture, DevicePacketShowsStatusLampsAndHardware)
{
    InteractionMuchSet_NV window;
    window.setLidarType(kNvS3, displayName(kNvS3));
    QSignalSpy hardware(&window, &InteractionMuchSetInit::sendHardwareInfo);
    auto device = devicePacket();
    // Bytes 92, 93 and 103 drive the GPS, PPS and phase lock lamps. Here 1 on byte 92 is red while
    // 0 on byte 93 and 1 on byte 103 are green.
    device[92] = 1;    // no GPS
    device[93] = 0;    // PPS present
    device[103] = 1;   // phase locked
    // 0,0,0,125 is 125 minutes. It is shown as "2::5 hh::mm": 2 hours and 5 minutes, with the
    // minutes not zero-padded.
    device[120] = 0, device[121] = 0, device[122] = 0, device[123] = 125;
    window.onLidarDifoData(device.data());
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_mac_addr")->text(), "00-1a-2b-3c-4d-5e");
    EXPECT_EQ(child<QLineEdit>(&window, "Edit_HV1_Show")->text(), "45.0011");
    EXPECT_EQ(child<QLineEdit>(&window, "Edit_RunningTime")->text(), "2::5 hh::mm");
    EXPECT_EQ(child<QLabel>(&window, "Label_GPState")->styleSheet(), kRed);
    EXPECT_EQ(child<QLabel>(&window, "Label_PPSState")->styleSheet(), kGreen);
    EXPECT_EQ(child<QLabel>(&window, "Label_PhaseLockedStatus")->styleSheet(), kGreen);
    // One hardware-info signal per device packet, carrying a list of six strings.
    ASSERT_EQ(hardware.count(), 1);
    EXPECT_EQ(hardware[0][0].toStringList().size(), 6);
    // Status only: the settings wait for a refresh.
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_Gateway")->text(), "255.255.255.255");

    // The first refresh after a packet raises no box and copies the packet into the settings
    // fields.
    window.onRefreshCilcked();
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_Gateway")->text(), "192.168.1.1");
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_Subnet")->text(), "255.255.255.0");
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_SoureSelection")->currentText(), "PTP_L2");
    EXPECT_EQ(child<QComboBox>(&window, "CBox_FrameRate")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_SendInvalidData")->currentIndex(), 1);
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(&window, "doubleSpinBox_SetMin_distanceValue")->value(), 1.5);
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(&window, "doubleSpinBox_SetMax_distanceValue")->value(), 200.0);
    // A second refresh with no new packet in between is refused with the port warning, so each
    // refresh uses up the packet it was given.
    window.onRefreshCilcked();
    EXPECT_EQ(boxTexts(), QStringList{"warning|Please check the device package port!"});
}

// getLidarParamStatus splits its text on commas and shows parts 3 to 6 (indexes 2 to 5) in the
// four edits. A missing or empty part clears its edit.
TEST_F(NvWindowFixture, ParameterStatusShowsItsThirdToSixthParts)
{
    InteractionMuchSet_NV window;
    window.setLidarType(kNvS3, displayName(kNvS3));
    const char* edits[] = {"Edit_LidarRunningStatus", "Edit_B_CodeSendingStatus", "Edit_ReceivingT_Status",
                           "Edit_InternalTimingFlagBit"};
    struct Case {
        std::string text;
        QStringList shown;
    };
    // Each row runs on the same window, so a row also shows that parts from the previous text do
    // not survive.
    const Case cases[] = {
        {"a,b,run,,recv,flag,g", {"run", "", "recv", "flag"}},
        {"a,b,run,code", {"run", "code", "", ""}},  // parts the text lacks stay empty
        {"only", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        window.getLidarParamStatus(c.text);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(child<QLineEdit>(&window, edits[i])->text(), c.shown[i]) << c.text << " " << edits[i];
    }
    // The string is built with an explicit length of 25 so it carries a NUL and trailing junk.
    // Only the text before the NUL is shown.
    window.getUTCTime(std::string("2024-03-20 10:00:00\0junk", 25));
    EXPECT_EQ(child<QLineEdit>(&window, "Edit_utc_time")->text(), "2024-03-20 10:00:00");
}

// Only a user's activated signal sends a driver choice. Refreshing and retranslating, which set
// the combos from code, must send nothing.
TEST_F(NvWindowFixture, DriverChoicesAreSentOnlyWhenPicked)
{
    InteractionMuchSet_NV window;
    window.setLidarType(kNv51, displayName(kNv51));
    std::vector<int> frameModes;
    std::vector<std::pair<int, std::vector<float>>> parameters;
    QObject::connect(&window, &InteractionMuchSetInit::sendSetNV500LineSetParam,
                     [&frameModes](int mode) { frameModes.push_back(mode); });
    QObject::connect(&window, &InteractionMuchSetInit::onSendLidarParamToDll,
                     [&parameters](int kind, std::vector<float>* values) { parameters.push_back({kind, *values}); });
    // Refresh and retranslate both run before the lists are checked, so neither may emit.
    refreshed(window, devicePacket());
    window.retranslate();
    EXPECT_TRUE(frameModes.empty());
    EXPECT_TRUE(parameters.empty());

    auto* parity = child<QComboBox>(&window, "comboBox_isParityJudgmentShow");
    // Choosing index 0 twice sends twice: a choice is sent on every activation, even when it does
    // not change.
    for (int index : {3, 0, 0}) {
        parity->setCurrentIndex(index);
        emit parity->activated(index);
    }
    EXPECT_EQ(frameModes, (std::vector<int>{3, 0, 0}));
    auto* nv51 = child<QComboBox>(&window, "comboBox_NV51_Show");
    nv51->setCurrentIndex(2);
    // NV51 choice index 2 goes out as parameter kind 1 with the single value 2.0.
    emit nv51->activated(2);
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters[0].first, 1);
    EXPECT_EQ(parameters[0].second, std::vector<float>{2.0f});
}

// Lamps are judged only when armed, and then on the third packet after arming. setLidarType arms
// them, the self-inspection button re-arms them, and setting statusRefresh arms them as the main
// window does.
TEST_F(NvWindowFixture, SelfInspectionJudgesOnTheThirdPacketAfterArming)
{
    InteractionMuchSet_NV window;
    window.setLidarType(kNvS3, displayName(kNvS3));
    const char* lamps[] = {"Label_MotorState", "Label_HV_State", "Label_TemperatureState", "Label_LaserState"};
    const auto colours = [&] {
        QStringList c;
        for (const char* lamp : lamps)
            c << (child<QLabel>(&window, lamp)->styleSheet() == kGreen ? "green" : "red");
        return c.join(' ');
    };
    auto device = devicePacket();
    // Every lamp input is good except the laser, so after judging only the laser lamp is red.
    device[943] = 0xFE;  // laser not good
    window.onLidarDifoData(device.data());
    // Two packets after arming leave the lamps red; the third one judges.
    window.onLidarDifoData(device.data());
    EXPECT_EQ(colours(), "red red red red");
    window.onLidarDifoData(device.data());
    EXPECT_EQ(colours(), "green green green red");

    device[943] = 0x01;
    window.onLidarDifoData(device.data());  // not armed: nothing judged
    EXPECT_EQ(colours(), "green green green red");
    // Pressing the button turns all four lamps red at once and re-arms them, so the good laser
    // shows only from the third packet on.
    window.onsSelfInspectionCilcked();
    EXPECT_EQ(colours(), "red red red red");
    window.onLidarDifoData(device.data());
    window.onLidarDifoData(device.data());
    EXPECT_EQ(colours(), "red red red red");
    window.onLidarDifoData(device.data());
    EXPECT_EQ(colours(), "green green green green");

    // The main window arms them when it shows the window.
    window.statusRefresh = true;
    // Byte 100 changed from 1 to 2 makes the same 3000 rpm fail the motor judgement while the
    // other three lamps stay green.
    device[100] = 2;  // 3000 rpm at the 25 % rate
    for (int i = 0; i < 3; ++i)
        window.onLidarDifoData(device.data());
    EXPECT_EQ(colours(), "red green green green");
}

// The watchdog only exists for a type with self-inspection, here kQd500View. It ticks every 3 s
// and uses packet arrival to keep the judged lamps alive.
TEST_F(NvWindowFixture, WatchdogTurnsTheLampsRedWhenPacketsStop)
{
    InteractionMuchSet_NV window;
    window.setLidarType(kQd500View, displayName(kQd500View));
    ASSERT_NE(window.statusTimer, nullptr);
    EXPECT_TRUE(window.statusTimer->isActive());
    EXPECT_EQ(window.statusTimer->interval(), 3000);
    const auto lampsGreen = [&] {
        return child<QLabel>(&window, "Label_MotorState")->styleSheet() == kGreen
            && child<QLabel>(&window, "Label_LaserState")->styleSheet() == kGreen;
    };
    const auto device = devicePacket();
    for (int i = 0; i < 3; ++i)
        window.onLidarDifoData(device.data());
    EXPECT_TRUE(lampsGreen());
    // Kept to show that the watchdog touches only the judged lamps, not the GPS state lamp.
    const QString gpsLamp = child<QLabel>(&window, "Label_GPState")->styleSheet();

    // Packets keep coming: each tick re-arms, the third packet after it judges again.
    for (int tick = 0; tick < 2; ++tick) {
        // A tick re-arms the lamps without changing their colours. Three more packets then judge
        // them green again.
        window.TimerTimeout();
        EXPECT_TRUE(lampsGreen());
        for (int i = 0; i < 3; ++i)
            window.onLidarDifoData(device.data());
        EXPECT_TRUE(lampsGreen());
    }
    // Packets stop: the first tick finds the last packet, the second turns the lamps red.
    window.TimerTimeout();
    EXPECT_TRUE(lampsGreen());
    // The second tick with no packet in between turns the judged lamps red.
    window.TimerTimeout();
    EXPECT_EQ(child<QLabel>(&window, "Label_MotorState")->styleSheet(), kRed);
    EXPECT_EQ(child<QLabel>(&window, "Label_LaserState")->styleSheet(), kRed);
    EXPECT_EQ(child<QLabel>(&window, "Label_GPState")->styleSheet(), gpsLamp);  // the state lamps keep theirs
}

// Each write refusal shows a warning with its own text. The texts are compared verbatim, including
// their spelling and punctuation.
TEST_F(NvWindowFixture, WriteRefusalsShowTheirTexts)
{
    InteractionMuchSet_NV window;
    window.setLidarType(kNvS3, displayName(kNvS3));
    // Writing before any device packet has been refreshed is refused with the refresh warning.
    window.onOK_Clicked();  // nothing received yet
    EXPECT_EQ(boxTexts(), QStringList{"warning|Please click on the the 'Refresh State!!!"});

    // Each row gives a field, the text typed into it and the expected warning. A null text marks a
    // value the write accepts, such as port 1025 or NTP 0.0.0.0.
    expectWriteAnswers(window, devicePacket(), {
        {"lineEdit_SourceIP", "", "Please enter the full Lidar IP address!!"},
        {"lineEdit_SourceIP", "192.168.1.", "Please enter the full Lidar Source IP address!!"},
        {"lineEdit_SourceIP", "192.168.1", "Please enter the full Lidar Source IP address!!"},
        {"lineEdit_SourceIP", "224.1.1.1", "The Lidar IP cannot be set to 224.x.x.x!!!"},
        {"lineEdit_DestIP", "192.168.1", "Please enter the full Dest IP address!!"},
        {"lineEdit_DataPort", "1024", "Please check the DataPort! Port cannot be lower than 1025 and be upperr than 65535!!"},
        {"lineEdit_DataPort", "1025", nullptr},
        {"lineEdit_DevPort", "65536", "Please check the EquipmentPort! Port cannot be lower than 1025 and be upperr than 65535!!"},
        {"lineEdit_NTP", "", "Please enter the full NTP IP address!!"},
        {"lineEdit_NTP", "10.0.0", "Please enter the full NTP IP address!"},
        {"lineEdit_NTP", "127.0.0.1", "The NTP IP cannot be set to 127.x.x.x!!!"},
        {"lineEdit_NTP", "0.0.0.0", nullptr},
        {"lineEdit_Gateway", "192.168.1", "Please enter the full Gateway IP address!!"},
        {"lineEdit_Subnet", "255.255.", "Please enter the full Subnet mask IP address!!"},
    });
}

// Equal ports are refused without using up the refreshed packet. An equal computer and lidar
// address is refused and also requires a new refresh before the next write.
TEST_F(NvWindowFixture, EqualAddressesNeedANewPacketButEqualPortsDoNot)
{
    InteractionMuchSet_NV window;
    window.setLidarType(kNvS3, displayName(kNvS3));
    refreshed(window, devicePacket());
    auto* dataPort = child<QLineEdit>(&window, "lineEdit_DataPort");
    // 2369 is also the device port from the packet, so both ports are equal.
    dataPort->setText("2369");
    window.onOK_Clicked();
    EXPECT_EQ(lastBox(), "warning|The port numbers cannot be the same!!");
    EXPECT_TRUE(writeLogs(window).isEmpty());  // refused before anything is logged
    // A typed entry refused while the packet is built leaves the device packet it was
    // refused against in a "Before" log.
    dataPort->setText("1024");
    window.onOK_Clicked();
    EXPECT_EQ(lastBox(), "warning|Please check the DataPort! Port cannot be lower than 1025 and be upperr than 65535!!");
    ASSERT_EQ(writeLogs(window).size(), 1);
    EXPECT_TRUE(writeLogs(window)[0].endsWith("__Before.ini"));
    // Back to the packet's own port, the write goes through and sends the packet twice.
    dataPort->setText("2368");
    window.onOK_Clicked();
    EXPECT_EQ(lastBox(), "Tips|Setup completed");
    EXPECT_EQ(sends.sent.size(), 2u);

    // A fresh refresh so the address checks start from a usable packet.
    refreshed(window, devicePacket());
    child<QLineEdit>(&window, "lineEdit_DestIP")->setText("192.168.1.200");
    window.onOK_Clicked();
    EXPECT_EQ(lastBox(), "warning|The Computer IP cannot be set to the same as the Lidar IP.Please reset it!");
    child<QLineEdit>(&window, "lineEdit_DestIP")->setText("192.168.1.102");
    // The address is now different, yet the write is still refused: the equal-address refusal used
    // up the refresh, and no packet has come since.
    window.onOK_Clicked();
    EXPECT_EQ(lastBox(), "warning|Please click on the the 'Refresh State!!!");
    EXPECT_EQ(sends.sent.size(), 2u);
}

// A write starts from the refreshed device packet, overlays the header and the form's values,
// sends it twice to the lidar, then waits for the next packet to refresh the form.
TEST_F(NvWindowFixture, WriteSendsTheFormAndRefreshesFromTheNextPacket)
{
    InteractionMuchSet_NV window;
    window.setLidarType(kNvS3, displayName(kNvS3));
    const auto device = devicePacket();
    refreshed(window, device);
    child<QLineEdit>(&window, "lineEdit_Gateway")->clear();
    child<QComboBox>(&window, "comboBox_SendInvalidData")->setCurrentIndex(0);
    child<QComboBox>(&window, "comboBox_Resolution_H_angle_NVS3")->setCurrentIndex(1);
    child<QDoubleSpinBox>(&window, "doubleSpinBox_SetMax_distanceValue")->setValue(300.0);
    // With index -1 the frame-rate combo offers nothing, so the byte keeps the value the lidar
    // sent.
    child<QComboBox>(&window, "CBox_FrameRate")->setCurrentIndex(-1);  // no item: the lidar's byte stays
    window.onOK_Clicked();
    EXPECT_EQ(boxTexts(), QStringList{"Tips|Setup completed"});
    ASSERT_EQ(sends.sent.size(), 2u);
    for (const auto& sent : sends.sent) {
        EXPECT_EQ(sent.address, "192.168.1.200");
        EXPECT_EQ(sent.port, 2368);
        EXPECT_EQ(sent.bytes, sends.sent[0].bytes);
    }
    std::vector<uint8_t> expected(device.begin(), device.end());
    // The first eight bytes are replaced by the command header. The values are taken as they
    // stand.
    const uint8_t header[8] = {0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xAA, 0xAA};
    std::copy(header, header + 8, expected.begin());
    std::fill(expected.begin() + 32, expected.begin() + 36, 0);  // the emptied gateway
    // Invalid-data index 0 reverses the packet's AA 00 to 00 AA.
    expected[87] = 0x00, expected[88] = 0xAA;
    // 300 m is written as 30000, which is 0x7530.
    expected[104] = 0x75, expected[105] = 0x30;
    // Bytes 160 to 167 are cleared on every write; the factory reset packet clears them too.
    std::fill(expected.begin() + 160, expected.begin() + 168, 0);
    // The last two bytes of the 1206 are overwritten with fixed values.
    expected[1204] = 0x0F, expected[1205] = 0xF0;
    EXPECT_EQ(sends.sent[0].bytes, expected);
    // After a write, refreshRequest is 1 and refreshDone is false until the next device packet
    // arrives.
    EXPECT_EQ(window.refreshRequest, 1);
    EXPECT_FALSE(window.refreshDone);

    // The next device packet fills the form with what the lidar now reports, without a box.
    window.onLidarDifoData(device.data());
    // Still only the "Setup completed" box: the automatic refresh after a write raises no box.
    EXPECT_EQ(boxTexts().size(), 1);
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_Gateway")->text(), "192.168.1.1");
    // The form now shows the lidar's report, so the 300 m typed before the write gives way to the
    // 200 m in the packet.
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(&window, "doubleSpinBox_SetMax_distanceValue")->value(), 200.0);
    EXPECT_EQ(window.refreshRequest, 0);
}

// PD06 and PD06_C: byte 104 is the standby switch, so the maximum-distance field shows no
// number and takes none, and a write changes byte 104 only by the standby choice.
TEST_F(NvWindowFixture, Pd06StandbyWritesLeaveTheDistanceBytesAsTheDeviceSentThem)
{
    struct Case {
        int type;
        int standbyChosen;
    };
    // 27 and 28 are the two types with the standby switch. Each is written with standby off and
    // with standby on.
    const Case cases[] = {{27, 0}, {27, 1}, {28, 0}, {28, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " standby " << c.standbyChosen);
        InteractionMuchSet_NV window;
        window.setLidarType(c.type, displayName(c.type));
        auto device = devicePacket();
        // With byte 104 used as a switch, 01 30 must not be shown or written back as a distance.
        device[104] = 1, device[105] = 0x30;  // standby on; 01 30 is no distance of 3.04 m
        refreshed(window, device);
        auto* distance = child<QDoubleSpinBox>(&window, "doubleSpinBox_SetMax_distanceValue");
        EXPECT_TRUE(distance->isReadOnly());
        EXPECT_EQ(distance->text(), "--");
        EXPECT_EQ(child<QComboBox>(&window, "comboBox_StandbyMode")->currentIndex(), 1);

        child<QComboBox>(&window, "comboBox_StandbyMode")->setCurrentIndex(c.standbyChosen);
        sends.sent.clear();
        window.onOK_Clicked();
        ASSERT_EQ(sends.sent.size(), 2u) << boxTexts().join(" / ").toStdString();
        // Byte 104 holds the chosen standby state. Bytes 105 and 101 are sent exactly as the
        // device reported them.
        EXPECT_EQ(sends.sent[0].bytes[104], c.standbyChosen);
        EXPECT_EQ(sends.sent[0].bytes[105], 0x30);
        EXPECT_EQ(sends.sent[0].bytes[101], device[101]);
        // The box list is cleared per row so the failure message above shows only this row's
        // boxes.
        boxes.boxes.clear();
    }

    // The other types keep an editable distance.
    InteractionMuchSet_NV nvS3;
    nvS3.setLidarType(kNvS3, displayName(kNvS3));
    refreshed(nvS3, devicePacket());
    EXPECT_FALSE(child<QDoubleSpinBox>(&nvS3, "doubleSpinBox_SetMax_distanceValue")->isReadOnly());
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(&nvS3, "doubleSpinBox_SetMax_distanceValue")->value(), 200.0);
}

// The "Setup completed" box keeps the event loop running: a device packet decoded while it
// is open is not the packet after the write, neither for the next Set nor for the "New" log.
TEST_F(NvWindowFixture, PacketWhileTheSetupBoxIsOpenDoesNotCount)
{
    // Packet timing matters here. The fixture clock is advanced by hand, and its times decide
    // which packet counts as the one after the write.
    InteractionMuchSet_NV window;
    window.setLidarType(kNvS3, displayName(kNvS3));
    const auto device = devicePacket();
    refreshed(window, device);
    boxes.boxes.clear();

    // The user reads the box for 3 s while the lidar keeps reporting.
    pressWhileBoxIsOpen(QStringLiteral("Setup completed"), [&] { window.onOK_Clicked(); }, [&] {
        clock.advanceMs(3000);
        window.onLidarDifoData(device.data());
    });
    EXPECT_EQ(boxTexts(), QStringList{"Tips|Setup completed"});
    ASSERT_EQ(sends.sent.size(), 2u);
    QStringList written = writeLogs(window);
    // Two logs after the write: the "Before" log and the "Modify" log. No "New" log comes from the
    // packet read while the box was open.
    ASSERT_EQ(written.size(), 2);
    EXPECT_TRUE(written[1].endsWith("__Modify.ini"));

    // Still refused with the refresh warning, so the packet during the box did not clear the
    // refresh request.
    window.onOK_Clicked();
    EXPECT_EQ(lastBox(), "warning|Please click on the the 'Refresh State!!!");
    EXPECT_EQ(sends.sent.size(), 2u);

    // The packets after the box: the first allows the next Set, the one 3 s after the box is
    // the "New" log.
    clock.advanceMs(1000);
    window.onLidarDifoData(device.data());
    EXPECT_TRUE(window.refreshDone);
    EXPECT_EQ(writeLogs(window).size(), 2);
    clock.advanceMs(2000);
    window.onLidarDifoData(device.data());
    written = writeLogs(window);
    ASSERT_EQ(written.size(), 3);
    // The "New" log is written by the packet 3 s after the box, and its file name ends in that
    // packet's time from the fixture clock.
    EXPECT_TRUE(written[2].endsWith("-10-00-06-500__New.ini")) << written[2].toStdString();
    // refreshDone now lets a second write go out with its two sends.
    window.onOK_Clicked();
    EXPECT_EQ(lastBox(), "Tips|Setup completed");
    EXPECT_EQ(sends.sent.size(), 4u);
}

TEST_F(NvWindowFixture, DestinationFollowsTheTypeAndTheReportedAddress)
{
    struct Case {
        int type;
        std::vector<unsigned char> device;
        const char* destination;
    };
    const Case cases[] = {
        {kQd500View, devicePacket(10, 0, 0, 7), "192.168.2.102"},
        {kNvS3, devicePacket(10, 0, 0, 7), "10.0.0.7"},
        {kNvS3, devicePacket(0, 0, 0, 0), "192.168.1.200"},
        {kNv500W, devicePacket(255, 255, 255, 255), "192.168.1.200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        sends.sent.clear();
        InteractionMuchSet_NV window;
        window.setLidarType(c.type, displayName(c.type));
        refreshed(window, c.device);
        child<QLineEdit>(&window, "lineEdit_SourceIP")->setText("192.168.1.201");
        window.onOK_Clicked();
        ASSERT_EQ(sends.sent.size(), 2u);
        EXPECT_EQ(sends.sent[0].address, c.destination);
        EXPECT_EQ(sends.sent[1].address, c.destination);
        EXPECT_EQ(sends.sent[0].bytes[13], 201);
    }
}

TEST_F(NvWindowFixture, LanguageChangeKeepsTheFormAsTheUserLeftIt)
{
    InteractionMuchSet_NV window;
    // g_nUserPD06 is read only by setLidarType, so putting it back to 0 right after leaves the
    // window in its PD06 form.
    g_nUserPD06 = 1;
    window.setLidarType(kNvS1S2, displayName(kNvS1S2));
    g_nUserPD06 = 0;
    window.setWindowTitle("InteractionMuchSet_GetLidarDataType_NV_S1S2");
    refreshed(window, devicePacket(10, 0, 0, 7));
    child<QComboBox>(&window, "comboBox_isParityJudgmentShow")->setCurrentIndex(1);
    child<QComboBox>(&window, "comboBox_Resolution_H_angle_NVS3")->setCurrentIndex(1);
    child<QLineEdit>(&window, "Edit_ReSetIP")->setText("192.168.1.77");
    // A lamp set by hand before retranslating must keep its colour afterwards.
    child<QLabel>(&window, "Label_GPState")->setStyleSheet(kGreen);
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(":/Language/Resources/Language/DLL_language_zh.qm"));
    QCoreApplication::installTranslator(&chinese);
    window.retranslate();
    // The translator is removed right after retranslate, so later tests run in English again.
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_EQ(child<QGroupBox>(&window, "groupBox")->title(), QString::fromUtf8("雷达配置"));
    EXPECT_EQ(child<QLabel>(&window, "label_SourceIP")->text(), QString::fromUtf8("雷达IP:"));

    // A language change rebuilds the texts but keeps the refreshed values and what the user typed
    // or picked.
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_SourceIP")->text(), "10.0.0.7");
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_Gateway")->text(), "192.168.1.1");
    EXPECT_EQ(child<QLineEdit>(&window, "Edit_ReSetIP")->text(), "192.168.1.77");
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_SoureSelection")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_Resolution_H_angle_NVS3")->currentIndex(), 1);
    auto* frameDisplay = child<QComboBox>(&window, "comboBox_isParityJudgmentShow");
    // The frame display keeps its two PD06 items, in Chinese, though g_nUserPD06 is 0 when
    // retranslate runs.
    EXPECT_EQ(items(frameDisplay), (QStringList{QString::fromUtf8("单帧显示"), QString::fromUtf8("叠帧显示")}));
    EXPECT_EQ(frameDisplay->currentIndex(), 1);
    EXPECT_EQ(child<QLabel>(&window, "Label_GPState")->styleSheet(), kGreen);
    // A title set from code survives retranslate instead of being replaced by a translated one.
    EXPECT_EQ(window.windowTitle(), "InteractionMuchSet_GetLidarDataType_NV_S1S2");
}

TEST_F(NvWindowFixture, PlaybackHidesTheWriteAndResetButtons)
{
    InteractionMuchSet_NV window;
    window.setLidarType(kNvS3, displayName(kNvS3));
    // Taken before the mode change. It is checked with isHidden because its group is hidden, so
    // its own visibility flag is what changes.
    auto* reset = child<QPushButton>(&window, "Btn_Reset");  // inside the hidden reset group
    window.setOffLineMode(true);
    EXPECT_FALSE(isShown(&window, "pushButton_OK"));
    // Offline mode hides the write and the reset buttons but keeps refresh.
    EXPECT_TRUE(reset->isHidden());
    EXPECT_TRUE(isShown(&window, "pushButton_Refresh"));
    window.setOffLineMode(false);
    EXPECT_TRUE(isShown(&window, "pushButton_OK"));
    EXPECT_FALSE(reset->isHidden());
}

// The factory reset group opens only after the access code is sent to the code dialog. A
// successful reset closes it again.
TEST_F(NvWindowFixture, AccessCodeOpensTheFactoryReset)
{
    InteractionMuchSet_NV window;
    window.setLidarType(kNvS3, displayName(kNvS3));
    window.codeDialog.sendCode(g_FactoryResetCode);
    ASSERT_FALSE(child<QGroupBox>(&window, "gBox_ReSetLidar")->isHidden());
    // A packet of all 0x5A makes it visible which bytes the reset copies from the device and which
    // it sets itself.
    const std::vector<unsigned char> device(1206, 0x5A);
    window.onLidarDifoData(device.data());
    child<QLineEdit>(&window, "Edit_ReSetIP")->setText("192.168.1.77");
    child<QPushButton>(&window, "Btn_Reset")->click();
    ASSERT_EQ(sends.sent.size(), 1u);
    EXPECT_EQ(sends.sent[0].address, "192.168.1.77");
    EXPECT_EQ(sends.sent[0].port, 2368);
    const auto& p = sends.sent[0].bytes;
    ASSERT_EQ(p.size(), 1206u);
    EXPECT_EQ(std::vector<uint8_t>(p.begin() + 10, p.begin() + 28),
              (std::vector<uint8_t>{192, 168, 1, 200, 192, 168, 1, 102, 0x04, 0x84, 0x8A, 0x00, 0x00, 0x02, 0x09, 0x40,
                                    0x09, 0x41}));
    // NTP, gateway and mask (28 to 39) are zeroed, 40 to 159 come from the device packet, and 160
    // to 167 are zeroed as in a write.
    EXPECT_TRUE(std::all_of(p.begin() + 28, p.begin() + 40, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(p.begin() + 40, p.begin() + 160, [](uint8_t b) { return b == 0x5A; }));
    EXPECT_TRUE(std::all_of(p.begin() + 160, p.begin() + 168, [](uint8_t b) { return b == 0; }));
    // The reset is sent once, to the typed address on port 2368, and the group hides again.
    EXPECT_EQ(lastBox(), "Tips|Reset completed !");
    EXPECT_TRUE(child<QGroupBox>(&window, "gBox_ReSetLidar")->isHidden());
}

// The NV window set's factory builds this class as the settings window.
TEST(NvModelWindowsTest, FamilyGetsItsSettingsWindow)
{
    const FactoryWindows windows(LidarWindowSet::NV, true);
    EXPECT_NE(dynamic_cast<InteractionMuchSet_NV*>(windows.settings), nullptr);
}

// The lidar on 127.0.0.1:2368 gets the configuration packet twice; the write leaves its
// "Before" and "Modify" logs, and the first device packet 3 s after it the "New" log.
TEST_F(LoopbackWriteFixture, NvLidarGetsTheWriteTwiceAndItsLogs)
{
    InteractionMuchSet_NV window;
    window.setLidarType(kNvS3, displayName(kNvS3));
    const auto device = devicePacket(127, 0, 0, 1);
    refreshed(window, device);
    child<QLineEdit>(&window, "lineEdit_SourceIP")->setText("192.168.1.201");
    window.onOK_Clicked();
    EXPECT_EQ(boxTexts(), QStringList{"Tips|Setup completed"});
    for (int i = 0; i < 2; ++i) {
        // Each of the two sends arrives as one whole 1206-byte datagram.
        const std::vector<uint8_t> got = NextDatagram(lidar.socket);
        ASSERT_EQ(got.size(), 1206u) << "datagram " << i;
        EXPECT_EQ(got[0], 0xAA);
        EXPECT_EQ(got[13], 201);
        // Bytes 168 to 1203 pass through from the device packet unchanged. The two final bytes are
        // excluded because the write overwrites them.
        EXPECT_TRUE(std::equal(device.begin() + 168, device.begin() + 1204, got.begin() + 168));
    }

    // The helper returns the log names in order, so index 2 is the "New" log, named with the
    // window's logTypeName prefix.
    const QStringList written = expectWriteLogsThenNew(window, device);
    EXPECT_TRUE(written.value(2).startsWith("NV_display_")) << written.value(2).toStdString();
}

}  // namespace
