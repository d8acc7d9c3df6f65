// The exported driver class without an engine, its version text and its message paths.
#include "TestEngine.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

namespace {

// The notice and code 0 that each refused setter and text getter posts when the driver holds no
// engine. The trailing line break is part of the expected text.
const std::pair<std::string, int> kNoEngine{"Failed to define a Lidar Class!!!\n", 0};

// Every setter is driven through a name-to-lambda table. A failing expectation then names the call
// that broke the rule, instead of pointing at one shared loop line.
TEST(DriverInterface, AfterStopEverySetterRefusesWithTheNotice)
{
    NoLongWaits fast;
    GetLidarDataDll_Test driver;
    MessageLog log;
    driver.SetCallbackMessage(&log.callback);
    driver.LidarStop();
    // Stopping releases the engine. Every check below depends on this precondition, so a failure
    // here ends the test.
    ASSERT_EQ(driver.Engine(), nullptr);
    // This clears anything logged while registering and stopping. Each later Take then holds only
    // what one call posted.
    log.Take();

    std::vector<float> values{1.0f};
    // The 256 zeroed entries only give SetChannelSelection a valid array. The driver refuses the
    // call before the values matter.
    int channels[256] = {};
    const std::vector<std::pair<const char*, std::function<bool()>>> setters = {
        {"SetEcho_SingleOrDouble", [&] { return driver.SetEcho_SingleOrDouble(1); }},
        {"SetRGB_TypeSelection", [&] { return driver.SetRGB_TypeSelection(RGB_WHITE, 0); }},
        {"SetChannelSelection", [&] { return driver.SetChannelSelection(channels); }},
        {"SetHangleRange", [&] { return driver.SetHangleRange(0, 90); }},
        {"SetNV500LineSetParam", [&] { return driver.SetNV500LineSetParam(1); }},
        {"SetLidarSetParam", [&] { return driver.SetLidarSetParam(100, &values); }},
        {"SetGroupIp", [&] { return driver.SetGroupIp("224.1.1.1"); }},
        {"SetFilteDistanceZero", [&] { return driver.SetFilteDistanceZero(false); }},
        {"SetLidarRotateSpeed", [&] { return driver.SetLidarRotateSpeed(600); }},
        {"SetLidarIP", [&] { return driver.SetLidarIP("192.168.1.200"); }},
        {"SetComputerIP", [&] { return driver.SetComputerIP("192.168.1.102"); }},
        {"SetDataPort", [&] { return driver.SetDataPort(2368); }},
        {"SetDevPort", [&] { return driver.SetDevPort(2369); }},
        {"SetLidarRotateState", [&] { return driver.SetLidarRotateState(1); }},
        {"SetLidarSoureSelection", [&] { return driver.SetLidarSoureSelection(1); }},
        {"SetLidarWorkState", [&] { return driver.SetLidarWorkState(1); }},
        {"SendLidarData_UDP", [&] { return driver.SendLidarData_UDP(); }},
        {"SetCalibrationParam", [&] { return driver.SetCalibrationParam(0, 1000, true, {}, "x.csv", false); }},
    };
    // Take returns and clears the log, so comparing with a one-element vector demands exactly one
    // notice per call. A setter that posts twice, or stays silent, fails under its own name.
    for (const auto& [name, call] : setters) {
        EXPECT_FALSE(call()) << name;
        EXPECT_EQ(log.Take(), (std::vector<std::pair<std::string, int>>{kNoEngine})) << name;
    }

    const std::vector<std::pair<const char*, std::function<int()>>> intGetters = {
        {"GetLidarRotateSpeed", [&] { return driver.GetLidarRotateSpeed(); }},
        {"GetDataPort", [&] { return driver.GetDataPort(); }},
        {"GetDevPort", [&] { return driver.GetDevPort(); }},
        {"GetLidarRotateState", [&] { return driver.GetLidarRotateState(); }},
        {"GetLidarSoureSelection", [&] { return driver.GetLidarSoureSelection(); }},
    };
    for (const auto& [name, call] : intGetters) {
        EXPECT_EQ(call(), -1) << name;
        // Only the number of messages is checked for the int getters, not their text.
        EXPECT_EQ(log.Take().size(), 1u) << name;
    }
    const std::vector<std::pair<const char*, std::function<std::string()>>> textGetters = {
        {"GetLidarIP", [&] { return driver.GetLidarIP(); }},
        {"GetComputerIP", [&] { return driver.GetComputerIP(); }},
        {"GetMacAddress", [&] { return driver.GetMacAddress(); }},
        {"GetFPGA_Verdion", [&] { return driver.GetFPGA_Verdion(); }},
        {"GetGPS_Time", [&] { return driver.GetGPS_Time(); }},
        {"GetGPS_Latitude", [&] { return driver.GetGPS_Latitude(); }},
        {"GetGPS_Longitude", [&] { return driver.GetGPS_Longitude(); }},
    };
    for (const auto& [name, call] : textGetters) {
        // Text getters report the refusal as the string "-1", not as an empty string.
        EXPECT_EQ(call(), "-1") << name;
        EXPECT_EQ(log.Take(), (std::vector<std::pair<std::string, int>>{kNoEngine})) << name;
    }

    // These stay silent without an engine.
    auto packet = testdata::DevicePacket(127, 0, 0, 1);
    // None of these calls posts anything without an engine. That includes the end-of-playback flag
    // passed as true.
    driver.setSelectRange(true, 0, 0, 0, 1, 1, 1);
    driver.setOffLineData(packet.data(), 1206, LIDAR_DATA_DEVICE, false, 1);
    driver.setOffLineData(packet.data(), 1206, LIDAR_DATA_POINT, true, 1);
    EXPECT_FALSE(driver.GetLidarPerFrameIsOK());
    EXPECT_TRUE(driver.GetLidarPerFrameDate().empty());
    EXPECT_EQ(driver.GetLidarPerFrameDatePrt(), nullptr);
    // A second LidarStop on an already stopped driver is silent as well.
    driver.LidarStop();
    EXPECT_TRUE(log.Take().empty());
}

// The virtual call dispatches to the test class's override. The qualified call bypasses the vtable
// and returns the base class's own text.
TEST(DriverInterface, VersionTextOfTheBaseClass)
{
    NoLongWaits fast;
    GetLidarDataDll_Test model;
    GetLidarDataDll& base = model;
    EXPECT_EQ(base.GetDllCurrentTypeVersionDate(), "LidarType_Test_v0.0.1_2026/12/14");  // through the vtable
    EXPECT_EQ(base.GetLidarDataDll::GetDllCurrentTypeVersionDate(), "LidarType_XXX_v2.1.1_2023/08/31");
}

// A second registration must replace the first for all three posting paths: the engine's
// MessFunction, the receiver's NotifyMessage and the driver's MessFunction.
TEST(DriverInterface, NewMessageCallbackReplacesAllThreePostingPaths)
{
    NoLongWaits fast;
    GetLidarDataDll_Test driver;
    MessageLog first, second;
    driver.SetCallbackMessage(&first.callback);
    driver.SetCallbackMessage(&second.callback);
    // The engine adds a line break only below code 50; the receiver's texts carry their own.
    driver.TestEngine()->MessFunction(LIDAR_MSG_FRAME_SYNC, "Frame synchronization failure!");
    driver.TestEngine()->Receiver()->NotifyMessage("timeout\n", LIDAR_MSG_TIMEOUT);
    driver.MessFunction("exported", 0);
    EXPECT_TRUE(first.Take().empty());
    // The frame-sync text arrives unchanged with code 10021. The receiver's timeout keeps its own
    // line break with code 10004. The driver's code-0 text arrives with a line break added.
    EXPECT_EQ(second.Take(), (std::vector<std::pair<std::string, int>>{{"Frame synchronization failure!", 10021},
                                                                        {"timeout\n", 10004},
                                                                        {"exported\n", 0}}));
    // A callable without a target counts as not registered.
    LidarMessageCallback empty;
    // Calling an empty std::function throws std::bad_function_call. This post therefore only
    // passes if the driver checks for a target before calling.
    driver.SetCallbackMessage(&empty);
    driver.MessFunction("nobody hears this", 0);
    driver.SetCallbackMessage(nullptr);
    // With the callback cleared to nullptr, the engine's date message must be dropped without a
    // call.
    driver.TestEngine()->MessFunction(LIDAR_MSG_UTC_TIME, "2024/5/7 9:3:12");
}

}  // namespace
