// The shared library as its callers load it: every export under its plain name, internals
// hidden, and the traffic log a process gets from its first opened port.
#include "FakeController.h"
#include "Folders.h"
#include "ReadFile.h"
#include "Sleep.h"
#include "Torvik_QMC_Lib.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <dlfcn.h>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace motion_test {
namespace {

// The exports in the order of their Windows ordinals 1 to 83, then the two of this platform:
// the device path of a port number and the running query that tells no answer apart.
const char* const kExportNames[] = {
    "GetControllerVersion", "GlobalInit", "GlobalRelease", "OpenSericalPort", "CloseSericalPort",
    "SetControllerAddr", "GetControllerAddr", "OpenExecuteCommand", "CloseExecuteCommand", "BeginRecordProgram",
    "EndRecordProgram", "SetUserProgram", "DownloadProgram", "SetWorkMode", "GetWorkMode", "PauseController",
    "ContinueController", "Beeper", "PinOutLevel", "SetUserParameter", "GetUserParameter", "SetMotorGapValue",
    "GetMotorGapValue", "SetMotorDriveDiv", "GetMotorDriveDiv", "SetMotorPitch", "GetMotorPitch", "SetMotorAcc",
    "GetMotorAcc", "SetMotorDec", "GetMotorDec", "SetMotorSpeed", "MotorMove", "MotorGoPos", "QuickStopMotor",
    "SlowStopMotor", "ClearMotorPosition", "GetMotorPosition", "ManualOperate", "SetMotorManualSpeed",
    "GetMotorCurSpeed", "ClearManual", "GetInputPortStatus", "SaveParameter", "SetLimitSignal", "SetADWorkMode",
    "SetADMinValue", "SetADMaxValue", "ReadADVal", "SetEncodeLine", "SetEncodeWorkMod", "ResetUserPar",
    "LineMoveXY", "LineGotoXY", "LineMoveDMXY", "LineGotoDMXY", "LineMoveXYZ", "LineGotoXYZ", "LineMoveDMXYZ",
    "LineGotoDMXYZ", "CircleMoveG2_Pos", "CircleMoveG3_Pos", "CircleMoveG2_Angle", "CircleMoveG3_Angle",
    "MotorIsRunning", "ChangeUserPasswd", "SetTestTimers", "SendModbusData", "ReadModbusData", "SetMotorMinSpeed",
    "OpenSericalPortWithNo", "SetSericalConNo", "GetControllerStatus", "CloseSericalPortWithNo",
    "Modbus_WriteFloat", "Modbus_ReadFloat", "Modbus_WriteLong", "Modbus_ReadLong", "Modbus_WriteShort",
    "Modbus_ReadShort", "Modbus_WriteCoil", "Modbus_ReadCoil", "SetControllerCallBackFun",
    "RegisterComPortPath", "GetMotorRunning",
};

TEST(SharedLibrary, ExportsEveryFunctionUnderItsPlainNameAndHidesTheRest)
{
    void* library = dlopen(TORVIK_QMC_LIB_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    EXPECT_EQ(std::size(kExportNames), 85u);
    for (const char* name : kExportNames)
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    EXPECT_EQ(dlsym(library, "_ZN6motion7libraryEv"), nullptr) << "internal functions are not exported";
    // The platform layer is not carried inside: it is the process's own shared library.
    void* sleepFor = dlsym(library, "_ZN2cw8sleepForENSt6chrono8durationIlSt5ratioILl1ELl1000EEEE");
    Dl_info owner{};
    ASSERT_NE(sleepFor, nullptr);
    ASSERT_NE(dladdr(sleepFor, &owner), 0);
    EXPECT_EQ(std::string(owner.dli_fname).find("Torvik_QMC_Lib"), std::string::npos) << owner.dli_fname;
    dlclose(library);
}

// The log lives next to the executable; this test binary has its folder to itself.
TEST(SharedLibrary, TrafficLogStartsWithOneDateLineAtTheFirstPortOpened)
{
    const std::string logPath = cw::joinPath(cw::programFolder(), "SericalComInfo.log");
    std::remove(logPath.c_str());

    RegisterComPortPath(201, "/nonexistent/motion-test-port");
    EXPECT_EQ(OpenSericalPort(201), 2);
    EXPECT_FALSE(std::ifstream(logPath).good()) << "a failed open starts no log";

    FakeController controller;
    RegisterComPortPath(202, controller.devicePath().c_str());
    EXPECT_EQ(OpenSericalPort(202), 0);
    EXPECT_EQ(OpenSericalPort(202), 0);
    EXPECT_EQ(SetMotorSpeed(1, 1, 0x41200000), 0);
    CloseSericalPort();

    const std::regex expected(
        "\\.{27}\\d{4}\xC4\xEA\\d{1,2}\xD4\xC2\\d{1,2}\xC8\xD5\\d{1,2}\xCA\xB1\\d{1,2}\xB7\xD6\\d{1,2}\xC3\xEB\\.{25}\n"
        "SendData: aa 01 6b 01 00 41 20 00 00 ce \n"
        "ReceiveData: aa 01 6b 00 00 00 00 00 00 6c \n");
    const std::string log = readFile(logPath);
    EXPECT_TRUE(std::regex_match(log, expected)) << log;
}

// The library waits and measures its read time limit on the process's one clock and sleep
// hook: a test that holds the clock holds the library's too, so a reply however late is
// read, and the pause after each command goes through the test's hook.
TEST(SharedLibrary, WaitsOnTheProcesssOneClockAndSleepHook)
{
    static std::vector<std::chrono::milliseconds> waits;
    waits.clear();
    cw::setSleepHook([](std::chrono::milliseconds duration) { waits.push_back(duration); });
    cw::holdMonotonicClock(true);
    FakeController controller;
    RegisterComPortPath(203, controller.devicePath().c_str());
    ASSERT_EQ(OpenSericalPort(203), 0);
    for (const auto late : {std::chrono::milliseconds(150), std::chrono::milliseconds(300)}) {
        controller.script({Reply::ok(0, 0x42F60000).after(late)});  // 123.0
        unsigned int position = 0;
        EXPECT_EQ(GetMotorPosition(1, 1, &position), 0) << late.count();
        EXPECT_EQ(position, 0x42F60000u) << late.count();
    }
    CloseSericalPort();
    cw::holdMonotonicClock(false);
    cw::setSleepHook(nullptr);
    EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(15), std::chrono::milliseconds(15)}));
}

}  // namespace
}  // namespace motion_test
