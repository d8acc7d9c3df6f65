// The base of the settings windows: address checks, packet logs, the configuration-write
// road through the send seam, device-packet steps and the config.ini switches.
#include "IntegrationTestSupport.h"
#include "LanguageChangeSupport.h"

#include <IntegrationSettings.h>
#include <LidarCommandPacket.h>
#include <TestHelpers.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

// A window as the model families write them: stores, decodes nothing, refreshes on request.
class MinimalSettingsWindow : public InteractionMuchSetInit {
public:
    // Counts calls of the refresh callback handed to finishDevicePacket, so tests can tell whether
    // a device packet led to a form refresh.
    int formRefreshes = 0;
    // Stores the packet first, then finishes it. The tests below depend on this path both to make
    // a configuration write possible and to refresh the form when one is asked for.
    void onLidarDifoData(const unsigned char* data) override
    {
        storeDevicePacket(data);
        // The lambda stands for a family's form update. The base decides whether to run it;
        // DevicePacketsRefreshTheFormOnRequest shows it runs only on a refresh request or a device
        // error.
        finishDevicePacket([this] { ++formRefreshes; });
    }
};

// Table-driven over the three address checks. Each refused row must raise exactly one Information
// box titled "warning" with the row's text, and each accepted row must raise none.
TEST(SettingsWindowBaseTest, AddressChecksRefuseTheListedRangesWithTheirTexts)
{
    // kind selects CheckLidarIP, CheckDestIP or CheckNtpIP, and parts are the four octet strings
    // as typed.
    struct Case {
        const char* kind;
        QStringList parts;
        const char* refusal;  // nullptr: accepted
    };
    const Case cases[] = {
        {"lidar", {"0", "1", "2", "3"}, "The Lidar IP cannot be set to 0.x.x.x!!!"},
        {"lidar", {"127", "0", "0", "1"}, "The Lidar IP cannot be set to 127.x.x.x!!!"},
        {"lidar", {"224", "0", "0", "1"}, "The Lidar IP cannot be set to 224.x.x.x!!!"},
        {"lidar", {"255", "1", "1", "1"}, "The Lidar IP cannot be set to 255.x.x.x!!!"},
        {"lidar", {"10", "0", "0", "255"}, "The Lidar IP cannot be set to broadcast(x.x.x.255)!!!"},
        {"lidar", {"192", "168", "1", "200"}, nullptr},
        {"lidar", {"223", "1", "1", "1"}, nullptr},
        {"lidar", {"300", "1", "1", "1"}, nullptr},  // only the listed ranges are refused
        {"lidar", {"1a", "1", "1", "1"}, "The Lidar IP cannot be set to 1a.x.x.x!!!"},
        {"lidar", {"192", "168", "1", ""}, "The Lidar IP cannot be set to 192.x.x.x!!!"},
        {"dest", {"0", "1", "1", "1"}, "The Dest IP cannot be set to 0.x.x.x!!!"},
        {"dest", {"127", "0", "0", "1"}, "The Dest IP cannot be set to 127.x.x.x!!!"},
        {"dest", {"240", "0", "0", "1"}, "The Dest IP cannot be set to 240.x.x.x!!!"},
        {"dest", {"224", "1", "1", "1"}, nullptr},
        {"dest", {"192", "168", "1", "255"}, nullptr},
        {"dest", {"", "168", "1", "2"}, "The Dest IP cannot be set to .x.x.x!!!"},
        {"ntp", {"0", "0", "0", "0"}, nullptr},
        {"ntp", {"127", "0", "0", "1"}, "The NTP IP cannot be set to 127.x.x.x!!!"},
        {"ntp", {"250", "0", "0", "1"}, "The NTP IP cannot be set to 250.x.x.x!!!"},
        {"ntp", {"239", "0", "0", "1"}, nullptr},
    };
    // One window is reused for every row, so a row's result must not depend on earlier rows.
    InteractionMuchSetInit window;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.parts.join('.').toStdString());
        // A fresh BoxLog per row, so the count below sees only this row's boxes.
        BoxLog boxes;
        const QStringList& p = c.parts;
        const std::string kind = c.kind;
        // Any kind other than "lidar" or "dest" falls through to the NTP check.
        const bool ok = kind == "lidar" ? window.CheckLidarIP(p[0], p[1], p[2], p[3])
            : kind == "dest"            ? window.CheckDestIP(p[0], p[1], p[2], p[3])
                                        : window.CheckNtpIP(p[0], p[1], p[2], p[3]);
        // A check returns true exactly when the row expects no refusal text.
        EXPECT_EQ(ok, c.refusal == nullptr);
        if (c.refusal) {
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].kind, cw::seam::BoxKind::Information);
            EXPECT_EQ(boxes.boxes[0].title, "warning");
            EXPECT_EQ(boxes.boxes[0].text, c.refusal);
        } else {
            EXPECT_TRUE(boxes.boxes.empty());
        }
    }

    // In another language the refusals speak it, the drivers' fixed text included.
    MarkingTranslator marking;
    // Made after the MarkingTranslator is installed, so it collects only the translated boxes.
    BoxLog boxes;
    window.CheckLidarIP("127", "0", "0", "1");
    window.CheckLidarIP("10", "0", "0", "255");
    window.CheckNtpIP("x", "0", "0", "1");
    ASSERT_EQ(boxes.boxes.size(), 3u);
    // marked() wraps a source text the way the installed translator does, so equality proves the
    // title passed through translation.
    EXPECT_EQ(boxes.boxes[0].title, MarkingTranslator::marked(QStringLiteral("warning")));
    // The %1 is filled after translation, so the typed octet (127 here, "x" in the NTP case)
    // appears unchanged inside the translated sentence.
    EXPECT_EQ(boxes.boxes[0].text,
              MarkingTranslator::marked(QStringLiteral("The Lidar IP cannot be set to %1.x.x.x!!!")).arg(127));
    // The broadcast refusal has no placeholder and is translated whole.
    EXPECT_EQ(boxes.boxes[1].text,
              MarkingTranslator::marked(QStringLiteral("The Lidar IP cannot be set to broadcast(x.x.x.255)!!!")));
    EXPECT_EQ(boxes.boxes[2].text,
              MarkingTranslator::marked(QStringLiteral("The NTP IP cannot be set to %1.x.x.x!!!")).arg("x"));
}

// ByteToHex gives two lowercase hex digits with a leading zero. packetLogText splits a 1206-byte
// packet so that the last line ends exactly at the last byte.
TEST(SettingsWindowBaseTest, ByteToHexAndPacketLogLayout)
{
    EXPECT_EQ(InteractionMuchSetInit::ByteToHex(0), "00");
    EXPECT_EQ(InteractionMuchSetInit::ByteToHex(10), "0a");
    EXPECT_EQ(InteractionMuchSetInit::ByteToHex(255), "ff");

    // Byte i holds i mod 256, so each logged value can be traced back to its index.
    std::vector<uint8_t> packet(1206);
    for (size_t i = 0; i < packet.size(); ++i)
        packet[i] = static_cast<uint8_t>(i);
    // There is no line break after the last byte, so the split yields no empty trailing entry.
    const QStringList lines = cw::config::packetLogText(packet.data(), packet.size()).split('\n');
    // 1206 = 6 + 75 × 16. The first line carries the 6 leading bytes and each later line carries
    // 16, each byte written as two hex digits and a space.
    ASSERT_EQ(lines.size(), 76);  // 6 bytes, then 75 lines of 16
    EXPECT_EQ(lines[0], "00 01 02 03 04 05 ");
    EXPECT_EQ(lines[1], "06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14 15 ");
    // 16 bytes × 3 characters = 48, the full width of a 16-byte line.
    EXPECT_EQ(lines[75].size(), 16 * 3);
    // The last line starts at byte 6 + 74 × 16 = 1190, and 1190 mod 256 = 166 = 0xa6.
    EXPECT_TRUE(lines[75].startsWith("a6 a7"));  // bytes 1190 and 1191
    // 1205 mod 256 = 181 = 0xb5.
    EXPECT_TRUE(lines[75].endsWith("b5 "));       // byte 1205, no line break after it
}

// Fixture for writeConfiguration. Members are built in declaration order, so the wait, box, clock,
// result-root and send seams exist before the window and are destroyed after it.
class ConfigurationWriteSeamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Value 32 is GetLidarDataType_RK16 in the type table. logFiles reads the resulting
        // displayName to find the log folder.
        window.setLidarType(32, "GetLidarDataType_RK16_display_v2.5.6_20240320");
        window.logRoot = "D:/NVLidar_Log/";
    }
    // Builds a write that checks an acceptable lidar address and sets packet bytes 8–9 to 0x04B0 =
    // 1200. The send tests then find those bytes in every sent packet.
    InteractionMuchSetInit::ConfigurationWrite changeMotorSpeed()
    {
        InteractionMuchSetInit::ConfigurationWrite write;
        // writeConfiguration calls this; returning false makes it stop with AddressRefused.
        write.addressesOk = [this] { return window.CheckLidarIP("192", "168", "1", "201"); };
        // The comma operator sets both bytes in one expression, high byte first: 0x04 × 256 + 0xB0
        // = 1200.
        write.writeFields = [](unsigned char* packet) { packet[8] = 0x04, packet[9] = 0xB0; };  // 1200 rpm
        return write;
    }
    // Lists the window's log files in the dated folder. Each name is cut to the part after its
    // second "__", e.g. "Before.ini" from "<name>__<timestamp>__Before.ini".
    QStringList logFiles()
    {
        QStringList files;
        QDir folder(root.dir.path() + "/NVLidar_Log/" + window.displayName + "/2024-03-20");
        // Sorting by full name orders files by the timestamp inside the name, so the list follows
        // the order of writing.
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
            files << name.section("__", 2);
        return files;
    }

    NoLongWaits noWaits;
    BoxLog boxes;
    FakeClock clock;
    TempResultRoot root;
    SendLog sends;
    MinimalSettingsWindow window;
};

TEST_F(ConfigurationWriteSeamTest, UnsetLidarAddressesSendToTheFallbackAndKeepTheStoredPacket)
{
    // Both fills run in one fixture, so the send log is cleared at the start of each round.
    for (uint8_t fill : {0x00, 0xFF}) {
        SCOPED_TRACE(int(fill));
        sends.sent.clear();
        auto device = devicePacketFixture(fill, fill, fill, fill);
        window.onLidarDifoData(device.data());
        // Without sendCount set, a write sends twice; FixedDestinationOfAFamilyWins lowers this to
        // one.
        ASSERT_EQ(window.writeConfiguration(changeMotorSpeed()), InteractionMuchSetInit::WriteResult::Sent);
        ASSERT_EQ(sends.sent.size(), 2u);
        for (const SendLog::Sent& d : sends.sent) {
            EXPECT_EQ(d.address, "192.168.1.200");
            EXPECT_EQ(d.port, 2368);
            ASSERT_EQ(d.bytes.size(), 1206u);
            // Each sent packet is built around the stored one: an 8-byte header, the written bytes
            // 8–9, device bytes 10–1203 copied, and a tail of 0x0F 0xF0 at 1204–1205.
            EXPECT_EQ(std::vector<uint8_t>(d.bytes.begin(), d.bytes.begin() + 8),
                      (std::vector<uint8_t>{0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xAA, 0xAA}));
            EXPECT_EQ(d.bytes[8], 0x04);
            EXPECT_EQ(d.bytes[9], 0xB0);
            EXPECT_TRUE(std::equal(d.bytes.begin() + 10, d.bytes.begin() + 1204, device.begin() + 10));
            EXPECT_EQ(d.bytes[1204], 0x0F);
            EXPECT_EQ(d.bytes[1205], 0xF0);
        }
        // The write must leave difopPacket equal to the received device packet byte for byte.
        EXPECT_TRUE(std::equal(device.begin(), device.end(), window.difopPacket.begin()));
    }
}

// Without a device packet the result is NotRefreshed. After a packet, a refused address returns
// AddressRefused and also uses up that packet, so the next write is NotRefreshed again. Nothing is
// sent or logged until another packet arrives.
TEST_F(ConfigurationWriteSeamTest, WriteNeedsAFreshDevicePacketAndValidAddresses)
{
    EXPECT_EQ(window.writeConfiguration(changeMotorSpeed()), InteractionMuchSetInit::WriteResult::NotRefreshed);
    auto device = devicePacketFixture(192, 168, 1, 200);
    window.onLidarDifoData(device.data());

    auto refused = changeMotorSpeed();
    refused.addressesOk = [this] { return window.CheckLidarIP("127", "0", "0", "1"); };
    EXPECT_EQ(window.writeConfiguration(refused), InteractionMuchSetInit::WriteResult::AddressRefused);
    EXPECT_FALSE(window.refreshDone);
    EXPECT_EQ(window.writeConfiguration(changeMotorSpeed()), InteractionMuchSetInit::WriteResult::NotRefreshed);
    EXPECT_TRUE(sends.sent.empty());
    EXPECT_TRUE(logFiles().isEmpty());

    window.onLidarDifoData(device.data());
    ASSERT_EQ(window.writeConfiguration(changeMotorSpeed()), InteractionMuchSetInit::WriteResult::Sent);
    EXPECT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(sends.sent[0].address, "192.168.1.200");
    // Another write needs another device packet.
    EXPECT_EQ(window.writeConfiguration(changeMotorSpeed()), InteractionMuchSetInit::WriteResult::NotRefreshed);
}

// A failed send returns SendFailed and clears writePending. The next device packet therefore adds
// no "New" log, leaving only Before.ini and Modify.ini.
TEST_F(ConfigurationWriteSeamTest, AFailedSendIsReportedAndLogsNoNewPacket)
{
    sends.succeed = false;
    auto device = devicePacketFixture(192, 168, 1, 201);
    window.onLidarDifoData(device.data());
    EXPECT_EQ(window.writeConfiguration(changeMotorSpeed()), InteractionMuchSetInit::WriteResult::SendFailed);
    EXPECT_FALSE(window.writePending);
    clock.advanceMs(5000);
    window.onLidarDifoData(device.data());
    EXPECT_EQ(logFiles(), (QStringList{"Before.ini", "Modify.ini"}));
}

// Two log failures are exercised: a result root that is a file, so no folder can be made, and a
// log linked to /dev/full, where writing fails. In both cases the packets are still sent and a
// Warning box names the folder.
TEST_F(ConfigurationWriteSeamTest, UnusableResultFolderStillSendsAndTellsWhereTheLogsFailed)
{
    const QString dated = "/NVLidar_Log/" + window.displayName + "/2024-03-20";
    auto device = devicePacketFixture(192, 168, 1, 201);

    // The result root is a file: no folder can be made under it.
    const QString rootFile = root.dir.path() + "/not-a-folder";
    QFile blocker(rootFile);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The result root comes from this environment variable. Changing it between writes redirects
    // the next write's logs.
    setenv("CLOUDWRIGHT_RESULT_ROOT", rootFile.toUtf8().constData(), 1);
    window.onLidarDifoData(device.data());
    ASSERT_EQ(window.writeConfiguration(changeMotorSpeed()), InteractionMuchSetInit::WriteResult::Sent);
    EXPECT_EQ(sends.sent.size(), 2u);
    // One box covers both the Before and the Modify log of the write.
    ASSERT_EQ(boxes.boxes.size(), 1u);  // once for the write's two logs
    EXPECT_EQ(boxes.boxes[0].kind, cw::seam::BoxKind::Warning);
    // The text names the intended folder: the file path joined with the log subpath.
    EXPECT_EQ(boxes.boxes[0].text, "The change could not be logged: " + rootFile + dated + " cannot be written.");
    clock.advanceMs(3000);
    window.onLidarDifoData(device.data());  // the "New" log fails too: already told
    EXPECT_EQ(boxes.boxes.size(), 1u);

    // A full disk: the folder exists and the log opens, but its bytes go nowhere.
    setenv("CLOUDWRIGHT_RESULT_ROOT", root.dir.path().toUtf8().constData(), 1);
    // The root now points at the real temporary folder, and the dated folder is created beforehand
    // so mkpath is not what fails.
    const QString logFolder = root.dir.path() + dated;
    ASSERT_TRUE(QDir().mkpath(logFolder));
    // Pre-creates the Before log under the name the write will choose at the current fake time.
    // The file opens, but its bytes cannot be written.
    const QString before = logFolder + "/" + window.displayName + "__2024-03-20-10-00-03-500__Before.ini";
    // A symbolic link to /dev/full; writes to it fail with no space left.
    ASSERT_TRUE(QFile::link("/dev/full", before));
    window.onLidarDifoData(device.data());
    ASSERT_EQ(window.writeConfiguration(changeMotorSpeed()), InteractionMuchSetInit::WriteResult::Sent);
    // Two more sends, four in total.
    EXPECT_EQ(sends.sent.size(), 4u);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].text, "The change could not be logged: " + logFolder + " cannot be written.");
    EXPECT_EQ(logFiles(), (QStringList{"Before.ini", "Modify.ini"}));
}

// A family's fixedDestination replaces the address from the device packet, and sendCount sets how
// many packets go out.
TEST_F(ConfigurationWriteSeamTest, FixedDestinationOfAFamilyWins)
{
    auto device = devicePacketFixture(192, 168, 1, 201);
    window.onLidarDifoData(device.data());
    auto write = changeMotorSpeed();
    write.fixedDestination = "192.168.2.102";
    write.sendCount = 1;
    ASSERT_EQ(window.writeConfiguration(write), InteractionMuchSetInit::WriteResult::Sent);
    ASSERT_EQ(sends.sent.size(), 1u);
    EXPECT_EQ(sends.sent[0].address, "192.168.2.102");
}

// With no refresh request, a packet only sets packetReceived. With refreshRequest set, it
// refreshes the form, shows "Refresh completed" with the window as parent, clears the request and
// packetReceived, and sets refreshDone. With deviceError set, it refreshes without a box and
// clears the error.
TEST_F(ConfigurationWriteSeamTest, DevicePacketsRefreshTheFormOnRequest)
{
    auto device = devicePacketFixture(192, 168, 1, 201);
    window.onLidarDifoData(device.data());
    EXPECT_EQ(window.formRefreshes, 0);
    EXPECT_TRUE(window.packetReceived);

    window.refreshRequest = 1;  // the main window has just shown the window
    window.onLidarDifoData(device.data());
    EXPECT_EQ(window.formRefreshes, 1);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Tips");
    EXPECT_EQ(boxes.boxes[0].text, "Refresh completed");
    EXPECT_EQ(boxes.boxes[0].parent, &window);
    EXPECT_EQ(window.refreshRequest, 0);
    EXPECT_FALSE(window.packetReceived);
    EXPECT_TRUE(window.refreshDone);

    window.deviceError = true;  // a driver fault: refresh silently
    window.onLidarDifoData(device.data());
    EXPECT_EQ(window.formRefreshes, 2);
    // Still one box: the refresh after a device error shows none.
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_FALSE(window.deviceError);
}

// Deletes the config file and rereads the settings after each test, so later tests see the globals
// at their defaults again.
class ConfigIniTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        QFile::remove(integrationConfigPath());
        readIntegrationSettings();
    }
};

// Each window construction rereads config.ini into the globals. With no file the defaults hold;
// after the keys are written, the globals take the file's values.
TEST_F(ConfigIniTest, SwitchesAndAccessCodesFollowTheFileAtEachWindowConstruction)
{
    QFile::remove(integrationConfigPath());
    { InteractionMuchSetInit window; }
    EXPECT_FALSE(g_bConfigShowBool);
    EXPECT_FLOAT_EQ(g_fConfigLdHpValue, 15.634146f);
    EXPECT_EQ(g_nControlDisplay, 0);
    EXPECT_EQ(g_FactoryResetCode, "806");
    EXPECT_EQ(g_AdvancedSetCode, "592");

    {
        // QSettings writes its changes when destroyed, so this scope closes before the next window
        // reads the file.
        QSettings ini(integrationConfigPath(), QSettings::IniFormat);
        ini.setValue("Config_TQ_v4_0/ShowBool", true);
        ini.setValue("Config_TQ_v4_0/OkBool", true);
        ini.setValue("Config_TQ_v4_0/LD_HP_Value", 12.5);
        ini.setValue("Config_TQ_v4_0/AdvancedWidgetShow1", true);
        ini.setValue("Config_TQ_v4_0/AdvancedWidgetShow2", true);
        ini.setValue("Config/ControlDisplay", 3);
        ini.setValue("SetD/isUserNewShowLidarParamStatus", true);
        ini.setValue("PD06/isUserPD06", 1);
        // Codes are stored and read as strings, so "0815" keeps its leading zero.
        ini.setValue("Config/FactoryResetCode", "4711");
        ini.setValue("Config/AdvancedSetCode", "0815");
    }
    { InteractionMuchSetInit window; }
    EXPECT_TRUE(g_bConfigShowBool);
    EXPECT_TRUE(g_bConfigOkBool);
    EXPECT_FLOAT_EQ(g_fConfigLdHpValue, 12.5f);
    EXPECT_TRUE(g_bAdvancedWidgetShow1);
    EXPECT_TRUE(g_bAdvancedWidgetShow2);
    EXPECT_EQ(g_nControlDisplay, 3);
    EXPECT_TRUE(g_bNewShowLidarParamStatus);
    EXPECT_EQ(g_nUserPD06, 1);
    EXPECT_EQ(g_FactoryResetCode, "4711");
    EXPECT_EQ(g_AdvancedSetCode, "0815");
}

}  // namespace
