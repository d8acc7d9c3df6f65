// The GZ advanced window offscreen: the form, the write with its refusals and notices, the
// bytes it sends, the change record and packet logs, the catalogues and a language change.
// Sends go through the send seam.
#include "AdvancedPacketExpectations.h"
#include "DialogTestSupport.h"
#include "PatternDevicePacket.h"

#include <AdvancedParameteSet_GZ0.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCodec>
#include <QTranslator>
#include <QValidator>

namespace {

// The display name is also the folder name: the change record and the packet logs below are looked
// up under it, and the clock's day names the files inside.
const QString kDisplayName = "GetLidarDataType_GZ05_AdvancedParameteChange_v2.5.6_20240320";
const QString kSerial = "GZ05-2024-0001-ABCDE";

struct GzAdvancedWindowTest : DialogFixture {
    AdvancedParameteSet_GZ0 window;
    // The window is told its lidar type and display name before any test step, so every path it
    // writes to already carries kDisplayName.
    GzAdvancedWindowTest() { window.setLidarType(41, kDisplayName); }

    QLineEdit* edit(const char* name) { return child<QLineEdit>(&window, name); }
    QString recordPath() const { return root.dir.path() + "/AdvancedParameteChange/" + kDisplayName + "/2024-03-20.txt"; }
    QString logFolder() const { return root.dir.path() + "/NVLidar_Log/" + kDisplayName + "/2024-03-20"; }
    // Feeds a device packet as a pressed Refresh would, unlike refreshed(), which sets 2 and fills
    // silently.
    void refreshedWith(const std::vector<uint8_t>& device)
    {
        // With 1 the window answers the packet with its "Refresh completed" box, which the write
        // test checks right after.
        window.refreshRequest = 1;
        window.onLidarDifoData(device.data());
    }
};

// A GZ lidar at 192.168.1.200: double echo, span 20.5 m, high voltages 44 and 45, a readable
// serial number and board versions; the other bytes (limits among them) follow their
// position.
std::vector<uint8_t> devicePacket()
{
    // Starts from the pattern packet, where each byte follows its position, and overwrites only
    // the fields the tests read back.
    const cw::dialogs::Packet pattern = patternDevicePacket();
    std::vector<uint8_t> p(pattern.begin(), pattern.end());
    // Span is big-endian in hundredths of a metre: 0x0802 = 2050 shows as "20.5", and 30 typed
    // later becomes 3000 = 0x0BB8.
    p[168] = 0x08, p[169] = 0x02;
    // A nonzero byte 176 selects an echo item; 3 later selects none and leaves the combo at index
    // -1.
    p[176] = 1;
    p[194] = 44, p[195] = 45;
    const QByteArray serial = kSerial.toLatin1();
    // The 20-character serial goes in at byte 1170, the same place the write puts a typed serial.
    std::copy(serial.begin(), serial.end(), p.begin() + 1170);
    // Four versions of two bytes each: a whole first part, then a byte whose two nibbles are the
    // other parts. So {1, 0x01} shows as "1.0.1", and {15, 0xFF} as "15.15.15".
    const uint8_t versions[8] = {1, 0x01, 2, 0x34, 15, 0xFF, 0, 0x00};
    std::copy(versions, versions + 8, p.begin() + 1190);
    return p;
}

// The change record is written in GBK, so the expected text is encoded the same way before it is
// compared byte for byte.
QByteArray gbk(const char* text)
{
    return QTextCodec::codecForName("GBK")->fromUnicode(QString::fromUtf8(text));
}

TEST_F(GzAdvancedWindowTest, FormAsBuilt)
{
    auto* tabs = child<QTabWidget>(&window, "tabWidget");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QString::fromUtf8("配置1"));
    EXPECT_EQ(tabs->tabText(1), QString::fromUtf8("错误码限制配置"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox")->count(), 3);
    EXPECT_EQ(window.findChild<QComboBox*>("comboBox_rotateSpeed"), nullptr);
    EXPECT_FALSE(edit("lineEdit_read_MAC")->isEnabled());
    EXPECT_FALSE(edit("lineEdit_read_Measure_Span")->isEnabled());
    EXPECT_FALSE(edit("lineEdit_write_MAC")->isVisibleTo(&window));
    EXPECT_FALSE(edit("lineEdit_read_APD_T_Upper")->isReadOnly());
    EXPECT_EQ(edit("lineEdit_LidarSerial")->maxLength(), 20);
    // The read-only path field shows the folder the change record goes to.
    EXPECT_EQ(edit("lineEdit")->text(), root.dir.path() + "/AdvancedParameteChange/" + kDisplayName);
    EXPECT_EQ(child<QLabel>(&window, "label_9")->text(), QString::fromUtf8("APD温度上限(℃)：            "));
    struct Typed {
        QString text;
        QValidator::State state;
    };
    // Versions take exactly three dotted parts, each at most 15. "1.0" can still be completed, so
    // it is Intermediate; "16.0.0" can never pass.
    for (Typed t : {Typed{"15.15.15", QValidator::Acceptable}, Typed{"1.0", QValidator::Intermediate},
                    Typed{"16.0.0", QValidator::Invalid}}) {
        int position = 0;
        for (const char* name : {"lineEdit_MasterControl", "lineEdit_StructureBoard"})
            EXPECT_EQ(edit(name)->validator()->validate(t.text, position), t.state) << name << t.text.toStdString();
    }
}

TEST_F(GzAdvancedWindowTest, OkBeforeAnyDevicePacketWritesNothing)
{
    window.onOK_Clicked();
    // Before any packet, OK shows two boxes in turn: no device packet, then refresh first.
    const QStringList twoBoxes{QString::fromUtf8("warring|雷达未连接,抓不到设备包!"), QString::fromUtf8("warring|请先刷新!")};
    EXPECT_EQ(boxTexts(), twoBoxes);
    EXPECT_TRUE(sends.sent.empty());
    // A refused write creates nothing at all under the result root, not even empty folders.
    EXPECT_TRUE(QDir(root.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    // A lidar that names no single host is not written at.
    auto device = devicePacket();
    std::fill(device.begin() + 10, device.begin() + 14, 0);
    refreshedWith(device);
    boxes.boxes.clear();
    window.onOK_Clicked();
    EXPECT_EQ(boxTexts(), QStringList{"warring|The device packet names no single lidar (0.0.0.0); nothing was sent."});
    EXPECT_TRUE(sends.sent.empty());
    EXPECT_FALSE(QDir(root.dir.path() + "/AdvancedParameteChange").exists());
}

TEST_F(GzAdvancedWindowTest, RefusedFieldsSendNothing)
{
    struct Case {
        const char* field;
        QString typed;
        const char* refusal;  // a box titled 警告 with this text, or a part of it
    };
    const Case cases[] = {
        {"lineEdit_LidarSerial", kSerial.left(19), "请输入20位的序列号，中间不要加入其它的符号！！！"},
        {"lineEdit_LidarSerial", kSerial.left(19) + QChar(0xE9), "请输入20位的序列号，中间不要加入其它的符号！！！"},
        {"lineEdit_MasterControl", "1.0", "请正确的版本号信息，例如: 1.0.1 ！！！, 每位最大不能超过15！！"},
        {"lineEdit_HP_Left", "256", "0 to 255"},
        {"lineEdit_APD_T_Upper", "-51", "-50 to 3949"},
    };
    const auto device = devicePacket();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        refreshedWith(device);
        boxes.boxes.clear();
        edit(c.field)->setText(c.typed);
        window.onOK_Clicked();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].title, QString::fromUtf8("警告"));
        EXPECT_TRUE(boxes.boxes[0].text.contains(QString::fromUtf8(c.refusal))) << boxes.boxes[0].text.toStdString();
        EXPECT_TRUE(sends.sent.empty());
    }
    // No refusal adds a line to the change record.
    EXPECT_FALSE(QFile::exists(recordPath()));
}

TEST_F(GzAdvancedWindowTest, WriteSendsTheFormOverTheLidarsBytesAndRecordsIt)
{
    auto device = devicePacket();
    refreshedWith(device);
    EXPECT_EQ(boxTexts(), QStringList{"Tips|Refresh completed"});
    EXPECT_EQ(edit("lineEdit_Measure_Span")->text(), "20.5");
    EXPECT_EQ(edit("lineEdit_read_MAC")->text(), "00 1a 2b 3c 4d 5e");
    EXPECT_EQ(edit("lineEdit_LidarSerial")->text(), kSerial);
    EXPECT_EQ(edit("lineEdit_MasterControl")->text(), "1.0.1");

    // Untouched: only header, marker and tail change (rpm, echo and finer codes stay).
    window.onOK_Clicked();
    EXPECT_EQ(lastBox(), QString::fromUtf8("Tips|设置成功!"));
    // Every accepted write sends the same packet twice, to the lidar's own address and port.
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(sends.sent[0].address, "192.168.1.200");
    EXPECT_EQ(sends.sent[0].port, 2368);
    EXPECT_EQ(sends.sent[0].bytes, framedWithMarker(device));
    EXPECT_EQ(sends.sent[1].bytes, sends.sent[0].bytes);

    // Changed fields; a read-back field typed over on the second page is never read, and an
    // echo type without item keeps the lidar's byte.
    device[176] = 3;
    // The changed packet must be fetched again before Set, so the form starts from byte 176 = 3.
    refreshedWith(device);
    EXPECT_EQ(child<QComboBox>(&window, "comboBox")->currentIndex(), -1);
    edit("lineEdit_HP_Left")->setText("50");
    edit("lineEdit_Measure_Span")->setText("30");
    edit("lineEdit_APD_T_Upper")->setText("80");
    edit("lineEdit_read_APD_T_Upper")->setText("80");
    edit("lineEdit_Vee_Upper")->setText("3.3");
    edit("lineEdit_LidarSerial")->setText("GZ05-2024-0002-XYZ01");
    edit("lineEdit_ReceiveBoard")->setText("1.2.3");
    window.onOK_Clicked();
    ASSERT_EQ(sends.sent.size(), 4u);
    auto expected = framedWithMarker(device);
    // HP_Left 50 lands at byte 194. Byte 195 keeps the lidar's 45, as the record confirms.
    expected[194] = 50;
    expected[168] = 0x0B, expected[169] = 0xB8;
    expected[1056] = 0x08, expected[1057] = 0x51;
    expected[1072] = 0x01, expected[1073] = 0x4A;
    const char* serial = "GZ05-2024-0002-XYZ01";
    std::copy(serial, serial + 20, expected.begin() + 1170);
    // "1.2.3" becomes 0x01 then 0x23, the same whole-byte-plus-nibbles form the device packet
    // uses.
    expected[1194] = 0x01, expected[1195] = 0x23;
    EXPECT_EQ(sends.sent[2].bytes, expected);

    // The record survives Cancel: a write after it is recorded as well.
    window.onCancel_Clicked();
    // After Cancel, a plain packet without a refresh request still gives the write its lidar
    // bytes.
    window.onLidarDifoData(device.data());
    edit("lineEdit_Measure_Span")->clear();
    boxes.boxes.clear();
    window.onOK_Clicked();
    // An empty span only warns. The write still goes out, carrying the lidar's span bytes, as the
    // next checks show.
    EXPECT_EQ(boxTexts(), (QStringList{QString::fromUtf8("警告|请输入量程."), QString::fromUtf8("Tips|设置成功!")}));
    ASSERT_EQ(sends.sent.size(), 6u);
    EXPECT_EQ(sends.sent[4].bytes[168], device[168]);
    EXPECT_EQ(sends.sent[4].bytes[169], device[169]);

    // Each write appends one block: the fake clock's time to the second, the old and new left and
    // right high voltages, and the old and new span.
    auto record = [](const char* hpLeft, const char* span, const char* newHpLeft, const char* newSpan) {
        return gbk("时间:") + " 2024-03-20-10-00-00\r\n" + gbk("上一左边高压（左）:") + "  " + hpLeft + "    "
            + gbk("上一右边高压（右）:") + "  45    " + gbk("上一测量量程 :") + "  " + span + "    \r\n"
            + gbk("新的左边高压（左） :") + "  " + newHpLeft + "    " + gbk("新的右边高压（右） :") + "  45    "
            + gbk("新的测量量程:") + "  " + newSpan + "    \r\n\r\n";
    };
    QFile file(recordPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The "previous" values always come from the lidar's packet, not from the last write. So all
    // three blocks begin 44 and 20.5, and the third records the cleared span as empty.
    EXPECT_EQ(file.readAll(), record("44", "20.5", "44", "20.5") + record("44", "20.5", "50", "30")
                                  + record("44", "20.5", "50", ""));
}

TEST_F(GzAdvancedWindowTest, TheFirstPacketThreeSecondsAfterAWriteIsLoggedAndFailedSendsAreReported)
{
    const auto device = devicePacket();
    refreshedWith(device);
    window.onOK_Clicked();
    // Right after the write, only the Before and Modify logs exist.
    EXPECT_EQ(QDir(logFolder()).entryList(QDir::Files).size(), 2);
    // Packets arrive 1 to 4 s after the write at 10:00:00.500. Only the one at +3000 ms,
    // 10-00-03-500, is logged as New.
    for (int second = 1; second <= 4; ++second) {
        clock.advanceMs(1000);
        window.onLidarDifoData(device.data());
    }
    const QStringList files = QDir(logFolder()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 3);
    EXPECT_TRUE(files.last().endsWith("-10-00-03-500__New.ini")) << files.last().toStdString();

    // With the send seam failing, the box names the address the packets were meant for.
    sends.succeed = false;
    window.onOK_Clicked();
    EXPECT_EQ(lastBox(), "warring|The parameters could not be sent to the lidar at 192.168.1.200!");
}

TEST_F(GzAdvancedWindowTest, LanguageChangeKeepsEveryField)
{
    // A title set from outside must survive retranslate(), which reloads the form's texts.
    window.setWindowTitle("AdvancedParameteSet_GetLidarDataType_GZ05");
    refreshedWith(devicePacket());
    child<QComboBox>(&window, "comboBox")->setCurrentIndex(2);
    edit("lineEdit_APD_WH")->setText("12");
    window.retranslate();
    EXPECT_EQ(window.windowTitle(), "AdvancedParameteSet_GetLidarDataType_GZ05");
    EXPECT_EQ(child<QComboBox>(&window, "comboBox")->currentIndex(), 2);
    EXPECT_EQ(edit("lineEdit_APD_WH")->text(), "12");
    EXPECT_EQ(edit("lineEdit_read_MAC")->text(), "00 1a 2b 3c 4d 5e");
}

// The program's catalogues, as the main window installs them for a language.
TEST(GzCataloguesTest, AdvancedWindowTextsInEnglishAndChinese)
{
    // Answers the boxes the second window shows, so none of them blocks.
    BoxLog boxes;
    QTranslator english;
    ASSERT_TRUE(english.load(":/Language/Resources/Language/DLL_language_en.qm"));
    QCoreApplication::installTranslator(&english);
    {
        AdvancedParameteSet_GZ0 window;
        EXPECT_EQ(child<QPushButton>(&window, "pushButton_OK")->text(), "OK");
        EXPECT_EQ(child<QPushButton>(&window, "pushButton_Cancel")->text(), "Cancel");
        EXPECT_EQ(child<QPushButton>(&window, "pushButton_Refresh")->text(), "Refresh");
    }
    // Each catalogue is removed before the next is installed, so only one language answers at a
    // time.
    QCoreApplication::removeTranslator(&english);

    QTranslator chinese;
    ASSERT_TRUE(chinese.load(":/Language/Resources/Language/DLL_language_zh.qm"));
    QCoreApplication::installTranslator(&chinese);
    {
        AdvancedParameteSet_GZ0 window;
        // The two boxes for "no packet yet" come first; the refresh then adds the third.
        window.onOK_Clicked();
        const auto device = devicePacket();
        window.refreshRequest = 1;
        window.onLidarDifoData(device.data());
        ASSERT_EQ(boxes.boxes.size(), 3u);
        // Under the Chinese catalogue, even the "Tips" title is translated.
        EXPECT_EQ(boxes.boxes[0].title, QString::fromUtf8("提示"));
        EXPECT_EQ(boxes.boxes[2].text, QString::fromUtf8("刷新完成"));
    }
    QCoreApplication::removeTranslator(&chinese);
}

}  // namespace
