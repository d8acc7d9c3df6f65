// The integration object: a run of a real model fed with recorded datagrams, the wiring
// of the windows, message handling and the end of a run.
#include "IntegrationTestSupport.h"

#include <ByteOrder.h>
#include <GetLidarData.h>
#include <GetLidarDataDll.h>
#include <LIDAR_Template.h>
#include <LidarIntegration.h>
#include <TestHelpers.h>

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <cmath>

namespace {

// Degrees are turned into radians with this constant only to compute the expected point
// coordinates below.
constexpr double kPi = 3.14159265358979;
double sinDeg(double degrees) { return std::sin(degrees * kPi / 180.0); }
double cosDeg(double degrees) { return std::cos(degrees * kPi / 180.0); }

// One record for rk16Datagram; distance2 and intensity2 are written only when the datagram's
// return mode is 2, and are ignored otherwise.
struct Rk16Record {
    uint8_t channel;
    double hAngle;              // degrees
    double distance;            // metres
    uint8_t intensity;
    double distance2 = 0;       // dual echo only
    uint8_t intensity2 = 0;
};

void putDistance(uint8_t* p, double metres)
{
    // Metres become a count of 1/256 cm, so 10 m gives 10*100*256 = 256000 = 0x03E800, written
    // big-endian as 03 E8 00. Only the low 24 bits are kept, so 655.36 m or more wraps.
    const auto value = static_cast<uint32_t>(std::lround(metres * 100 * 256));  // 1/256 cm
    p[0] = uint8_t(value >> 16), p[1] = uint8_t(value >> 8), p[2] = uint8_t(value);
}

// A 1206-byte RK16 data datagram: 7-byte single-echo or 11-byte dual-echo records from
// byte 0 (channel, horizontal angle in 0.01 degree, distance in 1/256 cm, intensity[,
// second distance, second intensity]), zeros after them (distance 0: no point), byte 1205
// the return mode (2 = dual echo). markerFirst puts the frame marker FF AA BB CC DD at
// record 0, which ends the running frame.
std::vector<uint8_t> rk16Datagram(const std::vector<Rk16Record>& records, int returnMode, bool markerFirst = false)
{
    // Only return mode 2 selects the 11-byte dual-echo layout; 1 and every other value give 7-byte
    // records.
    const size_t recordSize = returnMode == 2 ? 11 : 7;
    std::vector<uint8_t> datagram(1206, 0);
    size_t offset = 0;
    if (markerFirst) {
        const uint8_t marker[5] = {0xFF, 0xAA, 0xBB, 0xCC, 0xDD};
        std::copy(marker, marker + 5, datagram.begin());
        // The marker fills the first record slot, so the caller's records start at the second
        // slot.
        offset = recordSize;
    }
    for (const Rk16Record& r : records) {
        uint8_t* p = datagram.data() + offset;
        p[0] = r.channel;
        // The angle is stored big-endian in hundredths of a degree, so 90.0 becomes 9000 and 45.0
        // becomes 4500.
        cw::putBe16(p + 1, static_cast<uint32_t>(std::lround(r.hAngle * 100)));
        putDistance(p + 3, r.distance);
        p[6] = r.intensity;
        if (recordSize == 11) {
            putDistance(p + 7, r.distance2);
            p[10] = r.intensity2;
        }
        offset += recordSize;
    }
    // The return mode sits in the last byte whatever the layout, so an empty datagram still
    // carries it.
    datagram[1205] = static_cast<uint8_t>(returnMode);
    return datagram;
}

// A device packet of the RK16 without tilt values. The A5 form carries a date
// (2024-03-20 10:00:00); the 00 form, which the RK16 decoder reads as a data datagram,
// carries nothing that would decode into a point.
std::vector<uint8_t> rk16DevicePacket(uint8_t firstByte)
{
    std::vector<uint8_t> packet(1206, 0);
    const uint8_t header[8] = {firstByte, 0xFF, 0x00, 0x5A, 0x11, 0x11, 0x55, 0x55};
    std::copy(header, header + 8, packet.begin());
    // Only the A5 form gets the date; the 00 form stays all zeros past its header.
    if (firstByte == 0xA5) {
        const uint8_t date[6] = {24, 3, 20, 10, 0, 0};
        std::copy(date, date + 6, packet.begin() + 36);
    }
    return packet;
}

// One emission of the two-cloud SendLidarDataPrt, kept so the test can inspect it after the events
// have run.
struct Frame {
    FramePtr all, selection;
    int displayFlag;
    QString text;
};

class LidarIntegrationTest : public ::testing::Test {
protected:
    // Every test ends with a stop, so the global driver a test created does not leak into the next
    // test.
    void TearDown() override { integration.stoptRun(); }

    // Fake windows in place of the model's own, as a later model choice would create them.
    void useRecordingWindows()
    {
        // The windows are fixture members that live as long as the integration object, which only
        // keeps pointers to them.
        integration.m_SettingsWindow = &settings;
        integration.m_AdvancedWindow = &advanced;
        integration.m_AboutWindow = &about;
    }
    void feed(std::vector<uint8_t> datagram, _LidarDataType callerType = LIDAR_DATA_POINT)
    {
        // Playback calls pass false and 1 here; the end-of-playback call below passes nullptr, 0,
        // true and 0 instead.
        integration.getOffLineData(datagram.data(), static_cast<unsigned short>(datagram.size()), callerType, false, 1);
    }

    NoLongWaits noWaits;
    // Declared before integration, so the message-box hook is installed before it is built and
    // removed only after it is destroyed.
    BoxLog boxes;
    LidarIntegration integration;
    RecordingWindow settings;
    RecordingWindow advanced;
    RecordingAbout about;
};

TEST_F(LidarIntegrationTest, RecordedRk16DatagramsComeBackAsFramesWithTheirDisplayText)
{
    ASSERT_TRUE(integration.initClassLidarType(std::string("GetLidarDataType_RK16")));
    useRecordingWindows();
    std::vector<Frame> frames;
    QObject gui;
    // The lambda runs through gui's context, so frames emitted from the driver's thread are queued
    // and only appear while events are processed.
    QObject::connect(integration.m_GetLidarData,
                     QOverload<pcl::PointCloud<PointInfo>::Ptr, pcl::PointCloud<PointInfo>::Ptr, int, QString>::of(
                         &GetLidarData::SendLidarDataPrt),
                     &gui, [&](FramePtr all, FramePtr selection, int flag, QString text) {
                         frames.push_back({all, selection, flag, text});
                     });
    // With the driver in place, startRun puts each window into offline mode once and gives About
    // exactly one DLL version line.
    integration.startRun(2368, 2369, "127.0.0.1", "224.1.1.1", true);
    EXPECT_EQ(settings.offLineModes, std::vector<bool>{true});
    EXPECT_EQ(advanced.offLineModes, std::vector<bool>{true});
    ASSERT_EQ(about.dllVersions.size(), 1u);
    EXPECT_TRUE(about.dllVersions[0].startsWith("LidarType_RK16"));

    // The playback does not know the kinds: the first four bytes decide.
    feed(rk16DevicePacket(0xA5));
    // The 00 form goes in as a point datagram yet still reaches the windows as a device packet, as
    // the check on devicePackets[1] shows.
    feed(rk16DevicePacket(0x00));
    std::vector<uint8_t> notDevice(1206, 0);
    const uint8_t almostHeader[4] = {0xA5, 0xFF, 0x00, 0x5B};
    std::copy(almostHeader, almostHeader + 4, notDevice.begin());
    // The caller type alone does not make this packet count: its fourth byte differs, so no window
    // receives it.
    feed(notDevice, LIDAR_DATA_DEVICE);

    // A frame takes the return mode of the datagram that ends it.
    feed(rk16Datagram({{5, 0.0, 10.0, 100}, {0, 90.0, 5.0, 50}}, 1));
    feed(rk16Datagram({}, 1, true));  // ends frame 1
    // One dual-echo record, which the checks below expect to become two points.
    feed(rk16Datagram({{3, 45.0, 8.0, 80, 9.0, 90}}, 2));
    feed(rk16Datagram({}, 2, true));  // ends frame 2
    // The end of playback emits the last frame again, which makes the third entry.
    integration.getOffLineData(nullptr, 0, LIDAR_DATA_POINT, true, 0);

    // Both frames, then the last once more at the end of the playback.
    ASSERT_TRUE(processEventsUntil([&] { return frames.size() >= 3; }));
    // Device packets are queued separately from frames, so they need their own wait.
    ASSERT_TRUE(processEventsUntil([&] { return settings.devicePackets.size() >= 2; }));
    // The condition never holds, so this just runs events for 50 ms to let any surplus packet
    // arrive before the exact counts are checked.
    processEventsUntil([] { return false; }, 50);
    EXPECT_EQ(settings.devicePackets.size(), 2u);
    EXPECT_EQ(advanced.devicePackets.size(), 2u);
    EXPECT_EQ(settings.devicePackets[1][0], 0x00);

    const Frame& single = frames[0];
    EXPECT_EQ(single.text.toStdString(), " --Single Echo Version");
    EXPECT_EQ(single.displayFlag, 1);
    ASSERT_EQ(single.all->size(), 2u);
    EXPECT_TRUE(single.selection->empty());
    const PointInfo& p5 = single.all->at(0);
    EXPECT_EQ(p5.Channel, 5);
    EXPECT_FLOAT_EQ(p5.Distance, 10.0f);
    EXPECT_EQ(p5.Intensity, 100);
    // Channel 5: horizontal scale cos(-2.35 deg), base sin(-2.68 deg), tilt 0.33 deg.
    EXPECT_NEAR(p5.x, 10 * cosDeg(-2.35), 1e-3);
    EXPECT_NEAR(p5.y, 0.0, 1e-3);
    EXPECT_NEAR(p5.z, 10 * (2 * sinDeg(0.33) + sinDeg(-2.68)), 1e-3);
    // Points keep the order of the records, so channel 0 comes second.
    const PointInfo& p0 = single.all->at(1);
    EXPECT_EQ(p0.Channel, 0);
    EXPECT_FLOAT_EQ(p0.H_angle, 90.0f);
    EXPECT_NEAR(p0.x, 0.0, 1e-3);
    // The point at 90 degrees lies on y: 5*cos(-4 deg) is about 4.9878.
    EXPECT_NEAR(p0.y, 5 * cosDeg(-4.0), 1e-3);

    const Frame& dual = frames[1];
    EXPECT_EQ(dual.text.toStdString(), " --Double Echo Version");
    ASSERT_EQ(dual.all->size(), 2u);
    // The dual record gives a first point that carries both echoes, and a second point at the
    // second distance.
    EXPECT_FLOAT_EQ(dual.all->at(0).Distance, 8.0f);
    EXPECT_FLOAT_EQ(dual.all->at(0).Distance2, 9.0f);
    EXPECT_EQ(dual.all->at(0).Intensity2, 90);
    EXPECT_FLOAT_EQ(dual.all->at(1).Distance, 9.0f);
    // The end-of-playback frame is the same cloud object as the previous frame, not a copy.
    EXPECT_EQ(frames[2].all, dual.all);
}

TEST_F(LidarIntegrationTest, StandInDriversPassDevicePacketsAndDecodeNoPoints)
{
    ASSERT_TRUE(integration.initClassLidarType(std::string("GetLidarDataType_TQ_v4_0")));
    useRecordingWindows();
    int frames = 0;
    QObject gui;
    QObject::connect(integration.m_GetLidarData,
                     QOverload<pcl::PointCloud<PointInfo>::Ptr, pcl::PointCloud<PointInfo>::Ptr, int, QString>::of(
                         &GetLidarData::SendLidarDataPrt),
                     &gui, [&] { ++frames; });
    integration.startRun(2368, 2369, "127.0.0.1", "224.1.1.1", true);
    ASSERT_EQ(about.dllVersions.size(), 1u);
    EXPECT_TRUE(about.dllVersions[0].startsWith("LidarType_TQ_v4_0"));

    const auto device = devicePacketFixture(192, 168, 1, 200);
    feed(device);
    // RK16 point data sent to this driver produces no frames, while its device packet still passes
    // through.
    feed(rk16Datagram({{5, 0.0, 10.0, 100}}, 1));
    feed(rk16Datagram({}, 1, true));
    integration.getOffLineData(nullptr, 0, LIDAR_DATA_POINT, true, 0);
    ASSERT_TRUE(processEventsUntil([&] { return !settings.devicePackets.empty(); }));
    processEventsUntil([] { return false; }, 50);
    ASSERT_EQ(settings.devicePackets.size(), 1u);
    // The device packet reaches the window byte for byte, model fields included.
    EXPECT_EQ(settings.devicePackets[0], std::vector<unsigned char>(device.begin(), device.end()));
    EXPECT_EQ(frames, 0);
}

TEST_F(LidarIntegrationTest, HvwRegistersTheThreeCloudFormEveryOtherTypeTheTwoCloudForm)
{
    ASSERT_TRUE(integration.initClassLidarType(std::string("GetLidarDataType_HVW")));
    integration.startRun(2368, 2369, "127.0.0.1", "224.1.1.1", true);
    // Engine of the global driver, which holds the callback pointers the integration registered.
    LIDAR_Template* engine = g_pLidarDriver->Engine();
    // The HVW driver gets the three-cloud callback and no two-cloud callback.
    EXPECT_EQ(engine->m_pCloud3Callback.load(), &integration.m_GetLidarData->m_Cloud3Callback);
    EXPECT_EQ(engine->m_pCloudCallback.load(), nullptr);
    EXPECT_EQ(engine->m_pDevCallback.load(), &integration.m_GetLidarData->m_DevDataCallback);
    EXPECT_EQ(engine->m_pMessageCallback.load(), &integration.m_GetLidarData->m_MessageCallback);
    // The run is stopped before the driver is re-initialised for another model.
    integration.stoptRun();

    ASSERT_TRUE(integration.initClassLidarType(std::string("GetLidarDataType_RK64")));
    integration.startRun(2368, 2369, "127.0.0.1", "224.1.1.1", true);
    engine = g_pLidarDriver->Engine();
    // For every other model the roles swap: the two-cloud callback is set and the three-cloud one
    // is left null.
    EXPECT_EQ(engine->m_pCloudCallback.load(), &integration.m_GetLidarData->m_CloudCallback);
    EXPECT_EQ(engine->m_pCloud3Callback.load(), nullptr);
}

TEST_F(LidarIntegrationTest, MessagesOpenABoxReachTheLogAndMarkDeviceErrors)
{
    ASSERT_TRUE(integration.initClassLidarType(std::string("GetLidarDataType_RK32")));
    useRecordingWindows();
    integration.startRun(2368, 2369, "127.0.0.1", "224.1.1.1", true);
    std::vector<std::tuple<QString, int, int>> logged;
    QObject::connect(&integration, &LidarIntegration::SendLidarErrorMessge,
                     [&](QString text, int code, int control) { logged.emplace_back(text, code, control); });
    // The callback the driver calls is called directly from the test thread here, so its effects
    // are checked at once without processing events.
    LidarMessageCallback& post = integration.m_GetLidarData->m_MessageCallback;

    // Code 0 opens a Warning box titled Tips with the text unchanged, and is not logged.
    post("Failed to define a Lidar Class!!!\n", 0);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, cw::seam::BoxKind::Warning);
    EXPECT_EQ(boxes.boxes[0].title, "Tips");
    EXPECT_EQ(boxes.boxes[0].text, "Failed to define a Lidar Class!!!\n");
    EXPECT_TRUE(logged.empty());

    post("Equipment package is not update!!!", 10023);  // a log line, not a device fault
    post("other", 9);                                    // debug output only
    EXPECT_FALSE(settings.deviceError);
    // Code 10002 is logged and, unlike 10023, marks both windows with a device error.
    post("Bind mDevPort failed\n", 10002);
    const std::vector<std::tuple<QString, int, int>> expected = {
        {"Equipment package is not update!!!", 10023, 10000}, {"Bind mDevPort failed\n", 10002, 10000}};
    EXPECT_EQ(logged, expected);
    EXPECT_TRUE(settings.deviceError);
    EXPECT_TRUE(advanced.deviceError);
    // Only the code-0 message opened a box.
    EXPECT_EQ(boxes.boxes.size(), 1u);

    // The next device packet turns the fault into a refresh request.
    const auto packet = devicePacketFixture(192, 168, 1, 200);
    // The packet clears the error; the test expects refreshRequest to be 2 afterwards.
    emit integration.m_GetLidarData->SendLidarDevData(packet.data());
    EXPECT_FALSE(settings.deviceError);
    EXPECT_EQ(settings.refreshRequest, 2);

    // Codes 50 and 51 go to the windows' time and parameter-status handlers and never reach the
    // log, which stays at two entries.
    post("2024/3/20 10:0:0", 50);
    post("param", 51);
    EXPECT_EQ(settings.utcTimes, std::vector<std::string>{"2024/3/20 10:0:0"});
    EXPECT_EQ(settings.paramStatus, std::vector<std::string>{"param"});
    EXPECT_EQ(logged.size(), 2u);
}

TEST_F(LidarIntegrationTest, RepeatedStartsConnectOnceAndStopDropsEverything)
{
    ASSERT_TRUE(integration.initClassLidarType(std::string("GetLidarDataType_RK32")));
    useRecordingWindows();
    int logged = 0;
    integration.startRun(2368, 2369, "127.0.0.1", "224.1.1.1", true);
    // The second start must not wire anything twice: each emission below arrives once per
    // receiver.
    integration.startRun(2368, 2369, "127.0.0.1", "224.1.1.1", true);
    QObject::connect(&integration, &LidarIntegration::SendLidarErrorMessge, [&] { ++logged; });

    const auto packet = devicePacketFixture(192, 168, 1, 200);
    emit integration.m_GetLidarData->SendLidarDevData(packet.data());
    emit integration.m_GetLidarData->SendLidarMessge("timeout\n", 10004);
    // The settings window's hardware info reaches About through the wiring startRun made.
    emit settings.sendHardwareInfo(QStringList{"SN1", "V1"});
    EXPECT_EQ(settings.devicePackets.size(), 1u);
    EXPECT_EQ(advanced.devicePackets.size(), 1u);
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(about.hardwareInfo, (QStringList{"SN1", "V1"}));

    // Connected without a context object, so a frame emitted here would be counted at once.
    int mainWindowFrames = 0;
    QObject::connect(integration.m_GetLidarData,
                     QOverload<pcl::PointCloud<PointInfo>::Ptr, pcl::PointCloud<PointInfo>::Ptr, int, QString>::of(
                         &GetLidarData::SendLidarDataPrt),
                     [&] { ++mainWindowFrames; });
    QElapsedTimer timer;
    timer.start();
    integration.stoptRun();
    // NoLongWaits keeps the stop far below the driver's own wait.
    EXPECT_LT(timer.elapsed(), 1500);  // the driver's 2-s stop wait goes through the sleep seam
    EXPECT_EQ(g_pLidarDriver, nullptr);

    // After the stop, no connection on the relay's signals remains, including the one this test
    // made itself.
    emit integration.m_GetLidarData->SendLidarDevData(packet.data());
    emit integration.m_GetLidarData->SendLidarMessge("timeout\n", 10004);
    emit integration.m_GetLidarData->SendLidarDataPrt(FramePtr(new PointCloudInfo), FramePtr(new PointCloudInfo), 1,
                                                      QString());
    EXPECT_EQ(settings.devicePackets.size(), 1u);
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(mainWindowFrames, 0);
    // The windows' own connections stay.
    emit settings.sendHardwareInfo(QStringList{"SN2"});
    // The settings-to-About connection belongs to the windows and survives the stop.
    EXPECT_EQ(about.hardwareInfo, QStringList{"SN2"});
}

TEST_F(LidarIntegrationTest, WithoutADriverEveryCallIsRefusedWithoutTouchingIt)
{
    // With no run started, the stop leaves no driver at all.
    integration.stoptRun();
    ASSERT_EQ(g_pLidarDriver, nullptr);
    std::vector<uint8_t> datagram = rk16DevicePacket(0xA5);
    // Playback without a driver returns without effect; neither call reports anything back.
    integration.getOffLineData(datagram.data(), 1206, LIDAR_DATA_DEVICE, false, 1);
    integration.getOffLineData(nullptr, 0, LIDAR_DATA_POINT, true, 0);
    const std::vector<int> channels(256, 1);
    std::vector<float> values{1.0f};
    // Each forwarder returns false when there is no driver to pass the value to.
    EXPECT_FALSE(integration.SetEcho_SingleOrDouble(1));
    EXPECT_FALSE(integration.onChannelSelection(channels.data()));
    EXPECT_FALSE(integration.onHangleRange(0, 90));
    EXPECT_FALSE(integration.onRGB_TypeSelection(RGB_WHITE, 0));
    EXPECT_FALSE(integration.onSelectRange(true, 0, 0, 0, 1, 1, 1));
    EXPECT_FALSE(integration.onSetFilteDistanceZero(false));
    // The private slots are reached through the windows' signals.
    useRecordingWindows();
    integration.startRun(2368, 2369, "127.0.0.1", "224.1.1.1", true);
    // Without a driver, startRun does not touch the windows' offline mode and gives About no DLL
    // version.
    EXPECT_TRUE(settings.offLineModes.empty());
    // These signals reach slots that need the driver; with none present they must return without
    // effect.
    emit settings.sendSetNV500LineSetParam(1);
    emit settings.onSendLidarParamToDll(100, &values);
    emit advanced.sendSetCalibarationParam(1, 2.0f, true, values, "x.csv");
    // The refresh still retranslates the windows, but without a driver it adds no version line to
    // About.
    integration.setRefreshUI();
    EXPECT_EQ(settings.retranslations, 1);
    EXPECT_EQ(about.retranslations, 1);
    EXPECT_TRUE(about.dllVersions.empty());
}

TEST_F(LidarIntegrationTest, ForwardersReachTheDriverAndLanguageChangeRewritesTheVersion)
{
    ASSERT_TRUE(integration.initClassLidarType(std::string("GetLidarDataType_RK16")));
    useRecordingWindows();
    // Forwarders work right after initClassLidarType; no startRun is needed before them.
    LIDAR_Template* engine = g_pLidarDriver->Engine();
    EXPECT_TRUE(integration.SetEcho_SingleOrDouble(2));
    // Each setting is read back from the engine's atomic fields.
    EXPECT_EQ(engine->m_EchoSelect.load(), 2);
    EXPECT_TRUE(integration.onHangleRange(10, 20));
    EXPECT_FLOAT_EQ(engine->m_HAngleMax.load(), 20.0f);
    EXPECT_TRUE(integration.onSelectRange(true, -1, -2, -3, 1, 2, 3));
    EXPECT_TRUE(engine->m_bSelectRange.load());
    EXPECT_TRUE(integration.onSetFilteDistanceZero(false));
    EXPECT_FALSE(engine->m_bFilterDistanceZero.load());

    integration.startRun(2368, 2369, "127.0.0.1", "224.1.1.1", true);
    // This signal reaches the engine only through the wiring startRun makes.
    emit settings.sendSetNV500LineSetParam(3);
    EXPECT_EQ(engine->m_LineSetParam.load(), 3);
    std::vector<float> values{1.5f, 2.5f};
    // The advanced window's parameter type and values reach the engine; the values compare equal
    // element by element.
    emit advanced.onSendLidarParamToDll(100, &values);
    EXPECT_EQ(engine->LidarSetParamType(), 100);
    EXPECT_EQ(engine->LidarSetParamValues(), values);

    // With a driver, the refresh writes the DLL version again, identical to the first one.
    integration.setRefreshUI();
    EXPECT_EQ(settings.retranslations, 1);
    EXPECT_EQ(advanced.retranslations, 1);
    EXPECT_EQ(about.retranslations, 1);
    ASSERT_EQ(about.dllVersions.size(), 2u);
    EXPECT_EQ(about.dllVersions[1], about.dllVersions[0]);
}

}  // namespace
