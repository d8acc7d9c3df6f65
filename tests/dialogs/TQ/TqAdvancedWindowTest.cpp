// The TQ advanced-parameter windows offscreen: writes with their change records and send
// sequences, refusals, the GPS time-jump test with its files, the avalanche-voltage test and
// the working-hours reset. Sends go to the send seam, pauses to a recording sleep hook.
#include "TqTestSupport.h"
#include "../../recording/SmallDisk.h"

#include <AdvancedCodec.h>
#include <AdvancedParameteSet_TQ_v3_0.h>
#include <AdvancedParameteSet_TQ_v4_0.h>
#include <TqAdvancedCodec.h>

#include <IntegrationSettings.h>

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextCodec>

namespace {

// Drives the generation-3 and generation-4 TQ advanced-parameter windows through the fixture's
// send seam, recording sleep hook, fake clock and temporary result root, and checks the bytes,
// message boxes and files each action leaves. The packet helpers give the fixture's device packets
// a fixed serial and board versions. Most expected writes are therefore a framed copy of the
// device packet with the marker at 160 and only the edited bytes changed. The GPS tests feed
// time-stamped packets one fake second apart and read back the test and error logs. The avalanche
// test answers the window at fake-clock times around its 30 s step.
QByteArray gbk(const char* utf8)
{
    // Records and logs are compared as raw bytes, so expected Chinese labels are re-encoded from
    // the source's UTF-8 into GBK before comparing.
    return QTextCodec::codecForName("GBK")->fromUnicode(QString::fromUtf8(utf8));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A missing file yields a marker text rather than empty bytes, so an absent record cannot
    // match an empty expectation.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Exactly 20 characters, the width putIdentity copies; the terminating NUL is not copied.
const char kSerial[] = "TQ-SERIAL-0000000042";

// Serial number and five board versions (every part 0-15) at the generation's places.
void putIdentity(std::vector<unsigned char>& p, size_t serial, size_t versions)
{
    std::copy(kSerial, kSerial + 20, p.begin() + static_cast<long>(serial));
    // Each version is a pair: a major byte, then a byte whose high and low nibbles give the next
    // two parts, so 1, 0x23 reads back as v1.2.3 (the window shows it with the v prefix).
    const uint8_t pairs[10] = {1, 0x23, 2, 0x34, 3, 0x45, 4, 0x56, 5, 0x67};
    std::copy(pairs, pairs + 10, p.begin() + static_cast<long>(versions));
}

std::vector<unsigned char> v3AdvancedPacket()
{
    auto p = v3DevicePacket();
    // 0x3A98 is 15000 hundredths, shown as 150 in the range field.
    p[178] = 0x3A, p[179] = 0x98;  // range 150
    p[185] = 0;                    // single echo
    p[204] = 0, p[205] = 0;        // one pair of angles 1 and 2
    // Generation 3 keeps the serial at 1164 and the versions at 1184; generation 4 uses 1166 and
    // 1186.
    putIdentity(p, 1164, 1184);
    return p;
}

std::vector<unsigned char> v4AdvancedPacket()
{
    auto p = v4DevicePacket();
    p[100] = 20;                   // threshold adjustment below the avalanche
    p[170] = 0;
    p[174] = 100;                  // high-voltage set value
    putIdentity(p, 1166, 1186);
    return p;
}

void addMarker(std::vector<uint8_t>& p)
{
    // Expected writes carry the advanced-parameter marker at offset 160, where the encoders
    // otherwise leave zeros.
    std::copy(cw::dialogs::kAdvancedParamMarker.begin(), cw::dialogs::kAdvancedParamMarker.end(), p.begin() + 160);
}

QString recordPath(const TempResultRoot& root, const InteractionMuchSetInit& window)
{
    // One record file per window display name and per fake-clock day; every write of that day is
    // appended to it.
    return root.dir.path() + "/AdvancedParameteChange/" + window.displayName + "/2024-03-20.txt";
}

// ---- generation 3 ---------------------------------------------------------------------

TEST_F(TqWindowFixture, V3AdvancedWriteSendsTheRefilledValuesBackAndRecordsTheChange)
{
    AdvancedParameteSet_TQ_v3_0 window;
    // The lidar type name becomes the window's display name, which also names the record folder
    // shown in lineEdit.
    window.setLidarType(38, "GetLidarDataType_TQ_v3_0_AdvancedParameteChange_v2.5.6_20240320");
    EXPECT_EQ(edit(&window, "lineEdit")->text(), root.dir.path() + "/AdvancedParameteChange/" + window.displayName);
    const auto device = v3AdvancedPacket();
    refreshed(window, device);
    EXPECT_EQ(edit(&window, "lineEdit_Measure_Span")->text(), "150");
    // Read-only fields show the version with a v prefix and the editable field without it, which
    // is why the record's before and after lines differ by that prefix.
    EXPECT_EQ(edit(&window, "lineEdit_read_MasterControl_2")->text(), "v1.2.3");
    EXPECT_EQ(edit(&window, "lineEdit_MasterControl_2")->text(), "1.2.3");
    EXPECT_EQ(edit(&window, "lineEdit_LidarSerial")->text(), kSerial);
    EXPECT_EQ(edit(&window, "lineEdit_read_MAC")->text(), "00 1a 2b 3c 4d 5e");
    EXPECT_FALSE(child<QCheckBox>(&window, "checkBox_isChecked")->isChecked());

    // 12.34 becomes 1234 = 0x04D2 at bytes 178-179; with bytes 204-205 zero, -1.5 goes to bytes
    // 186-187 as 0x8095.
    edit(&window, "lineEdit_Measure_Span")->setText("12.34");
    edit(&window, "lineEdit_angle_set")->setText("-1.5");
    window.onOK_Clicked();
    EXPECT_EQ(boxTexts(), QStringList{"Tips|设置成功!"});
    // Each write is sent twice, and the sleep hook records one 50 ms pause per send.
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(sends.sent[0].address, "192.168.1.200");
    EXPECT_EQ(g_pauses, (std::vector<int>{50, 50}));
    // The expected write is the device packet framed, with the marker added and only the two
    // edited fields replaced.
    auto expected = framedCopy(device);
    addMarker(expected);
    expected[178] = 0x04, expected[179] = 0xD2;
    expected[186] = 0x80, expected[187] = 0x95;
    EXPECT_EQ(sends.sent[0].bytes, expected);
    // The device's values and the edited values are logged in that order, as Before.ini then
    // Modify.ini.
    EXPECT_EQ(logTags(root, window), (QStringList{"Before.ini", "Modify.ini"}));

    const QByteArray versionsBefore = gbk("上一二号板硬件版本号 ：") + "  v1.2.3    " + gbk("上一三号板硬件版本号 ：")
        + "  v2.3.4    " + gbk("上一发射板硬件版本号 ：") + "  v3.4.5    " + gbk("上一接收板硬件版本号 ：") + "  v4.5.6    "
        + gbk("上一结构版本号 ：") + "  v5.6.7    ";
    const QByteArray versionsAfter = gbk("上一二号板硬件版本号 ：") + "  1.2.3    " + gbk("上一三号板硬件版本号 ：")
        + "  2.3.4    " + gbk("上一发射板硬件版本号 ：") + "  3.4.5    " + gbk("上一接收板硬件版本号 ：") + "  4.5.6    "
        + gbk("上一结构版本号 ：") + "  5.6.7    ";
    // One record entry: a time line, a line of the previous values, a line of the written values
    // with the MAC left blank, then an empty line.
    const QByteArray record = gbk("时间：") + " 2024-03-20-10-00-00\r\n"
        + gbk("上一MAC：") + "  00 1a 2b 3c 4d 5e     " + gbk("上一测量量程 ：") + "  150    " + gbk("上一雷达序列号 ：") + "  "
        + kSerial + "    " + versionsBefore + "\r\n"
        + gbk("上一MAC：") + "       " + gbk("上一测量量程 ：") + "  12.34    " + gbk("上一雷达序列号 ：") + "  " + kSerial
        + "    " + versionsAfter + "\r\n\r\n";
    EXPECT_EQ(fileBytes(recordPath(root, window)), record);

    // Cancel no longer ends the record: the next write is recorded too.
    window.onCancel_Clicked();
    refreshed(window, device);
    window.onOK_Clicked();
    EXPECT_EQ(sends.sent.size(), 4u);
    // Both writes of the day land in the same file, one time line each.
    EXPECT_EQ(fileBytes(recordPath(root, window)).count(gbk("时间：")), 2);
}

TEST_F(TqWindowFixture, V3AdvancedWriteRefusesWhatItCannotSend)
{
    AdvancedParameteSet_TQ_v3_0 window;
    window.setLidarType(38, "GetLidarDataType_TQ_v3_0_AdvancedParameteChange_v2.5.6_20240320");
    struct Case {
        const char* field;
        const char* typed;
        const char* text;  // the box's text, or the start of it
    };
    // Each case is refused before anything is sent: a 19-character serial, a serial holding the €
    // sign, a version part above 15, and numbers outside what their packet field holds (signed
    // hundredths for angles, 0-65535 for the trailing threshold, unsigned hundredths for the
    // range).
    const Case cases[] = {
        {"lineEdit_LidarSerial", "TQ-SERIAL-000000042", "Please enter a 20 digit serial number without adding other symbols!!!"},
        {"lineEdit_LidarSerial", "TQ-SERIAL-€000000042", "Please enter a 20 digit serial number without adding other symbols!!!"},
        {"lineEdit_EmissionBoard", "16.0.0", "Please enter the correct version number, for example: 1.0.1!!! Each person cannot exceed 15 at most!!"},
        {"lineEdit_angle_set_four", "400", "水平角度4： \"400\" is not a number from -327.68 to 327.67"},
        {"lineEdit_MaPanAngle", "x", "码盘零度校准： \"x\" is not a number"},
        {"lineEdit_trailer_limit", "-3", "消拖尾阈值： \"-3\" is not a number from 0 to 65535"},
        {"lineEdit_Measure_Span", "700", "测量量程： \"700\" is not a number from 0 to 655.35"},
    };
    const auto device = v3AdvancedPacket();
    for (const Case& c : cases) {
        // Every case starts from a fresh refill and empty box and send lists, so only the one bad
        // field differs.
        refreshed(window, device);
        clear();
        edit(&window, c.field)->setText(QString::fromUtf8(c.typed));
        window.onOK_Clicked();
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.typed;
        EXPECT_EQ(boxes.boxes[0].title, "warning");
        // Only the start of the text is compared, since the box may say more after it.
        EXPECT_TRUE(boxes.boxes[0].text.startsWith(QString::fromUtf8(c.text))) << boxes.boxes[0].text.toStdString();
        EXPECT_TRUE(sends.sent.empty()) << c.typed;
    }

    // An empty range is a notice: the write goes on with the lidar's range.
    refreshed(window, device);
    clear();
    edit(&window, "lineEdit_Measure_Span")->clear();
    edit(&window, "lineEdit_trailer_distance")->clear();  // one trailing value missing: both are 0
    window.onOK_Clicked();
    // The notice box comes before the success box, and byte 178 keeps the lidar's 0x3A.
    EXPECT_EQ(boxTexts(), (QStringList{"warning|Please enter the range !", "Tips|设置成功!"}));
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(sends.sent[0].bytes[178], 0x3A);
    EXPECT_TRUE(std::all_of(sends.sent[0].bytes.begin() + 180, sends.sent[0].bytes.begin() + 184,
                            [](uint8_t b) { return b == 0; }));

    // A lidar that names no single host is never written.
    auto unset = device;
    // With bytes 10-13 zeroed the refreshed packet names no single host, so OK reports it in a box
    // and sends nothing.
    std::fill(unset.begin() + 10, unset.begin() + 14, 0);
    refreshed(window, unset);
    clear();
    window.onOK_Clicked();
    EXPECT_TRUE(sends.sent.empty());
    EXPECT_TRUE(boxTexts().last().contains("nothing was sent"));
}

TEST_F(TqWindowFixture, OnlyTheV4RefillReportsItsRefresh)
{
    AdvancedParameteSet_TQ_v3_0 v3;
    v3.setLidarType(38, "GetLidarDataType_TQ_v3_0_AdvancedParameteChange_v2.5.6_20240320");
    // Generation 3 clears refreshRequest without a box; generation 4 shows "Refresh completed"
    // with the window as the box's parent.
    v3.refreshRequest = 1;
    v3.onLidarDifoData(v3AdvancedPacket().data());
    EXPECT_EQ(edit(&v3, "lineEdit_LidarSerial")->text(), kSerial);
    EXPECT_EQ(v3.refreshRequest, 0);
    EXPECT_TRUE(boxTexts().isEmpty());

    AdvancedParameteSet_TQ_v4_0 v4;
    v4.setLidarType(39, "GetLidarDataType_TQ_v4_0_AdvancedParameteChange_v2.5.6_20240320");
    v4.refreshRequest = 1;
    v4.onLidarDifoData(v4AdvancedPacket().data());
    EXPECT_EQ(edit(&v4, "lineEdit_LidarSerial")->text(), kSerial);
    EXPECT_EQ(boxTexts(), QStringList{"Tips|Refresh completed"});
    EXPECT_EQ(boxes.boxes[0].parent, &v4);
}

TEST_F(TqWindowFixture, V3AnglesOneAndTwoGoWhereTheLidarKeepsThemAtItsSpeed)
{
    AdvancedParameteSet_TQ_v3_0 window;
    auto device = v3AdvancedPacket();
    // 0x0514 is 1300 rpm and 0x0064 is 100 hundredths, shown as 1.
    device[8] = 0x05, device[9] = 0x14;  // 1300 rpm
    // Nonzero bytes 204-205 tick the checkbox and, at this speed, place angle 1 at bytes 200-201
    // instead of 186-187.
    device[204] = 0x90, device[205] = 0x99;
    device[200] = 0x00, device[201] = 0x64;  // angle 1 at this speed: 1.00
    refreshed(window, device);
    EXPECT_TRUE(child<QCheckBox>(&window, "checkBox_isChecked")->isChecked());
    EXPECT_EQ(edit(&window, "lineEdit_angle_set")->text(), "1");
    edit(&window, "lineEdit_angle_set")->setText("-1.5");
    window.onOK_Clicked();
    ASSERT_EQ(sends.sent.size(), 2u);
    const auto& bytes = sends.sent[0].bytes;
    // -1.5 is written at 200-201, while 186-187 and the 204-205 flag keep the lidar's bytes.
    EXPECT_EQ(bytes[200], 0x80); EXPECT_EQ(bytes[201], 0x95);
    EXPECT_EQ(bytes[186], device[186]); EXPECT_EQ(bytes[187], device[187]);
    EXPECT_EQ(bytes[204], 0x90); EXPECT_EQ(bytes[205], 0x99);
}

// The GPS time-jump test: device packets with the given time, one second of local time apart.
struct GpsRun {
    AdvancedParameteSet_TQ_v3_0& window;
    FakeClock& clock;
    std::vector<unsigned char> device = v3AdvancedPacket();
    void packet(int hour, int minute, int second)
    {
        const uint8_t time[6] = {24, 3, 20, uint8_t(hour), uint8_t(minute), uint8_t(second)};
        std::copy(time, time + 6, device.begin() + 52);
        window.onLidarDifoData(device.data());
        clock.advanceMs(1000);
    }
};

TEST_F(TqWindowFixture, GpsTestCountsEveryStepThatIsNotOneSecondAndLogsEachPacket)
{
    AdvancedParameteSet_TQ_v3_0 window;
    auto* start = child<QPushButton>(&window, "pushButton_startCheck");
    auto* id = edit(&window, "lineEdit_LidarIDNumber");
    auto* count = edit(&window, "lineEdit_errorCount");
    GpsRun run{window, clock};

    start->click();
    // The box title is spelled "warring" as the window spells it; an empty ID and an ID with a
    // path in it are both refused without starting.
    EXPECT_EQ(boxTexts(), QStringList{"warring|The number can not be empty!"});
    id->setText("../LIDAR7");
    start->click();
    EXPECT_TRUE(boxTexts().last().startsWith("warring|The number \"../LIDAR7\""));
    EXPECT_FALSE(window.gpsTestRunning);

    // This packet only moves the fake clock to 10:00:01.500, the time that stamps the file names
    // below.
    run.packet(9, 0, 0);  // before the test: nothing logged, nothing counted
    id->setText("LIDAR7");
    start->click();
    EXPECT_TRUE(window.gpsTestRunning);
    EXPECT_EQ(start->text(), "Stop");
    EXPECT_FALSE(id->isEnabled());
    EXPECT_EQ(count->text(), "0");
    run.packet(10, 0, 57);  // the first packet after Start is never counted
    // The steps to 1:03 (2 s), 1:03 again (0 s) and 8:04 (7 min 1 s) are the three counted jumps;
    // every other step is one second.
    for (const auto& [m, s] : std::vector<std::pair<int, int>>{{0, 58}, {0, 59}, {1, 0}, {1, 1}, {1, 3}, {1, 3}, {8, 4}, {8, 5}})
        run.packet(10, m, s);
    EXPECT_EQ(window.gpsErrorCount, 3);
    EXPECT_EQ(count->text(), "3");

    const QString folder = root.dir.path() + "/NVT32_GPSTimeTest-V3.0/2024-03-20/";
    const QByteArray errors = fileBytes(folder + "NVT32-V3.0_LIDAR7_Error_2024-03-20-10-00-01.txt");
    const QByteArray jump = "\t\t\t" + gbk("GPS时间发生跳变 :");
    // Each error line pairs the local time of the offending packet (the sixth, seventh and eighth
    // after Start, hence 06.500 to 08.500) with the previous and current GPS times.
    EXPECT_EQ(errors, "2024-03-20 10:00:06:500" + jump + "2024/03/20 10:01:01 -> 2024/03/20 10:01:03\r\n"
                          "2024-03-20 10:00:07:500" + jump + "2024/03/20 10:01:03 -> 2024/03/20 10:01:03\r\n"
                          "2024-03-20 10:00:08:500" + jump + "2024/03/20 10:01:03 -> 2024/03/20 10:08:04\r\n");
    const QList<QByteArray> lines = fileBytes(folder + "NVT32-V3.0_LIDAR7_2024-03-20-10-00-01.txt").split('\n');
    // Splitting on the line feed leaves one empty piece after the final line break.
    ASSERT_EQ(lines.size(), 1 + 9 + 3 + 1);  // first line, one per packet, one per jump, end
    EXPECT_EQ(lines[0], "\t\t" + gbk("本地时间") + "\t\t\t\t\t\t" + gbk(" GPS时间") + "\r");
    EXPECT_EQ(lines[1], "2024-03-20 10:00:01:500\t\t\t" + gbk("GPS时间 :") + "2024/03/20 10:00:57\r");
    // The seventh piece is the jump line, written just after the line of the 10:01:03 packet that
    // caused it.
    EXPECT_EQ(lines[7], gbk("-------------- GPS时间发生跳变 : ") + "2024/03/20 10:01:01 -> 2024/03/20 10:01:03--------------\r");

    // Stop, then a new start: new files, the count from 0.
    start->click();
    EXPECT_FALSE(window.gpsTestRunning);
    EXPECT_EQ(start->text(), "Start");
    EXPECT_TRUE(id->isEnabled());
    start->click();
    // The second Start comes at 10:00:10.500 after nine more packets, so its files get a new
    // stamp.
    EXPECT_EQ(count->text(), "0");
    run.packet(11, 0, 0);
    // 11:00:00 is the uncounted first packet; the five-second step from it is the one counted
    // jump.
    run.packet(11, 0, 5);
    EXPECT_EQ(count->text(), "1");
    EXPECT_TRUE(QFile::exists(folder + "NVT32-V3.0_LIDAR7_Error_2024-03-20-10-00-10.txt"));

    // A language change keeps the running test's button; unticking the box ends the test.
    window.retranslate();
    EXPECT_EQ(start->text(), "Stop");
    auto* box = child<QCheckBox>(&window, "checkBox_checkGPS");
    // Ticking first makes the next call a real change, so unticking emits toggled.
    box->setChecked(true);
    box->setChecked(false);
    EXPECT_FALSE(window.gpsTestRunning);
    // Unticked, both Start and the ID field stay disabled; ticking again re-enables Start without
    // restarting the test.
    EXPECT_FALSE(start->isEnabled());
    EXPECT_FALSE(id->isEnabled());
    box->setChecked(true);
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(window.gpsTestRunning);
}

// A log that takes no more (a full disk, a file-size limit) stops the test with a box that
// names it; a log that cannot be begun keeps the test from starting. Both logs keep whole
// lines only.
TEST_F(TqWindowFixture, GpsTestStopsWhenALogTakesNoMore)
{
    enum class Block { TestLogFull, ErrorLogFull, TestLogLimit };
    struct Case {
        const char* name;
        Block block;
        const char* box;     // after "warring|The GPS test log <path>: <reason> "
        int testLogLines;    // whole lines the test log keeps
    };
    const Case cases[] = {
        {"test log on a full disk", Block::TestLogFull, "cannot be created; the test does not start.", -1},
        {"error log on a full disk", Block::ErrorLogFull,
         "cannot be written; the test has stopped and the log keeps the lines written before.", 1 + 3 + 1},
        {"test log at a file-size limit", Block::TestLogLimit,
         "cannot be written; the test has stopped and the log keeps the lines written before.", 1 + 2},
    };
    for (const Case& c : cases) {
        clear();
        AdvancedParameteSet_TQ_v3_0 window;
        GpsRun run{window, clock};
        // File names are built from the fake clock's time at Start, so they match the names the
        // window opens.
        const QDateTime start = cw::seam::currentDateTime();
        const QString folder = root.dir.path() + "/NVT32_GPSTimeTest-V3.0/" + start.toString("yyyy-MM-dd") + "/";
        // A distinct ID per case keeps each case's files apart in the shared dated folder.
        const QString id = QStringLiteral("FULL%1").arg(int(c.block));
        const QString stamp = start.toString("yyyy-MM-dd-hh-mm-ss");
        const QString testLog = folder + "NVT32-V3.0_" + id + "_" + stamp + ".txt";
        const QString errorLog = folder + "NVT32-V3.0_" + id + "_Error_" + stamp + ".txt";
        QDir().mkpath(folder);
        if (c.block != Block::TestLogLimit)
            ASSERT_TRUE(QFile::link("/dev/full", c.block == Block::TestLogFull ? testLog : errorLog)) << c.name;
        edit(&window, "lineEdit_LidarIDNumber")->setText(id);
        child<QPushButton>(&window, "pushButton_startCheck")->click();
        QString reason = "No space left on device";
        if (c.block == Block::TestLogLimit) {
            ASSERT_TRUE(window.gpsTestRunning);
            // Room for two packet lines after the first line, not for a third.
            const qint64 packetLine = 23 + 3 + gbk("GPS时间 :").size() + 19 + 2;
            // The limit leaves room for the first line, two packet lines and half of a third, so
            // the third packet line cannot be written whole.
            FileSizeLimit limit(size_t(QFileInfo(testLog).size() + 2 * packetLine + packetLine / 2));
            for (int second : {0, 1, 2, 3})
                run.packet(10, 0, second);
            // "File too large" is the standard text for EFBIG, the error a write past the
            // file-size limit gets.
            reason = "File too large";
        } else {
            // Seconds 1 to 3 is the jump that needs the error log, so the error-log case fails on
            // the third packet.
            for (int second : {0, 1, 3, 4})
                run.packet(10, 0, second);
        }
        const QString blocked = c.block == Block::ErrorLogFull ? errorLog : testLog;
        EXPECT_EQ(boxTexts(), QStringList{"warring|The GPS test log " + blocked + ": " + reason + " " + c.box}) << c.name;
        EXPECT_FALSE(window.gpsTestRunning) << c.name;
        EXPECT_EQ(child<QPushButton>(&window, "pushButton_startCheck")->text(), "Start") << c.name;
        // In the creation case the test log is the /dev/full link, so there is no content to
        // check.
        if (c.testLogLines < 0)
            continue;
        const QByteArray log = fileBytes(testLog);
        // Ending on CR LF shows that no partial line was left at the end.
        EXPECT_TRUE(log.endsWith("\r\n")) << c.name;
        EXPECT_EQ(log.count('\n'), c.testLogLines) << c.name;
    }
}

// ---- generation 4 ---------------------------------------------------------------------

TEST_F(TqWindowFixture, V4WriteGoesAcrossStandbyOnlyWhenEchoOrHighVoltageChanges)
{
    struct Case {
        uint8_t deviceStandby;
        const char* setHighVoltage;
        int echoItem;
        std::vector<uint8_t> byte50;
    };
    // byte50 lists the standby bytes sent, in order: 0xBB alone when neither the high-voltage
    // value (against the device's 100) nor the echo item changes, an AA then BB pair when one
    // does, and an extra AA pair when the device was already in standby (0xAA).
    const Case cases[] = {
        {0xBB, "100", 0, {0xBB, 0xBB}},
        {0xBB, "101", 0, {0xBB, 0xBB, 0xAA, 0xAA, 0xBB, 0xBB}},
        {0xBB, "100", 2, {0xBB, 0xBB, 0xAA, 0xAA, 0xBB, 0xBB}},
        {0xAA, "101", 0, {0xAA, 0xAA, 0xAA, 0xAA, 0xBB, 0xBB, 0xAA, 0xAA}},
    };
    AdvancedParameteSet_TQ_v4_0 window;
    window.setLidarType(39, "GetLidarDataType_TQ_v4_0_AdvancedParameteChange_v2.5.6_20240320");
    for (const Case& c : cases) {
        auto device = v4AdvancedPacket();
        device[50] = c.deviceStandby;
        refreshed(window, device);
        clear();
        edit(&window, "lineEdit_SetHP")->setText(c.setHighVoltage);
        combo(&window, "comboBox")->setCurrentIndex(c.echoItem);
        window.onOK_Clicked();
        EXPECT_EQ(boxTexts(), QStringList{"Tips|设置成功!"});
        EXPECT_EQ(standbyBytes(), c.byte50) << c.setHighVoltage << " " << c.echoItem;
        ASSERT_FALSE(sends.sent.empty());
        auto expected = framedCopy(device);
        addMarker(expected);
        // Echo item 2 is written as byte 3, the value a refresh decodes back to item 2; item 0 is
        // written as 0.
        expected[170] = c.echoItem == 2 ? 3 : 0;
        expected[174] = static_cast<uint8_t>(std::stoi(c.setHighVoltage));
        EXPECT_EQ(sends.sent[0].bytes, expected) << c.setHighVoltage << " " << c.echoItem;
    }
    EXPECT_EQ(g_pauses, (std::vector<int>{50, 50, 100, 50, 50, 100, 50, 50, 100, 50, 50}));

    const QByteArray record = fileBytes(recordPath(root, window));
    EXPECT_TRUE(record.startsWith(gbk("时间：") + " 2024-03-20-10-00-00\r\n" + gbk("上一MAC：") + "  00 1a 2b 3c 4d 5e     "
                                  + gbk("上一码盘角度：") + "  "));
    EXPECT_TRUE(record.contains(gbk("上一高压设置值： ") + "  101    "));
    // One blank-line terminator per entry: four writes, four entries.
    EXPECT_EQ(record.count("\r\n\r\n"), 4);
}

TEST_F(TqWindowFixture, V4RefillShowsTheLidarAndRefusesWhatItCannotWrite)
{
    AdvancedParameteSet_TQ_v4_0 window;
    auto device = v4AdvancedPacket();
    // 0x0708 is 1800 rpm, shown as the 30 Hz item (1800 / 60).
    device[8] = 0x07, device[9] = 0x08;  // 1800 rpm
    device[170] = 3;
    // 0xFF6A read as signed 16 bits is -150 hundredths, shown as -1.5.
    device[171] = 0xFF, device[172] = 0x6A;
    device[175] = 0x00, device[176] = 0x05;
    const uint8_t program[8] = {0x31, 0x0C, 0x72, 0x25, 0x34, 0x05, 0x63, 0x40};
    std::copy(program, program + 8, device.begin() + 1196);
    // 0x7D = 125 minutes, shown as 2 hours and 5 minutes.
    const uint8_t minutes[4] = {0x00, 0x00, 0x00, 0x7D};
    std::copy(minutes, minutes + 4, device.begin() + 105);
    refreshed(window, device);
    EXPECT_EQ(combo(&window, "comboBox_rotateSpeed")->currentText(), " 30 HZ");
    EXPECT_EQ(combo(&window, "comboBox")->currentIndex(), 2);
    EXPECT_EQ(edit(&window, "lineEdit_Morton")->text(), "-1.5");
    EXPECT_EQ(edit(&window, "lineEdit_RangeAdd")->text(), "2");
    EXPECT_EQ(edit(&window, "lineEdit_WorkingHours")->text(), "2::5");
    EXPECT_EQ(edit(&window, "lineEdit_read_FPGAProgramVersion_3")->text(), "Z301: 2023.4.5 v3.4.0");
    EXPECT_EQ(edit(&window, "lineEdit_LidarNumber")->text(), "Z301");
    EXPECT_FALSE(edit(&window, "lineEdit_remove_dis")->isHidden());
    EXPECT_EQ(edit(&window, "lineEdit_MasterControl_2")->text(), "1.2.3");

    device[8] = 0x03, device[9] = 0xE8;  // 1000 rpm: no item, the choice stays
    device[170] = 5;                     // an unknown echo mode: no item, the byte stays
    device[1202] = 0x13;                 // board 3 a TQ16: no trailing removal
    refreshed(window, device);
    EXPECT_EQ(combo(&window, "comboBox_rotateSpeed")->currentText(), " 30 HZ");
    EXPECT_EQ(combo(&window, "comboBox")->currentIndex(), -1);
    EXPECT_TRUE(edit(&window, "lineEdit_remove_dis")->isHidden());
    window.onOK_Clicked();
    ASSERT_EQ(sends.sent.size(), 2u);
    // The speed combo kept 30 Hz, so 1800 rpm (0x0708) is written rather than the device's 1000,
    // while the unknown echo byte 5 passes through.
    EXPECT_EQ(sends.sent[0].bytes[170], 5);
    EXPECT_EQ(sends.sent[0].bytes[8], 0x07); EXPECT_EQ(sends.sent[0].bytes[9], 0x08);

    struct Case {
        const char* field;
        const char* typed;
        const char* text;
    };
    // Each case is refused with one box and no send: a set value past one byte, text where a
    // number is needed, a version part of 16 and a short serial.
    const Case cases[] = {
        {"lineEdit_SetHP", "256", "高压设置值： \"256\" is not a number from 0 to 255"},
        {"lineEdit_RangeAdd", "x", "距离校准补偿参数： \"x\" is not a number"},
        {"lineEdit_MasterControl_3", "1.16.0", "Please enter the correct version number"},
        {"lineEdit_LidarSerial", "short", "Please enter a 20 digit serial number"},
    };
    for (const Case& c : cases) {
        refreshed(window, device);
        clear();
        edit(&window, c.field)->setText(c.typed);
        window.onOK_Clicked();
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.typed;
        EXPECT_TRUE(boxes.boxes[0].text.startsWith(QString::fromUtf8(c.text))) << boxes.boxes[0].text.toStdString();
        EXPECT_TRUE(sends.sent.empty());
    }
}

TEST_F(TqWindowFixture, WorkingHoursResetSendsItsOwnPacketTwice)
{
    AdvancedParameteSet_TQ_v4_0 window;
    window.setLidarType(39, "GetLidarDataType_TQ_v4_0_AdvancedParameteChange_v2.5.6_20240320");
    const auto device = v4AdvancedPacket();
    refreshed(window, device);
    edit(&window, "lineEdit_SetHP")->setText("7");  // read by no reset
    window.onClearWorkinghours_Clicked();
    EXPECT_EQ(boxTexts(), QStringList{"Tips|设置成功!"});
    ASSERT_EQ(sends.sent.size(), 2u);
    // The expected reset is built by the codec from the same device packet, so the window must use
    // its stored packet and not its edited fields.
    const auto reset = cw::dialogs::tqv4::clearWorkingHoursPacket(device.data());
    EXPECT_EQ(sends.sent[0].bytes, std::vector<uint8_t>(reset.begin(), reset.end()));
    EXPECT_EQ(sends.sent[1].bytes, sends.sent[0].bytes);
    // The reset mode is left after sending, so the next device answer is handled as a normal
    // refresh.
    EXPECT_FALSE(window.clearWorkingHoursMode);
    EXPECT_EQ(fileBytes(recordPath(root, window)).count(gbk("时间：")), 1);

    clear();
    window.onClearWorkinghours_Clicked();  // no device packet since
    // Without a new device packet since the reset, the reset is refused with two warnings and
    // nothing is sent.
    EXPECT_EQ(boxTexts(), (QStringList{"warring|雷达未连接,抓不到设备包!", "warring|请先刷新!"}));
    EXPECT_TRUE(sends.sent.empty());

    refreshed(window, device);
    edit(&window, "lineEdit_SetHP")->setText("100");
    window.onOK_Clicked();
    ASSERT_EQ(sends.sent.size(), 2u);
    // A normal write after a reset carries 0xAA at byte 7 and the lidar's own byte 181.
    EXPECT_EQ(sends.sent[0].bytes[7], 0xAA);
    EXPECT_EQ(sends.sent[0].bytes[181], device[181]);
}

TEST_F(TqWindowFixture, AvalancheTestStepsOnAnswersMoreThanThirtySecondsApart)
{
    AdvancedParameteSet_TQ_v4_0 window;
    auto device = v4AdvancedPacket();
    refreshed(window, device);
    auto* setHp = edit(&window, "lineEdit_SetHP");
    // The set field shows byte 174 of the device packet.
    EXPECT_EQ(setHp->text(), "100");
    child<QPushButton>(&window, "pushButton_Test")->click();
    EXPECT_EQ(boxTexts(), QStringList{"Tips|Start testing!"});
    EXPECT_FALSE(setHp->isEnabled());
    EXPECT_EQ(sends.sent.size(), 2u);  // the set value is the lidar's own

    // Answers within 30 whole seconds only show; the 31st second makes the next step.
    window.refreshRequest = 1;
    // 30000 ms is exactly 30 whole seconds, not more than thirty, so this answer only refreshes
    // the fields.
    clock.advanceMs(30000);
    window.onLidarDifoData(device.data());
    EXPECT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(boxTexts().size(), 1);  // no "Refresh completed" while testing
    clock.advanceMs(1000);
    setHp->setText("100");
    window.onLidarDifoData(device.data());
    EXPECT_EQ(setHp->text(), "101");
    // 2 + 6: 101 differs from the lidar's 100 at byte 174, so the write goes through the standby
    // sequence.
    ASSERT_EQ(sends.sent.size(), 8u);  // 101 is no longer the lidar's value: across standby
    EXPECT_EQ(sends.sent[2].bytes[174], 101);
    EXPECT_EQ(boxTexts().size(), 1);  // no "设置成功!" while testing

    clock.advanceMs(31000);
    // The threshold byte rising from 20 to 25 ends the test; the reported value is one below the
    // 101 in the field.
    device[100] = 25;
    device[174] = 101;
    window.onLidarDifoData(device.data());
    EXPECT_EQ(boxTexts().last(),
              "Tips|The avalance voltage test is completed, and the avalance occurs when the voltage value is 100 !");
    EXPECT_FALSE(window.avalancheTestRunning);
    EXPECT_TRUE(setHp->isEnabled());
    EXPECT_EQ(sends.sent.size(), 8u);

    // From 100 on a lidar already at 25: done at the first step, with 99.
    clear();
    // Starting at 100 with the threshold already at 25, the first step already ends the test,
    // again one below the field's value: 99.
    refreshed(window, device);
    setHp->setText("100");
    window.onTest_Clicked();
    clock.advanceMs(31000);
    window.onLidarDifoData(device.data());
    EXPECT_EQ(boxTexts().last(),
              "Tips|The avalance voltage test is completed, and the avalance occurs when the voltage value is 99 !");

    // At 255 the test stops instead of wrapping the byte to 0.
    clear();
    // The threshold back at 3 lets the test step from 255; the six sends are the first write of
    // 255, which differs from the lidar's 101.
    device[100] = 3;
    refreshed(window, device);
    setHp->setText("255");
    window.onTest_Clicked();
    clock.advanceMs(31000);
    window.onLidarDifoData(device.data());
    EXPECT_FALSE(window.avalancheTestRunning);
    EXPECT_TRUE(boxTexts().last().contains("255"));
    EXPECT_EQ(sends.sent.size(), 6u);  // the first write only

    // Cancel stops a running test and leaves the window open.
    refreshed(window, device);
    setHp->setText("100");
    // Shown first so that isVisible can tell whether Cancel closed the window.
    window.show();
    window.onTest_Clicked();
    window.onCancel_Clicked();
    EXPECT_EQ(boxTexts().last(), "Tips|Stop test!");
    EXPECT_FALSE(window.avalancheTestRunning);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(setHp->isEnabled());
}

TEST_F(TqWindowFixture, V4PlaybackHidesEveryWritingButton)
{
    AdvancedParameteSet_TQ_v4_0 window;
    // The flag is global and outlives the window, so it is cleared again at the end.
    g_bAdvancedWidgetShow2 = true;
    for (const bool offLine : {true, false}) {
        window.setOffLineMode(offLine);
        for (const char* name : {"pushButton_OK", "pushButton_Test", "pushButton_ClearWorkinghours"})
            EXPECT_EQ(child<QPushButton>(&window, name)->isHidden(), offLine) << name;
    }
    g_bAdvancedWidgetShow2 = false;
    window.setOffLineMode(false);
    // With the flag off, the reset button and the intensity group stay hidden even online.
    EXPECT_TRUE(child<QPushButton>(&window, "pushButton_ClearWorkinghours")->isHidden());
    EXPECT_TRUE(child<QWidget>(&window, "groupBox_IntensityValueSet")->isHidden());
}

TEST_F(TqWindowFixture, AdvancedWindowsKeepFieldsChoicesAndTitleAcrossALanguageChange)
{
    AdvancedParameteSet_TQ_v4_0 v4;
    v4.setWindowTitle("AdvancedParameteSet_GetLidarDataType_TQ_v4_0");
    auto device = v4AdvancedPacket();
    device[170] = 1;
    refreshed(v4, device);
    edit(&v4, "lineEdit_Morton")->setText("2.5");
    // The language change must rebuild texts without resetting choices, edits or the title.
    v4.retranslate();
    EXPECT_EQ(combo(&v4, "comboBox")->currentIndex(), 1);
    EXPECT_EQ(edit(&v4, "lineEdit_Morton")->text(), "2.5");
    EXPECT_EQ(edit(&v4, "lineEdit_read_MAC")->text(), "00 1a 2b 3c 4d 5e");
    EXPECT_EQ(v4.windowTitle(), "AdvancedParameteSet_GetLidarDataType_TQ_v4_0");
    EXPECT_EQ(combo(&v4, "comboBox_rotateSpeed")->count(), 8);
    v4.onOK_Clicked();
    ASSERT_FALSE(sends.sent.empty());
    EXPECT_EQ(sends.sent[0].bytes[170], 1);
    // 2.5 becomes 250 = 0x00FA at bytes 171-172.
    EXPECT_EQ(sends.sent[0].bytes[171], 0x00); EXPECT_EQ(sends.sent[0].bytes[172], 0xFA);

    AdvancedParameteSet_TQ_v3_0 v3;
    v3.setWindowTitle("AdvancedParameteSet_GetLidarDataType_TQ_v3_0");
    auto v3Device = v3AdvancedPacket();
    // Echo byte 3 shows as item 2 in generation 3 as well.
    v3Device[185] = 3;
    refreshed(v3, v3Device);
    v3.retranslate();
    EXPECT_EQ(combo(&v3, "comboBox")->currentIndex(), 2);
    EXPECT_FALSE(edit(&v3, "lineEdit_angle_set")->text().isEmpty());
    EXPECT_EQ(v3.windowTitle(), "AdvancedParameteSet_GetLidarDataType_TQ_v3_0");
}

TEST_F(TqWindowFixture, AdvancedWriteThatCannotBeSentIsReported)
{
    AdvancedParameteSet_TQ_v4_0 window;
    refreshed(window, v4AdvancedPacket());
    // A failed send reports an error box instead of success and leaves writePending cleared.
    sends.succeed = false;
    window.onOK_Clicked();
    EXPECT_FALSE(boxTexts().contains("Tips|设置成功!"));
    EXPECT_TRUE(boxTexts().last().contains("could not be sent"));
    EXPECT_FALSE(window.writePending);
}

}  // namespace
