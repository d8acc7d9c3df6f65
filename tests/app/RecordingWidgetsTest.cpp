// The capture adapter window and the CSV options form: the adapter table and its tooltip,
// the confirm/cancel roads and their reports, a capture on the loopback interface, and
// the channel choice, layout and stored choices of the options form.
#include "AppTestSupport.h"
#include "LanguageChangeSupport.h"

#include <NetWorkAdapterView.h>
#include <ProgramSettings.h>
#include <SaveData.h>

#include <CsvFrameFormat.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using apptest::child;

// ---------------------------------------------------------------- adapter window

cw::AdapterRow fakeAdapter(const std::string& device, const std::string& name)
{
    cw::AdapterRow row;
    row.deviceName = device;
    row.info.friendlyName = name;
    row.info.description = "Fake Ethernet Controller";
    row.info.typeText = cw::adapterTypeText(cw::KindEthernet);
    row.info.macText = "0-1c-42-a-b-c";
    cw::setAdapterAddresses(row.info, {{"192.168.1.102", "255.255.255.0"}, {"10.0.0.5", "255.0.0.0"}},
                            "192.168.1.1");
    return row;
}

// Counts every Sig_CancelRecord the view emits; the cancel tests compare this count because one
// user action can emit the signal more than once.
struct CancelCounter {
    int count = 0;
    explicit CancelCounter(NetWorkAdapterView& view)
    {
        QObject::connect(&view, &NetWorkAdapterView::Sig_CancelRecord, [this] { ++count; });
    }
};

TEST(NetWorkAdapterView, ShowsOneRowPerNamedAdapterWithTheEightLineTooltip)
{
    // Before any adapters are shown, the table already has its four fixed column headers.
    NetWorkAdapterView view;
    EXPECT_EQ(view.windowTitle(), "Adapter Selection");
    auto* table = child<QTableWidget>(view, "tableWidget");
    ASSERT_EQ(table->columnCount(), 4);
    const QStringList headers{"Number", "Name", "Description", "Type"};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(table->horizontalHeaderItem(column)->text(), headers[column]);

    // The unnamed adapter gets no row and leaves no gap in the numbering.
    view.showAdapters({fakeAdapter("eth7", "Ethernet 2"), fakeAdapter("nameless", ""), fakeAdapter("eth9", "lab")});
    // Three adapters go in but the one with an empty friendly name is skipped, so "eth9" lands on
    // row 1 and is numbered 1, not 2.
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->currentRow(), 0);
    const QString expectedTooltip = "网卡名称：lab\n网卡描述：Fake Ethernet Controller\n网卡类型：以太网适配器\n"
                                    "MAC地址：0-1c-42-a-b-c\nIP数量：2\nIP地址：192.168.1.102、10.0.0.5\n"
                                    "子关掩码：255.255.255.0、255.0.0.0\n网关：192.168.1.1、192.168.1.1";
    const QStringList texts{"1", "lab", "Fake Ethernet Controller", "以太网适配器"};
    for (int column = 0; column < 4; ++column) {
        const QTableWidgetItem* item = table->item(1, column);
        EXPECT_EQ(item->text(), texts[column]);
        EXPECT_EQ(item->toolTip(), expectedTooltip);
        EXPECT_EQ(item->textAlignment(), int(Qt::AlignCenter));
    }
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The number column counts shown rows from 0, so the first row reads "0" rather than "1".
    EXPECT_EQ(table->item(0, 0)->text(), "0");
    // The device name is never displayed; it lives in a custom data role, and the capture tests
    // look up "lo" through it.
    EXPECT_EQ(table->item(1, 0)->data(NetWorkAdapterView::DeviceNameRole).toString(), "eth9");
}

// The tooltip's captions and the type text are the program's: a language change reaches them
// (the adapter's own details stay as the system names them).
TEST(NetWorkAdapterView, TheTooltipFollowsALanguageChange)
{
    NetWorkAdapterView view;
    view.showAdapters({fakeAdapter("eth9", "lab")});
    // The item pointer is taken before the language change, so the checks below prove that
    // retranslate rewrites the existing item's tooltip in place rather than rebuilding the row.
    const QTableWidgetItem* item = child<QTableWidget>(view, "tableWidget")->item(0, 2);
    MarkingTranslator marking;
    view.retranslate();  // as the main window's language switch does
    // The tooltip has eight newline-separated lines: name, description, type, MAC, IP count,
    // addresses, masks and gateways.
    const QStringList lines = item->toolTip().split('\n');
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0].toStdString(), MarkingTranslator::marked("网卡名称：") + "lab");
    EXPECT_EQ(lines[2].toStdString(), MarkingTranslator::marked("网卡类型：") + MarkingTranslator::marked("以太网适配器"));
    EXPECT_EQ(lines[7].toStdString(), MarkingTranslator::marked("网关：") + "192.168.1.1、192.168.1.1");
}

TEST(NetWorkAdapterView, ListsThisMachinesLoopbackInterface)
{
    NetWorkAdapterView view; // fills itself from libpcap when built
    auto* table = child<QTableWidget>(view, "tableWidget");
    // The current row is moved to the last one first, so a refill that kept the selection would
    // fail the check below.
    table->setCurrentCell(table->rowCount() - 1, 0);
    view.refreshAdapterTable();
    EXPECT_EQ(table->currentRow(), 0) << "a refill makes the first adapter current again";
    bool foundLoopback = false;
    // A row counts only if both its hidden device name is "lo" and its type column shows the
    // loopback type text.
    for (int row = 0; row < table->rowCount(); ++row)
        foundLoopback |= table->item(row, 0)->data(NetWorkAdapterView::DeviceNameRole).toString() == "lo" &&
                         table->item(row, 3)->text() == "Loopback适配器";
    EXPECT_TRUE(foundLoopback);
}

TEST(NetWorkAdapterView, LeavingWithoutAnAdapterCancelsTheRecording)
{
    // The recorder stands in for message boxes, so the warning is captured instead of blocking the
    // test.
    apptest::BoxRecorder boxes;
    QTemporaryDir dir;
    const QString path = dir.filePath("none.pcap");
    NetWorkAdapterView view;
    CancelCounter cancels(view);

    // An empty adapter list with a prepared capture means the ensure button has no current row to
    // start from.
    view.showAdapters({});
    view.prepareCapture(path, 2368, 2369);
    view.show();
    child<QPushButton>(view, "Btn_Ensure")->click();
    EXPECT_TRUE(boxes.saw("warring", "Please Select the captured network adapter"));
    EXPECT_TRUE(view.isVisible()) << "the window stays open for a choice";
    EXPECT_EQ(cancels.count, 0);

    // From here on, the cancel count also includes the emission made by the close that the cancel
    // button triggers, so one click adds 2.
    child<QPushButton>(view, "Btn_Cancel")->click();
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(cancels.count, 2) << "the cancel button and the close that follows both say so";

    view.show();
    // Closing through the title bar takes the close path alone and adds exactly one cancel,
    // bringing the total to 3.
    view.close(); // the title bar's close
    EXPECT_EQ(cancels.count, 3);
    // None of the three exits may have created the capture file.
    EXPECT_FALSE(QFile::exists(path));
}

// A capture that cannot start is reported at once and ends the road as a cancel does,
// so the main window is left idle and never later claims "Finished recording".
TEST(NetWorkAdapterView, ACaptureThatCannotStartIsReportedAndCancelled)
{
    apptest::BoxRecorder boxes;
    QTemporaryDir dir;
    const QString path = dir.filePath("never.pcap");
    NetWorkAdapterView view;
    CancelCounter cancels(view);
    // The device name is one libpcap cannot open, so starting the capture fails.
    view.showAdapters({fakeAdapter("cw-no-such-adapter", "ghost")});
    view.prepareCapture(path, 2368, 2369);
    view.show();

    child<QPushButton>(view, "Btn_Ensure")->click();
    EXPECT_FALSE(view.isVisible());
    // A failed start emits the cancel signal once, and the window hides, unlike the cancel
    // button's two emissions.
    EXPECT_EQ(cancels.count, 1);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Hint");
    EXPECT_TRUE(boxes.boxes()[0].text.contains("cw-no-such-adapter")) << boxes.boxes()[0].text.toStdString();
    EXPECT_FALSE(view.isCapturing());
    EXPECT_FALSE(QFile::exists(path));
    // Called after the failure, stopCapture must return quietly since no capture is running.
    view.stopCapture(); // the stop road afterwards has nothing to stop
}

// ---------------------------------------------------------------- capture on lo

struct UdpPeer {
    int fd = -1;
    explicit UdpPeer(uint16_t port)
    {
        fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        // SO_REUSEADDR lets port 2368 be bound again right after the previous parameterized run
        // closed its socket.
        const int reuse = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        sockaddr_in address = loopback(port);
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << "port " << port;
    }
    ~UdpPeer() { ::close(fd); }
    static sockaddr_in loopback(uint16_t port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    void send(uint16_t toPort, const std::string& payload)
    {
        const sockaddr_in to = loopback(toPort);
        EXPECT_EQ(::sendto(fd, payload.data(), payload.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to),
                  ssize_t(payload.size()));
    }
};

// The UDP payloads of an Ethernet-framed pcap file (24-byte header, 16-byte records).
std::vector<std::string> capturedPayloads(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    std::vector<std::string> payloads;
    // Copies four bytes out with memcpy, so the read works at any offset; the value comes out in
    // host byte order.
    auto le32 = [&](int at) {
        uint32_t value;
        std::memcpy(&value, bytes.constData() + at, 4);
        return value;
    };
    for (int at = 24; at + 16 <= bytes.size();) {
        // The record header's captured length sits 8 bytes into the 16-byte header.
        const int captured = int(le32(at + 8));
        const int frame = at + 16;
        // The payload begins after 42 bytes: a 14-byte Ethernet header, a 20-byte IPv4 header and
        // an 8-byte UDP header. Shorter frames cannot hold a payload and end the scan.
        if (frame + captured > bytes.size() || captured < 42)
            break;
        payloads.emplace_back(bytes.constData() + frame + 42, size_t(captured - 42));
        // Example: a record at 24 with captured length 51 yields the 9-byte "from-2368" from
        // offset 82, and the next record starts at 91.
        at = frame + captured;
    }
    return payloads;
}

// One save strategy: the filter choice given to the window and the payloads its file must hold, in
// sending order.
struct CaptureCase {
    int filterChoice;
    std::vector<std::string> kept;
};

class LoopbackCaptureFromTheWindow : public ::testing::TestWithParam<CaptureCase> {};

// Datagrams from the lidar's port and to the receiving ports, sent and stopped through
// the window; each save strategy keeps its own. Stop with no traffic closes the file.
TEST_P(LoopbackCaptureFromTheWindow, KeepsWhatTheStrategyKeepsAndStopsWithoutTraffic)
{
    apptest::BoxRecorder boxes;
    QTemporaryDir dir;
    const QString path = dir.filePath("capture.pcap");
    // The lidar family global is changed only around the ensure click that starts the capture, and
    // it is restored right after.
    const int previousFamily = g_LidarDataType;
    g_LidarDataType = 1;
    NetWorkAdapterView view;
    CancelCounter cancels(view);
    auto* table = child<QTableWidget>(view, "tableWidget");
    int loRow = -1;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->data(NetWorkAdapterView::DeviceNameRole).toString() == "lo")
            loRow = row;
    ASSERT_GE(loRow, 0);
    table->setCurrentCell(loRow, 0);
    view.setFilterChoice(GetParam().filterChoice);
    view.prepareCapture(path, 2368, 2369);
    view.show();
    child<QPushButton>(view, "Btn_Ensure")->click();
    g_LidarDataType = previousFamily;
    if (!boxes.boxes().empty())
        GTEST_SKIP() << "no capture here: " << boxes.boxes()[0].text.toStdString();
    ASSERT_TRUE(view.isCapturing());
    EXPECT_FALSE(view.isVisible());

    {
        // The sockets live in this inner scope, so they are closed before the stop and the stop is
        // tested with no traffic flowing.
        UdpPeer lidar(2368), other(0);
        lidar.send(40123, "from-2368");  // kept by "All the data" only
        other.send(2369, "to-2369");     // kept by "Current display only" only
        other.send(40124, "unrelated");  // kept by neither
        // "last" is sent last and kept by both strategies, so seeing it as the file's final
        // payload means every earlier kept datagram has already been written.
        lidar.send(2369, "last");        // kept by both
        const std::string expectedLast = GetParam().kept.back();
        EXPECT_TRUE(apptest::waitFor([&] {
            const auto payloads = capturedPayloads(path);
            return !payloads.empty() && payloads.back() == expectedLast;
        }, 3000));
    }
    QElapsedTimer stopTimer;
    stopTimer.start();
    view.stopCapture();
    EXPECT_TRUE(apptest::waitFor([&] { return !view.isCapturing(); }, 1000));
    // With no traffic the stop must still finish within a second, so the capture loop cannot be
    // waiting on a packet to wake it.
    EXPECT_LT(stopTimer.elapsed(), 1000);
    EXPECT_EQ(capturedPayloads(path), GetParam().kept);
    EXPECT_EQ(cancels.count, 0);
    EXPECT_TRUE(boxes.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(SaveStrategies, LoopbackCaptureFromTheWindow,
                         ::testing::Values(CaptureCase{0, {"from-2368", "last"}},
                                           CaptureCase{1, {"to-2369", "last"}}));

// ---------------------------------------------------------------- CSV options form

struct OkCounter {
    // Records the finish flag of each sendOkSignal in order, so its size counts how many times OK
    // fired.
    std::vector<bool> flags;
    explicit OkCounter(SaveData& form)
    {
        QObject::connect(&form, &SaveData::sendOkSignal, [this](bool finish) { flags.push_back(finish); });
    }
};

TEST(SaveData, OkStoresTheChoicesAndCancelStoresNothing)
{
    SaveData form;
    OkCounter oks(form);
    EXPECT_EQ(form.windowTitle(), "SaveData");
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    form.setChannelCount(16);
    // The horizontal limits are stored without touching their fields, as the -45 and 45 checks
    // below show.
    form.setHAngleLimits(-45, 45);
    form.show();
    child<QLineEdit>(form, "lineEdit_DataFrameNum")->setText("25");
    child<QLineEdit>(form, "lineEdit_MinAngle_v")->setText("-12.5");
    child<QLineEdit>(form, "lineEdit_MaxAngle_v")->setText("");
    child<QRadioButton>(form, "radioButton_Save")->setChecked(true);
    // Channels start checked, so this click unchecks channel 5 alone.
    form.channelBox(5)->click();
    child<QPushButton>(form, "pushButton_OK")->click();

    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(oks.flags, std::vector<bool>{true});
    EXPECT_EQ(form.frameCount(), 25);
    const cw::CsvOptions stored = form.options();
    EXPECT_EQ(stored.frameNumber, 25);
    EXPECT_FLOAT_EQ(stored.hMinAngle, -45);
    EXPECT_FLOAT_EQ(stored.hMaxAngle, 45);
    EXPECT_FLOAT_EQ(stored.vMinAngle, -12.5f);
    EXPECT_FLOAT_EQ(stored.vMaxAngle, 0) << "an empty angle counts as 0";
    EXPECT_TRUE(stored.saveDistanceOnly);
    EXPECT_FALSE(stored.channelChecked[5]);
    EXPECT_TRUE(stored.channelChecked[4]);
    // Channel 255 is stored as checked even though only 16 channels are shown, because it was
    // never unchecked.
    EXPECT_TRUE(stored.channelChecked[255]);

    form.show();
    child<QLineEdit>(form, "lineEdit_DataFrameNum")->setText("");
    form.channelBox(6)->click();
    // Cancel keeps the previously stored options: the frame count stays 25 and channel 6 is still
    // stored as checked.
    child<QPushButton>(form, "pushButton_Cancel")->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(oks.flags.size(), 1u);
    EXPECT_EQ(form.options().frameNumber, 25);
    EXPECT_TRUE(form.options().channelChecked[6]);

    // The cancelled edits are still in the widgets, so this OK stores the emptied frame field as
    // 0.
    form.show();
    child<QPushButton>(form, "pushButton_OK")->click();
    EXPECT_EQ(form.frameCount(), 0) << "an emptied count is stored as 0; the CSV recorder refuses it";
}

TEST(SaveData, InputValidatorsAndLanguageSwitchRestoreDefaults)
{
    SaveData form;
    auto* frames = child<QLineEdit>(form, "lineEdit_DataFrameNum");
    auto* hMin = child<QLineEdit>(form, "lineEdit_MinAngle");
    int position = 0;
    QString text = "10001";
    // Five digits are rejected for the frame count, while "-12.5" is accepted for an angle that is
    // at most 6 characters long.
    EXPECT_NE(frames->validator()->validate(text, position), QValidator::Acceptable);
    text = "5x";
    EXPECT_EQ(frames->validator()->validate(text, position), QValidator::Invalid);
    text = "abc";
    EXPECT_EQ(hMin->validator()->validate(text, position), QValidator::Invalid);
    text = "-12.5";
    EXPECT_EQ(hMin->validator()->validate(text, position), QValidator::Acceptable);
    EXPECT_EQ(hMin->maxLength(), 6);

    form.setHAngleLimits(-30, 30);
    EXPECT_EQ(hMin->text(), "-30");
    // Retranslating writes back the default texts, replacing the -30 written by setHAngleLimits
    // and the frame count.
    form.retranslate();
    EXPECT_EQ(frames->text(), "1");
    EXPECT_EQ(hMin->text(), "-60");
    EXPECT_EQ(child<QLineEdit>(form, "lineEdit_MaxAngle")->text(), "60");
    EXPECT_EQ(child<QLineEdit>(form, "lineEdit_MinAngle_v")->text(), "-180");
    EXPECT_EQ(child<QLineEdit>(form, "lineEdit_MaxAngle_v")->text(), "180");
}

struct LayoutCase {
    int groupSize;
    int channelCount;
    // Each pair is a row that must hold a checked group box and the number that box must show.
    std::vector<std::pair<int, int>> boxes; // row, group box number shown there
    // Rows that must have no box, including rows that held one in the earlier size-4 layout.
    std::vector<int> rowsWithout;
};

class SaveDataLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SaveDataLayout, PlacesGroupBoxesByGroupSizeAndHidesRowsPastTheCount)
{
    const LayoutCase& c = GetParam();
    SaveData form;
    auto* table = child<QTableWidget>(form, "tableWidget_laserselection");
    // The size-4, 256-channel layout first puts boxes on rows 0, 4, 8 and so on; a size-3 layout
    // must remove the ones at rows 4 and 8.
    form.setGroupSize(4);
    form.setChannelCount(256); // an earlier layout the next one must fully replace
    form.setGroupSize(c.groupSize);
    form.setChannelCount(c.channelCount);
    for (const auto& [row, group] : c.boxes) {
        auto* box = qobject_cast<QCheckBox*>(table->cellWidget(row, 0));
        ASSERT_NE(box, nullptr) << "row " << row;
        EXPECT_EQ(box->text(), QString::number(group));
        EXPECT_TRUE(box->isChecked());
    }
    for (int row : c.rowsWithout)
        EXPECT_EQ(table->cellWidget(row, 0), nullptr) << "row " << row;
    for (int row = 0; row < 256; ++row)
        EXPECT_EQ(table->isRowHidden(row), row >= c.channelCount) << "row " << row;
    // The channel number column is filled for all 256 rows, whatever the count, even on hidden
    // rows.
    EXPECT_EQ(table->item(200, 2)->text(), "200");
}

INSTANTIATE_TEST_SUITE_P(GroupSizes, SaveDataLayout,
                         ::testing::Values(LayoutCase{3, 12, {{0, 0}, {3, 1}, {6, 2}, {9, 3}}, {1, 4, 8}},
                                           LayoutCase{4, 16, {{0, 0}, {4, 1}, {8, 2}, {12, 3}}, {3, 6, 9}},
                                           LayoutCase{2, 16, {{0, 0}, {4, 1}, {12, 3}}, {2, 3, 6}},
                                           // box 63 is the last: row 192 would need a 65th box
                                           LayoutCase{3, 256, {{0, 0}, {3, 1}, {189, 63}}, {192, 195, 255}}));

TEST(SaveData, GroupColumnIsHiddenForT4Types)
{
    const QString previous = g_LidarTypeName;
    SaveData form;
    auto* table = child<QTableWidget>(form, "tableWidget_laserselection");
    // The type name is read when the channel count is set, which is why each change is followed by
    // setChannelCount.
    g_LidarTypeName = "GetLidarDataType_T4x";
    form.setChannelCount(32);
    EXPECT_TRUE(table->isColumnHidden(0));
    g_LidarTypeName = "GetLidarDataType_RK16";
    form.setChannelCount(16);
    EXPECT_FALSE(table->isColumnHidden(0));
    g_LidarTypeName = previous;
}

std::vector<bool> channelStates(const SaveData& form, int count)
{
    std::vector<bool> states;
    for (int channel = 0; channel < count; ++channel)
        states.push_back(form.channelBox(channel)->isChecked());
    return states;
}

TEST(SaveData, ChannelAndGroupBoxesFollowEachOther)
{
    SaveData form;
    form.setGroupSize(4);
    form.setChannelCount(16);

    // Unchecking channel 3 leaves group 0 checked, while unchecking channel 1 below clears it, so
    // only some of a group's channels decide its box.
    form.channelBox(3)->click(); // the fourth channel does not decide its group
    EXPECT_TRUE(form.groupBox(0)->isChecked());
    form.channelBox(1)->click();
    EXPECT_FALSE(form.groupBox(0)->isChecked());

    // Clicking a group box sets all of its channels; group 2 with size 4 covers channels 8 to 11.
    form.groupBox(2)->click(); // unchecks channels 8 to 11
    EXPECT_EQ(channelStates(form, 16), (std::vector<bool>{1, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1}));

    auto* all = child<QCheckBox>(form, "checkBox");
    // The all box clears channels 0 to 15 only, and group 3's box follows its channels.
    all->click();
    EXPECT_EQ(channelStates(form, 16), std::vector<bool>(16, false));
    EXPECT_TRUE(form.channelBox(16)->isChecked()) << "channels past the model's count are left alone";
    EXPECT_FALSE(form.groupBox(3)->isChecked());
    all->click();
    EXPECT_EQ(channelStates(form, 16), std::vector<bool>(16, true));
    EXPECT_TRUE(form.groupBox(3)->isChecked());

    auto* parity = child<QPushButton>(form, "pushButton_toggleselection");
    // Starting from all checked, the first click keeps groups 0 and 2 and clears groups 1 and 3.
    // The second click flips every one of the 16 channels.
    parity->click();
    EXPECT_EQ(channelStates(form, 16), (std::vector<bool>{1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(form.groupBox(0)->isChecked());
    EXPECT_FALSE(form.groupBox(1)->isChecked());
    parity->click();
    EXPECT_EQ(channelStates(form, 16), (std::vector<bool>{0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1}));
}

// Group boxes sit every fourth row whatever the group size, so with large groups the
// high box numbers point past the 256 channels: clicking them must touch nothing.
TEST(SaveData, GroupBoxesOfLargeGroupsNeverReachPastTheLastChannel)
{
    SaveData form;
    form.setGroupSize(16);
    form.setChannelCount(256);
    form.show();
    // With groups of 16, box 63 would cover channels 1008 to 1023, past the 256 channels, so the
    // click changes nothing.
    form.groupBox(63)->click();
    form.groupBox(15)->click(); // channels 240 to 255, the last real group
    for (int channel = 0; channel < 256; ++channel)
        EXPECT_EQ(form.channelBox(channel)->isChecked(), channel < 240) << "channel " << channel;
    // OK copies the boxes into the stored options, where channel 255 is now off and 239 is still
    // on.
    child<QPushButton>(form, "pushButton_OK")->click();
    EXPECT_FALSE(form.options().channelChecked[255]);
    EXPECT_TRUE(form.options().channelChecked[239]);
}

}  // namespace
