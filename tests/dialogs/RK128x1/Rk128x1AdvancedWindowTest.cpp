// The RK128x1 advanced-parameter window and the About window offscreen: pages per type,
// the write with its change record and refusals, the status word, the ADC state cells, a
// language change. Sends go through the send seam.
#include "AdvancedPacketExpectations.h"
#include "DialogTestSupport.h"

#include <About_RK128x1.h>
#include <AdvancedParameteSet_RK128x1.h>
#include <PatternDevicePacket.h>

#include <ModelWindowFactory.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextCodec>
#include <QTranslator>

namespace {

using Rk128x1AdvancedWindowTest = DialogFixture;

// The display name is also the folder name: the change record and the packet logs are written
// under it, in AdvancedParameteChange and NVLidar_Log below the fixture root.
QString displayName(int type)
{
    return QStringLiteral("GetLidarDataType_T%1_AdvancedParameteChange_v2.5.6_20240320").arg(type);
}

// A device packet whose choices all lie in their lists (600 rpm, double echo, 30K, Uq mode,
// delays 0-7, the RK256's second calibration mode; byte 223 is 0, both the VQ128S2's normal
// mode and the RK256's ADC 3 delay), a readable serial number and board versions; the
// other bytes follow their position.
std::vector<uint8_t> devicePacket()
{
    const cw::dialogs::Packet pattern = patternDevicePacket();
    std::vector<uint8_t> p(pattern.begin(), pattern.end());
    p[176] = 1;
    p[170] = 0, p[171] = 2;
    p[198] = 2;
    p[219] = 0xAA;
    // Delays 0 to 7 go to bytes 220 to 227. Byte 223 is then set back to 0, so the delays read 0,
    // 1, 2, 0, 4, 5, 6, 7.
    for (int i = 0; i < 8; ++i)
        p[220 + i] = static_cast<uint8_t>(i);
    p[223] = 0;
    const char* serial = "SN0123456789ABCDEFGH";
    std::copy(serial, serial + 20, p.begin() + 1170);
    // Four board versions, two bytes each, from 1190: 1.0.1, 2.3.4, 15.15.15 and 0.0.0. Each pair
    // holds the first part whole and the other two as the nibbles of its second byte.
    const uint8_t versions[8] = {1, 0x01, 2, 0x34, 15, 0xFF, 0, 0x00};
    std::copy(versions, versions + 8, p.begin() + 1190);
    return p;
}

QStringList pageTitles(QWidget* window)
{
    auto* tabs = child<QTabWidget>(window, "tabWidget");
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// Only type 4 gets the error-limit page, and type 3 swaps the motor page for its two RK256 pages.
// Type 8 offers six speed items ending at " 180 HZ", while the others offer eight ending at " 60
// HZ". Every window also opens on the first page, shows its record folder path and hides the MAC
// field.
TEST_F(Rk128x1AdvancedWindowTest, Rk128x1AdvancedPagesAndSpeedItemsFollowTheType)
{
    struct Case {
        int type;
        QStringList pages;
        int speedItems;
        const char* lastItem;
    };
    const QString config = QString::fromUtf8("配置1"), motor = QString::fromUtf8("电机配置"),
                  limits = QString::fromUtf8("错误码限制配置"), vqAdc = QString::fromUtf8("VQ128S2_ADC校准模块"),
                  rk256 = QString::fromUtf8("RK256配置"), rk256Adc = QString::fromUtf8("RK256_ADC校准模块");
    const Case cases[] = {{0, {config, motor, vqAdc}, 8, " 60 HZ"},
                          {3, {config, rk256, rk256Adc}, 8, " 60 HZ"},
                          {4, {config, motor, limits, vqAdc}, 8, " 60 HZ"},
                          {8, {config, motor, vqAdc}, 6, " 180 HZ"},
                          {15, {config, motor, vqAdc}, 8, " 60 HZ"}};
    for (const Case& c : cases) {
        AdvancedParameteSet_RK128x1 window;
        window.setLidarType(c.type, displayName(c.type));
        EXPECT_EQ(pageTitles(&window), c.pages) << c.type;
        EXPECT_EQ(child<QTabWidget>(&window, "tabWidget")->currentIndex(), 0);
        auto* speed = child<QComboBox>(&window, "comboBox_rotateSpeed");
        EXPECT_EQ(speed->count(), c.speedItems) << c.type;
        EXPECT_EQ(speed->itemText(speed->count() - 1), c.lastItem) << c.type;
        EXPECT_EQ(child<QLineEdit>(&window, "lineEdit")->text(), root.dir.path() + "/AdvancedParameteChange/" + displayName(c.type));
        EXPECT_FALSE(child<QWidget>(&window, "lineEdit_write_MAC")->isVisibleTo(&window));
    }
}

// An untouched write must send back exactly what the lidar reported, apart from the header, marker
// and tail that framedWithMarker adds. This holds even where the widgets cannot show a value: a
// temperature code between whole degrees, a version part of 200, choices that no list holds and
// delays above 7.
TEST_F(Rk128x1AdvancedWindowTest, Rk128x1AdvancedUntouchedWriteChangesOnlyHeaderMarkerAndTail)
{
    for (int type : {1, 3, 9}) {
        SCOPED_TRACE(type);
        // sends is shared by all the types in the loop, so it is cleared before each window.
        sends.sent.clear();
        AdvancedParameteSet_RK128x1 window;
        window.setLidarType(type, displayName(type));
        auto device = devicePacket();
        if (type == 9)
            device[8] = 0x02, device[9] = 0x58;  // 600 rpm: " 30 HZ" on a triple-rate type
        // Codes finer than the whole degrees shown, and a version no field could hold.
        device[1056] = 0x07, device[1057] = 0x0B;
        device[1196] = 200;
        // A motor mode and calibration switches no list holds, delays above the boxes' 7.
        device[198] = 0x55, device[223] = 0x33, device[224] = 9;
        if (type == 3)
            device[219] = 0x44, device[220] = 12;
        // With refreshRequest set, the packet counts as the answer to a refresh, so the window
        // reports "Refresh completed".
        window.refreshRequest = 1;
        window.onLidarDifoData(device.data());
        EXPECT_EQ(boxTexts().value(boxTexts().size() - 1), "Tips|Refresh completed");
        window.onOK_Clicked();
        EXPECT_EQ(boxTexts().value(boxTexts().size() - 1), QString::fromUtf8("Tips|设置成功!"));
        ASSERT_EQ(sends.sent.size(), 2u);
        EXPECT_EQ(sends.sent[0].address, "192.168.1.200");
        EXPECT_EQ(sends.sent[0].port, 2368);
        EXPECT_EQ(sends.sent[0].bytes, framedWithMarker(device));
        EXPECT_EQ(sends.sent[1].bytes, sends.sent[0].bytes);
    }
}

TEST_F(Rk128x1AdvancedWindowTest, Rk128x1AdvancedWriteRecordsEachChangeAndLogsTheNextPacketAfterThreeSeconds)
{
    AdvancedParameteSet_RK128x1 window;
    window.setLidarType(1, displayName(1));
    const auto device = devicePacket();
    refreshed(window, device);
    // The read-only angle is taken before the write so that the record's "previous angle" can be
    // checked against it.
    const QString previousAngle = child<QLineEdit>(&window, "lineEdit_read_Double_Angle")->text();
    child<QLineEdit>(&window, "lineEdit_Double_Angle")->setText("-1.15");
    child<QLineEdit>(&window, "lineEdit_APD_T_Upper")->setText("60");
    child<QLineEdit>(&window, "lineEdit_MasterControl")->setText("15.15.15");
    child<QLineEdit>(&window, "lineEdit_LidarSerial")->setText("SN-NEW-0123456789ABC");
    child<QComboBox>(&window, "comboBox_rotateSpeed")->setCurrentText(" 25 HZ");
    child<QComboBox>(&window, "comboBox")->setCurrentIndex(2);
    window.onOK_Clicked();
    ASSERT_EQ(sends.sent.size(), 2u);
    // Each edit lands at its own offset. " 25 HZ" becomes 0x05DC = 1500 rpm, combo index 2 becomes
    // byte 176, the angle -1.15 becomes 0xFF8D, 60 degrees becomes 0x07 0x0A, version 15.15.15
    // becomes 0x0F 0xFF, and the serial's 20 characters go to 1170.
    const auto& c = sends.sent[0].bytes;
    EXPECT_EQ(c[8], 0x05); EXPECT_EQ(c[9], 0xDC);
    EXPECT_EQ(c[176], 2);
    EXPECT_EQ(c[180], 0xFF); EXPECT_EQ(c[181], 0x8D);
    EXPECT_EQ(c[1056], 0x07); EXPECT_EQ(c[1057], 0x0A);
    EXPECT_EQ(c[1190], 0x0F); EXPECT_EQ(c[1191], 0xFF);
    EXPECT_EQ(std::string(c.begin() + 1170, c.begin() + 1190), "SN-NEW-0123456789ABC");

    // The record file is named after the date that the entry's time line also shows. Its labels
    // are GBK-encoded, so the expected labels are converted through that codec before comparing.
    QFile record(root.dir.path() + "/AdvancedParameteChange/" + displayName(1) + "/2024-03-20.txt");
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QByteArray entry = record.readAll();
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    auto label = [gbk](const char* text) { return gbk->fromUnicode(QString::fromUtf8(text)); };
    // The entry opens with the time and the previous angles and ends with a blank line; the four
    // CRLFs counted below are all it contains.
    EXPECT_TRUE(entry.startsWith(label("时间:") + " 2024-03-20-10-00-00\r\n" + label("上一两列角度:") + "  " +
                                 previousAngle.toUtf8() + "    " + label("上一码盘角度:") + "  "));
    EXPECT_TRUE(entry.contains("\r\n" + label("新的两列角度:") + "  -1.15    " + label("新的码盘角度:")));
    EXPECT_TRUE(entry.contains(label("新的左边高压（左） :")));
    EXPECT_TRUE(entry.endsWith("    \r\n\r\n"));
    EXPECT_EQ(entry.count("\r\n"), 4);
    record.close();

    const QString logs = root.dir.path() + "/NVLidar_Log/" + displayName(1) + "/2024-03-20";
    // Two log files exist right after the write. A packet one second later adds none, and a packet
    // three seconds after the write adds a third, whose name ends in its time and __New.ini.
    EXPECT_EQ(QDir(logs).entryList(QDir::Files).size(), 2);
    clock.advanceMs(1000);
    window.onLidarDifoData(device.data());
    EXPECT_EQ(QDir(logs).entryList(QDir::Files).size(), 2);
    clock.advanceMs(2000);
    window.onLidarDifoData(device.data());
    const QStringList files = QDir(logs).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 3);
    EXPECT_TRUE(files.last().endsWith("-10-00-03-500__New.ini")) << files.last().toStdString();

    // A cancelled window keeps its record: the next write is recorded too.
    window.onCancel_Clicked();
    window.onOK_Clicked();
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    // The record now holds two entries, one per write, counted by their time label.
    EXPECT_EQ(record.readAll().count(label("时间:")), 2);
}

// Each refusal must show exactly one warning box, send nothing and write no record. The range in
// each text matches its field: 255 for a single byte, 4536 for the APD limit and 65535 for a
// 16-bit word.
TEST_F(Rk128x1AdvancedWindowTest, Rk128x1AdvancedRefusesWhatItCannotWrite)
{
    AdvancedParameteSet_RK128x1 window;
    window.setLidarType(4, displayName(4));
    const auto device = devicePacket();
    struct Case {
        const char* field;
        const char* typed;
        const char* refusal;  // a box titled 警告 with this text, or a text part of it
    };
    const Case cases[] = {
        {"lineEdit_LidarSerial", "ABC", "请输入20位的序列号，中间不要加入其它的符号！！！"},
        {"lineEdit_MasterControl", "1.2", "请正确的版本号信息，例如: 1.0.1 ！！！, 每位最大不能超过15！！"},
        {"lineEdit_StructureBoard", "16.0.1", "请正确的版本号信息，例如: 1.0.1 ！！！, 每位最大不能超过15！！"},
        {"lineEdit_HP_Left", "300", "0 to 255"},
        {"lineEdit_APD_WH", "5000", "0 to 4536"},
        {"lineEdit_uq_RK128X1", "abc", "0 to 65535"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Refreshing before each case clears what the previous case left typed in.
        refreshed(window, device);
        boxes.boxes.clear();
        child<QLineEdit>(&window, c.field)->setText(QString::fromUtf8(c.typed));
        window.onOK_Clicked();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].title, QString::fromUtf8("警告"));
        EXPECT_TRUE(boxes.boxes[0].text.contains(QString::fromUtf8(c.refusal))) << boxes.boxes[0].text.toStdString();
        EXPECT_TRUE(sends.sent.empty());
    }
    // None of the refused writes created the record folder.
    EXPECT_FALSE(QDir(root.dir.path() + "/AdvancedParameteChange").exists());

    // An empty range is a notice only: the lidar's range goes out.
    refreshed(window, device);
    boxes.boxes.clear();
    child<QLineEdit>(&window, "lineEdit_Measure_Span")->clear();
    window.onOK_Clicked();
    // An empty range shows both the warning and the success box, and the reported range bytes at
    // 168 and 169 are sent unchanged.
    EXPECT_EQ(boxTexts(), (QStringList{QString::fromUtf8("警告|请输入量程."), QString::fromUtf8("Tips|设置成功!")}));
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(sends.sent[0].bytes[168], device[168]);
    EXPECT_EQ(sends.sent[0].bytes[169], device[169]);
}

TEST_F(Rk128x1AdvancedWindowTest, Rk256WritesItsOwnSetOverTheShared)
{
    AdvancedParameteSet_RK128x1 window;
    window.setLidarType(3, displayName(3));
    auto device = devicePacket();
    // Zeros at bytes 198 and 219 select the first calibration switch item. The RK256 and RK128X1
    // uq fields show the same text from the same packet.
    device[198] = 0, device[219] = 0;
    refreshed(window, device);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_CalibrationModularSwitch")->currentIndex(), 0);
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_read_uq_RK256")->text(),
              child<QLineEdit>(&window, "lineEdit_read_uq_RK128X1")->text());
    child<QComboBox>(&window, "comboBox_CalibrationModularSwitch")->setCurrentIndex(1);
    child<QComboBox>(&window, "comboBox_mode_RK256")->setCurrentIndex(1);
    child<QSpinBox>(&window, "spinBox__DelaySettingValueADC_3")->setValue(7);
    child<QLineEdit>(&window, "lineEdit_uq_RK256")->setText("300");
    // The RK256 widgets decide the shared bytes: switch item 1 writes 0x99 at 219, mode item 1
    // writes 2 at 198, ADC 3's delay takes byte 223, and uq 300 goes to 199 and 200 as 0x012C.
    window.onOK_Clicked();
    ASSERT_EQ(sends.sent.size(), 2u);
    const auto& c = sends.sent[0].bytes;
    EXPECT_EQ(c[219], 0x99);
    EXPECT_EQ(c[198], 2);
    EXPECT_EQ(c[223], 7);  // the RK256's ADC 3 delay, not the VQ128S2 switch
    EXPECT_EQ(c[199], 0x01); EXPECT_EQ(c[200], 0x2C);

    refreshed(window, device);
    child<QComboBox>(&window, "comboBox_CalibrationModularSwitch")->setCurrentIndex(2);
    window.onOK_Clicked();
    // Switch item 2 writes 0xAA, the second calibration mode.
    EXPECT_EQ(sends.sent.back().bytes[219], 0xAA);
}

// Types 4 and 3 emit sendLidarMessage with the code and kind of the status word (512, 0 and 9, 1),
// and type 0 emits nothing. The lambda reads the FPGA version field at the moment of emission,
// which shows whether the fields were filled before the signal.
TEST_F(Rk128x1AdvancedWindowTest, Rk128x1AdvancedReportsTheStatusWordFirst)
{
    struct Case {
        int type;
        QList<QVariant> reported;  // empty: nothing
    };
    const Case cases[] = {{4, {512, 0}}, {3, {9, 1}}, {0, {}}};
    for (const Case& c : cases) {
        AdvancedParameteSet_RK128x1 window;
        window.setLidarType(c.type, displayName(c.type));
        QSignalSpy spy(&window, SIGNAL(sendLidarMessage(int, int)));
        QString shownWhenReported = "none";
        QObject::connect(&window, &InteractionMuchSetInit::sendLidarMessage, [&] {
            shownWhenReported = child<QLineEdit>(&window, "lineEdit_read_FPGAProgramVersion")->text();
        });
        auto device = devicePacket();
        device[49] = 0x02, device[50] = 0x00, device[51] = 0x09;
        window.onLidarDifoData(device.data());
        if (c.reported.isEmpty()) {
            EXPECT_EQ(spy.count(), 0) << c.type;
        } else {
            ASSERT_EQ(spy.count(), 1) << c.type;
            EXPECT_EQ(spy.at(0), c.reported) << c.type;
            EXPECT_EQ(shownWhenReported, "");  // nothing of the packet was shown yet
        }
    }
}

// 0x99 at byte 223 puts the VQ128S2 cells in calibration mode, and 0x81 at 232 turns S20 labels 0
// and 7 red. Each label keeps its object name by bit. With 0x98, every label of the four rows S20
// to S23 is green.
TEST_F(Rk128x1AdvancedWindowTest, Rk128x1AdvancedStateCellsShowFaultBitsInCalibrationMode)
{
    AdvancedParameteSet_RK128x1 window;
    window.setLidarType(4, displayName(4));
    auto device = devicePacket();
    device[223] = 0x99, device[232] = 0x81;
    window.onLidarDifoData(device.data());
    for (int bit = 0; bit < 8; ++bit) {
        const bool alarm = bit == 0 || bit == 7;
        EXPECT_EQ(window.bitStateList_S20[bit]->styleSheet(), alarm ? "background-color: red;" : "background-color: green;")
            << bit;
        EXPECT_EQ(window.bitStateList_S20[bit]->objectName(), QStringLiteral("label_SetStateADC%1_S20").arg(bit));
    }
    device[223] = 0x98;
    window.onLidarDifoData(device.data());
    for (const auto* list : {&window.bitStateList_S20, &window.bitStateList_S21, &window.bitStateList_S22,
                             &window.bitStateList_S23})
        for (QLabel* cell : *list)
            EXPECT_EQ(cell->styleSheet(), "background-color: green;") << cell->objectName().toStdString();
}

// retranslate rebuilds the texts but must keep selections, typed and read values, and the title.
// Index 1 of comboBox and of the RK128X1 mode box come from bytes 176 = 1 and 198 = 2 of the
// device packet, while index 3 and "2.5" were set by hand.
TEST_F(Rk128x1AdvancedWindowTest, Rk128x1AdvancedLanguageChangeKeepsEveryField)
{
    AdvancedParameteSet_RK128x1 window;
    window.setLidarType(1, displayName(1));
    window.setWindowTitle("AdvancedParameteSet_GetLidarDataType_RK128x1");
    refreshed(window, devicePacket());
    child<QComboBox>(&window, "comboBox_LaunchFrequency")->setCurrentIndex(3);
    child<QLineEdit>(&window, "lineEdit_Prism_2")->setText("2.5");
    const QString mac = child<QLineEdit>(&window, "lineEdit_read_MAC")->text();
    window.retranslate();
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_LaunchFrequency")->currentIndex(), 3);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox_mode_RK128X1")->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_Prism_2")->text(), "2.5");
    EXPECT_EQ(child<QLineEdit>(&window, "lineEdit_read_MAC")->text(), mac);
    EXPECT_EQ(window.windowTitle(), "AdvancedParameteSet_GetLidarDataType_RK128x1");
}

// displayHardwareVersion fills the six rows in order from its list. Extra entries are dropped, a
// short list replaces only its first rows, and an empty list changes nothing, so rows 3 to 6 keep
// the first call's values.
TEST_F(Rk128x1AdvancedWindowTest, AboutRk128x1ShowsHardwareRowsAndReplacesVersions)
{
    About_RK128x1 about;
    about.setWindowTitle("About_GetLidarDataType_RK128x1");
    expectVersionsShownOnce(about, "RK128x1_1.0_20240101");

    const char* rows[] = {"label_LidarSerial_show",   "label_MasterControl_show",  "label_EmissionBoard_show",
                          "label_ReceiveBoard_show",  "label_StructureBoard_show", "label_FPGAProgramVersion_show"};
    about.displayHardwareVersion({"SN", "v1.0.1", "v2.0.0", "v3.0.0", "v4.0.0", "2024.3.20-V1.0.5", "ignored"});
    about.displayHardwareVersion({"SN2", "v9.9.9"});
    about.displayHardwareVersion({});
    const QStringList shown{"SN2", "v9.9.9", "v2.0.0", "v3.0.0", "v4.0.0", "2024.3.20-V1.0.5"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(child<QLabel>(&about, rows[i])->text(), shown[i]) << rows[i];

    // retranslate keeps the hardware rows and the title and rebuilds the version line with the
    // software version.
    about.retranslate();
    EXPECT_EQ(child<QLabel>(&about, "label_StructureBoard_show")->text(), "v4.0.0");
    EXPECT_EQ(child<QLabel>(&about, "label")->text(), QString::fromUtf8("Cloudwright ：System32-Version v2.5.6_20240320"));
    EXPECT_EQ(about.windowTitle(), "About_GetLidarDataType_RK128x1");

    // setInfoLabelsHidden hides label_2, label_3 and the DLL version label, but not the version
    // line "label".
    about.setInfoLabelsHidden(true);
    for (const char* name : {"label_2", "label_3", "label_CurrentDllVersion"})
        EXPECT_TRUE(child<QLabel>(&about, name)->isHidden()) << name;
    EXPECT_FALSE(child<QLabel>(&about, "label")->isHidden());
    about.setInfoLabelsHidden(false);
    EXPECT_FALSE(child<QLabel>(&about, "label_CurrentDllVersion")->isHidden());
}

// The program's catalogues, as the main window installs them for a language.
TEST(Rk128x1CataloguesTest, EnglishButtonsOfTheAdvancedFormAndChineseAboutCaptions)
{
    // Each catalogue is installed only while its window exists and is removed afterwards, so the
    // second block sees only the Chinese catalogue.
    QTranslator english;
    ASSERT_TRUE(english.load(":/Language/Resources/Language/DLL_language_en.qm"));
    QCoreApplication::installTranslator(&english);
    {
        AdvancedParameteSet_RK128x1 window;
        EXPECT_EQ(child<QPushButton>(&window, "pushButton_OK")->text(), "OK");
        EXPECT_EQ(child<QPushButton>(&window, "pushButton_Cancel")->text(), "Cancel");
        EXPECT_EQ(child<QPushButton>(&window, "pushButton_Refresh")->text(), "Refresh");
    }
    QCoreApplication::removeTranslator(&english);

    QTranslator chinese;
    ASSERT_TRUE(chinese.load(":/Language/Resources/Language/DLL_language_zh.qm"));
    QCoreApplication::installTranslator(&chinese);
    {
        About_RK128x1 about;
        about.setSoftwareVersion("v2.5.6_20240320");
        EXPECT_EQ(child<QLabel>(&about, "label")->text(), QString::fromUtf8("Cloudwright：32位操作系统v2.5.6_20240320"));
        EXPECT_EQ(child<QLabel>(&about, "label_LidarSerial")->text(), QString::fromUtf8("雷达系列："));
        EXPECT_EQ(child<QTabWidget>(&about, "tabWidget")->tabText(1), QString::fromUtf8("硬件"));
    }
    QCoreApplication::removeTranslator(&chinese);
}

TEST(Rk128x1ModelWindowsTest, AdvancedAndAboutWindowsOfTheGroupsThatUseThem)
{
    struct Case {
        LidarWindowSet set;
        bool advanced;
    };
    for (const Case c : {Case{LidarWindowSet::RK128x1, true}, Case{LidarWindowSet::WD64S1, true},
                         Case{LidarWindowSet::NV, false}, Case{LidarWindowSet::HVW, false}, Case{LidarWindowSet::GZ, false}}) {
        // Only the RK128x1 and WD64S1 sets build this advanced window, while all five sets tried
        // build the About_RK128x1 window.
        const FactoryWindows windows(c.set, true);
        EXPECT_EQ(dynamic_cast<AdvancedParameteSet_RK128x1*>(windows.advanced) != nullptr, c.advanced);
        EXPECT_NE(dynamic_cast<About_RK128x1*>(windows.about), nullptr);
    }
}

}  // namespace
