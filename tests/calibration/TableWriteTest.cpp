// Table writes through the bench with the send seam: refusals before anything is consumed,
// the single-channel write from a picking window, the query read back and written again,
// no write over a device packet older than the last write of any window (nor during a paced
// run), the NV advanced form's entries that wait shown again, the query of the tables the
// lidar reports after the last write, clears,
// reflectivity images paced by the sender with their packet log, the PD packet, reflectivity
// tables and the tool's file from files, and one table run at a time with the advanced
// form's table writer.
#include "BenchFixture.h"
#include "NotRegularFiles.h"
#include "TypingSupport.h"

#include <CalibrationTables.h>
#include <GetLidarData.h>
#include <NV/CalibrationBinPacket.h>
#include <NV/CalibrationTableSender.h>
#include <NV/InquireData.h>
#include <dialogs/ChangeIP/ChangeIP.h>
#include <dialogs/NV/ACWPSettingUI.h>
#include <dialogs/NV/NvParamCodec.h>
#include <dialogs/NV/NvParamLayout.h>
#include <dialogs/NV/InteractionMuchSet_NV.h>
#include <dialogs/RK/AdvancedParameteSet_RK128.h>

#include <QComboBox>
#include <QFile>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>
#include <numeric>

namespace {

using caltable::Points;

class TableWriteTest : public BenchFixture {
protected:
    void SetUp() override
    {
        BenchFixture::SetUp();
        build();
        bench->reflectivitySender()->setPacketPause(0);
        child<QLineEdit>("lineEdit_MachineCoding")->setText("A01");
        child<QLineEdit>("lineEdit_InitialDistance")->setText("1500");
        device = devicePacketFixture(127, 0, 0, 1);
    }

    void deliverDevicePacket() { bench->setLidarDifoData(device.data()); }
    // A device packet of a lidar at 127.0.0.1 that the settings windows write over as well:
    // its network block names a computer address and two ports of its own.
    static std::vector<unsigned char> writableDevicePacket()
    {
        auto packet = devicePacketFixture(127, 0, 0, 1);
        const uint8_t network[] = {192, 168, 1, 102, 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E, 0x09, 0x40, 0x09,
                                   0x41, 0,   0,   0,   0,    192,  168,  1,    1,    255,  255,  255,  0};
        std::copy(std::begin(network), std::end(network), packet.begin() + 14);
        return packet;
    }

    // Six points per channel on a gently falling line, channel c shifted by c.
    void pickRange(int channels)
    {
        Points x(8), y(8);
        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < 6; ++i)
                x[c].append(100 + 50 * i + c), y[c].append(30 - 3 * i);
        bench->on_GetXY(x, y, 1);
    }
    void pickReflectivity(int channels, int mode)
    {
        Points x(8), y(8);
        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < 18; ++i)
                x[c].append(1600.0 * (i + 1)), y[c].append(1000 - 20 * i - c);
        bench->on_GetXY(x, y, mode);
    }
    bool waitForSender()
    {
        return processEventsUntil([this] { return !bench->reflectivitySender()->isBusy(); });
    }
    static std::vector<uint8_t> bytes(const caltable::Packet& packet) { return {packet.begin(), packet.end()}; }
    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString dataLoad(const QString& kindFolder) const
    {
        return root.dir.path() + "/LidarCalibrationData/NV500W_" + kindFolder + "_DataLoad/2024-05-01/";
    }
    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = files.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // A range table and a 24-entry reflectivity table of eight channels, every value its own.
    static std::pair<caltable::RangeTable, caltable::ReflectivityTable> sampleTables()
    {
        caltable::RangeTable range;
        caltable::ReflectivityTable reflectivity;
        for (int c = 0; c < 8; ++c) {
            range.start[c] = 10 + c;
            for (int e = 0; e < caltable::kReflectivityEntries; ++e) {
                if (e < caltable::kRangeEntries)
                    range.entries[c][e] = {c + 1, e + 1, 100 * e + c};
                reflectivity.entries[c][e] = {c + 2, e + 3, 50 * e + c};
            }
        }
        return {range, reflectivity};
    }
    static QVector<int> firstChannels(int count)
    {
        QVector<int> channels(count);
        std::iota(channels.begin(), channels.end(), 0);
        return channels;
    }

    // The NV advanced form of an NV_S1S2 lidar, without the tools it hosts (the bench is the
    // test's own).
    static std::unique_ptr<ACWPSettingUI> toolLessForm()
    {
        const NvHostedToolsFactory realTools = setNvHostedToolsFactory([](QWidget*) { return NvHostedTools{}; });
        auto form = std::make_unique<ACWPSettingUI>();
        setNvHostedToolsFactory(realTools);
        form->setLidarType(24, "GetLidarDataType_NV_S1S2_AdvancedParameteChange_v2.5.6_20240320");
        return form;
    }
    void loadAndWrite(const QString& file)
    {
        answers << QStringList{file};
        click("Btn_LoadParam2Write");
    }

    SendLog sends;
    std::vector<unsigned char> device;
    QTemporaryDir files;
};

const QString kAwaited = QStringLiteral("参数或校准表已写入雷达，雷达尚未在设备包中报告写入后的值：收到雷达的下一个"
                                        "设备包后才能写入，未写入！");
// While a table goes out, paced: the device packets of the run do not free a write.
const QString kRunAwaited = QStringLiteral("校准表正在写入雷达：表写完后收到雷达的下一个设备包才能写入，未写入！");

TEST_F(TableWriteTest, RangeWriteChecksPicksNamesAndAddressBeforeTakingTheDevicePacket)
{
    deliverDevicePacket();
    pickRange(3);  // channel 3 has no points
    click("pushButton_DownLoadData");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("通道3"))) << boxes.boxes[0].text.toStdString();

    pickRange(4);
    child<QLineEdit>("lineEdit_InitialDistance")->setText("../1500");
    click("pushButton_DownLoadData");
    child<QLineEdit>("lineEdit_InitialDistance")->setText("1500");

    std::vector<unsigned char> nowhere = devicePacketFixture(255, 255, 255, 255);
    bench->setLidarDifoData(nowhere.data());
    click("pushButton_DownLoadData");
    EXPECT_TRUE(boxes.boxes.back().text.contains(QStringLiteral("255.255.255.255"))) << boxes.boxes.back().text.toStdString();
    EXPECT_TRUE(sends.sent.empty());
    EXPECT_TRUE(bench->devicePacketReceived());

    deliverDevicePacket();
    sends.succeed = false;  // a send that fails is reported, never "written"
    click("pushButton_DownLoadData");
    ASSERT_EQ(sends.sent.size(), 1u);
    EXPECT_TRUE(boxes.boxes.back().text.startsWith(QStringLiteral("发送失败")));
    EXPECT_FALSE(boxTexts().contains(QStringLiteral("提示 寫入完成")));

    sends.succeed = true;
    deliverDevicePacket();
    click("pushButton_DownLoadData");
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(sends.sent[1].address, "127.0.0.1");
    EXPECT_EQ(sends.sent[1].port, 2368);
    const auto table = caltable::buildRangeTable(bench->pickedX(), bench->pickedY(), {0, 1, 2, 3});
    EXPECT_EQ(sends.sent[1].bytes, bytes(caltable::rangeTablePacket(device.data(), table.table, 4)));
    EXPECT_EQ(boxTexts().last(), "提示 寫入完成");

    click("pushButton_DownLoadData");  // no new device packet
    EXPECT_EQ(boxTexts().last(), "warring 请确定雷达是否正常连接!");
    EXPECT_EQ(sends.sent.size(), 2u);
}

// A device packet holding a four-channel range table: start 100 + 10c, segments of slope
// -0.05 and intercept 15 - c, ends every 100.
std::vector<unsigned char> deviceWithStoredTable(std::vector<unsigned char> device)
{
    caltable::RangeTable table;
    for (int c = 0; c < 4; ++c) {
        table.start[c] = 100 + 10 * c;
        for (int e = 0; e < 5; ++e)
            table.entries[c][e] = {65126, 15 - c, 200 + 100 * e + c};
    }
    const caltable::Packet packet = caltable::rangeTablePacket(device.data(), table, 4);
    std::copy(packet.begin() + 8, packet.end() - 2, device.begin() + 8);
    return device;
}

TEST_F(TableWriteTest, QueryShowsTheStoredTablesAndWritingThemBackKeepsStartsAndFirstSegments)
{
    device = deviceWithStoredTable(device);
    bench->fourChannelModel = 1;
    deliverDevicePacket();
    click("Btn_queryData");  // the file dialog is cancelled: one new window per channel
    ASSERT_EQ(bench->chooseWindows().size(), 4);
    for (int c = 0; c < 4; ++c) {
        DrawAndChoose* window = bench->chooseWindows()[c];
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QString::number(c));
        EXPECT_EQ(window->picks().count(), 6);
        EXPECT_EQ(bench->pickedX()[c].size(), 6);
        EXPECT_EQ(bench->pickedX()[c][0], 100 + 10 * c);
    }
    EXPECT_EQ(bench->pickedMode(), 1);
    EXPECT_EQ(bench->calibrationKind(), 0);

    click("pushButton_DownLoadData");
    ASSERT_EQ(sends.sent.size(), 1u);
    const std::vector<uint8_t>& sent = sends.sent[0].bytes;
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(sent[854 + 2 * c], device[854 + 2 * c]) << c;
        EXPECT_EQ(sent[855 + 2 * c], device[855 + 2 * c]) << c;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(sent[374 + 30 * c + i], device[374 + 30 * c + i]) << "channel " << c << " byte " << i;
    }

    // A window the operator closed opens anew at the next query (over the lidar's report
    // after the write).
    delete bench->chooseWindows()[1].data();
    EXPECT_EQ(bench->chooseWindows()[1], nullptr);
    closeWindows();
    deliverDevicePacket();
    click("Btn_queryData");
    ASSERT_EQ(bench->chooseWindows().size(), 4);
    EXPECT_NE(bench->chooseWindows()[1], nullptr);
    EXPECT_EQ(bench->chooseWindows()[1]->windowTitle(), "1");
}

TEST_F(TableWriteTest, QueryReadsAsManyChannelsAsTheTableFileSet)
{
    // Four more channels in the four-channel layout: copies of channels 0-3.
    device = deviceWithStoredTable(device);
    std::copy(device.begin() + 374, device.begin() + 494, device.begin() + 494);
    std::copy(device.begin() + 854, device.begin() + 862, device.begin() + 862);
    bench->fourChannelModel = 1;
    deliverDevicePacket();
    // The path sets eight channels even though the file cannot be opened.
    bench->writeReflectivityTableFromFile(files.path() + "/NV500W_ReflectivityCalibration/missing.csv");
    EXPECT_EQ(boxTexts().last(), "警告 Error: opening file fail!!!");
    EXPECT_EQ(bench->channelCount(), 8);
    EXPECT_EQ(bench->pickedMode(), 3);

    click("Btn_queryData");
    ASSERT_EQ(bench->chooseWindows().size(), 8);
    for (int c = 0; c < 8; ++c) {
        ASSERT_EQ(bench->pickedX()[c].size(), 6) << c;
        EXPECT_EQ(bench->pickedX()[c][0], 100 + 10 * (c % 4)) << c;
        EXPECT_EQ(bench->chooseWindows()[c]->picks().count(), 6) << c;
    }
    click("pushButton_DownLoadData");
    ASSERT_EQ(sends.sent.size(), 1u);
    const auto table = caltable::buildRangeTable(bench->pickedX(), bench->pickedY(), {0, 1, 2, 3, 4, 5, 6, 7});
    ASSERT_TRUE(table.ok());
    EXPECT_EQ(sends.sent[0].bytes, bytes(caltable::rangeTablePacket(device.data(), table.table, 8)));
    EXPECT_EQ(boxTexts().last(), "提示 寫入完成");
}

TEST_F(TableWriteTest, SingleChannelWriteFromThePickingWindow)
{
    device = deviceWithStoredTable(device);
    bench->fourChannelModel = 1;
    deliverDevicePacket();
    click("Btn_queryData");
    DrawAndChoose* window = bench->chooseWindows().value(2);
    ASSERT_NE(window, nullptr);
    boxes.boxes.clear();
    QTest::mouseClick(window->findChild<QPushButton*>("Btn_SingleLoad"), Qt::LeftButton);

    EXPECT_EQ(boxTexts(), (QStringList{"Tips Setup completed", "提示 寫入完成"}));
    ASSERT_EQ(sends.sent.size(), 1u);
    const auto table = caltable::buildRangeTable(bench->pickedX(), bench->pickedY(), {2});
    ASSERT_TRUE(table.ok());
    EXPECT_EQ(sends.sent[0].bytes, bytes(caltable::singleChannelRangePacket(device.data(), table.table, 2, 4)));
    const QString path = root.dir.path() +
                         "/LidarCalibrationData/NV_SingleChannelLoad/NV500W_SingleChannelLoad/2024-05-01/"
                         "NV500W__Single_2_RangeCalibrationA01_1500_20240501102030.csv";
    EXPECT_EQ(readAll(path), (caltable::rangeTableText(table.table, {2}, 4) + "\r\n").toLatin1());
    EXPECT_TRUE(bench->logLines().contains(QStringLiteral("数据保存完毕，保存路径为：") + path));
    EXPECT_FALSE(window->isHidden());  // the single-channel write keeps the window open
}

// The table file that "单线烧录" saved, chosen again through "加载校准参数并写入", goes out as
// that load sent it: the same datagram from the same device packet (its channel alone, the
// others as the lidar reports them), with the channel named in the log and the box; like
// the load it needs a fresh device packet for the next write.
TEST_F(TableWriteTest, SingleChannelTableFileGoesOutAsTheSingleChannelLoadSentIt)
{
    struct Case {
        const char* model;
        int channels;
        int channel;
    };
    const Case cases[] = {{"NV_S1", 4, 2}, {"NV_S3", 4, 0}, {"NV500W", 8, 2}, {"NV500W", 8, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " channel " + std::to_string(c.channel));
        build();
        child<QLineEdit>("lineEdit_InitialDistance")->setText("1500");
        child<QComboBox>("comboBox_lidartype")->setCurrentText(c.model);
        bench->fourChannelModel = c.channels == 8 ? 0 : 1;
        device = deviceWithStoredTable(devicePacketFixture(127, 0, 0, 1));
        deliverDevicePacket();
        click("Btn_queryData");  // the dialog is cancelled: the lidar's channels in picking windows
        ASSERT_EQ(bench->channelCount(), c.channels);
        sends.sent.clear();
        boxes.boxes.clear();

        Points x(8), y(8);
        for (int i = 0; i < 6; ++i)
            x[c.channel].append(120 + 40 * i + c.channel), y[c.channel].append(25 - 4 * i);
        bench->on_btn_SingleRangeLoad(x, y, c.channel);
        ASSERT_EQ(sends.sent.size(), 1u);
        const std::vector<uint8_t> loaded = sends.sent[0].bytes;
        const QString path = root.dir.path() + "/LidarCalibrationData/NV_SingleChannelLoad/" + c.model +
                             "_SingleChannelLoad/2024-05-01/" + c.model + "__Single_" + QString::number(c.channel) +
                             "_RangeCalibrationA01_1500_20240501102030.csv";
        ASSERT_TRUE(QFile::exists(path));

        deliverDevicePacket();  // the same device packet again
        answers << QStringList{path};
        click("Btn_LoadParam2Write");
        ASSERT_EQ(sends.sent.size(), 2u);
        EXPECT_EQ(sends.sent[1].bytes, loaded);
        EXPECT_EQ(sends.sent[1].address, "127.0.0.1");
        EXPECT_EQ(bench->channelCount(), c.channels);
        // Another channel keeps the lidar's bytes (a whole-table write would clear them).
        const int other = c.channel == 0 ? 1 : 0;
        const size_t block = 374 + size_t(c.channels == 8 ? 32 : 30) * size_t(other);
        EXPECT_EQ(std::vector<uint8_t>(loaded.begin() + block, loaded.begin() + block + 30),
                  std::vector<uint8_t>(device.begin() + block, device.begin() + block + 30));
        EXPECT_EQ(boxTexts().last(),
                  QStringLiteral("提示 通道%1写入完成，其他通道未改变").arg(c.channel));
        EXPECT_TRUE(bench->logLines().contains(
            path + QStringLiteral("：单通道校准表，只写入通道%1，其他通道保持雷达当前的值").arg(c.channel)));
        EXPECT_FALSE(bench->devicePacketReceived());

        answers << QStringList{path};  // no new device packet
        click("Btn_LoadParam2Write");
        EXPECT_EQ(boxTexts().last(), "warring 请确定雷达是否正常连接!");
        EXPECT_EQ(sends.sent.size(), 2u);
    }
}

// A configuration packet is the device packet with the region of one write replaced, so one
// built over a device packet from before another write of the process puts back what that
// write changed: a range table written from a file, say, undone by the PD reflectivity table
// chosen right after it, both boxes saying "寫入完成". So after any write of any window, every
// road that builds over the device packet sends and saves nothing and says that the lidar's
// report is awaited (the single-channel roads in their own words), and the next device packet
// is the one it goes out over; the factory reset, which needs no device packet, starts from
// zeros instead. Paced table runs build over no device packet but count as writes, and a
// device packet during one predates its end: while one is on, the roads of the other windows
// wait as well. Where a window's own rule already holds its next write (a consumed flag, a
// closed gate, the spin box's own steps) the pair is left out; the writes that leave the
// bench's flag set (files, paced runs) hold the bench's roads by this rule alone. A write none
// of whose datagrams left counts as none.
TEST_F(TableWriteTest, NoWriteGoesOutOverADevicePacketOlderThanTheLastWrite)
{
    const auto sample = sampleTables();
    caltable::RangeTable single;
    single.entries[2] = sample.first.entries[2];
    single.start[2] = sample.first.start[2];
    const QString singleFile =
        writeFile("NV_S1_SingleChannelLoad/2024-05-01/NV_S1__Single_2_RangeCalibrationA01_1500_20240501102030.csv",
                  caltable::rangeTableText(single, {2}, 4).toLatin1() + "\r\n");
    const QString rangeFile = writeFile("NV_S1_RangeCalibration_DataLoad/t.csv",
                                        caltable::rangeTableText(sample.first, firstChannels(4), 4).toLatin1() + "\r\n");
    const QString reflectivityFile = writeFile("NV_S1_ReflectivityCalibration_DataLoad/t.csv",
                                               caltable::reflectivityTableText(sample.second, 4, 15).toLatin1());
    const QString pdFile = writeFile("PD_ReflectivityCalibration_DataLoad/t.csv",
                                     caltable::reflectivityTableText(sample.second, 4, 15).toLatin1());
    const QString binFile = writeFile("table.bin", QByteArray(600, '\x5A'));
    QByteArray toolText;
    for (int channel = 0; channel < 32; ++channel)
        for (int group = 1; group <= 3; ++group)
            toolText += QStringLiteral("[%1 %2]: ").arg(channel).arg(group).toLatin1() + QByteArray("1A2B ").repeated(30) +
                        "\n";
    const QString toolFile = writeFile("tool.txt", toolText);

    // The other windows that hold the device packet (the NV advanced form without its tools,
    // the NV settings window, an advanced window of the shared base), the table writer and
    // the IP changer.
    const std::unique_ptr<ACWPSettingUI> formOwned = toolLessForm();
    ACWPSettingUI& form = *formOwned;
    InteractionMuchSet_NV settings;
    settings.setLidarType(24, "GetLidarDataType_NV_S1S2_display_v2.5.6_20240320");
    AdvancedParameteSet_RK128 advanced;
    advanced.setLidarType(37, "GetLidarDataType_RK128_AdvancedParameteChange_v2.5.6_20240320");
    ChangeIP changeIp;
    InquireData page;
    page.tableSender.setPacketPause(0);
    form.refreshRequest = settings.refreshRequest = advanced.refreshRequest = 2;  // fill their forms

    // Every holder gets each device packet; its byte 1165, which no write changes, tells
    // which one a datagram was built over.
    constexpr size_t kGeneration = 1165;
    const auto report = [&](uint8_t generation) {
        device = writableDevicePacket();
        device[kGeneration] = generation;
        bench->setLidarDifoData(device.data());
        form.onLidarDifoData(device.data());
        settings.onLidarDifoData(device.data());
        advanced.onLidarDifoData(device.data());
    };
    const auto toggle = [](int value, int a, int b) { return value == a ? b : a; };

    enum class Window { Bench, Form, Settings, Advanced, Other };
    struct Write {
        const char* name;
        Window window;
        bool keepsItsWindowsPacket;  // its window's own rule lets the window's next write through
        std::function<void()> write;
        std::function<void()> end = {};  // a write that is still on when the roads are first tried
    };
    const auto runStillOn = [](const Write& write) { return bool(write.end); };
    const Write writes[] = {
        {"a range table from a file", Window::Bench, true, [&] { loadAndWrite(rangeFile); }},
        {"a PD reflectivity table from a file", Window::Bench, false, [&] { loadAndWrite(pdFile); }},
        {"a reflectivity table from a file", Window::Bench, true,
         [&] {
             loadAndWrite(reflectivityFile);
             ASSERT_TRUE(waitForSender());
         }},
        {"a reflectivity table from a file, a device packet during its run", Window::Bench, true,
         [&] {
             loadAndWrite(reflectivityFile);
             if (!sends.succeed)
                 return;  // its first datagram did not leave: no run is on
             ASSERT_TRUE(bench->reflectivitySender()->isBusy());
             report(1);  // the lidar's report from before the table's end
             ASSERT_TRUE(waitForSender());
         }},
        // The bench's own writes wait for the run with their own box.
        {"a reflectivity table from a file, the roads during its run after a device packet", Window::Bench, false,
         [&] {
             bench->reflectivitySender()->setPacketPause(60000);
             loadAndWrite(reflectivityFile);
             if (!sends.succeed)
                 return;
             ASSERT_TRUE(bench->reflectivitySender()->isBusy());
             report(1);
         },
         [&] {
             bench->reflectivitySender()->setPacketPause(0);
             ASSERT_TRUE(waitForSender());
         }},
        {"the reflectivity clear", Window::Bench, true,
         [&] {
             click("Btn_ClearData_Reflectivity");
             ASSERT_TRUE(waitForSender());
         }},
        {"the tool's table", Window::Bench, true,
         [&] {
             answers << QStringList{toolFile};
             click("Btn_WriteEXE_Data");
             ASSERT_TRUE(waitForSender());
         }},
        {"the advanced form's .bin table", Window::Other, true,
         [&] {
             answers << QStringList{binFile};
             page.findChild<QPushButton*>("pushButton_OpenBinFile")->click();
             page.findChild<QLineEdit*>("lineEdit_writeAddress")->setText("FF1000");
             page.findChild<QPushButton*>("pushButton_wirteLidar")->click();
             ASSERT_TRUE(processEventsUntil([&] { return !page.tableSender.isBusy(); }));
         }},
        {"the NV advanced form's full write", Window::Form, false, [&] { form.onOK_Clicked(); }},
        {"the NV advanced form's spin box", Window::Form, false,
         [&] {
             auto* spin = form.findChild<QSpinBox*>("spBox_Channel3_10");
             spin->setValue(toggle(spin->value(), 21, 22));
         }},
        {"the NV settings window's write", Window::Settings, false,
         [&] {
             settings.findChild<QLineEdit*>("lineEdit_SourceIP")->setText("192.168.1.201");
             settings.onOK_Clicked();
         }},
        {"the factory reset", Window::Settings, true,
         [&] {
             settings.findChild<QLineEdit*>("Edit_ReSetIP")->setText("127.0.0.1");
             settings.onReSetCilcked();
         }},
        {"an advanced window's write", Window::Advanced, false, [&] { advanced.onOK_Clicked(); }},
        {"the IP change", Window::Other, true, [&] { changeIp.findChild<QPushButton*>("pushButton_OK")->click(); }},
    };

    Points x(8), y(8);
    for (int i = 0; i < 6; ++i)
        x[2].append(120 + 40 * i), y[2].append(25 - 4 * i);
    const auto picked = caltable::buildRangeTable(x, y, {2});
    ASSERT_TRUE(picked.ok());
    const QString rangePicksFile = files.path() + "/range_picks.csv";
    const QString pdPicksFile = files.path() + "/pd_picks.csv";
    const QDir loads(root.dir.path() + "/LidarCalibrationData/NV_SingleChannelLoad");
    const QString awaited = kAwaited;
    const QString singleAwaited = QStringLiteral("校准表已写入，雷达尚未在设备包中报告写入后的校准表：收到下一个"
                                                 "设备包后才能写入单通道校准表，未写入！");
    struct Road {
        const char* name;
        Window window;
        std::function<void()> write;
        QString awaited;  // empty: the road starts from zeros instead of waiting
        // The datagram it sends over the given device packet, when the test knows it whole.
        std::function<std::vector<uint8_t>()> sent = {};
    };
    const Road roads[] = {
        {"the range table from picks", Window::Bench,
         [&] {
             pickRange(4);
             bench->RangeLoad(rangePicksFile);
         },
         awaited},
        {"a range table from a file", Window::Bench, [&] { loadAndWrite(rangeFile); }, awaited,
         [&] { return bytes(caltable::rangeTablePacket(device.data(), sample.first, 4)); }},
        {"the single-channel file", Window::Bench, [&] { loadAndWrite(singleFile); }, singleAwaited,
         [&] { return bytes(caltable::singleChannelRangePacket(device.data(), single, 2, 4)); }},
        {"the single-channel load", Window::Bench, [&] { bench->on_btn_SingleRangeLoad(x, y, 2); }, singleAwaited,
         [&] { return bytes(caltable::singleChannelRangePacket(device.data(), picked.table, 2, 4)); }},
        {"the range clear", Window::Bench, [&] { bench->SendPacketToLidarClear(); }, awaited,
         [&] { return bytes(caltable::rangeTableClearPacket(device.data())); }},
        {"the PD reflectivity table from picks", Window::Bench,
         [&] {
             pickReflectivity(4, 0);
             bench->ReflectivityLoad_PD(pdPicksFile);
         },
         awaited},
        {"a PD reflectivity table from a file", Window::Bench, [&] { loadAndWrite(pdFile); }, awaited,
         [&] { return bytes(caltable::pdReflectivityPacket(device.data(), sample.second)); }},
        {"the NV advanced form's full write", Window::Form, [&] { form.onOK_Clicked(); }, awaited},
        {"the NV advanced form's released slider", Window::Form,
         [&] {
             auto* slider = form.findChild<QSlider*>("Slider_Channel2_200");
             slider->setSliderDown(true);
             slider->setValue(toggle(slider->value(), 300, 400));
             slider->setSliderDown(false);
         },
         awaited},
        {"the NV advanced form's channel spin box", Window::Form,
         [&] {
             auto* spin = form.findChild<QSpinBox*>("spBox_Channel1_70");
             spin->setValue(toggle(spin->value(), 11, 12));
         },
         awaited},
        {"the NV advanced form's all-channel increment", Window::Form,
         [&] {
             auto* spin = form.findChild<QSpinBox*>("spBox_ChannelAll_70");
             spin->setValue(toggle(spin->value(), 11, 12));
             emit spin->editingFinished();
         },
         awaited},
        {"the NV advanced form's offset edit", Window::Form,
         [&] {
             auto* edit = form.findChild<QLineEdit*>("Edit_Offset_200");
             edit->setText(edit->text() == "11" ? "12" : "11");
             edit->setModified(true);
             emit edit->editingFinished();
         },
         awaited},
        // Before the settings window's write: the refresh that write asks of the next device
        // packet marks the packet as used, and a reset then starts from zeros whatever its age.
        {"the factory reset", Window::Settings,
         [&] {
             settings.findChild<QLineEdit*>("Edit_ReSetIP")->setText("127.0.0.1");
             settings.onReSetCilcked();
         },
         QString()},
        {"the NV settings window's write", Window::Settings,
         [&] {
             settings.findChild<QLineEdit*>("lineEdit_SourceIP")->setText("192.168.1.201");
             settings.onOK_Clicked();
         },
         awaited},
        {"an advanced window's write", Window::Advanced, [&] { advanced.onOK_Clicked(); }, awaited},
    };

    for (const Write& write : writes) {
        for (const Road& road : roads) {
            if (write.window == road.window && !write.keepsItsWindowsPacket)
                continue;
            SCOPED_TRACE(std::string(road.name) + " after " + write.name);
            report(1);
            sends.sent.clear();
            write.write();
            ASSERT_FALSE(sends.sent.empty());

            sends.sent.clear();
            boxes.boxes.clear();
            road.write();
            if (road.awaited.isEmpty()) {
                ASSERT_EQ(sends.sent.size(), 1u);
                EXPECT_EQ(sends.sent[0].bytes[kGeneration], 0);  // nothing of the older packet
            } else {
                EXPECT_TRUE(sends.sent.empty());
                const QString why = runStillOn(write) && road.awaited == awaited ? kRunAwaited : road.awaited;
                EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 ") + why});
            }
            EXPECT_FALSE(loads.exists());
            EXPECT_FALSE(QFile::exists(rangePicksFile));
            EXPECT_FALSE(QFile::exists(pdPicksFile));
            if (road.window == Window::Bench)
                EXPECT_TRUE(bench->devicePacketReceived());

            // The lidar reports itself after the write: the road goes out over that report.
            if (write.end)
                write.end();
            report(2);
            sends.sent.clear();
            boxes.boxes.clear();
            road.write();
            ASSERT_FALSE(sends.sent.empty()) << boxTexts().join(" / ").toStdString();
            EXPECT_EQ(sends.sent[0].address, "127.0.0.1");
            EXPECT_EQ(sends.sent[0].bytes[kGeneration], 2);
            if (road.sent)
                EXPECT_EQ(sends.sent[0].bytes, road.sent());
            QDir(loads).removeRecursively();
            QFile::remove(rangePicksFile);
            QFile::remove(pdPicksFile);
        }
    }

    // A write none of whose datagrams left changed nothing in the lidar: the device packet
    // from before it still shows the lidar, and another window's write goes out over it.
    const auto roadNamed = [&](const char* name) -> const Road& {
        return *std::find_if(std::begin(roads), std::end(roads),
                             [name](const Road& road) { return std::string(road.name) == name; });
    };
    const Road& formsWrite = roadNamed("the NV advanced form's full write");
    const Road& rangeClear = roadNamed("the range clear");
    for (const Write& write : writes) {
        const Road& road = write.window == Window::Bench ? formsWrite : rangeClear;
        SCOPED_TRACE(std::string(road.name) + " after " + write.name + ", not sent");
        report(1);
        sends.sent.clear();
        sends.succeed = false;
        write.write();
        if (write.end)
            write.end();
        sends.succeed = true;
        ASSERT_FALSE(sends.sent.empty());

        sends.sent.clear();
        boxes.boxes.clear();
        road.write();
        ASSERT_EQ(sends.sent.size(), 1u) << boxTexts().join(" / ").toStdString();
        EXPECT_EQ(sends.sent[0].bytes[kGeneration], 1);
    }
}

// The windows get each device packet queued from the driver's thread. One the driver received
// before another window's write but which reaches them after it is older than that write, on
// every road a device packet takes into a window (the shared store of the settings, advanced
// and NV advanced windows, and the bench's own); the next one, received after the write, is
// newer.
TEST_F(TableWriteTest, ADevicePacketReceivedBeforeAWriteIsOlderThoughTheWindowsSeeItAfter)
{
    const std::unique_ptr<ACWPSettingUI> form = toolLessForm();
    InteractionMuchSet_NV settings;
    settings.setLidarType(24, "GetLidarDataType_NV_S1S2_display_v2.5.6_20240320");
    form->refreshRequest = settings.refreshRequest = 2;  // fill their forms
    GetLidarData relay;
    QObject::connect(&relay, &GetLidarData::SendLidarDevData, form.get(), &ACWPSettingUI::onLidarDifoData);
    QObject::connect(&relay, &GetLidarData::SendLidarDevData, &settings, &InteractionMuchSet_NV::onLidarDifoData);
    QObject::connect(&relay, &GetLidarData::SendLidarDevData, bench.get(), &CalibrationDig_NV::setLidarDifoData);
    // The driver's receiving thread hands a packet over; the windows see it once the GUI
    // thread processes its events.
    const auto received = [&] {
        std::thread driver([&] { relay.onLidarDevData(device.data(), 0); });
        driver.join();
    };
    device = writableDevicePacket();
    ChangeIP changeIp;
    struct Road {
        const char* name;
        std::function<void()> write;
    };
    const Road roads[] = {
        {"the NV advanced form's full write", [&] { form->onOK_Clicked(); }},
        {"the NV settings window's write",
         [&] {
             settings.findChild<QLineEdit*>("lineEdit_SourceIP")->setText("192.168.1.201");
             settings.onOK_Clicked();
         }},
        {"the range clear", [&] { bench->SendPacketToLidarClear(); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        received();
        settle();
        received();
        sends.sent.clear();
        changeIp.findChild<QPushButton*>("pushButton_OK")->click();
        ASSERT_FALSE(sends.sent.empty());
        settle();  // the packet received before the IP change reaches the windows only now

        sends.sent.clear();
        boxes.boxes.clear();
        road.write();
        EXPECT_TRUE(sends.sent.empty());
        EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 ") + kAwaited}) << boxTexts().join(" / ").toStdString();

        received();
        settle();
        boxes.boxes.clear();
        road.write();
        EXPECT_FALSE(sends.sent.empty()) << boxTexts().join(" / ").toStdString();
    }
}

// An entry of the NV advanced form's reflectivity page goes out as it is made. One that
// waits for the lidar's report after another window's write shows the lidar's value again
// with the first device packet after that write (not with one that came while a table was
// still going out), so that nothing refused looks sent; entered again, it goes out over
// that packet.
TEST_F(TableWriteTest, AnEntryThatWaitsShowsTheLidarsValueAgainAndGoesWhenEnteredAgain)
{
    const auto sample = sampleTables();
    const QString rangeFile = writeFile("NV_S1_RangeCalibration_DataLoad/t.csv",
                                        caltable::rangeTableText(sample.first, firstChannels(4), 4).toLatin1() + "\r\n");
    const QString reflectivityFile = writeFile("NV_S1_ReflectivityCalibration_DataLoad/t.csv",
                                               caltable::reflectivityTableText(sample.second, 4, 15).toLatin1());
    // The page's bytes: zero but for channel c at 70 %, 100 c + 10, and the offset at 200 %, 20.
    std::fill(device.begin() + cw::nv::kReflectivityOffsets, device.begin() + cw::nv::kReflectivityReserved + 4, 0);
    for (int channel = 1; channel <= 4; ++channel) {
        const size_t at = cw::nv::reflectivityOffset(channel, 1);
        const int value = 100 * channel + 10;
        device[at] = static_cast<uint8_t>(value >> 8), device[at + 1] = static_cast<uint8_t>(value);
    }
    device[cw::nv::kReflectivityOffsets] = 20;
    std::unique_ptr<ACWPSettingUI> form;
    const auto report = [&] {
        bench->setLidarDifoData(device.data());
        form->onLidarDifoData(device.data());
    };
    const auto s16 = [](const std::vector<uint8_t>& bytes, size_t at) { return int16_t(bytes[at] << 8 | bytes[at + 1]); };

    // When the lidar's first report after the refused entry comes.
    enum class Report { Later, WhileTheBoxIsOpen, DuringTheRunThenLater };
    struct OtherWrite {
        const char* name;
        std::function<void()> start;
        Report report;
    };
    const OtherWrite others[] = {
        {"a range table from a file", [&] { loadAndWrite(rangeFile); }, Report::Later},
        {"a range table from a file, a device packet while the box is open", [&] { loadAndWrite(rangeFile); },
         Report::WhileTheBoxIsOpen},
        {"a reflectivity table from a file",
         [&] {
             loadAndWrite(reflectivityFile);
             ASSERT_TRUE(waitForSender());
         },
         Report::Later},
        {"a reflectivity table from a file, entered during its run",
         [&] {
             bench->reflectivitySender()->setPacketPause(60000);
             loadAndWrite(reflectivityFile);
         },
         Report::DuringTheRunThenLater},
    };
    // What a user does to the controls: a step, a release, a value typed and Return.
    const auto step = [](QWidget* w) { static_cast<QSpinBox*>(w)->stepBy(1); };
    const auto release = [](int value) {
        return [value](QWidget* w) {
            auto* slider = static_cast<QSlider*>(w);
            slider->setSliderDown(true);
            slider->setValue(value);
            slider->setSliderDown(false);
        };
    };
    const auto typed = [](const QString& text) {
        return [text](QWidget* w) {
            if (auto* spin = qobject_cast<QSpinBox*>(w))
                typeInto(spin, text);
            else
                typeInto(static_cast<QLineEdit*>(w), text);
            QTest::keyClick(w, Qt::Key_Return);
        };
    };
    const auto addedAt = [&](int level, int increment, std::function<int(int)> reported) {
        return [=](const std::vector<uint8_t>& sent) {
            for (int channel = 1; channel <= 4; ++channel)
                EXPECT_EQ(s16(sent, cw::nv::reflectivityOffset(channel, level)), reported(channel) + increment)
                    << channel;
        };
    };
    const auto reported70 = [](int channel) { return 100 * channel + 10; };
    const auto none = [](int) { return 0; };
    struct Entry {
        const char* name;
        std::vector<const char*> controls;  // the one entered first, then its partner
        std::function<void(QWidget*)> enter;
        QString entered;
        QString reported;  // what the controls show before and, again, after the lidar's report
        std::function<void(const std::vector<uint8_t>&)> checkSent;
        std::function<void()> before = {};  // before the other window's write
    };
    const Entry entries[] = {
        {"a step of a channel's spin box", {"spBox_Channel1_70", "Slider_Channel1_70"}, step, "111", "110",
         [&](const std::vector<uint8_t>& sent) { EXPECT_EQ(s16(sent, cw::nv::reflectivityOffset(1, 1)), 111); }},
        {"a channel's slider released", {"Slider_Channel2_70", "spBox_Channel2_70"}, release(250), "250", "210",
         [&](const std::vector<uint8_t>& sent) { EXPECT_EQ(s16(sent, cw::nv::reflectivityOffset(2, 1)), 250); }},
        {"an offset typed", {"Edit_Offset_200"}, typed("33"), "33", "20",
         [&](const std::vector<uint8_t>& sent) { EXPECT_EQ(sent[cw::nv::kReflectivityOffsets], 33); }},
        {"a reserved value typed", {"Edit_Reserved"}, typed("300"), "300", "0",
         [&](const std::vector<uint8_t>& sent) {
             EXPECT_EQ(sent[cw::nv::kReflectivityReserved], 0x01);
             EXPECT_EQ(sent[cw::nv::kReflectivityReserved + 1], 0x2C);
         }},
        {"an all-channel increment typed", {"spBox_ChannelAll_70", "Slider_ChannelAll_70"}, typed("5"), "5", "0",
         addedAt(1, 5, reported70)},
        {"an all-channel slider released", {"Slider_ChannelAll_10", "spBox_ChannelAll_10"}, release(7), "7", "0",
         addedAt(2, 7, none)},
        // The box shows the increment it applied last, not the lidar's values.
        {"an all-channel increment typed after one applied", {"spBox_ChannelAll_200", "Slider_ChannelAll_200"},
         typed("5"), "5", "50", addedAt(0, 5, none),
         [&] { typed("50")(form->findChild<QWidget*>("spBox_ChannelAll_200")); }},
    };
    const auto shown = [&](const char* name) {
        QWidget* w = form->findChild<QWidget*>(name);
        if (auto* spin = qobject_cast<QSpinBox*>(w))
            return QString::number(spin->value());
        if (auto* slider = qobject_cast<QSlider*>(w))
            return QString::number(slider->value());
        return static_cast<QLineEdit*>(w)->text();
    };
    const auto allShow = [&](const Entry& entry, const QString& value) {
        for (const char* control : entry.controls)
            EXPECT_EQ(shown(control), value) << control;
    };

    for (const OtherWrite& other : others) {
        for (const Entry& entry : entries) {
            SCOPED_TRACE(std::string(entry.name) + " after " + other.name);
            form = toolLessForm();
            form->refreshRequest = 1;  // the page shows the lidar's values
            report();
            if (entry.before) {
                entry.before();
                report();
            }
            allShow(entry, entry.reported);
            sends.sent.clear();
            other.start();
            ASSERT_FALSE(sends.sent.empty());

            sends.sent.clear();
            boxes.boxes.clear();
            QWidget* control = form->findChild<QWidget*>(entry.controls[0]);
            const cw::seam::MessageBoxParentHook answer = cw::seam::setMessageBoxParentHook(nullptr);
            cw::seam::setMessageBoxParentHook([&](cw::seam::BoxKind kind, const QString& title, const QString& text,
                                                  QWidget* parent) {
                answer(kind, title, text, parent);
                if (other.report == Report::WhileTheBoxIsOpen)
                    report();
            });
            entry.enter(control);
            cw::seam::setMessageBoxParentHook(answer);
            EXPECT_TRUE(sends.sent.empty());
            const QString why = other.report == Report::DuringTheRunThenLater ? kRunAwaited : kAwaited;
            EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 ") + why});
            if (other.report == Report::DuringTheRunThenLater) {
                report();  // it may not show the table yet
                EXPECT_EQ(shown(entry.controls[0]), entry.entered);
                bench->reflectivitySender()->setPacketPause(0);
                ASSERT_TRUE(waitForSender());
                sends.sent.clear();
            }

            if (other.report != Report::WhileTheBoxIsOpen)
                report();
            allShow(entry, entry.reported);
            boxes.boxes.clear();
            entry.enter(control);
            ASSERT_EQ(sends.sent.size(), 1u) << boxTexts().join(" / ").toStdString();
            EXPECT_EQ(sends.sent[0].address, "127.0.0.1");
            entry.checkSent(sends.sent[0].bytes);
            allShow(entry, entry.entered);
        }
    }
}

// A paced run ends with its sender: a bench that goes while its table still goes out holds
// no write afterwards, and a device packet that came during that run waits for the next.
TEST_F(TableWriteTest, APacedRunEndsWithItsSender)
{
    const std::unique_ptr<ACWPSettingUI> form = toolLessForm();
    form->refreshRequest = 1;
    form->onLidarDifoData(device.data());
    bench->reflectivitySender()->setPacketPause(60000);
    click("Btn_ClearData_Reflectivity");
    ASSERT_TRUE(bench->reflectivitySender()->isBusy());
    form->onLidarDifoData(device.data());
    build();
    EXPECT_FALSE(CalibrationTableSender::anyBusy());

    sends.sent.clear();
    boxes.boxes.clear();
    form->onOK_Clicked();
    EXPECT_TRUE(sends.sent.empty());
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 ") + kAwaited});
    form->onLidarDifoData(device.data());
    form->onOK_Clicked();
    EXPECT_EQ(sends.sent.size(), 1u);
}

// The query shows the tables the lidar holds now: with no device packet, or with none since
// the last write of the process (a table still going out included), it says so and neither
// opens a file dialog nor shows or picks a table.
TEST_F(TableWriteTest, QueryShowsOnlyTheTablesOfADevicePacketAfterTheLastWrite)
{
    const auto sample = sampleTables();
    const QString rangeFile = writeFile("NV_S1_RangeCalibration_DataLoad/t.csv",
                                        caltable::rangeTableText(sample.first, firstChannels(4), 4).toLatin1() + "\r\n");
    const QString connection = QStringLiteral("warring 请确定雷达是否正常连接!");
    // It waits to show the tables the lidar holds: the words of a query, not of a write.
    const QString awaited = QStringLiteral("警告 参数或校准表已写入雷达，雷达尚未在设备包中报告写入后的表：收到雷达的下一个"
                                           "设备包后才能显示雷达中的表，请稍后再查询！");
    const QString runAwaited = QStringLiteral("警告 校准表正在写入雷达：表写完后收到雷达的下一个设备包才能显示雷达中的表，"
                                              "请稍后再查询！");
    ChangeIP changeIp;
    struct Case {
        const char* name;
        std::function<void()> before;  // after the lidar's first report
        QString box;
        std::function<void()> end = {};
    };
    const Case cases[] = {
        {"no device packet yet", {}, connection},
        {"right after a range table from a file", [&] { loadAndWrite(rangeFile); }, awaited},
        {"right after another window's write", [&] { changeIp.findChild<QPushButton*>("pushButton_OK")->click(); },
         awaited},
        {"during a paced table run, after a device packet",
         [&] {
             bench->reflectivitySender()->setPacketPause(60000);
             click("Btn_ClearData_Reflectivity");
             deliverDevicePacket();
         },
         runAwaited,
         [&] {
             bench->reflectivitySender()->setPacketPause(0);
             ASSERT_TRUE(waitForSender());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        bench->reflectivitySender()->setPacketPause(0);
        bench->fourChannelModel = 1;
        pickRange(4);  // the operator's own picks: channel 1 starts at 101
        device = deviceWithStoredTable(devicePacketFixture(127, 0, 0, 1));
        if (c.before) {
            deliverDevicePacket();
            c.before();
        }
        boxes.boxes.clear();
        questions.clear();
        click("Btn_queryData");
        EXPECT_EQ(boxTexts(), QStringList{c.box});
        EXPECT_TRUE(questions.empty());
        EXPECT_TRUE(bench->chooseWindows().isEmpty());
        ASSERT_EQ(bench->pickedX()[1].size(), 6);
        EXPECT_EQ(bench->pickedX()[1][0], 101);

        // The lidar's next report: its tables are shown and picked.
        if (c.end)
            c.end();
        deliverDevicePacket();
        click("Btn_queryData");
        ASSERT_EQ(bench->chooseWindows().size(), 4);
        EXPECT_EQ(bench->pickedX()[1][0], 110);
    }
}

TEST_F(TableWriteTest, RangeClearNeedsAFreshDevicePacket)
{
    deliverDevicePacket();
    EXPECT_TRUE(bench->SendPacketToLidarClear());
    ASSERT_EQ(sends.sent.size(), 1u);
    EXPECT_EQ(sends.sent[0].bytes, bytes(caltable::rangeTableClearPacket(device.data())));
    EXPECT_EQ(boxTexts(), QStringList{"提示 清除完成"});
    EXPECT_FALSE(bench->SendPacketToLidarClear());
    EXPECT_EQ(boxTexts().last(), "warring 请确定雷达是否正常连接!");
    EXPECT_EQ(sends.sent.size(), 1u);
}

TEST_F(TableWriteTest, ReflectivityClearAndWriteArePacedWithTheirLog)
{
    click("Btn_ClearData_Reflectivity");
    EXPECT_FALSE(child<QPushButton>("pushButton_DownLoadData")->isEnabled());  // until the last packet
    EXPECT_FALSE(bench->SendPacketToLidarReflectivityClear());              // one run at a time
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 ") + CalibrationTableSender::busyText()});
    boxes.boxes.clear();
    ASSERT_TRUE(waitForSender());
    ASSERT_EQ(sends.sent.size(), 32u);
    for (size_t i = 0; i < 32; ++i) {
        EXPECT_EQ(sends.sent[i].address, "192.168.1.200");
        EXPECT_EQ(sends.sent[i].port, 2368);
        EXPECT_EQ(sends.sent[i].bytes.size(), 270u);
        EXPECT_EQ(sends.sent[i].bytes[10], 16 + i);
        EXPECT_EQ(std::vector<uint8_t>(sends.sent[i].bytes.begin() + 12, sends.sent[i].bytes.begin() + 268),
                  std::vector<uint8_t>(256, 0));
    }
    EXPECT_EQ(boxTexts(), QStringList{"提示 反射率清空完成"});
    EXPECT_TRUE(child<QPushButton>("pushButton_DownLoadData")->isEnabled());
    EXPECT_FALSE(QDir(dataLoad("ReflectivityCalibration")).exists());  // the clear keeps no log

    sends.sent.clear();
    pickReflectivity(4, 3);
    click("pushButton_DownLoadData");
    ASSERT_TRUE(waitForSender());
    ASSERT_EQ(sends.sent.size(), 32u);
    const auto table = caltable::buildReflectivityTable(bench->pickedX(), bench->pickedY(), 4, true);
    ASSERT_TRUE(table.ok());
    const QByteArray image = caltable::reflectivityImage(table.table, 4, true);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(sends.sent[1].bytes.data() + 12), 256), image.mid(256, 256));
    EXPECT_EQ(readAll(dataLoad("ReflectivityCalibration") + "A01_1500_20240501102030.csv"),
              caltable::reflectivityTableText(table.table, 4, 24).toLatin1());
    const QByteArray log = readAll(dataLoad("ReflectivityCalibration") + "/NV500W_A01_Reflectivity_2024-05-01-10-20-30-000.ini");
    EXPECT_EQ(log.count("\r\n"), 32 * 20);
    EXPECT_TRUE(log.startsWith("aa 11 aa 11 22 22 \r\ncc cc 69 ff 10 00 "));
    EXPECT_EQ(boxTexts().last(), "提示 写入反射率完成");
}

TEST_F(TableWriteTest, PdReflectivityGoesInOneConfigurationPacket)
{
    pickReflectivity(4, 0);
    EXPECT_FALSE(bench->ReflectivityLoad_PD(files.path() + "/pd.csv"));  // no device packet yet
    EXPECT_EQ(boxTexts().last(), "warring 请确定雷达是否正常连接!");
    deliverDevicePacket();
    EXPECT_TRUE(bench->ReflectivityLoad_PD(files.path() + "/pd.csv"));
    ASSERT_EQ(sends.sent.size(), 1u);
    const auto table = caltable::buildReflectivityTable(bench->pickedX(), bench->pickedY(), 4, false);
    EXPECT_EQ(sends.sent[0].bytes, bytes(caltable::pdReflectivityPacket(device.data(), table.table)));
    EXPECT_EQ(sends.sent[0].address, "127.0.0.1");
    EXPECT_EQ(readAll(files.path() + "/pd.csv"), caltable::reflectivityTableText(table.table, 4, 15).toLatin1());
    EXPECT_EQ(boxTexts().last(), "提示 寫入完成");
}

TEST_F(TableWriteTest, ReflectivityTableFromFileTakesItsLayoutFromTheEntries)
{
    caltable::ReflectivityTable table;
    for (int c = 0; c < 4; ++c)
        for (int e = 0; e < 24; ++e)
            table.entries[c][e] = {c * 100 + e, e < 8 ? 69436 : 65436, e};  // the copies carry b + 4000
    const QString path = writeFile("NV_S1_ReflectivityCalibration_DataLoad/t.csv",
                                   caltable::reflectivityTableText(table, 4, 24).toLatin1());
    answers << QStringList{path};
    click("Btn_LoadParam2Write");
    ASSERT_TRUE(waitForSender());
    EXPECT_EQ(bench->pickedMode(), 3);
    EXPECT_EQ(bench->channelCount(), 4);
    EXPECT_EQ(bench->calibrationKind(), 1);
    ASSERT_EQ(sends.sent.size(), 32u);
    const QByteArray image = caltable::reflectivityImage(table, 4, true);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(sends.sent[0].bytes.data() + 12), 256), image.left(256));
    EXPECT_EQ(boxTexts().last(), "提示 写入反射率完成");

    click("Btn_LoadParam2Write");  // cancelled
    EXPECT_EQ(boxTexts().last(), "Path You didn't select any files.");
}

TEST_F(TableWriteTest, ReflectivityTableFromFileNeedsOnlyASafeMachineCode)
{
    caltable::ReflectivityTable table;
    table.entries[0][0] = {1, 2, 3};
    const QString path = writeFile("NV500W_ReflectivityCalibration_DataLoad/t.csv",
                                   caltable::reflectivityTableText(table, 8, 24).toLatin1());
    // The packet log is named by the machine code alone: the initial distance does not matter.
    child<QLineEdit>("lineEdit_InitialDistance")->setText("../1500");
    bench->writeReflectivityTableFromFile(path);
    ASSERT_TRUE(waitForSender());
    EXPECT_EQ(sends.sent.size(), 32u);
    EXPECT_EQ(boxTexts(), QStringList{"提示 写入反射率完成"});
    EXPECT_EQ(readAll(dataLoad("ReflectivityCalibration") + "/NV500W_A01_Reflectivity_2024-05-01-10-20-30-000.ini")
                  .count("\r\n"),
              32 * 20);

    // A machine code that would lead out of the folder: the table does not go without its log.
    child<QLineEdit>("lineEdit_MachineCoding")->setText("../A01");
    bench->writeReflectivityTableFromFile(path);
    EXPECT_FALSE(bench->reflectivitySender()->isBusy());
    EXPECT_EQ(sends.sent.size(), 32u);
    EXPECT_EQ(boxTexts().last(), QStringLiteral("警告 机器编码不能包含“/”、“\\”或“..”！"));
    EXPECT_EQ(boxTexts().size(), 2);
}

// A table that the advanced form writes into the lidar holds every write of the bench, and
// a run of the bench holds the form's; the run on goes out whole.
TEST_F(TableWriteTest, OneTableRunAtATimeAcrossWindows)
{
    bench->fourChannelModel = 1;
    deliverDevicePacket();
    click("Btn_queryData");  // the dialog is cancelled: the stored table in four picking windows
    ASSERT_EQ(bench->chooseWindows().size(), 4);

    QByteArray binTable(1000, '\0');
    for (int i = 0; i < binTable.size(); ++i)
        binTable[i] = char(i * 7);
    InquireData page;
    answers << QStringList{writeFile("table.bin", binTable)};
    page.findChild<QPushButton*>("pushButton_OpenBinFile")->click();
    page.findChild<QLineEdit*>("lineEdit_writeAddress")->setText("FF1000");
    page.findChild<QPushButton*>("pushButton_wirteLidar")->click();
    ASSERT_TRUE(page.tableSender.isBusy());
    ASSERT_EQ(sends.sent.size(), 1u);  // the rest waits for the sender's timer

    deliverDevicePacket();
    pickReflectivity(4, 3);
    boxes.boxes.clear();
    questions.clear();
    for (const char* button : {"Btn_ClearData_Reflectivity", "pushButton_DownLoadData", "Btn_ClearData",
                               "Btn_LoadParam2Write", "Btn_WriteEXE_Data"})
        click(button);
    QTest::mouseClick(bench->chooseWindows()[1]->findChild<QPushButton*>("Btn_SingleLoad"), Qt::LeftButton);
    const QString refused = QStringLiteral("警告 ") + CalibrationTableSender::busyText();
    EXPECT_EQ(boxTexts(), (QStringList{refused, refused, refused, refused, refused, "Tips Setup completed", refused}));
    EXPECT_TRUE(questions.empty());  // no file dialog either
    EXPECT_EQ(sends.sent.size(), 1u);
    EXPECT_FALSE(QDir(dataLoad("ReflectivityCalibration")).exists());  // no table file saved
    EXPECT_TRUE(bench->devicePacketReceived());  // nor the device packet consumed

    page.tableSender.setPacketPause(0);
    ASSERT_TRUE(processEventsUntil([&] { return !page.tableSender.isBusy(); }));
    const auto expected = cw::tablewrite::calibrationBinPackets(binTable, 0xFF1000);
    ASSERT_EQ(sends.sent.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(sends.sent[k].bytes, std::vector<uint8_t>(expected[k].begin(), expected[k].end())) << k;
    EXPECT_EQ(boxTexts().last(), QStringLiteral(" bin文件写入完成!"));

    // Now the bench runs, and the form waits.
    sends.sent.clear();
    click("Btn_ClearData_Reflectivity");
    ASSERT_TRUE(bench->reflectivitySender()->isBusy());
    page.findChild<QPushButton*>("pushButton_OpenBinFile")->setEnabled(true);
    answers << QStringList{writeFile("table.bin", binTable)};
    page.findChild<QPushButton*>("pushButton_OpenBinFile")->click();
    page.findChild<QPushButton*>("pushButton_wirteLidar")->click();
    EXPECT_EQ(boxTexts().last(), refused);
    EXPECT_FALSE(page.tableSender.isBusy());
    ASSERT_TRUE(waitForSender());
    EXPECT_EQ(sends.sent.size(), 32u);
    EXPECT_EQ(boxTexts().last(), "提示 反射率清空完成");
    EXPECT_TRUE(page.findChild<QPushButton*>("pushButton_wirteLidar")->isEnabled());  // tried again later
}

// The file writer needs a device packet and leaves its flag set, but a second write over the
// same packet waits for the next one (NoWriteGoesOutOverADevicePacketOlderThanTheLastWrite).
TEST_F(TableWriteTest, RangeTableFromFileNeedsButKeepsTheDevicePacket)
{
    caltable::RangeTable table;
    for (int c = 0; c < 8; ++c) {
        table.start[c] = 10 + c;
        for (int e = 0; e < 5; ++e)
            table.entries[c][e] = {c, e, 100 * e};
    }
    const QString path = writeFile("NV500W_RangeCalibration_DataLoad/t.csv",
                                   caltable::rangeTableText(table, {0, 1, 2, 3, 4, 5, 6, 7}, 8).toLatin1() + "\r\n");
    answers << QStringList{path};
    click("Btn_LoadParam2Write");
    EXPECT_EQ(boxTexts().last(), "warring 请确定雷达是否正常连接!");
    deliverDevicePacket();
    answers << QStringList{path} << QStringList{path};
    click("Btn_LoadParam2Write");
    ASSERT_EQ(sends.sent.size(), 1u);
    EXPECT_EQ(sends.sent[0].bytes, bytes(caltable::rangeTablePacket(device.data(), table, 8)));
    EXPECT_EQ(bench->channelCount(), 8);
    EXPECT_TRUE(bench->devicePacketReceived());
    click("Btn_LoadParam2Write");
    EXPECT_EQ(sends.sent.size(), 1u);
    EXPECT_TRUE(boxTexts().last().endsWith(QStringLiteral("收到雷达的下一个设备包后才能写入，未写入！")));
}

TEST_F(TableWriteTest, ToolFileGoesOutInTwentyThreePacketsOrNotAtAll)
{
    QByteArray text;
    for (int channel = 0; channel < 32; ++channel)
        for (int group = 1; group <= 3; ++group) {
            text += QStringLiteral("[%1 %2]: ").arg(channel).arg(group).toLatin1();
            for (int v = 0; v < 30; ++v)
                text += "1A2B ";
            text += "\n";
        }
    answers << QStringList{writeFile("tool.txt", text)} << QStringList{writeFile("empty.txt", "")};
    click("Btn_WriteEXE_Data");
    ASSERT_TRUE(waitForSender());
    ASSERT_EQ(sends.sent.size(), 23u);
    EXPECT_EQ(sends.sent.back().bytes[10], 38);
    EXPECT_EQ(sends.sent[0].bytes[12], 0x2B);
    EXPECT_EQ(sends.sent[0].bytes[13], 0x1A);
    EXPECT_EQ(boxTexts().last(), "提示 反射率写入完成");

    click("Btn_WriteEXE_Data");  // a file without a complete group: nothing goes out
    EXPECT_EQ(sends.sent.size(), 23u);
    EXPECT_TRUE(boxes.boxes.back().text.contains(QStringLiteral("未写入")));
    click("Btn_WriteEXE_Data");  // cancelled
    EXPECT_EQ(boxTexts().last(), "提示 未选择任何文件");
}

// One rule for every table file: a file without table rows, with a line that does not parse
// or fit its field (the bounds of the table's own size), or whose last entry line lacks its
// line end (a copy cut inside its last number) is refused with a box naming the file and
// that line; nothing goes out, and a device packet stays for the next write.
TEST_F(TableWriteTest, BadTableFilesSendNothingAndNameTheirFirstBadLine)
{
    deliverDevicePacket();
    const QByteArray header = "ChannelID, SegmentData, a , b,  offset\r\n";
    QByteArray binary(300, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(i * 37 + 11);
    QByteArray toolGroup = "[40 1]: ";
    for (int v = 0; v < 30; ++v)
        toolGroup += "1A2B ";
    QByteArray toolNul = "[0 1]: ";
    for (int v = 0; v < 30; ++v)
        toolNul += v == 7 ? QByteArray("1A\0\0 ", 5) : QByteArray("1A2B ");
    // A range table whose tail a power loss turned into NUL bytes: channel 1's offset 332
    // (line 9) was cut after its "3", and the rest of the file, start line included, is NULs.
    caltable::RangeTable range;
    for (int c = 0; c < 4; ++c)
        for (int e = 0; e < 5; ++e)
            range.entries[c][e] = {c, e, 320 + 10 * c + e};
    QByteArray cutByNuls = caltable::rangeTableText(range, {0, 1, 2, 3}, 4).toLatin1() + "\r\n";
    const int cut = cutByNuls.indexOf("1,2,1,2,332\r\n") + 9;
    cutByNuls = cutByNuls.left(cut) + QByteArray(cutByNuls.size() - cut, '\0');
    // Tables as the bench writes them, and copies of them that stopped inside their last
    // number ("1157" kept as "1"), without the line end that follows every entry line.
    const auto sample = sampleTables();
    const QByteArray range4 = caltable::rangeTableText(sample.first, {0, 1, 2, 3}, 4).toLatin1() + "\r\n";
    const auto reflectivity = [&](int channels, int entries) {
        return caltable::reflectivityTableText(sample.second, channels, entries).toLatin1();
    };
    const auto cutInLastNumber = [](QByteArray text) {
        while (text.endsWith('\n') || text.endsWith('\r'))
            text.chop(1);
        return text.left(text.lastIndexOf(',') + 2);
    };
    // A 15-entry table has no b + 4000 copies: 69000 fits no field of it.
    const QByteArray beyondFifteenEntryBound = reflectivity(4, 15).replace("\r\n0,2,2,5,100\r\n", "\r\n0,2,102,69000,302\r\n");
    struct Case {
        const char* file;
        QByteArray content;
        const char* button;
        int line;  // 0: no table rows
        const char* shown;
        bool cut = false;  // the line lacks its line end
    };
    const Case cases[] = {
        {"NV_S1_RangeCalibration_DataLoad/empty.csv", "", "Btn_LoadParam2Write", 0, ""},
        {"NV_S1_RangeCalibration_DataLoad/header.csv", header + "\r\n", "Btn_LoadParam2Write", 0, ""},
        {"NV_S1_RangeCalibration_DataLoad/nan.csv", header + "0,0,1,2,3\r\n0,1,nan,2,3\r\n", "Btn_LoadParam2Write", 3,
         "0,1,nan,2,3"},
        {"NV_S1_RangeCalibration_DataLoad/wide.csv", header + "0,0,70000,2,3\r\n", "Btn_LoadParam2Write", 2,
         "0,0,70000,2,3"},
        {"NV_S1_RangeCalibration_DataLoad/binary.csv", binary, "Btn_LoadParam2Write", 1, nullptr},
        {"NV_S1_ReflectivityCalibration_DataLoad/short.csv", header + "0,0,1,2\r\n", "Btn_LoadParam2Write", 2,
         "0,0,1,2"},
        {"PD_ReflectivityCalibration_DataLoad/abc.csv", header + "0,0,abc,2,3\r\n", "Btn_LoadParam2Write", 2,
         "0,0,abc,2,3"},
        {"tool.txt", toolGroup + "\n", "Btn_WriteEXE_Data", 1, nullptr},
        {"NV_S1_RangeCalibration_DataLoad/nul.csv", cutByNuls, "Btn_LoadParam2Write", 9, nullptr},
        {"NV_S1_ReflectivityCalibration_DataLoad/nul.csv", header + QByteArray("0,0,1,2,3\0\0\r\n", 13),
         "Btn_LoadParam2Write", 2, "0,0,1,2,3??"},
        {"PD_ReflectivityCalibration_DataLoad/nul.csv", header + QByteArray("0,0,1,2\0,3\r\n", 12),
         "Btn_LoadParam2Write", 2, "0,0,1,2?,3"},
        {"tool_nul.txt", toolNul + "\n", "Btn_WriteEXE_Data", 1, nullptr},
        {"NV500W_ReflectivityCalibration_DataLoad/cut.csv", cutInLastNumber(reflectivity(8, 24)),
         "Btn_LoadParam2Write", 193, "7,23,9,26,1", true},
        {"NV_S1_ReflectivityCalibration_DataLoad/cut.csv", cutInLastNumber(reflectivity(4, 15)), "Btn_LoadParam2Write",
         61, "3,14,5,17,7", true},
        {"PD_ReflectivityCalibration_DataLoad/cut.csv", cutInLastNumber(reflectivity(4, 15)), "Btn_LoadParam2Write", 61,
         "3,14,5,17,7", true},
        {"NV_S1_RangeCalibration_DataLoad/cut.csv", cutInLastNumber(range4.left(range4.indexOf("10,11,12,13,T"))),
         "Btn_LoadParam2Write", 21, "3,4,4,5,4", true},
        {"NV_S1_ReflectivityCalibration_DataLoad/bound.csv", beyondFifteenEntryBound, "Btn_LoadParam2Write", 4,
         "0,2,102,69000,302"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        boxes.boxes.clear();
        const QString path = writeFile(c.file, c.content);
        answers << QStringList{path};
        click(c.button);
        EXPECT_TRUE(sends.sent.empty());
        EXPECT_FALSE(bench->reflectivitySender()->isBusy());
        EXPECT_TRUE(bench->devicePacketReceived());
        ASSERT_EQ(boxes.boxes.size(), 1u);
        const QString text = boxes.boxes[0].text;
        if (c.line == 0) {
            EXPECT_EQ(text, path + QStringLiteral("：文件中没有校准表数据，未写入！"));
            continue;
        }
        const QString why = c.cut ? QStringLiteral("：第%1行没有行尾，文件可能在这一行中被截断，未写入！\n")
                                  : QStringLiteral("：第%1行不是有效的校准表数据，未写入！\n");
        EXPECT_TRUE(text.startsWith(path + why.arg(c.line))) << text.toStdString();
        if (c.shown)
            EXPECT_TRUE(text.endsWith(QString::fromLatin1(c.shown))) << text.toStdString();
    }

    // A path that names no table kind: no reader takes it.
    boxes.boxes.clear();
    const QString nameless = writeFile("table.csv", header + "0,0,1,2,3\r\n");
    answers << QStringList{nameless};
    click("Btn_LoadParam2Write");
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 ") + nameless +
                                      QStringLiteral("：路径中没有“RangeCalibration”或“ReflectivityCalibration”，"
                                                     "无法判断校准表类型，未写入！")});

    // A file larger than any table file is refused before it is read.
    boxes.boxes.clear();
    const QString large = writeFile("NV_S1_RangeCalibration_DataLoad/large.csv", QByteArray(2 << 20, '0'));
    answers << QStringList{large};
    click("Btn_LoadParam2Write");
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 ") + large +
                                      QStringLiteral("：文件大于1048576字节，不是校准表文件，未写入！")});
    EXPECT_TRUE(sends.sent.empty());
}

// A table cut short (a copy cut at its last line end, rows of its last channels lost) or
// lacking rows its kind and channel count need is refused with a box naming the file and
// what is missing; nothing is sent and the device packet stays for the next write.
TEST_F(TableWriteTest, CutTablesAreRefusedWithWhatTheyLack)
{
    const auto sample = sampleTables();
    const QByteArray range4 = caltable::rangeTableText(sample.first, {0, 1, 2, 3}, 4).toLatin1() + "\r\n";
    const QByteArray range8 =
        caltable::rangeTableText(sample.first, {0, 1, 2, 3, 4, 5, 6, 7}, 8).toLatin1() + "\r\n";
    const auto reflectivity = [&](int channels, int entries) {
        return caltable::reflectivityTableText(sample.second, channels, entries).toLatin1();
    };
    // The text without its lines that hold `part`.
    const auto without = [](const QByteArray& text, const QList<QByteArray>& parts) {
        QByteArray kept;
        for (const QByteArray& line : text.split('\n'))
            if (std::none_of(parts.begin(), parts.end(), [&](const QByteArray& p) { return line.startsWith(p); }))
                kept += line + '\n';
        return kept.left(kept.size() - 1);
    };
    // Channel c's entries and start alone, as the single-channel load saves them.
    const auto singleChannel = [&](int channel) {
        caltable::RangeTable table;
        table.entries[channel] = sample.first.entries[channel];
        table.start[channel] = sample.first.start[channel];
        return table;
    };
    const auto lastLines = [](const QByteArray& text, int count) {
        QList<QByteArray> lines = text.split('\n');
        lines.removeLast();  // after the last line end
        return lines.mid(lines.size() - count);
    };
    struct Case {
        const char* file;
        QByteArray content;
        QString missing;
    };
    const Case cases[] = {
        {"NV_S1_RangeCalibration_DataLoad/no_start.csv", range4.left(range4.indexOf("10,11,12,13,T")),
         "通道0-3的起始行（以T结尾）"},
        {"NV500W_RangeCalibration_DataLoad/one_start.csv", without(range8, {"14,15,16,17,T"}),
         "通道4-7的起始行（以T结尾）"},
        {"NV500W_RangeCalibration_DataLoad/last_channels.csv", without(range8, {"6,", "7,"}), "通道6-7的第0-4段"},
        {"NV500W_RangeCalibration_DataLoad/four_channels.csv", range4,
         "通道4-7的第0-4段\n通道4-7的起始行（以T结尾）"},
        {"NV_S1_RangeCalibration_DataLoad/gaps.csv", without(range4, {"1,2,", "3,0,", "3,4,"}),
         "通道1的第2段\n通道3的第0,4段"},
        {"NV_S1_ReflectivityCalibration_DataLoad/last_rows.csv", without(reflectivity(4, 15), lastLines(reflectivity(4, 15), 10)),
         "通道3的第5-14段"},
        {"NV500W_ReflectivityCalibration_DataLoad/fifteen.csv", reflectivity(8, 15), "通道0-7的第15-23段"},
        {"QD500_View_V1_ReflectivityCalibration_DataLoad/last_row.csv",
         without(reflectivity(4, 24), {"3,23,"}), "通道3的第23段"},
        {"PD_ReflectivityCalibration_DataLoad/row.csv", without(reflectivity(4, 15), {"1,7,"}), "通道1的第7段"},
        // Some channels but not all: a single-channel table holds one channel and no start
        // value but its own (written whole, the rest would clear the lidar's other channels).
        {"NV_S1_RangeCalibration_DataLoad/two_channels.csv", without(range4, {"0,", "3,"}),
         "通道0的第0-4段\n通道3的第0-4段"},
        {"NV_S1_SingleChannelLoad/2024-05-01/NV_S1__Single_2_RangeCalibrationA01_1500_20240501102030.csv",
         caltable::rangeTableText(sample.first, {2}, 4).toLatin1() + "\r\n", "通道0-1的第0-4段\n通道3的第0-4段"},
        {"NV_S1_SingleChannelLoad/2024-05-01/NV_S1__Single_2_RangeCalibration_entry_lost.csv",
         without(caltable::rangeTableText(singleChannel(2), {2}, 4).toLatin1() + "\r\n", {"2,3,"}),
         "通道0-1的第0-4段\n通道2的第3段\n通道3的第0-4段"},
        // Channel 5 of an eight-channel lidar, chosen from a path that names no NV500W.
        {"NV_S1_SingleChannelLoad/2024-05-01/NV_S1__Single_5_RangeCalibration.csv",
         caltable::rangeTableText(singleChannel(5), {5}, 8).toLatin1() + "\r\n", "通道0-3的第0-4段"},
    };
    deliverDevicePacket();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        boxes.boxes.clear();
        const QString path = writeFile(c.file, c.content);
        answers << QStringList{path};
        click("Btn_LoadParam2Write");
        EXPECT_TRUE(sends.sent.empty());
        EXPECT_FALSE(bench->reflectivitySender()->isBusy());
        EXPECT_TRUE(bench->devicePacketReceived());
        EXPECT_EQ(boxTexts(),
                  QStringList{QStringLiteral("警告 ") + path + QStringLiteral("：校准表不完整，未写入！缺少：\n") + c.missing});
    }
}

// A note added by hand in a sixth column, and the bare commas a spreadsheet leaves of a
// cleared row, were taken before and still are: such a file goes out as its clean copy does.
TEST_F(TableWriteTest, NotesAndClearedRowsInTableFilesAreWrittenAsBefore)
{
    const auto [range, reflectivity] = sampleTables();
    const QByteArray reflectivityText = caltable::reflectivityTableText(reflectivity, 4, 15).toLatin1();
    struct Case {
        const char* folder;
        QByteArray clean;
        const char* done;
    };
    const Case cases[] = {
        {"NV_S1_RangeCalibration_DataLoad", caltable::rangeTableText(range, {0, 1, 2, 3}, 4).toLatin1() + "\r\n",
         "提示 寫入完成"},
        {"NV_S1_ReflectivityCalibration_DataLoad", reflectivityText, "提示 写入反射率完成"},
        {"PD_ReflectivityCalibration_DataLoad", reflectivityText, "提示 寫入完成"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        QByteArray annotated;
        for (const QByteArray& line : c.clean.split('\n'))
            if (!line.trimmed().isEmpty())
                annotated += line.trimmed() + ",checked 1 May\r\n,,,,\r\n";
        std::vector<std::vector<uint8_t>> sent[2];
        int i = 0;
        for (const QByteArray& text : {c.clean, annotated}) {
            deliverDevicePacket();
            sends.sent.clear();
            boxes.boxes.clear();
            answers << QStringList{writeFile(QString(c.folder) + QStringLiteral("/t%1.csv").arg(i), text)};
            click("Btn_LoadParam2Write");
            ASSERT_TRUE(waitForSender());
            EXPECT_EQ(boxTexts(), QStringList{QString::fromUtf8(c.done)}) << boxTexts().join(" | ").toStdString();
            for (const auto& datagram : sends.sent)
                sent[i].push_back(datagram.bytes);
            ++i;
        }
        EXPECT_FALSE(sent[0].empty());
        EXPECT_EQ(sent[0], sent[1]);
    }
}

// Table files are routed by the markers of their path: outside the result root by the whole
// path, below it by what lies below the root, and by the root's own name as well when nothing
// below it names a kind (a root that is a copied "<model>_<kind>_DataLoad" folder), never by
// the folders above the root; where a name lies, below the root or not, is decided with links
// resolved. Each table sends the same datagrams from the bench's own folder, from a stick
// sorted by lidar and then by kind, and from a root set to its copied DataLoad folder; a root
// named like a marker reroutes nothing below it, nor does a link on the way to it, and a path
// naming both kinds is a reflectivity table's. The names chosen count: a folder reached
// through a link keeps the model its link names, and the real path speaks only where they
// name none; where the two name different models or kinds, nothing goes out and a box names
// both.
TEST_F(TableWriteTest, TablesAreRoutedByTheMarkersOfTheirWholePath)
{
    const auto sample = sampleTables();
    const caltable::RangeTable& range = sample.first;
    const caltable::ReflectivityTable& reflectivity = sample.second;
    const auto rangeText = [&](int channels) {
        return caltable::rangeTableText(range, firstChannels(channels), channels).toLatin1() + "\r\n";
    };
    const auto reflectivityText = [&](int channels, int entries) {
        return caltable::reflectivityTableText(reflectivity, channels, entries).toLatin1();
    };
    // What each table must send: the datagrams of its model's layout.
    const auto rangeSends = [&](int channels) {
        return std::vector<std::vector<uint8_t>>{bytes(caltable::rangeTablePacket(device.data(), range, channels))};
    };
    const auto reflectivitySends = [&](int channels, bool layout24) {
        std::vector<std::vector<uint8_t>> sent;
        for (const QByteArray& packet :
             caltable::reflectivityPackets(caltable::reflectivityImage(reflectivity, channels, layout24)))
            sent.emplace_back(packet.begin(), packet.end());
        return sent;
    };
    const std::vector<std::vector<uint8_t>> pdSends{bytes(caltable::pdReflectivityPacket(device.data(), reflectivity))};
    const std::vector<std::vector<uint8_t>> none;

    struct Table {
        const char* model;
        const char* kind;
        QByteArray text;
        std::vector<std::vector<uint8_t>> sends;
    };
    const Table tables[] = {
        {"NV500W", "RangeCalibration", rangeText(8), rangeSends(8)},
        {"NV_S1", "RangeCalibration", rangeText(4), rangeSends(4)},
        {"NV500W", "ReflectivityCalibration", reflectivityText(8, 24), reflectivitySends(8, true)},
        {"QD500_View_V1", "ReflectivityCalibration", reflectivityText(4, 24), reflectivitySends(4, true)},
        {"NV_S1", "ReflectivityCalibration", reflectivityText(4, 15), reflectivitySends(4, false)},
        {"PD", "ReflectivityCalibration", reflectivityText(4, 15), pdSends},
    };
    struct Place {
        QString root;  // below a temporary folder
        QString path;  // below the temporary folder
        QByteArray text;
        std::vector<std::vector<uint8_t>> sends;
        QString link = {};        // a symbolic link made first, below the temporary folder,
        QString linkTarget = {};  // to this folder, or to this file when the link is the path
        // When the names chosen and the real path disagree: the markers each names, and
        // where the file really lies (below the temporary folder).
        QStringList disagreement = {};
    };
    std::vector<Place> places;
    const QString file = "A01_1500_20240501102030.csv";
    for (const Table& t : tables) {
        const QString dataLoad = QString("%1_%2_DataLoad").arg(t.model, t.kind);
        for (const auto& [root, path] : std::initializer_list<std::pair<QString, QString>>{
                 {"root", "root/LidarCalibrationData/" + dataLoad + "/2024-05-01/" + file},
                 {"root", "stick/" + QString(t.model) + "_tables/" + t.kind + "/" + file},
                 {"copy/" + dataLoad, "copy/" + dataLoad + "/2024-05-01/" + file},
             })
            places.push_back({root, path, t.text, t.sends});
    }
    const QString dated = "/2024-05-01/" + file;
    const Place others[] = {
        // Roots named like markers: below them their own files name the kind.
        {"x/PD_line", "x/PD_line/LidarCalibrationData/NV_S1_ReflectivityCalibration_DataLoad" + dated,
         reflectivityText(4, 15), reflectivitySends(4, false)},
        {"x/PD_line", "x/PD_line/LidarCalibrationData/PD_ReflectivityCalibration_DataLoad" + dated,
         reflectivityText(4, 15), pdSends},
        {"x/NV500W_bench", "x/NV500W_bench/LidarCalibrationData/NV_S1_RangeCalibration_DataLoad" + dated,
         rangeText(8), rangeSends(4)},
        {"x/ReflectivityCalibration", "x/ReflectivityCalibration/NV_S1_RangeCalibration_DataLoad" + dated,
         rangeText(4), rangeSends(4)},
        // A root below which nothing names a kind: the root's name counts.
        {"x/NV500W_RangeCalibration", "x/NV500W_RangeCalibration/tables" + dated, rangeText(8), rangeSends(8)},
        {"x/tables", "x/tables/2024-05-01/A01.csv", rangeText(4), none},
        // Outside the root every folder counts, the mount point's too.
        {"root", "media/PD_stick/NV_S1_ReflectivityCalibration_DataLoad" + dated, reflectivityText(4, 15), pdSends},
        {"root", "media/stick/NV_S1_ReflectivityCalibration_DataLoad/NV_S1_RangeCalibration_copy.csv",
         reflectivityText(4, 15), reflectivitySends(4, false)},
        {"root", "media/stick/tables/A01.csv", rangeText(4), none},
        // The single-channel table names its model and kind in the file name itself.
        {"root", "media/NV_SingleChannelLoad/NV_S1__Single_2_RangeCalibrationA01_1500_x.csv", rangeText(4),
         rangeSends(4)},
        // The file, or the root, reached through a link to the lab folder: where it really lies.
        {"lab/PD_line", "lab_link/PD_line/NV_S1_ReflectivityCalibration_DataLoad" + dated, reflectivityText(4, 15),
         reflectivitySends(4, false), "lab_link", "lab"},
        {"lab/PD_line", "lab_link/PD_line/./NV_S1_ReflectivityCalibration_DataLoad/../NV_S1_ReflectivityCalibration_DataLoad" + dated,
         reflectivityText(4, 24), reflectivitySends(4, true), "lab_link", "lab"},
        {"lab_link/PD_line", "lab/PD_line/NV_S1_ReflectivityCalibration_DataLoad" + dated, reflectivityText(4, 15),
         reflectivitySends(4, false), "lab_link", "lab"},
        {"lab/PD_line", "lab_link/PD_line/PD_ReflectivityCalibration_DataLoad" + dated, reflectivityText(4, 15),
         pdSends, "lab_link", "lab"},
        {"line_link", "lab/PD_line/NV_S1_ReflectivityCalibration_DataLoad" + dated, reflectivityText(4, 15),
         reflectivitySends(4, false), "line_link", "lab/PD_line"},
        // A copied DataLoad folder in a folder named like a marker: the root's own name counts.
        {"lab/PD_line/NV_S1_ReflectivityCalibration_DataLoad", "lab/PD_line/NV_S1_ReflectivityCalibration_DataLoad" + dated,
         reflectivityText(4, 15), reflectivitySends(4, false)},
        {"lab/PD_line/NV_S1_ReflectivityCalibration_DataLoad", "lab/PD_line/NV_S1_ReflectivityCalibration_DataLoad" + dated,
         reflectivityText(4, 24), reflectivitySends(4, true)},
        {"lab/NV500W_line/NV_S1_RangeCalibration_DataLoad", "lab/NV500W_line/NV_S1_RangeCalibration_DataLoad" + dated,
         rangeText(8), rangeSends(4)},
        // A model named by a link on the way, outside the root and below it.
        {"root", "linked/NV500W_tables/RangeCalibration/" + file, rangeText(8), rangeSends(8), "linked/NV500W_tables",
         "share/batch7"},
        {"root", "root/LidarCalibrationData/NV500W_tables/RangeCalibration/" + file, rangeText(8), rangeSends(8),
         "root/LidarCalibrationData/NV500W_tables", "root/share/batch8"},
        // A model that a link's name hides: where it leads names it.
        {"root", "linked/tables/RangeCalibration/" + file, rangeText(8), rangeSends(8), "linked/tables",
         "share/NV500W_batch9"},
        // The names chosen and the real path name different models, or kinds.
        {"root", "linked/NV500W_line/RangeCalibration/" + file, rangeText(8), none, "linked/NV500W_line",
         "share/PD_batch",
         {QStringLiteral("“NV500W_”、“RangeCalibration”"), QStringLiteral("“PD_”、“RangeCalibration”"),
          "share/PD_batch/RangeCalibration/" + file}},
        {"root", "linked/NV_S1_RangeCalibration_DataLoad" + dated, rangeText(4), none,
         "linked/NV_S1_RangeCalibration_DataLoad", "share/NV_S1_ReflectivityCalibration_DataLoad",
         {QStringLiteral("“RangeCalibration”"), QStringLiteral("“ReflectivityCalibration”"),
          "share/NV_S1_ReflectivityCalibration_DataLoad" + dated}},
        // The chosen file is itself a link: its real name's markers count as the folders' do.
        {"root", "stick/NV500W_RangeCalibration_x.csv", rangeText(8), none, "stick/NV500W_RangeCalibration_x.csv",
         "share/plain/PD_RangeCalibration_x.csv",
         {QStringLiteral("“NV500W_”、“RangeCalibration”"), QStringLiteral("“PD_”、“RangeCalibration”"),
          "share/plain/PD_RangeCalibration_x.csv"}},
    };
    places.insert(places.end(), std::begin(others), std::end(others));

    QTemporaryDir top;
    for (const Place& place : places) {
        SCOPED_TRACE((place.root + " " + place.path).toStdString());
        if (!place.link.isEmpty() && !QFileInfo(top.path() + "/" + place.link).isSymLink()) {
            const QString target = top.path() + "/" + place.linkTarget;
            ASSERT_TRUE(QDir().mkpath(place.link == place.path ? QFileInfo(target).path() : target));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(top.path() + "/" + place.link).path()));
            ASSERT_TRUE(QFile::link(top.path() + "/" + place.linkTarget, top.path() + "/" + place.link));
        }
        const QString root = top.path() + "/" + place.root;
        setenv("CLOUDWRIGHT_RESULT_ROOT", root.toUtf8().constData(), 1);
        const QString path = top.path() + "/" + place.path;
        QDir().mkpath(QFileInfo(path).path());
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(place.text);
        written.close();

        deliverDevicePacket();
        sends.sent.clear();
        boxes.boxes.clear();
        answers << QStringList{path};
        click("Btn_LoadParam2Write");
        ASSERT_TRUE(waitForSender());
        std::vector<std::vector<uint8_t>> sent;
        for (const auto& datagram : sends.sent)
            sent.push_back(datagram.bytes);
        EXPECT_TRUE(sent == place.sends) << sent.size() << " datagrams sent, " << place.sends.size() << " expected";
        if (!place.disagreement.isEmpty())
            EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 ") + path + QStringLiteral("：所选路径标明") +
                                              place.disagreement[0] + QStringLiteral("，而文件实际所在的路径") +
                                              QFileInfo(top.path()).canonicalFilePath() + "/" +
                                              place.disagreement[2] + QStringLiteral("标明") + place.disagreement[1] +
                                              QStringLiteral("，无法确定校准表的型号和类型，未写入！")});
        else if (place.sends.empty())
            EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 ") + path +
                                              QStringLiteral("：路径中没有“RangeCalibration”或“ReflectivityCalibration”，"
                                                             "无法判断校准表类型，未写入！")});
    }
}

// A named pipe, a folder or an endless device chosen where the bench or the table writer
// reads a file is refused at once with one box naming it, and so is a link that leads
// nowhere, as such: nothing is read, sent or opened, and the device packet stays for the next
// write.
TEST_F(TableWriteTest, ChosenPathsThatAreNoRegularFileAreRefusedAtOnce)
{
    deliverDevicePacket();
    InquireData page;
    struct Place {
        const char* name;
        QString fileName;  // with the markers the bench routes by
        std::function<void()> choose;
        bool namesFileOnly;  // the table writer names its files without their folders
    };
    const Place places[] = {
        {"range table", "NV_S1_RangeCalibration_DataLoad/t.csv", [&] { click("Btn_LoadParam2Write"); }, false},
        {"reflectivity table", "NV_S1_ReflectivityCalibration_DataLoad/t.csv", [&] { click("Btn_LoadParam2Write"); },
         false},
        {"PD table", "PD_ReflectivityCalibration_DataLoad/t.csv", [&] { click("Btn_LoadParam2Write"); }, false},
        {"tool table", "tool.txt", [&] { click("Btn_WriteEXE_Data"); }, false},
        {"acquisition file", "NV_S1_RangeCalibration_A01_10%_x.csv", [&] { click("pushButton_loadRangeData"); },
         false},
        {"bin table", "table.bin", [&] { page.findChild<QPushButton*>("pushButton_OpenBinFile")->click(); }, true},
    };
    NotRegularFiles odd;
    for (const Place& place : places) {
        for (const NotRegularFile& file : odd.withDanglingLink(place.fileName)) {
            SCOPED_TRACE(std::string(place.name) + ", " + file.kind);
            boxes.boxes.clear();
            answers << QStringList{file.path};
            EXPECT_LT(millisecondsOf(place.choose), kAtOnceMs);
            const QString shown = place.namesFileOnly ? QFileInfo(file.path).fileName() : file.path;
            EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 ") + NotRegularFiles::refusal(file, shown)});
            EXPECT_TRUE(sends.sent.empty());
            EXPECT_FALSE(bench->reflectivitySender()->isBusy());
            EXPECT_TRUE(bench->devicePacketReceived());
            EXPECT_TRUE(bench->chooseWindows().isEmpty());
            EXPECT_TRUE(page.binFiles.isEmpty());
        }
    }
    // A chosen file swapped for a named pipe around the moment it is looked at is never
    // waited on: what is opened is what is checked.
    for (const Place& place : places) {
        SCOPED_TRACE(std::string(place.name) + ", swapped for a pipe");
        const QString path = files.path() + "/swapped/" + place.fileName;
        QDir().mkpath(QFileInfo(path).path());
        SwappingPath swapping(path, QByteArray());
        EXPECT_EQ(swapping.runsThatWaited([&] { answers << QStringList{path}; place.choose(); }, 60), 0);
        EXPECT_TRUE(sends.sent.empty());
    }
}

}  // namespace
