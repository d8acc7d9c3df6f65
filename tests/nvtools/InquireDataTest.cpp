// The calibration-table writer: its datagrams as bytes, the sender paced on its timer, and
// the page offscreen (file dialog, send and boxes through the seams).
#include "DialogTestSupport.h"
#include "LanguageChangeSupport.h"

#include <NV/CalibrationBinPacket.h>
#include <NV/CalibrationTableSender.h>
#include <NV/InquireData.h>
#include <dialogs/NV/NvHostedTools.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QElapsedTimer>
#include <QSignalSpy>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytes(const QByteArray& a)
{
    // Copying into a vector lets gtest print a mismatch byte by byte.
    return Bytes(a.begin(), a.end());
}

// A table whose every byte tells its position.
QByteArray table(int size, char salt = 0)
{
    QByteArray t(size, '\0');
    // The value wraps modulo 256 when cast to char; for example i = 100 with salt 1 gives 301,
    // stored as 45. The salt tells apart tables of equal size.
    for (int i = 0; i < size; ++i)
        t[i] = static_cast<char>(i * 3 + salt);
    return t;
}

TEST(CalibrationBinPacketTest, TableCutIntoAddressedChunks)
{
    const QByteArray thousand = table(1000);
    // 1000 bytes at 256 per datagram give 4 datagrams: three full ones and a last one holding
    // bytes 768 to 999 (232 bytes).
    const auto packets = cw::tablewrite::calibrationBinPackets(thousand, 0xFF1000);
    ASSERT_EQ(packets.size(), 4u);
    // Each datagram is this 9-byte header, 3 address bytes, 256 data bytes and the 0F F0 trailer:
    // 9 + 3 + 256 + 2 = 270.
    const Bytes header{0xAA, 0x11, 0xAA, 0x11, 0x22, 0x22, 0xCC, 0xCC, 0x69};
    for (size_t k = 0; k < packets.size(); ++k) {
        SCOPED_TRACE(k);
        const Bytes p = bytes(packets[k]);
        ASSERT_EQ(p.size(), 270u);
        EXPECT_EQ(Bytes(p.begin(), p.begin() + 9), header);
        // The address grows by 0x100 (256) per datagram, so its middle byte counts 10, 11, 12, 13.
        EXPECT_EQ(Bytes(p.begin() + 9, p.begin() + 12), (Bytes{0xFF, uint8_t(0x10 + k), 0x00}));
        EXPECT_EQ(p[268], 0x0F);
        EXPECT_EQ(p[269], 0xF0);
    }
    const Bytes last = bytes(packets[3]);
    EXPECT_EQ(Bytes(last.begin() + 12, last.begin() + 12 + 232), bytes(thousand.mid(768)));
    // The last datagram is padded with zeros to a full 256 data bytes.
    EXPECT_TRUE(std::all_of(last.begin() + 12 + 232, last.begin() + 268, [](uint8_t b) { return b == 0; }));

    // A table of exactly two chunks yields no empty third datagram.
    const auto exact = cw::tablewrite::calibrationBinPackets(table(512), 0xFF2000);
    ASSERT_EQ(exact.size(), 2u);
    EXPECT_EQ(bytes(exact[1].mid(12, 256)), bytes(table(512).mid(256)));

    // An empty table still yields one datagram with no data: 9 header, 3 address and 2 trailer
    // bytes, 14 in all.
    const auto empty = cw::tablewrite::calibrationBinPackets(QByteArray(), 0xFF1000);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(bytes(empty[0]), (Bytes{0xAA, 0x11, 0xAA, 0x11, 0x22, 0x22, 0xCC, 0xCC, 0x69, 0xFF, 0x10, 0x00, 0x0F, 0xF0}));
}

TEST(CalibrationBinPacketTest, AddressTakesTheFewestBytesOfItsHexDigits)
{
    struct Case {
        uint32_t address;
        Bytes bytes;
    };
    // 0xF fits one byte, 0x100 needs two, and 0x1000000 needs four, so the address length is whole
    // bytes covering its hex digits.
    const Case cases[] = {
        {0, {0x00}}, {0xF, {0x0F}}, {0x100, {0x01, 0x00}}, {0xFF1000, {0xFF, 0x10, 0x00}},
        {0x1000000, {0x01, 0x00, 0x00, 0x00}}, {0x7FFFFFFF, {0x7F, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bytes(cw::tablewrite::calibrationAddressBytes(c.address)), c.bytes) << c.address;

    // Crossing FFFFFF in the middle of a table lengthens the address of the later datagrams.
    const auto packets = cw::tablewrite::calibrationBinPackets(table(300), 0xFFFF80);
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[0].size(), 270);
    EXPECT_EQ(bytes(packets[1].mid(9, 4)), (Bytes{0x01, 0x00, 0x00, 0x80}));
    EXPECT_EQ(packets[1].size(), 271);

    struct Typed {
        const char* text;
        std::optional<uint32_t> address;
    };
    // Parsing accepts either case of hex digits up to 7FFFFFFF. It rejects 80000000 and above,
    // non-hex digits and empty text.
    const Typed typed[] = {{"FF1000", 0xFF1000u}, {"ff2000", 0xFF2000u}, {"0", 0u}, {"7FFFFFFF", 0x7FFFFFFFu},
                           {"80000000", std::nullopt}, {"FFFFFFFF", std::nullopt}, {"FG10", std::nullopt},
                           {"", std::nullopt}};
    for (const Typed& t : typed)
        EXPECT_EQ(cw::tablewrite::calibrationStartAddress(t.text), t.address) << t.text;
}

TEST(CalibrationTableSenderTest, PacesItsDatagramsOnItsTimer)
{
    SendLog sends;
    CalibrationTableSender sender;
    // The default pause between datagrams is 100 ms.
    EXPECT_EQ(sender.packetPause(), 100);
    QSignalSpy finished(&sender, &CalibrationTableSender::finished);
    QSignalSpy sent(&sender, &CalibrationTableSender::packetSent);
    CalibrationTableSender::Run run;
    run.packets = cw::tablewrite::calibrationBinPackets(table(1000), 0xFF1000);
    ASSERT_TRUE(sender.start(run));
    // The first datagram leaves at once, the rest on the timer; a second run must wait.
    EXPECT_EQ(sends.sent.size(), 1u);
    EXPECT_TRUE(sender.isBusy());
    EXPECT_FALSE(sender.start(run));
    // With no pause, the remaining datagrams leave on the next timer turns driven by
    // processEventsUntil.
    sender.setPacketPause(0);
    ASSERT_TRUE(processEventsUntil([&] { return finished.count() == 1; }));
    ASSERT_EQ(sends.sent.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(sends.sent[k].address, "192.168.1.200");
        EXPECT_EQ(sends.sent[k].port, 2368);
        EXPECT_EQ(sends.sent[k].bytes, bytes(run.packets[k]));
    }
    EXPECT_EQ(sent.count(), 4);
    EXPECT_EQ(finished[0][0].toBool(), true);
    // finished carries whether the run succeeded and how many datagrams went out.
    EXPECT_EQ(finished[0][1].toInt(), 4);
    EXPECT_FALSE(sender.isBusy());

    // A datagram that cannot leave ends the run there.
    sends.sent.clear();
    int calls = 0;
    // The hook succeeds on calls 1 and 2 and fails on call 3, so the run ends there: finished
    // reports false with 2 sent.
    cw::seam::setUdpSendHook([&calls](const std::string&, uint16_t, const uint8_t*, size_t) { return ++calls < 3; });
    ASSERT_TRUE(sender.start(run));
    ASSERT_TRUE(processEventsUntil([&] { return finished.count() == 2; }));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(finished[1][0].toBool(), false);
    EXPECT_EQ(finished[1][1].toInt(), 2);

    // Stopped, nothing more goes out.
    cw::seam::setUdpSendHook(nullptr);
    SendLog again;
    // A 20 ms pause keeps the second datagram queued when stop() comes right after the first.
    sender.setPacketPause(20);
    ASSERT_TRUE(sender.start(run));
    sender.stop();
    // The predicate is never true, so events run for the full 60 ms, long enough for several more
    // datagrams had the stop not held.
    processEventsUntil([] { return false; }, 60);
    EXPECT_EQ(again.sent.size(), 1u);
    // The stopped run still emitted finished, making the third signal.
    EXPECT_EQ(finished.count(), 3);

    // One run in the whole process: another sender waits, also after this one is gone mid-run.
    {
        CalibrationTableSender other;
        ASSERT_TRUE(other.start(run));
        EXPECT_TRUE(CalibrationTableSender::anyBusy());
        EXPECT_FALSE(sender.start(run));
        // The other sender's first datagram left at once, so the log now holds 2.
        EXPECT_EQ(again.sent.size(), 2u);
    }
    // Destroying the busy sender released the process-wide run, so sender may start again.
    EXPECT_FALSE(CalibrationTableSender::anyBusy());
    EXPECT_TRUE(sender.start(run));
    sender.stop();
}

struct InquireDataFixture : DialogFixture {
    QStringList chosen;  // what the file dialog answers
    cw::seam::PathQuestion asked;
    // The hook is installed when the fixture is built; it records each question and answers with
    // whatever chosen holds at that moment.
    cw::seam::PathHook previousPaths = cw::seam::setPathHook([this](QWidget*, const cw::seam::PathQuestion& q) {
        asked = q;
        return chosen;
    });
    ~InquireDataFixture() override { cw::seam::setPathHook(previousPaths); }

    QString file(const char* name, const QByteArray& content)
    {
        const QString path = root.dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }
    QPushButton* button(InquireData& page, const char* name) { return child<QPushButton>(&page, name); }
    // Writes from the row's button and waits until the table is out.
    void writeAll(InquireData& page, const char* writeButton)
    {
        // The pause is set before the click so the whole table goes out within processEventsUntil.
        page.tableSender.setPacketPause(0);
        button(page, writeButton)->click();
        processEventsUntil([&] { return !page.tableSender.isBusy(); });
    }
};

TEST_F(InquireDataFixture, ALanguageChangeKeepsTheTypedAddresses)
{
    InquireData page;
    // Every field is filled before the translator loads, so the comparison below shows
    // retranslation kept them.
    const FormEntries typed = typeIntoEveryField(page);
    MarkingTranslator marking;
    EXPECT_EQ(page.windowTitle().toStdString(), MarkingTranslator::marked("雷达新校准方式参数bin文件写入"));
    EXPECT_EQ(formEntries(page), typed);
}

TEST_F(InquireDataFixture, OpenJoinsTwoTablesLongerFirst)
{
    InquireData page;
    EXPECT_EQ(page.windowTitle(), QString::fromUtf8("雷达新校准方式参数bin文件写入"));
    EXPECT_FALSE(button(page, "pushButton_wirteLidar")->isEnabled());
    EXPECT_FALSE(button(page, "pushButton_wirteLidar_2")->isEnabled());
    const QString a300 = file("a.bin", table(300, 1));
    const QString b100 = file("b.bin", table(100, 2));
    const QString c100 = file("c.bin", table(100, 3));
    struct Case {
        QStringList files;
        QByteArray joined;
    };
    const Case cases[] = {
        {{a300, b100}, table(300, 1) + table(100, 2)},
        {{b100, a300}, table(300, 1) + table(100, 2)},
        {{b100, c100}, table(100, 3) + table(100, 2)},  // equal lengths: the second chosen comes first
        {{c100, b100, a300}, table(100, 2) + table(100, 3)},
    };
    for (const Case& c : cases) {
        chosen = c.files;
        button(page, "pushButton_OpenBinFile")->click();
        ASSERT_FALSE(page.binFiles.isEmpty());
        EXPECT_EQ(page.binFiles.first(), c.joined);
    }
    EXPECT_EQ(asked.kind, cw::seam::PathKind::OpenFiles);
    EXPECT_EQ(asked.caption, "WireSharkCaptureFile");
    EXPECT_EQ(asked.filter, "Supported Files (*.bin)");
    EXPECT_TRUE(asked.qtDialog);
    // boxTexts() joins each box's title and text with a bar.
    EXPECT_EQ(boxTexts().last(), QString::fromUtf8("消息|文件打开成功！"));
}

TEST_F(InquireDataFixture, FailedOpensKeepTheLoadedTable)
{
    InquireData page;
    chosen = QStringList{file("a.bin", table(300))};
    button(page, "pushButton_OpenBinFile")->click();
    ASSERT_EQ(page.binFiles.size(), 1);

    // An empty choice warns, and a list with one unreadable file warns with its name; neither
    // replaces the table already loaded.
    chosen.clear();
    button(page, "pushButton_OpenBinFile_2")->click();
    EXPECT_EQ(boxTexts().last(), QString::fromUtf8("警告|没有选择bin文件!"));
    chosen = QStringList{file("b.bin", table(10)), root.dir.filePath("missing.bin")};
    button(page, "pushButton_OpenBinFile_2")->click();
    EXPECT_EQ(boxTexts().last(), QString::fromUtf8("警告|无法读取文件：missing.bin"));
    ASSERT_EQ(page.binFiles.size(), 1);
    EXPECT_EQ(page.binFiles.first(), table(300));
    // The row that loaded the table keeps the only enabled write button.
    EXPECT_TRUE(button(page, "pushButton_wirteLidar")->isEnabled());
    EXPECT_FALSE(button(page, "pushButton_wirteLidar_2")->isEnabled());
}

// Keeps the text of every debug message while it lives.
struct DebugCapture {
    static QStringList& lines()
    {
        // Static storage is needed because the handler is a captureless lambda and cannot reach
        // the instance.
        static QStringList captured;
        return captured;
    }
    // The handler is installed when the member is initialised, before the constructor body clears
    // lines().
    QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { lines() << message; });
    DebugCapture() { lines().clear(); }
    ~DebugCapture() { qInstallMessageHandler(previous); }
};

// A file larger than the largest table the lidar takes is refused before it is read whole
// (the size of a sparse 1.2 GB file, or one byte past the limit), and an endless device is no
// file at all; the table loaded before stays, and no open writes more than a short line to
// the debug output.
TEST_F(InquireDataFixture, LargeFilesAreRefusedUnreadAndNothingIsDumped)
{
    InquireData page;
    chosen = QStringList{file("a.bin", table(1000))};
    button(page, "pushButton_OpenBinFile")->click();
    ASSERT_EQ(page.binFiles.size(), 1);

    // Resizing an empty file sets its size without writing data, so the refusal must come from the
    // reported size, not from reading.
    auto sparse = [&](const char* name, qint64 size) {
        const QString path = file(name, QByteArray());
        QFile f(path);
        EXPECT_TRUE(f.resize(size));
        return path;
    };
    const QString limit = QString::fromUtf8("大于雷达可写入的最大校准表（65536字节），未打开！");
    struct Case {
        const char* name;
        QStringList files;
        QString refusal;  // empty: opened
    };
    // The limit is 65536 bytes: 65537 and two files of 40000 (80000 together) are refused, and
    // 65536 exactly is opened.
    const Case cases[] = {
        {"1.2 GB", {sparse("huge.bin", 1200LL * 1000 * 1000)}, "警告|huge.bin" + limit},
        {"one byte past", {sparse("past.bin", 65537)}, "警告|past.bin" + limit},
        {"endless device", {"/dev/zero"},
         "警告|zero is not a regular file (it is a folder, a device or a named pipe) and is not opened."},
        {"two that together are too large", {sparse("b.bin", 40000), sparse("c.bin", 40000)},
         "警告|b.bin + c.bin" + limit},
        {"the largest table", {sparse("full.bin", 65536)}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.boxes.clear();
        chosen = c.files;
        DebugCapture debug;
        QElapsedTimer timer;
        timer.start();
        button(page, "pushButton_OpenBinFile_2")->click();
        // Finishing within a second shows the 1.2 GB file was not read.
        EXPECT_LT(timer.elapsed(), 1000);
        for (const QString& line : DebugCapture::lines())
            EXPECT_LT(line.size(), 200) << line.left(200).toStdString();
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(boxTexts(), QStringList{QString::fromUtf8("消息|文件打开成功！")});
            EXPECT_EQ(page.binFiles.first().size(), 65536);
            continue;
        }
        EXPECT_EQ(boxTexts(), QStringList{c.refusal});
        EXPECT_EQ(page.binFiles.first(), table(1000));
        // A refused open leaves row 2's write button disabled.
        EXPECT_FALSE(button(page, "pushButton_wirteLidar_2")->isEnabled());
    }
}

TEST_F(InquireDataFixture, WriteSendsTheTableToItsRowsAddress)
{
    InquireData page;
    chosen = QStringList{file("a.bin", table(1000))};
    // Opening from row 2 enables only row 2's write button.
    button(page, "pushButton_OpenBinFile_2")->click();
    EXPECT_FALSE(button(page, "pushButton_wirteLidar")->isEnabled());
    ASSERT_TRUE(button(page, "pushButton_wirteLidar_2")->isEnabled());

    button(page, "pushButton_wirteLidar_2")->click();
    // Paced on the timer: the first datagram is out, every button waits for the rest.
    EXPECT_EQ(sends.sent.size(), 1u);
    for (const char* name : {"pushButton_OpenBinFile", "pushButton_OpenBinFile_2", "pushButton_wirteLidar",
                             "pushButton_wirteLidar_2"})
        EXPECT_FALSE(button(page, name)->isEnabled()) << name;
    page.tableSender.setPacketPause(0);
    ASSERT_TRUE(processEventsUntil([&] { return !page.tableSender.isBusy(); }));
    ASSERT_EQ(sends.sent.size(), 4u);
    // Row 2 writes from FF2000, so the fourth datagram starts at FF2300.
    EXPECT_EQ(Bytes(sends.sent[0].bytes.begin() + 9, sends.sent[0].bytes.begin() + 12), (Bytes{0xFF, 0x20, 0x00}));
    EXPECT_EQ(Bytes(sends.sent[3].bytes.begin() + 9, sends.sent[3].bytes.begin() + 12), (Bytes{0xFF, 0x23, 0x00}));
    EXPECT_EQ(boxTexts().last(), QString::fromUtf8("|bin文件写入完成!"));
    EXPECT_FALSE(button(page, "pushButton_wirteLidar_2")->isEnabled());  // a new open enables it again
    EXPECT_TRUE(button(page, "pushButton_OpenBinFile")->isEnabled());

    // Address 0 is written at 0; an address that is no hexadecimal number or above 7FFFFFFF
    // is refused and nothing is sent.
    struct Case {
        const char* typed;
        bool sent;
    };
    for (const Case& c : {Case{"0", true}, Case{"FFFFFFFF", false}, Case{"", false}}) {
        SCOPED_TRACE(c.typed);
        sends.sent.clear();
        // An empty table each time makes every successful write a single datagram.
        chosen = QStringList{file("e.bin", QByteArray())};
        button(page, "pushButton_OpenBinFile")->click();
        child<QLineEdit>(&page, "lineEdit_writeAddress")->setText(c.typed);
        writeAll(page, "pushButton_wirteLidar");
        if (c.sent) {
            ASSERT_EQ(sends.sent.size(), 1u);
            // Address 0 takes one byte, so the datagram is 9 header, 1 address and 2 trailer
            // bytes.
            EXPECT_EQ(sends.sent[0].bytes, (Bytes{0xAA, 0x11, 0xAA, 0x11, 0x22, 0x22, 0xCC, 0xCC, 0x69, 0x00, 0x0F, 0xF0}));
        } else {
            EXPECT_TRUE(sends.sent.empty());
            EXPECT_EQ(boxTexts().last(), QString::fromUtf8("警告|写入地址必须是不大于7FFFFFFF的十六进制数!"));
            EXPECT_TRUE(button(page, "pushButton_wirteLidar")->isEnabled());  // corrected and written again
        }
    }

    sends.sent.clear();
    // Every send now fails; the warning names the first datagram as unsent.
    sends.succeed = false;
    child<QLineEdit>(&page, "lineEdit_writeAddress")->setText("FF1000");
    writeAll(page, "pushButton_wirteLidar");
    EXPECT_EQ(boxTexts().last(), QString::fromUtf8("警告|bin文件写入失败：第1个数据包未能发送到192.168.1.200!"));
}

TEST_F(InquireDataFixture, WriteWithNothingLoadedIsRefused)
{
    InquireData page;
    // The button is enabled by hand so the click reaches the handler's own check for a loaded
    // table.
    button(page, "pushButton_wirteLidar")->setEnabled(true);
    button(page, "pushButton_wirteLidar")->click();
    EXPECT_EQ(boxTexts(), QStringList{QString::fromUtf8("警告|没有文件 请先打开Bin文件!")});
    EXPECT_TRUE(sends.sent.empty());
}

TEST(NvHostedToolsTest, AdvancedFormHostsTheTableWriter)
{
    QWidget form;
    const NvHostedTools tools = createNvHostedTools(&form);
    EXPECT_NE(dynamic_cast<InquireData*>(tools.tableWriter), nullptr);
    EXPECT_EQ(tools.tableWriter->objectName(), "widget");
    // The page and the bench start without parent; the dimming tools go with the form.
    delete tools.tableWriter;
    delete tools.calibrationBench;
}

}  // namespace
