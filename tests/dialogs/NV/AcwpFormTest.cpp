// The NV advanced form offscreen with fake hosted tools: construction and set-up per type,
// refresh, the full write through the send seam with its refusals, the device-packet
// handler and the relays to the tools and the driver.
#include "AcwpTestSupport.h"

#include <ACWPSettingUI.h>

#include <IntegrationSettings.h>
#include <LidarIntegration.h>
#include <ModelWindowFactory.h>
#include <TestHelpers.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTranslator>

namespace {

using namespace cw::nv;

// A new form has no parent and does not quit the application on close. Its eleven pages come in a
// fixed order, and Set stays disabled until a device packet has been taken as a refresh. Each
// hosted tool sits inside its own page. Destroying the form takes those tools with it.
TEST_F(AcwpFormTest, ConstructionWaitsForTheFirstRefreshWithTheToolsOnTheirPages)
{
    auto form = std::make_unique<ACWPSettingUI>();
    EXPECT_EQ(form->parentWidget(), nullptr);
    // Without this attribute, closing the form as the last top-level window could end the whole
    // application.
    EXPECT_FALSE(form->testAttribute(Qt::WA_QuitOnClose));
    auto* tabs = child<QTabWidget>(form.get(), "tabWidget");
    EXPECT_EQ(pageNames(tabs), (QStringList{"tab|雷达参数", "tab_10|JF01", "tab_8|棱镜补偿", "tab_2|雷达状态",
                                            "tab_3|反射率增量", "tab_4|新校准方式bin文件写入", "tab_5|调光工具",
                                            "tab_11|网口调光工具", "tab_7|ADC调光工具", "tab_6|校准功能", "tab_9|WNT4"}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(child<QPushButton>(form.get(), "Btn_Set")->isEnabled());
    for (const char* hidden : {"CBox_Mode_Change", "label_deadZone", "Edit_deadZone", "label_188",
                               "Edit_DistortionNum_5", "label_191", "Edit_DistortionNum_8"})
        EXPECT_TRUE(child<QWidget>(form.get(), hidden)->isHidden()) << hidden;
    EXPECT_EQ(child<QLabel>(form.get(), "Label_PumpPowerState")->styleSheet(),
              "image: url(:/image/Resources/images/Red.png);");
    EXPECT_EQ(shown(form.get(), "Edit_PumpingWorkSet_I"), "0");

    // Each tool is an embedded child of its page, not a window of its own.
    const std::pair<QWidget*, const char*> placed[] = {{tools.tableWriter, "tab_4"},
                                                       {tools.dimmingTool, "tab_5"},
                                                       {tools.calibrationBench, "tab_6"},
                                                       {tools.netDimmingTool, "tab_11"}};
    // Qt deletes a child with its parent, so the embedding here is also what the isNull checks at
    // the end depend on.
    for (const auto& [tool, page] : placed) {
        ASSERT_NE(tool, nullptr) << page;
        EXPECT_EQ(tool->parentWidget(), child<QWidget>(form.get(), page)) << page;
        EXPECT_FALSE(tool->isWindow()) << page;
    }
    EXPECT_EQ(child<QWidget>(form.get(), "widget_HandV_maxmin")->parentWidget(), child<QWidget>(form.get(), "tab_5"));

    // A refresh before any device packet only warns.
    child<QPushButton>(form.get(), "Btn_LidarRefresh")->click();
    EXPECT_EQ(boxTexts(), QStringList{"warning|Please check the device package port!"});
    EXPECT_FALSE(child<QPushButton>(form.get(), "Btn_Set")->isEnabled());

    // The tools are held through guarded pointers, which turn null once their page, and so the
    // form, is destroyed.
    form.reset();
    EXPECT_TRUE(tools.tableWriter.isNull());
    EXPECT_TRUE(tools.dimmingTool.isNull());
    EXPECT_TRUE(tools.calibrationBench.isNull());
    EXPECT_TRUE(tools.netDimmingTool.isNull());
}

// When the tool factory yields no tools, the form still refreshes and enables Set, and a page such
// as tab_6 keeps a single placeholder widget.
TEST_F(AcwpFormTest, AbsentToolsLeaveTheirPagesEmpty)
{
    // The setter hands back the factory it replaces, which is put back at the end so later tests
    // get the fake tools again.
    const NvHostedToolsFactory fakes = setNvHostedToolsFactory([](QWidget*) { return NvHostedTools{}; });
    {
        // The form lives in its own scope so that it is destroyed before the earlier factory is
        // restored.
        ACWPSettingUI form;
        form.setLidarType(kTypeNV500W, "NV500W");
        // Relaying a picked angle window with no tools present must not touch a missing tool.
        form.selectAngleRange = {10.5f, 20.25f, -1.5f, 2.0f};
        form.showSelectAngleRange(1);
        // A refresh request of 1 makes the next device packet count as a refresh, which is what
        // enables Set.
        form.refreshRequest = 1;
        const auto device = nvDevicePacket();
        form.onLidarDifoData(device.data());
        EXPECT_TRUE(child<QPushButton>(&form, "Btn_Set")->isEnabled());
        EXPECT_EQ(child<QWidget>(&form, "tab_6")->findChildren<QWidget*>().size(), 1);  // the placeholder
    }
    setNvHostedToolsFactory(fakes);
}

// Cancel only hides the form; nothing is sent, and device packets are still handled while it is
// hidden. Offline playback hides Set without disabling it.
TEST_F(AcwpFormTest, CancelHidesAndPlaybackHidesTheWriteButton)
{
    auto form = refreshedForm(24, nvDevicePacket());
    auto* set = child<QPushButton>(form.get(), "Btn_Set");
    form->show();
    child<QPushButton>(form.get(), "Btn_Cancel")->click();
    EXPECT_TRUE(form->isHidden());
    EXPECT_TRUE(sends.sent.empty());
    // The word 0x04CD at bytes 80 and 81 is expected to show as "25.012" in the first temperature
    // edit.
    const auto device = nvDevicePacket({{80, {0x04, 0xCD}}});
    form->onLidarDifoData(device.data());  // still handled while hidden
    EXPECT_EQ(shown(form.get(), "Edit_RXTemperature_1"), "25.012");

    EXPECT_TRUE(set->isEnabled());
    // Playback mode hides Set, and leaving playback shows it again. The enabled state from the
    // refresh is kept throughout.
    form->setOffLineMode(true);
    EXPECT_TRUE(set->isHidden());
    form->setOffLineMode(false);
    EXPECT_FALSE(set->isHidden());
}

// Each type from 22 to 31 is built under both display-switch values, and the test checks which
// group boxes are visible and which pages stay in the tab widget.
TEST_F(AcwpFormTest, SetUpShowsEachTypesGroupsAndTheDisplaySwitchHidesPages)
{
    struct Expect {
        bool galvanometerCalibration, angleV, angleH, galvanometerControl, laserDelayed, deadZone, rows5to8;
    };
    // Types 27 and 28 count as pd06, and 29 as nv500w. For example, type 29 with the display on
    // expects galvanometer calibration, the horizontal angle box, galvanometer control and rows 5
    // to 8. Type 27 with the display off expects only galvanometer calibration and the dead-zone
    // pair.
    auto expected = [](int type, bool display) {
        const bool pd06 = type == 27 || type == 28, nv500w = type == 29;
        return Expect{pd06 || nv500w, !nv500w && display, display, !pd06, pd06 && display, pd06, nv500w};
    };
    const QStringList allPages = {"tab", "tab_10", "tab_8", "tab_2", "tab_3", "tab_4",
                                  "tab_5", "tab_11", "tab_7", "tab_6", "tab_9"};
    const QStringList reachable = {"tab", "tab_10", "tab_8", "tab_11", "tab_7", "tab_6", "tab_9"};
    for (int display : {0, 1}) {
        setDisplaySwitch(display);
        for (int type = 22; type <= 31; ++type) {
            // The list is cleared so each form's set-up records only its own call: one entry, 0
            // for type 29 and 1 for every other type.
            tools.keepChannelCounts.clear();
            ACWPSettingUI form;
            form.setLidarType(type, "name");
            const Expect e = expected(type, display != 0);
            auto shownNow = [&form](const char* name) { return !child<QWidget>(&form, name)->isHidden(); };
            const std::string where = "type " + std::to_string(type) + " display " + std::to_string(display);
            EXPECT_EQ(shownNow("groupBox_GalvanometerCalibration"), e.galvanometerCalibration) << where;
            EXPECT_EQ(shownNow("gbox_Angle_V"), e.angleV) << where;
            EXPECT_EQ(shownNow("gbox_Angle_H"), e.angleH) << where;
            EXPECT_EQ(shownNow("gbox_GalvanometerControl"), e.galvanometerControl) << where;
            EXPECT_EQ(shownNow("gbox__LaserDelayed"), e.laserDelayed) << where;
            EXPECT_EQ(shownNow("label_deadZone") && shownNow("Edit_deadZone"), e.deadZone) << where;
            EXPECT_EQ(shownNow("label_189") && shownNow("Edit_DistortionNum_6"), e.rows5to8) << where;
            EXPECT_FALSE(shownNow("CBox_Mode_Change")) << where;
            EXPECT_EQ(tools.keepChannelCounts, std::vector<int>{type == 29 ? 0 : 1}) << where;
            EXPECT_EQ(form.lidarType, type);

            QStringList pages;
            auto* tabs = child<QTabWidget>(&form, "tabWidget");
            for (int i = 0; i < tabs->count(); ++i)
                pages << tabs->widget(i)->objectName();
            // With the display switch off, tab_2, tab_3, tab_4 and tab_5 are taken out of the tab
            // widget; the other seven remain in the same order.
            EXPECT_EQ(pages, display ? allPages : reachable) << where;
            // A page taken out still exists and is still filled.
            EXPECT_NE(form.findChild<QWidget*>("tab_2"), nullptr);
        }
    }
}

// NV_S3 gets a 20-item scan-mode list. QD500 View gets 15 items, where index 6 is an empty entry
// rather than a missing one.
TEST_F(AcwpFormTest, ScanModeListPerType)
{
    ACWPSettingUI nvs3;
    nvs3.setLidarType(kTypeNVS3, "NV_S3");
    auto* scan = child<QComboBox>(&nvs3, "CBox_ScanMode");
    ASSERT_EQ(scan->count(), 20);
    const std::pair<int, const char*> nvs3Texts[] = {{0, "180-R(8度ROI)"}, {1, "144-Q"}, {5, "144-R"}, {6, "128-Q"},
                                                      {7, "400线叠帧模式(2帧)"}, {14, "PD系列"}, {15, "120"},
                                                      {18, "180"}, {19, "标准模式"}};
    for (const auto& [index, text] : nvs3Texts)
        EXPECT_EQ(scan->itemText(index), QString::fromUtf8(text)) << index;

    ACWPSettingUI qd500;
    qd500.setLidarType(kTypeQD500View, "QD500_View_V1");
    scan = child<QComboBox>(&qd500, "CBox_ScanMode");
    ASSERT_EQ(scan->count(), 15);
    EXPECT_EQ(scan->itemText(1), "128-Q");
    EXPECT_EQ(scan->itemText(5), "128-R");
    EXPECT_EQ(scan->itemText(6), "");
}

// A retranslate must rebuild texts without losing what the refresh or the user selected. It also
// must not replace a window title set from outside.
TEST_F(AcwpFormTest, LanguageChangeKeepsEverySelectionAndTheTitle)
{
    // The packet selects scan mode 0x5C, which the form shows as index 17 "160", and APD word
    // 0x0004, which selects APD item 4.
    auto form = refreshedForm(kTypeNVS3, nvDevicePacket({{kScanMode, {0x5C}}, {kApdWord, {0x00, 0x04}}}));
    form->setWindowTitle("AdvancedParameteSet_GetLidarDataType_NV_S3");
    child<QLineEdit>(form.get(), "Edit_Prism")->setText("1234");
    child<QComboBox>(form.get(), "CBox_LightSwitch")->setCurrentIndex(1);
    QTranslator chinese;
    // If the resource fails to load, the assertion stops the test before any text check could pass
    // by accident.
    ASSERT_TRUE(chinese.load(":/Language/Resources/Language/DLL_language_zh.qm"));
    QCoreApplication::installTranslator(&chinese);
    form->retranslate();
    // The translator is removed before the second retranslate, so that call must bring the English
    // texts back.
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_EQ(child<QPushButton>(form.get(), "Btn_Set")->text(), "设置");
    EXPECT_EQ(child<QLabel>(form.get(), "label_3")->text(), "种子源状态1：");

    form->retranslate();
    auto* scan = child<QComboBox>(form.get(), "CBox_ScanMode");
    EXPECT_EQ(scan->count(), 20);
    // Both retranslates rebuild the combo lists, yet the scan-mode index and text survive them.
    EXPECT_EQ(scan->currentIndex(), 17);
    EXPECT_EQ(scan->currentText(), "160");
    EXPECT_EQ(scan->itemText(1), "144-Q");
    EXPECT_EQ(shown(form.get(), "CBox_APDType"), "4");
    EXPECT_EQ(shown(form.get(), "CBox_LightSwitch"), "1");
    EXPECT_EQ(shown(form.get(), "Edit_Prism"), "1234");
    EXPECT_EQ(child<QPushButton>(form.get(), "Btn_Set")->text(), "Set");
    EXPECT_EQ(form->windowTitle(), "AdvancedParameteSet_GetLidarDataType_NV_S3");
}

// One device packet with a value in most fields of the block, and what the refresh shows.
std::vector<uint8_t> richDevicePacket()
{
    // Each pair overlays big-endian bytes at an offset. For example, 0x012C shows as prism 300,
    // 0x3039 (12345) as angle 123.45 in hundredths, and 0xFFFFFFFB as the signed offset -5. The
    // version bytes 0x07E8 0x03 0x14 0x01 0x23 read as 2024.3.20-V1.2.3, with one version digit
    // per nibble.
    return nvDevicePacket({
        {kPrism, {0x01, 0x2C}},
        {kInitAngleH, {0x30, 0x39}},
        {kAxisEnable, {0x02}},
        {kMotorOffset, {0xFF, 0xFF, 0xFF, 0xFB}},
        {kFastAxisPeriod, {0x00, 0x2F, 0xAF, 0x09}},  // 3125001 ticks: shown as 600 rpm
        {kFastAxisDrive, {0x83}},
        {kScanMode, {0x40}},
        {kDistanceCompensation, {0xFF, 0xFF}},
        {kApdWord, {0x00, 0x53}},
        {kGalvanometerFactors, {0xFE, 0xFE}},
        {kCompensationFactors + 2, {0xFF, 0x9C}},
        {kLidarMode, {0x04}},
        {kFeedbackEnable, {0xAA, 0x01, 0x02}},
        {kRoiAreaCorrection, {0xFF, 0xFE}},
        {kLightSwitch, {0x01, 0x0A}},
        {kPointsColor, {0x05}},
        {kSerialNumber, {'N', 'V', '5', '0', '0', 'W'}},
        {kBoardVersions, {0x0A, 0xFF}},
        {kProgramVersion, {0x07, 0xE8, 0x03, 0x14, 0x01, 0x23}},
    });
}

// A refresh through the fixture shows every decoded field. No message box appears, and Set becomes
// enabled.
TEST_F(AcwpFormTest, RefreshShowsTheLidarsParametersAndEnablesSet)
{
    auto form = refreshedForm(kTypePD06, richDevicePacket());
    EXPECT_TRUE(boxes.boxes.empty());
    // Drive byte 0x83 splits into Hall flag 1 and mode 3. APD word 0x0053 (83) keeps APD item 3 in
    // its low three bits and a dead zone of 10 in the bits above. 0xFEFE shows as 254 unsigned and
    // -2 signed. 0x01 0x02 gives 258. 0x0A 0xFF gives V10.15.15.
    const std::pair<const char*, const char*> expected[] = {
        {"Edit_Prism", "300"},
        {"Edit_InitAngle_H", "123.45"},
        {"checkBox_FastAxis_Start", "checked"},
        {"checkBox_SlowAxis_Start", "clear"},
        {"Edit_MotorOffset", "-5"},
        {"Edit_FastAxisSpeed_Set", "600"},
        {"CBox_HallAntitone", "1"},
        {"CBox_FastAxis_Mode", "3"},
        {"CBox_ScanMode", "7"},
        {"Edit_DistortionNum", "-0.01"},
        {"CBox_APDType", "3"},
        {"Edit_deadZone", "10"},
        {"Edit_SegmentFactor_1", "254"},
        {"Edit_CalibrationFactor_1", "-2"},
        {"spinBox_compensationFactor_2", "-100"},
        {"cBox_LidarMode", "3"},
        {"CBox_FeedbackEnable", "1"},
        {"Edit_ResetAngleDisplay", "258"},
        {"Edit_ROI_AreaCorrection", "-2"},
        {"CBox_LightSwitch", "1"},
        {"Edit_LightIntensity", "0xa"},
        {"CBox_Points_Color", "5"},
        {"lineEdit_Version", "V10.15.15"},
        {"lineEdit_Board_2", "V0.0.0"},
        {"lineEdit_Board_4", "2024.3.20-V1.2.3"},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(shown(form.get(), name), QString::fromUtf8(text)) << name;
    // The serial field is 20 bytes and is shown as it comes, with the 14 zero bytes after the text
    // kept.
    EXPECT_EQ(shown(form.get(), "Edit_SerialNumber"), QString("NV500W") + QString(14, QChar(0)));
    EXPECT_TRUE(child<QPushButton>(form.get(), "Btn_Set")->isEnabled());

    // Without the blind zone in the word, 83 names no APD item and the blind-zone box stays.
    auto qd500 = refreshedForm(kTypeQD500View, nvDevicePacket({{kApdWord, {0x00, 0x53}}, {kScanMode, {0x5A}}}));
    // QD500 View has no dead zone in the APD word, so 83 matches no APD item, 0x5A matches no scan
    // mode, and the dead-zone edit stays empty.
    EXPECT_EQ(shown(qd500.get(), "CBox_APDType"), "-1");
    EXPECT_EQ(shown(qd500.get(), "CBox_ScanMode"), "-1");
    EXPECT_EQ(shown(qd500.get(), "Edit_deadZone"), "");
}

// A write starts from the lidar's own packet and overwrites only the fields the form owns. Bytes
// the form cannot name, such as scan mode 0x20 or lidar mode 0x05, go back unchanged.
TEST_F(AcwpFormTest, FullWriteSendsTheChangedFieldsAndTheLidarsOwnBytesForTheRest)
{
    auto device = richDevicePacket();
    device[kScanMode] = 0x20;  // no entry: must go back as it came
    device[kLidarMode] = 0x05;
    auto form = refreshedForm(kTypePD06, device);
    // An index of -1 means the scan-mode box holds no choice, so the write must not derive that
    // byte from the box.
    ASSERT_EQ(shown(form.get(), "CBox_ScanMode"), "-1");

    child<QLineEdit>(form.get(), "Edit_MotorOffset")->setText("-6");
    // -1.15 becomes -115 hundredths, which is 0xFF8D as a signed 16-bit word.
    child<QLineEdit>(form.get(), "Edit_InitAngle_H")->setText("-1.15");
    child<QComboBox>(form.get(), "CBox_FastAxis_Mode")->setCurrentIndex(2);
    child<QCheckBox>(form.get(), "checkBox_SlowAxis_Start")->setChecked(true);
    // APD item 2 with a dead zone of 100 packs to 100 × 8 + 2 = 802, which is 0x0322.
    child<QComboBox>(form.get(), "CBox_APDType")->setCurrentIndex(2);
    child<QLineEdit>(form.get(), "Edit_deadZone")->setText("100");
    child<QLineEdit>(form.get(), "Edit_LightIntensity")->setText("0x1f");
    child<QSpinBox>(form.get(), "spinBox_compensationFactor_1")->setValue(-300);
    child<QComboBox>(form.get(), "CBox_FeedbackEnable")->setCurrentIndex(0);
    child<QLineEdit>(form.get(), "Edit_ROI_AreaCorrection")->setText("-300");
    // 7.6 is expected to go out rounded to 8.
    child<QLineEdit>(form.get(), "Edit_Threshold")->setText("7.6");
    child<QPushButton>(form.get(), "Btn_Set")->click();

    // The expected packet is the device packet framed as a command. Only the listed offsets
    // change, so every other byte must match the lidar's.
    auto expected = framedCommand(device);
    const std::pair<size_t, std::vector<uint8_t>> changed[] = {
        {kMotorOffset, {0xFF, 0xFF, 0xFF, 0xFA}},
        {kInitAngleH, {0xFF, 0x8D}},
        {kFastAxisDrive, {0x82}},  // the Hall bit stays as the lidar has it
        {kAxisEnable, {0x03}},
        {kApdWord, {0x03, 0x22}},
        {kLightIntensity, {0x1F}},
        {kCompensationFactors, {0xFE, 0xD4}},
        {kFeedbackEnable, {0x00}},
        {kRoiAreaCorrection, {0xFE, 0xD4}},
        {kThreshold, {0x08}},
    };
    for (const auto& [offset, bytes] : changed)
        std::copy(bytes.begin(), bytes.end(), expected.begin() + static_cast<long>(offset));
    ASSERT_EQ(sends.sent.size(), 1u);
    // The target address comes from the device packet, and the port is 2368.
    EXPECT_EQ(sends.sent[0].address, "192.168.1.200");
    EXPECT_EQ(sends.sent[0].port, 2368);
    ASSERT_EQ(sends.sent[0].bytes.size(), 1206u);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(sends.sent[0].bytes[i], expected[i]) << "byte " << i;
    EXPECT_EQ(boxTexts(), QStringList{"Tips|Setup completed"});
    // A successful write closes the gate: the form waits for a new device packet and asks for that
    // packet to be taken as a refresh.
    EXPECT_FALSE(form->refreshDone);
    EXPECT_FALSE(form->packetReceived);
    EXPECT_EQ(form->refreshRequest, 1);
    EXPECT_TRUE(form->writePending);

    // No second write before the lidar has answered with a device packet.
    child<QPushButton>(form.get(), "Btn_Set")->click();
    // A second Set before the lidar answers only warns and sends nothing.
    EXPECT_EQ(boxTexts().last(), "warning|Please click on the the Refresh State!!!");
    EXPECT_EQ(sends.sent.size(), 1u);

    // The next device packet refreshes the form; an untouched form sends it back unchanged.
    form->onLidarDifoData(device.data());
    // Because the refresh request was 1, the next packet refreshes the form: the offset returns to
    // the lidar's -5, and the request drops back to 0.
    EXPECT_EQ(shown(form.get(), "Edit_MotorOffset"), "-5");
    EXPECT_EQ(form->refreshRequest, 0);
    child<QPushButton>(form.get(), "Btn_Set")->click();
    ASSERT_EQ(sends.sent.size(), 2u);
    // No differing bytes means an untouched form sends the lidar's packet back exactly, including
    // the bytes no control names.
    EXPECT_EQ(differingBytes(sends.sent[1].bytes, framedCommand(device)), std::vector<size_t>{});
}

TEST_F(AcwpFormTest, QD500ViewFullWriteGoesToItsFixedAddress)
{
    for (const auto& address : {std::array<uint8_t, 4>{10, 0, 0, 5}, std::array<uint8_t, 4>{0, 0, 0, 0}}) {
        sends.sent.clear();
        auto form = refreshedForm(kTypeQD500View, nvDevicePacket({}, address));
        child<QPushButton>(form.get(), "Btn_Set")->click();
        ASSERT_EQ(sends.sent.size(), 1u);
        EXPECT_EQ(sends.sent[0].address, "192.168.2.102");
        EXPECT_EQ(sends.sent[0].port, 2368);
    }
}

// Each refused field leaves the gate open, so the user can correct the field and press Set again
// without a new refresh.
TEST_F(AcwpFormTest, RefusalsSendNothingAndKeepTheGateOpen)
{
    struct Case {
        const char* edit;
        const char* typed;
        const char* caption;
    };
    // Each typed value is out of range for its field. 327.68 gives 32768 hundredths, above a
    // signed 16-bit word. 256 and 0x100 overflow a byte, and 128 overflows a signed byte. 8192
    // exceeds the 13 dead-zone bits above the APD bits. 40000 exceeds a signed 16-bit word.
    const Case cases[] = {
        {"Edit_Prism", "-1", "棱镜1："},
        {"Edit_InitAngle_H", "327.68", "初始角度："},
        {"Edit_MotorOffset", "abc", "换行偏移："},
        {"Edit_FastAxisSpeed_Set", "-600", "快轴转速："},
        {"Edit_Threshold", "256", "阈值："},
        {"Edit_CalibrationFactor_1", "128", "校准系数1："},
        {"Edit_LightIntensity", "0x100", "光强度："},
        {"Edit_deadZone", "8192", "测距盲区："},
        {"Edit_ROI_AreaCorrection", "40000", "ROI区域修正值"},
    };
    const auto device = richDevicePacket();
    auto form = refreshedForm(kTypePD06, device);
    for (const Case& c : cases) {
        // Each case starts from a fresh device packet and an empty box list, so every case must
        // produce its own single warning.
        form->onLidarDifoData(device.data());
        boxes.boxes.clear();
        auto* edit = child<QLineEdit>(form.get(), c.edit);
        const QString before = edit->text();
        edit->setText(c.typed);
        child<QPushButton>(form.get(), "Btn_Set")->click();
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.edit;
        EXPECT_EQ(boxes.boxes[0].title, "warning");
        // The warning begins with the field's caption, a space, and the typed text in quotes, so
        // the user can see which field failed.
        EXPECT_TRUE(boxes.boxes[0].text.startsWith(QString::fromUtf8(c.caption) + " \"" + c.typed + "\"")) << c.edit;
        EXPECT_TRUE(sends.sent.empty()) << c.edit;
        EXPECT_TRUE(form->refreshDone) << c.edit;
        // The edit is restored so that the next case fails only on its own field.
        edit->setText(before);
    }

    // A device packet that names no single lidar is never sent to.
    for (const auto& address : {std::array<uint8_t, 4>{0, 0, 0, 0}, std::array<uint8_t, 4>{192, 168, 1, 255},
                                std::array<uint8_t, 4>{224, 1, 1, 1}}) {
        // The zero address, the subnet broadcast and a multicast address each name no single
        // lidar, so Set refuses them.
        boxes.boxes.clear();
        const auto nowhere = nvDevicePacket({}, address);
        form->onLidarDifoData(nowhere.data());
        child<QPushButton>(form.get(), "Btn_Set")->click();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(boxes.boxes[0].text.contains("names no single lidar")) << boxes.boxes[0].text.toStdString();
        EXPECT_TRUE(sends.sent.empty());
    }

    // A send that fails is reported, and the user may try again at once.
    form->onLidarDifoData(device.data());
    boxes.boxes.clear();
    // The send seam now reports failure for every send until it is switched back.
    sends.succeed = false;
    child<QPushButton>(form.get(), "Btn_Set")->click();
    EXPECT_EQ(boxTexts(), QStringList{"warning|The parameters could not be sent to the lidar at 192.168.1.200!"});
    // A failed send reopens the gate instead of waiting for an answer that cannot come, so a retry
    // is allowed at once.
    EXPECT_TRUE(form->refreshDone);
    EXPECT_FALSE(form->writePending);
    EXPECT_EQ(form->refreshRequest, 0);
    sends.succeed = true;
    child<QPushButton>(form.get(), "Btn_Set")->click();
    // The seam records the failed attempt too, which is why the count reaches two after the retry
    // succeeds.
    EXPECT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(boxTexts().last(), "Tips|Setup completed");
}

// The bench receives each raw device packet before the status displays update. Parameters change
// only when a packet is taken as a refresh.
TEST_F(AcwpFormTest, DevicePacketsFeedTheBenchFirstThenTheDisplays)
{
    auto form = std::make_unique<ACWPSettingUI>();
    form->setLidarType(24, "NV_S1S2");
    auto* temperature = child<QLineEdit>(form.get(), "Edit_RXTemperature_1");
    QString seenByBench = "not called";
    // The bench records the temperature text at the moment it is called. An empty text proves the
    // displays had not yet been updated.
    tools.onBenchPacket = [&] { seenByBench = temperature->text(); };

    const auto device = nvDevicePacket({{kPrism, {0x01, 0x2C}},
                                        {80, {0x04, 0xCD}},
                                        {84, {0x07, 0xD0}},
                                        {kSeedStates, {0x05}},
                                        {155, {0x09, 0x60, 0x00, 0x96}},
                                        {kLaserStatusWord, {0x00, 0x00, 0x0F, 0xFF}}});
    form->onLidarDifoData(device.data());
    EXPECT_EQ(seenByBench, "");
    ASSERT_EQ(tools.benchPackets.size(), 1u);
    EXPECT_EQ(tools.benchPackets[0], device);
    EXPECT_EQ(temperature->text(), "25.012");
    EXPECT_EQ(shown(form.get(), "Edit_HV1_Show"), "59.7557");
    EXPECT_EQ(shown(form.get(), "Edit_HV1_Set"), "59.7557");
    EXPECT_EQ(shown(form.get(), "lineEdit_power_IU"), "36");
    EXPECT_EQ(shown(form.get(), "CBox_TECLockState"), "1");
    // A value that matches no item leaves the pumping switch box at index -1.
    EXPECT_EQ(shown(form.get(), "CBox_PumpingSerialSwitch"), "-1");
    const QString green = "image: url(:/image/Resources/images/Green.png);";
    const QString red = "image: url(:/image/Resources/images/Red.png);";
    EXPECT_EQ(child<QLabel>(form.get(), "Label_SeedState")->styleSheet(), green);
    EXPECT_EQ(child<QLabel>(form.get(), "Label_SeedState_2")->styleSheet(), red);
    EXPECT_EQ(child<QLabel>(form.get(), "Label_PumpingLightState_4")->styleSheet(), green);
    // Without a refresh request, a plain packet updates only the status displays, and Set stays
    // disabled.
    EXPECT_EQ(shown(form.get(), "Edit_Prism"), "");  // parameters change only on a refresh
    EXPECT_FALSE(child<QPushButton>(form.get(), "Btn_Set")->isEnabled());

    // A device error refreshes the parameters from the next packet, in the same call.
    form->deviceError = true;
    // With the error flag set, this same call takes the packet as a refresh. It clears the flag,
    // shows the parameters and enables Set, with no message box.
    form->onLidarDifoData(device.data());
    EXPECT_FALSE(form->deviceError);
    EXPECT_EQ(form->refreshRequest, 0);
    EXPECT_EQ(shown(form.get(), "Edit_Prism"), "300");
    EXPECT_TRUE(child<QPushButton>(form.get(), "Btn_Set")->isEnabled());
    EXPECT_TRUE(boxes.boxes.empty());
}

// The picked angles are shown in hundredths of a degree. Both tools receive them as horizontal
// minimum, horizontal maximum, then vertical maximum before vertical minimum.
TEST_F(AcwpFormTest, PickedAngleWindowReachesTheStripAndBothTools)
{
    ACWPSettingUI form;
    form.setLidarType(24, "NV_S1S2");
    form.selectAngleRange = {10.5f, 20.25f, -1.5f, 2.0f};
    form.showSelectAngleRange(1);
    // 10.5 degrees shows as 1050, and -1.5 as -150.
    EXPECT_EQ(shown(&form, "lineEdit_Hmin"), "1050");
    EXPECT_EQ(shown(&form, "lineEdit_Hmax"), "2025");
    EXPECT_EQ(shown(&form, "lineEdit_Vmin"), "-150");
    EXPECT_EQ(shown(&form, "lineEdit_Vmax"), "200");
    const QVector<int> window = {1050, 2025, 200, -150};
    EXPECT_EQ(tools.dimmingWindows, std::vector<QVector<int>>{window});
    EXPECT_EQ(tools.benchWindows, std::vector<QVector<int>>{window});

    // -1.239 times 100 is -123.9, which becomes -123.
    form.selectAngleRange.hMin = -1.239f;  // truncated toward zero
    form.showSelectAngleRange(1);
    EXPECT_EQ(shown(&form, "lineEdit_Hmin"), "-123");
    EXPECT_EQ(tools.benchWindows.back()[0], -123);
}

// The start-stop callback the form gives its tool is relayed to the driver as a calibration signal
// with channel 0. The parameters sent on finish depend on the type.
TEST_F(AcwpFormTest, CalibrationStartAndStopReachTheDriverWithTheAngleWindow)
{
    struct Sent {
        int channel;
        float distance;
        bool start;
        std::vector<float> params;
        std::string path;
        bool finish;
    };
    for (int type : {kTypeQD500View, kTypeNV500W}) {
        ACWPSettingUI form;
        form.setLidarType(type, "name");
        std::vector<Sent> sent;
        QObject::connect(&form, &InteractionMuchSetInit::sendSetCalibarationParam,
                         [&sent](int c, float d, bool s, std::vector<float> p, std::string path, bool f) {
                             sent.push_back({c, d, s, std::move(p), std::move(path), f});
                         });
        form.selectAngleRange = {10.5f, 20.25f, -1.5f, 2.0f};
        form.channelAngleRanges[3] = {1.0f, 2.0f, 3.0f, 4.0f};
        // The callback must already be in place once construction is done, or the relay cannot be
        // exercised.
        ASSERT_TRUE(tools.startStop);
        tools.startStop(12.0f, true, "/tmp/acquisition.txt", false);
        tools.startStop(0.0f, false, "", true);
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].channel, 0);
        EXPECT_EQ(sent[0].distance, 12.0f);
        EXPECT_TRUE(sent[0].start);
        EXPECT_EQ(sent[0].path, "/tmp/acquisition.txt");
        EXPECT_FALSE(sent[0].finish);
        EXPECT_FALSE(sent[1].start);
        EXPECT_EQ(sent[1].path, "");
        EXPECT_TRUE(sent[1].finish);
        if (type == kTypeNV500W) {
            // NV500W sends eight channels of four values each. Channel 0 still holds its initial
            // window, and channel 3's values sit at positions 12 to 15.
            ASSERT_EQ(sent[1].params.size(), 32u);  // every channel's window, channel 0 first
            EXPECT_EQ(std::vector<float>(sent[1].params.begin(), sent[1].params.begin() + 4),
                      (std::vector<float>{9999.0f, -999.0f, 9999.0f, -9999.0f}));
            EXPECT_EQ(std::vector<float>(sent[1].params.begin() + 12, sent[1].params.begin() + 16),
                      (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f}));
        } else {
            // Other types send the picked window in degrees, unscaled and in its stored order.
            EXPECT_EQ(sent[1].params, (std::vector<float>{10.5f, 20.25f, -1.5f, 2.0f}));
        }
    }
}

// Clicking the checked button unchecks it, and each change sends one signal: 100 when switched on,
// 0 when switched off. The list passed along is non-null and empty.
TEST_F(AcwpFormTest, RawAngleSwitchSendsOncePerChangeAndCanBeSwitchedOff)
{
    ACWPSettingUI form;
    std::vector<int> kinds;
    std::vector<const std::vector<float>*> lists;
    QObject::connect(&form, &InteractionMuchSetInit::onSendLidarParamToDll, [&](int kind, std::vector<float>* list) {
        kinds.push_back(kind);
        lists.push_back(list);
    });
    auto* button = child<QRadioButton>(&form, "radioButton_OriginalAngleOutput");
    button->click();
    EXPECT_TRUE(button->isChecked());
    button->click();
    EXPECT_FALSE(button->isChecked());
    button->click();
    EXPECT_EQ(kinds, (std::vector<int>{100, 0, 100}));
    ASSERT_NE(lists[0], nullptr);
    EXPECT_TRUE(lists[0]->empty());
}

TEST_F(AcwpFormTest, TheNvSetGetsTheFormUnlessRestrictedAndANewChoiceReplacesIt)
{
    // The caller owns the advanced window it is given, hence the delete. A restricted set gets no
    // advanced form at all.
    const ModelWindows open = createModelWindows(LidarWindowSet::NV, false);
    EXPECT_NE(qobject_cast<ACWPSettingUI*>(open.advanced), nullptr);
    delete open.advanced;
    EXPECT_EQ(createModelWindows(LidarWindowSet::NV, true).advanced, nullptr);

    // The advanced form's title is the prefix followed by the full type string that was chosen.
    LidarIntegration integration;
    ASSERT_TRUE(integration.initClassLidarType(std::string("GetLidarDataType_NV500W")));
    auto* first = qobject_cast<ACWPSettingUI*>(integration.m_AdvancedWindow);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), "AdvancedParameteSet_GetLidarDataType_NV500W");
    EXPECT_EQ(first->lidarType, kTypeNV500W);
    const QPointer<QWidget> firstForm = first, firstBench = tools.calibrationBench,
                            firstNetTool = tools.netDimmingTool;
    // Choosing another type destroys the previous form together with its hosted tools, and puts a
    // new form in its place.
    ASSERT_TRUE(integration.initClassLidarType(std::string("GetLidarDataType_PD06")));
    EXPECT_TRUE(firstForm.isNull());
    EXPECT_TRUE(firstBench.isNull());
    EXPECT_TRUE(firstNetTool.isNull());
    EXPECT_NE(qobject_cast<ACWPSettingUI*>(integration.m_AdvancedWindow), nullptr);
}

}  // namespace
