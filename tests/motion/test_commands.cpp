// Command exports and the transaction rules, against a fake controller on a pseudo-terminal.
#include "JoinOnExit.h"
#include "MotionLibrary.h"
#include "MotionTestSupport.h"
#include "Sleep.h"
#include "Torvik_QMC_Lib.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

namespace motion_test {
namespace {

using namespace std::chrono_literals;

// Output variables start with values no reply in these tests carries, so a write shows.
struct Outputs {
    // Sentinels: the expected Outputs start from these same defaults, so a stray write to any of
    // the four fields fails the comparison.
    unsigned int u32 = 0xDEADBEEF;
    float f = -123.5f;
    unsigned short u16 = 0xBEEF;
    unsigned char u8 = 0xEE;
};

// What an export makes of its reply: nothing, the result byte, the 32-bit value, the value
// as a float, its low 16 bits, the version word, the running flag as its result, or the
// running flag into a 32-bit output.
enum class Out { None, Byte, Value, Float, Short, Version, Running, RunningFlag };

// One parameterised case: the export call on its output variables, the exact request frame, and
// how the reply lands in Outputs.
struct CommandCase {
    const char* name;
    std::function<int(Outputs&)> call;
    Bytes frame;  // all ten bytes the controller must receive
    Out out;
};

// Every command export once (SetTestTimers twice), with the frame worked out by hand
// from the command table: address 05, axis 02 and value 12345678 unless the case needs
// others.
const std::vector<CommandCase>& commandCases()
{
    // Each frame is 0xAA, the address, the command code, six data bytes and a checksum, the low
    // byte of the sum of bytes 1 to 8: for SetControllerAddr 05 + 01 + 09 = 0F. Values narrower
    // than their argument are cut: ChangeUserPasswd sends 0x01123456 as 12 34 56, and LineMoveXY
    // sends 0x10203 as 02 03 and -2 as FF FE. The table is static, so ValuesIn and queryCases read
    // it for the whole process.
    static const std::vector<CommandCase> cases = {
        {"GetControllerVersion", [](Outputs& o) { return GetControllerVersion(0x05, &o.u32); },
         {0xAA, 0xFF, 0x3D, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x41}, Out::Version},
        {"SetControllerAddr", [](Outputs&) { return SetControllerAddr(0x05, 0x09); },
         {0xAA, 0x05, 0x01, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0F}, Out::None},
        {"GetControllerAddr", [](Outputs& o) { return GetControllerAddr(&o.u8); },
         {0xAA, 0xFF, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}, Out::Byte},
        {"SetWorkMode", [](Outputs&) { return SetWorkMode(0x05, 0x02, 0x07); },
         {0xAA, 0x05, 0x04, 0x02, 0x07, 0x00, 0x00, 0x00, 0x01, 0x13}, Out::None},
        {"GetWorkMode", [](Outputs& o) { return GetWorkMode(0x05, &o.u8); },
         {0xAA, 0x05, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A}, Out::Byte},
        {"PauseController", [](Outputs&) { return PauseController(0x05); },
         {0xAA, 0x05, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C}, Out::None},
        {"ContinueController", [](Outputs&) { return ContinueController(0x05); },
         {0xAA, 0x05, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0D}, Out::None},
        {"Beeper", [](Outputs&) { return Beeper(0x05, 0x12345678); },
         {0xAA, 0x05, 0x09, 0x00, 0x00, 0x12, 0x34, 0x56, 0x78, 0x22}, Out::None},
        {"PinOutLevel", [](Outputs&) { return PinOutLevel(0x05, 0x03, 0x01); },
         {0xAA, 0x05, 0x13, 0x03, 0x01, 0x00, 0x00, 0x00, 0x00, 0x1C}, Out::None},
        {"SetUserParameter", [](Outputs&) { return SetUserParameter(0x05, 0x02, 0x12345678); },
         {0xAA, 0x05, 0x14, 0x02, 0x01, 0x12, 0x34, 0x56, 0x78, 0x30}, Out::None},
        {"GetUserParameter", [](Outputs& o) { return GetUserParameter(0x05, 0x02, &o.u32); },
         {0xAA, 0x05, 0x15, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1C}, Out::Value},
        {"SetMotorGapValue", [](Outputs&) { return SetMotorGapValue(0x05, 0x02, 0x12345678); },
         {0xAA, 0x05, 0x3A, 0x02, 0x00, 0x12, 0x34, 0x56, 0x78, 0x55}, Out::None},
        {"GetMotorGapValue", [](Outputs& o) { return GetMotorGapValue(0x05, 0x02, &o.f); },
         {0xAA, 0x05, 0x3B, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x42}, Out::Float},
        {"SetMotorDriveDiv", [](Outputs&) { return SetMotorDriveDiv(0x05, 0x02, 1600); },
         {0xAA, 0x05, 0x61, 0x02, 0x00, 0x00, 0x00, 0x06, 0x40, 0xAE}, Out::None},
        {"GetMotorDriveDiv", [](Outputs& o) { return GetMotorDriveDiv(0x05, 0x02, &o.u32); },
         {0xAA, 0x05, 0x62, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x69}, Out::Value},
        {"SetMotorPitch", [](Outputs&) { return SetMotorPitch(0x05, 0x02, 0x12345678); },
         {0xAA, 0x05, 0x63, 0x02, 0x00, 0x12, 0x34, 0x56, 0x78, 0x7E}, Out::None},
        {"GetMotorPitch", [](Outputs& o) { return GetMotorPitch(0x05, 0x02, &o.f); },
         {0xAA, 0x05, 0x64, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6B}, Out::Float},
        {"SetMotorAcc", [](Outputs&) { return SetMotorAcc(0x05, 0x02, 0x12345678); },
         {0xAA, 0x05, 0x65, 0x02, 0x00, 0x12, 0x34, 0x56, 0x78, 0x80}, Out::None},
        {"GetMotorAcc", [](Outputs& o) { return GetMotorAcc(0x05, 0x02, &o.u32); },
         {0xAA, 0x05, 0x67, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6E}, Out::Value},
        {"SetMotorDec", [](Outputs&) { return SetMotorDec(0x05, 0x02, 0x12345678); },
         {0xAA, 0x05, 0x68, 0x02, 0x00, 0x12, 0x34, 0x56, 0x78, 0x83}, Out::None},
        {"GetMotorDec", [](Outputs& o) { return GetMotorDec(0x05, 0x02, &o.u32); },
         {0xAA, 0x05, 0x6A, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x71}, Out::Value},
        {"SetMotorSpeed", [](Outputs&) { return SetMotorSpeed(0x01, 0x01, 0x41200000); },
         {0xAA, 0x01, 0x6B, 0x01, 0x00, 0x41, 0x20, 0x00, 0x00, 0xCE}, Out::None},
        {"MotorMove", [](Outputs&) { return MotorMove(0x05, 0x02, 0xBF800000); },
         {0xAA, 0x05, 0x6D, 0x02, 0x00, 0xBF, 0x80, 0x00, 0x00, 0xB3}, Out::None},
        {"MotorGoPos", [](Outputs&) { return MotorGoPos(0x05, 0x02, 0x12345678); },
         {0xAA, 0x05, 0x6F, 0x02, 0x00, 0x12, 0x34, 0x56, 0x78, 0x8A}, Out::None},
        {"QuickStopMotor", [](Outputs&) { return QuickStopMotor(0x05, 0x02); },
         {0xAA, 0x05, 0x71, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x78}, Out::None},
        {"SlowStopMotor", [](Outputs&) { return SlowStopMotor(0x05, 0x02); },
         {0xAA, 0x05, 0x72, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x79}, Out::None},
        {"ClearMotorPosition", [](Outputs&) { return ClearMotorPosition(0x05, 0x04); },
         {0xAA, 0x05, 0x75, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7E}, Out::None},
        {"GetMotorPosition", [](Outputs& o) { return GetMotorPosition(0x01, 0x01, &o.u32); },
         {0xAA, 0x01, 0x76, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x78}, Out::Value},
        {"ManualOperate", [](Outputs&) { return ManualOperate(0x05, 0x02, 0x0B, 0x0C, 0x0D, 0x0E); },
         {0xAA, 0x05, 0x7B, 0x02, 0x0B, 0x00, 0x0C, 0x0D, 0x0E, 0xB4}, Out::None},
        {"SetMotorManualSpeed", [](Outputs&) { return SetMotorManualSpeed(0x05, 0x02, 0x12345678); },
         {0xAA, 0x05, 0x82, 0x02, 0x00, 0x12, 0x34, 0x56, 0x78, 0x9D}, Out::None},
        {"GetMotorCurSpeed", [](Outputs& o) { return GetMotorCurSpeed(0x05, 0x02, &o.u32); },
         {0xAA, 0x05, 0x83, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x8A}, Out::Value},
        {"ClearManual", [](Outputs&) { return ClearManual(0x05); },
         {0xAA, 0x05, 0x84, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x89}, Out::None},
        {"GetInputPortStatus", [](Outputs& o) { return GetInputPortStatus(0x05, &o.u32); },
         {0xAA, 0x05, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x44}, Out::Value},
        {"SaveParameter", [](Outputs&) { return SaveParameter(0x05); },
         {0xAA, 0x05, 0x3E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x43}, Out::None},
        {"SetLimitSignal", [](Outputs&) { return SetLimitSignal(0x05, 0x02, 0x0B, 0x0C); },
         {0xAA, 0x05, 0x40, 0x02, 0x0B, 0x00, 0x00, 0x00, 0x0C, 0x5E}, Out::None},
        {"SetADWorkMode", [](Outputs&) { return SetADWorkMode(0x05, 0x03, 0x01); },
         {0xAA, 0x05, 0x43, 0x03, 0x01, 0x00, 0x00, 0x00, 0x00, 0x4C}, Out::None},
        {"SetADMinValue", [](Outputs&) { return SetADMinValue(0x05, 0x03, 0x12345678); },
         {0xAA, 0x05, 0x0B, 0x03, 0x00, 0x12, 0x34, 0x56, 0x78, 0x27}, Out::None},
        {"SetADMaxValue", [](Outputs&) { return SetADMaxValue(0x05, 0x03, 0x12345678); },
         {0xAA, 0x05, 0x10, 0x03, 0x00, 0x12, 0x34, 0x56, 0x78, 0x2C}, Out::None},
        {"ReadADVal", [](Outputs& o) { return ReadADVal(0x05, 0x03, &o.u16); },
         {0xAA, 0x05, 0x44, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x4C}, Out::Short},
        {"SetEncodeLine", [](Outputs&) { return SetEncodeLine(0x05, 0x02, 0x12345678); },
         {0xAA, 0x05, 0x22, 0x02, 0x00, 0x12, 0x34, 0x56, 0x78, 0x3D}, Out::None},
        {"SetEncodeWorkMod", [](Outputs&) { return SetEncodeWorkMod(0x05, 0x02, 0x01, 0x12345678); },
         {0xAA, 0x05, 0x23, 0x02, 0x01, 0x12, 0x34, 0x56, 0x78, 0x3F}, Out::None},
        {"ResetUserPar", [](Outputs&) { return ResetUserPar(0x05); },
         {0xAA, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05}, Out::None},
        {"LineMoveXY", [](Outputs&) { return LineMoveXY(0x05, 0x10203, -2); },
         {0xAA, 0x05, 0x78, 0x00, 0x00, 0x02, 0x03, 0xFF, 0xFE, 0x7F}, Out::None},
        {"LineGotoXY", [](Outputs&) { return LineGotoXY(0x05, 1, 2); },
         {0xAA, 0x05, 0x66, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x6E}, Out::None},
        {"LineMoveDMXY", [](Outputs&) { return LineMoveDMXY(0x05, 1, 2); },
         {0xAA, 0x05, 0x69, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x71}, Out::None},
        {"LineGotoDMXY", [](Outputs&) { return LineGotoDMXY(0x05, -1, 2); },
         {0xAA, 0x05, 0x6C, 0xFF, 0xFF, 0x00, 0x02, 0x00, 0x00, 0x71}, Out::None},
        {"LineMoveXYZ", [](Outputs&) { return LineMoveXYZ(0x05, 1, 2, 3); },
         {0xAA, 0x05, 0x91, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x9C}, Out::None},
        {"LineGotoXYZ", [](Outputs&) { return LineGotoXYZ(0x05, 1, 2, 3); },
         {0xAA, 0x05, 0x92, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x9D}, Out::None},
        {"LineMoveDMXYZ", [](Outputs&) { return LineMoveDMXYZ(0x05, 1, 2, 3); },
         {0xAA, 0x05, 0x93, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x9E}, Out::None},
        {"LineGotoDMXYZ", [](Outputs&) { return LineGotoDMXYZ(0x01, 1, 2, 3); },
         {0xAA, 0x01, 0x94, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x9B}, Out::None},
        {"CircleMoveG2_Pos", [](Outputs&) { return CircleMoveG2_Pos(0x05, 0x1234, 0x5678, 0x9ABC); },
         {0xAA, 0x05, 0x79, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xE8}, Out::None},
        {"CircleMoveG3_Pos", [](Outputs&) { return CircleMoveG3_Pos(0x05, 4, 5, 6); },
         {0xAA, 0x05, 0x7A, 0x00, 0x04, 0x00, 0x05, 0x00, 0x06, 0x8E}, Out::None},
        {"CircleMoveG2_Angle", [](Outputs&) { return CircleMoveG2_Angle(0x05, 4, 5, 6); },
         {0xAA, 0x05, 0x86, 0x00, 0x04, 0x00, 0x05, 0x00, 0x06, 0x9A}, Out::None},
        {"CircleMoveG3_Angle", [](Outputs&) { return CircleMoveG3_Angle(0x05, 4, 5, -6); },
         {0xAA, 0x05, 0x87, 0x00, 0x04, 0x00, 0x05, 0xFF, 0xFA, 0x8E}, Out::None},
        {"MotorIsRunning", [](Outputs&) { return MotorIsRunning(0x05, 0x02); },
         {0xAA, 0x05, 0x8A, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x91}, Out::Running},
        {"GetMotorRunning", [](Outputs& o) { return GetMotorRunning(0x05, 0x02, &o.u32); },
         {0xAA, 0x05, 0x8A, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x91}, Out::RunningFlag},
        {"ChangeUserPasswd", [](Outputs&) { return ChangeUserPasswd(0x05, 0x01123456, 0xABCDEF); },
         {0xAA, 0x05, 0x47, 0x12, 0x34, 0x56, 0xAB, 0xCD, 0xEF, 0x4F}, Out::None},
        {"SetTestTimers", [](Outputs&) { return SetTestTimers(0x05, 5, 0x12345678); },
         {0xAA, 0x05, 0x46, 0x00, 0x06, 0x12, 0x34, 0x56, 0x78, 0x65}, Out::None},
        {"SetTestTimersWholeWrap", [](Outputs&) { return SetTestTimers(0x05, 0x10000, 0x12345678); },
         {0xAA, 0x05, 0x46, 0x00, 0x00, 0x12, 0x34, 0x56, 0x78, 0x5F}, Out::None},
        {"SetMotorMinSpeed", [](Outputs&) { return SetMotorMinSpeed(0x05, 0x02, 0x12345678); },
         {0xAA, 0x05, 0x6E, 0x02, 0x00, 0x12, 0x34, 0x56, 0x78, 0x89}, Out::None},
        {"GetControllerStatus", [](Outputs& o) { return GetControllerStatus(0x05, &o.u8); },
         {0xAA, 0x05, 0x50, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x55}, Out::Byte},
    };
    return cases;
}

// Copies of the cases whose export writes or reports something; only these run against a silent
// controller, where an untouched output is what gets checked.
std::vector<CommandCase> queryCases()
{
    std::vector<CommandCase> queries;
    for (const auto& command : commandCases())
        if (command.out != Out::None)
            queries.push_back(command);
    return queries;
}

// The reply of the answered cases.
constexpr uint8_t kResultByte = 0xA5;
// Replies carry these, so Out::Short expects 0x3344, the value's low 16 bits, and Out::Float
// expects the bit pattern 0x11223344 taken as a float.
constexpr uint32_t kResultValue = 0x11223344;

// The outputs after a full reply with status 0, or after any other outcome.
Outputs expectedOutputs(Out out, bool answered)
{
    // Starts from the sentinels, so every field an outcome must not touch is checked against its
    // start value.
    Outputs expected;
    if (out == Out::Version)
        expected.u32 = answered ? 0x33440102u : 0xFFFF0102u;  // written in every case
    if (!answered)
        return expected;
    switch (out) {
    case Out::Byte: expected.u8 = kResultByte; break;
    case Out::Value: expected.u32 = kResultValue; break;
    // GetMotorRunning puts the result byte, not the value, into its 32-bit output: 0xA5.
    case Out::RunningFlag: expected.u32 = kResultByte; break;
    // Copies the bits instead of converting the number, as the reply value is a single-precision
    // pattern.
    case Out::Float: std::memcpy(&expected.f, &kResultValue, sizeof expected.f); break;
    case Out::Short: expected.u16 = 0x3344; break;
    default: break;
    }
    return expected;
}

void expectOutputs(const Outputs& actual, const Outputs& expected)
{
    EXPECT_EQ(actual.u32, expected.u32);
    // Floats are compared by bit pattern, so the check is exact and does not rest on
    // floating-point equality.
    EXPECT_EQ(bitsOf(actual.f), bitsOf(expected.f));
    EXPECT_EQ(actual.u16, expected.u16);
    EXPECT_EQ(actual.u8, expected.u8);
}

// MotorIsRunning reports the result byte, and 0 for every failure.
int expectedResult(Out out, int status, bool answered)
{
    // For every other export the result is the status the test passes in: 0, 3 or 4 here.
    if (out == Out::Running)
        return answered ? kResultByte : 0;
    return status;
}

// Both suites share one fixture; the alias lets the silent-controller test run over the query
// cases only.
class CommandExport : public MotionTest, public ::testing::WithParamInterface<CommandCase> {};
using QueryExport = CommandExport;

TEST_P(CommandExport, SendsItsFrameAndDecodesTheReply)
{
    const CommandCase& command = GetParam();
    FakeController& controller = connect();
    // Every request is answered with status 0, kResultByte and kResultValue.
    controller.setResponder([](const Bytes&) { return Reply::ok(kResultByte, kResultValue); });

    Outputs outputs;
    EXPECT_EQ(command.call(outputs), expectedResult(command.out, 0, true));

    // The fake records requests on its own server thread, so the test waits for the record instead
    // of assuming it is there when the export returns.
    ASSERT_TRUE(controller.waitForRequests(1, kAnswerWait));
    EXPECT_EQ(controller.requests(), std::vector<Bytes>{command.frame});
    expectOutputs(outputs, expectedOutputs(command.out, true));
    // The recorder returns at once, so the test checks the 15 ms pause without spending it.
    EXPECT_EQ(sleeps_.take(), std::vector<std::chrono::milliseconds>{15ms}) << "the pause after a success";
}

TEST_P(CommandExport, RefusedCommandReturnsTheControllerStatusWithoutPause)
{
    const CommandCase& command = GetParam();
    FakeController& controller = connect();
    // Status 3 arrives together with a result byte, which must reach no output.
    controller.setResponder([](const Bytes&) { return Reply::withStatus(3, kResultByte); });

    Outputs outputs;
    // A refused reply counts as unanswered: only the version word's fallback is written.
    EXPECT_EQ(command.call(outputs), expectedResult(command.out, 3, false));
    expectOutputs(outputs, expectedOutputs(command.out, false));
    // No pause follows a refusal.
    EXPECT_TRUE(sleeps_.take().empty());
}

TEST_P(CommandExport, WithoutPortReturnsFourAtOnce)
{
    // No fake is attached and no port is opened in this test, so the export has nowhere to send.
    const CommandCase& command = GetParam();
    Outputs outputs;
    const auto start = cw::monotonicNow();
    EXPECT_EQ(command.call(outputs), expectedResult(command.out, 4, false));
    // The clock is held and only a fake lets it run, so an unchanged reading proves the export did
    // not wait for a reply.
    EXPECT_EQ(cw::monotonicNow(), start) << "no read waited";
    expectOutputs(outputs, expectedOutputs(command.out, false));
    EXPECT_TRUE(sleeps_.take().empty());
}

TEST_P(QueryExport, SilentControllerGivesSuccessAndLeavesTheOutputUntouched)
{
    const CommandCase& command = GetParam();
    FakeController& controller = connect();
    controller.setResponder([](const Bytes&) { return Reply::silence(); });

    Outputs outputs;
    const auto start = cw::monotonicNow();
    // Silence is not an error: every query returns 0, MotorIsRunning included, and writes nothing.
    EXPECT_EQ(command.call(outputs), expectedResult(command.out, 0, false));
    EXPECT_GE(cw::monotonicNow() - start, 110ms) << "ten bytes wait 10 ms each plus 10 ms";
    expectOutputs(outputs, expectedOutputs(command.out, false));
    EXPECT_TRUE(sleeps_.take().empty());
}

std::string caseName(const ::testing::TestParamInfo<CommandCase>& info)
{
    return info.param.name;
}

// Test names come from the case names, which are unique; SetTestTimers has a second case under its
// own name.
INSTANTIATE_TEST_SUITE_P(AllCommands, CommandExport, ::testing::ValuesIn(commandCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Queries, QueryExport, ::testing::ValuesIn(queryCases()), caseName);

using Transaction = MotionTest;

// GetMotorPosition(1, 1, ...) as sent: checksum 01 + 76 + 01 = 78.
const Bytes kPositionQuery{0xAA, 0x01, 0x76, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x78};

TEST_F(Transaction, ShortReplyReturnsWhateverStatusByteCameAndIsNotLogged)
{
    struct Case {
        Reply reply;
        int expected;
    };
    // The status is reply byte 3, so it is returned once at least four bytes came (lengths 4 and 6
    // give 0x10) and reads as 0 with three bytes or none; the value needs all ten bytes, so
    // position keeps its sentinel in every case.
    const Case cases[] = {
        {Reply::cutShort(9, 0), 0},     // status 0 but no value: nothing written
        {Reply::cutShort(6, 0x10), 0x10},
        {Reply::cutShort(4, 0x10), 0x10},
        {Reply::cutShort(3, 0x10), 0},  // the status byte never came
        {Reply::silence(), 0},
    };
    // One controller for all cases; each iteration scripts just its own reply.
    FakeController& controller = connect();
    for (const Case& c : cases) {
        controller.script({c.reply});
        // Opened per case, so each check sees only that transaction's lines.
        LogTail log("SericalComInfo.log");
        unsigned int position = 0xDEADBEEF;
        EXPECT_EQ(GetMotorPosition(1, 1, &position), c.expected) << "reply of " << c.reply.length << " bytes";
        EXPECT_EQ(position, 0xDEADBEEF);
        // Only the request is logged: an incomplete reply leaves no ReceiveData line.
        EXPECT_EQ(log.appended(), "SendData: " + hex(kPositionQuery) + "\n");
        // No pause follows an incomplete reply.
        EXPECT_TRUE(sleeps_.take().empty());
    }
}

TEST_F(Transaction, LateReplyIsDiscardedAndTheNextCommandGetsItsOwnAnswer)
{
    FakeController& controller = connect();
    // The position query is answered after its read window has closed, just before the
    // answer to the next request; the controller answers the next requests at once.
    controller.script({Reply::ok(0, 0x11111111).tooLate(), Reply::ok(0, 0x22222222), Reply::ok(0, 0x33333333)});
    unsigned int position = 0xDEADBEEF, parameter = 0xDEADBEEF;
    EXPECT_EQ(GetMotorPosition(1, 1, &position), 0);  // no answer in time: nothing written
    EXPECT_EQ(position, 0xDEADBEEF);
    // Created after the first query, so the log holds only the second transaction.
    LogTail log("SericalComInfo.log");
    EXPECT_EQ(GetUserParameter(1, 2, &parameter), 0);
    EXPECT_EQ(parameter, 0x22222222u) << "the late position reply was taken for the parameter";
    // The late frame (code 76, checksum 01 + 76 + 44 = BB) is logged as received and then passed
    // over; the parameter takes the frame whose code 15 matches its request.
    EXPECT_EQ(log.appended(),
              "SendData: aa 01 15 02 00 00 00 00 00 18 \n"
              "ReceiveData: aa 01 76 00 00 11 11 11 11 bb \n"
              "ReceiveData: aa 01 15 00 00 22 22 22 22 9e \n");
    // A third query gets its own answer, so nothing of the earlier exchanges is left on the line.
    EXPECT_EQ(GetMotorPosition(1, 1, &position), 0);
    EXPECT_EQ(position, 0x33333333u);
}

// A controller that no longer answers and sends a frame of another command every 100 ms:
// each frame comes within a read time-out of the one before, but the transaction gives up
// within one read time-out of its request all the same.
TEST_F(Transaction, FramesOfAnotherCommandDoNotProlongTheWaitForTheAnswer)
{
    FakeController& controller = connect();
    controller.setResponder([](const Bytes&) { return Reply::silence(); });
    // The frame carries code 0x83, never the 0x76 the position query waits for; checksum 01 + 83 +
    // 41 + 20 = E5.
    controller.chatter({0xAA, 0x01, 0x83, 0x00, 0x00, 0x41, 0x20, 0x00, 0x00, 0xE5}, std::chrono::milliseconds(100));
    // Five queries, so they start at different points between chatter frames.
    for (int i = 0; i < 5; ++i) {
        unsigned int position = 0xDEADBEEF;
        const auto asked = cw::monotonicNow();
        EXPECT_EQ(GetMotorPosition(1, 1, &position), 0);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(cw::monotonicNow() - asked);
        // Frames come every 100 ms, within one read time-out of each other, so only a time-out
        // counted from the request keeps each call within 150 ms.
        EXPECT_LE(took, std::chrono::milliseconds(150)) << took.count() << " ms";
        EXPECT_EQ(position, 0xDEADBEEF);
    }
}

TEST_F(Transaction, TrafficLogShowsTheRequestAndTheCompleteReply)
{
    FakeController& controller = connect();
    // The value travels in bytes 5 to 8, high byte first, and lands in position as sent.
    controller.script({Reply::ok(0, 0x3F800000)});
    LogTail log("SericalComInfo.log");
    unsigned int position = 0;
    ASSERT_EQ(GetMotorPosition(1, 1, &position), 0);
    EXPECT_EQ(position, 0x3F800000u);
    // Bytes appear as hex() writes them, trailing space included; the reply's checksum is 01 + 76
    // + 3F + 80 = 136, low byte 36.
    EXPECT_EQ(log.appended(),
              "SendData: aa 01 76 01 00 00 00 00 00 78 \n"
              "ReceiveData: aa 01 76 00 00 3f 80 00 00 36 \n");
}

TEST_F(Transaction, FailedWriteReturnsFourAndLeavesTheLogLineWithoutEnd)
{
    FakeController& controller = connect();
    // Closes the fake's end before anything is sent, so the write fails.
    controller.hangUp();
    LogTail log("SericalComInfo.log");
    EXPECT_EQ(SetMotorSpeed(1, 1, 0x41200000), 4);
    // The prefix is written before the send; after the failed write neither bytes nor a line end
    // follow.
    EXPECT_EQ(log.appended(), "SendData: ");
    // No pause follows a failed write.
    EXPECT_TRUE(sleeps_.take().empty());
}

TEST_F(Transaction, PasswordNeverReachesTheLogInTheClear)
{
    FakeController& controller = connect();
    // A controller that echoes the password values back in its reply.
    controller.script({Reply::bytes({0xAA, 0x05, 0x47, 0x00, 0x12, 0x34, 0x56, 0xAB, 0xCD, 0xEF})});
    LogTail log("SericalComInfo.log");
    EXPECT_EQ(ChangeUserPasswd(5, 0x123456, 0xABCDEF), 0);

    ASSERT_TRUE(controller.waitForRequests(1, kAnswerWait));
    EXPECT_EQ(controller.requests()[0], (Bytes{0xAA, 0x05, 0x47, 0x12, 0x34, 0x56, 0xAB, 0xCD, 0xEF, 0x4F}));
    // The request's six data bytes are masked and its checksum stays; in the reply the status byte
    // 00 stays and everything after it is masked.
    EXPECT_EQ(log.appended(),
              "SendData: aa 05 47 ** ** ** ** ** ** 4f \n"
              "ReceiveData: aa 05 47 00 ** ** ** ** ** ** \n");
}

TEST_F(Transaction, ExecuteOffRecordsTheChecksummedFramesAndSendsNothing)
{
    FakeController& controller = connect();
    // With execution off and recording on, each command frame is stored instead of sent.
    CloseExecuteCommand();
    BeginRecordProgram();
    unsigned int position = 0xDEADBEEF;
    EXPECT_EQ(SetMotorSpeed(1, 1, 0x41200000), 0);
    EXPECT_EQ(GetMotorPosition(1, 1, &position), 0);
    EXPECT_EQ(position, 0xDEADBEEF);
    // Each recorded command still returns 0 and is followed by the 15 ms success pause.
    EXPECT_EQ(sleeps_.take(), (std::vector<std::chrono::milliseconds>{15ms, 15ms}));
    // Nothing reached the fake within 50 ms.
    EXPECT_FALSE(controller.waitForRequests(1, 50ms));

    auto& link = motion::library().link;
    // The program belongs to the library's link, so it is read under the link's lock.
    std::lock_guard<std::recursive_mutex> guard(link.lock());
    ASSERT_EQ(link.program().size(), 2u);
    EXPECT_EQ(Bytes(link.program().line(0).begin(), link.program().line(0).end()),
              (Bytes{0xAA, 0x01, 0x6B, 0x01, 0x00, 0x41, 0x20, 0x00, 0x00, 0xCE}));
    EXPECT_EQ(Bytes(link.program().line(1).begin(), link.program().line(1).end()), kPositionQuery);

    // Starting again starts from the first frame.
    BeginRecordProgram();
    EXPECT_EQ(ClearMotorPosition(1, 1), 0);
    ASSERT_EQ(link.program().size(), 1u);
    // Code 0x75 is ClearMotorPosition's, so the new program holds only the frame sent after the
    // restart.
    EXPECT_EQ(link.program().line(0)[2], 0x75);
}

TEST_F(Transaction, RecordingKeepsTheFirst200FramesAndRefusesTheRest)
{
    FakeController& controller = connect();
    CloseExecuteCommand();
    BeginRecordProgram();
    // MotorMove's value goes into bytes 5 to 8, high byte first, so frame i carries i in data byte
    // 8.
    for (unsigned i = 0; i < 200; ++i)
        ASSERT_EQ(MotorMove(1, 1, i), 0);
    EXPECT_EQ(MotorMove(1, 1, 200), 5) << "a frame that cannot be recorded is not a success";

    OpenExecuteCommand();
    // With execution back on the command reaches the controller, while the stored program keeps
    // its 200 frames.
    EXPECT_EQ(MotorMove(1, 1, 201), 0) << "a live command still runs";
    ASSERT_TRUE(controller.waitForRequests(1, kAnswerWait));

    auto& link = motion::library().link;
    std::lock_guard<std::recursive_mutex> guard(link.lock());
    ASSERT_EQ(link.program().size(), 200u);
    // Byte 8 of the last frame is the low byte of the last value recorded: 199.
    EXPECT_EQ(link.program().line(199)[8], 199);
}

TEST_F(Transaction, GlobalInitWhileAnotherThreadHoldsTheLockKeepsItsTransactionsWhole)
{
    FakeController& controller = connect();
    // Three copies of this frame form the program passed as 3 lines.
    const Bytes line{0xAA, 0x01, 0x6D, 0x01, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00};
    const Bytes program = [&] {
        Bytes frames;
        for (int i = 0; i < 3; ++i)
            frames.insert(frames.end(), line.begin(), line.end());
        return frames;
    }();
    ASSERT_EQ(SetUserProgram(program.data(), 3), 0);
    // Each answer comes 10 ms late, keeping the download under way while the main thread calls in.
    controller.setResponder([](const Bytes&) { return Reply::ok().after(10ms); });

    std::thread download([] { EXPECT_EQ(DownloadProgram(1, 0, 0), 0); });
    // Joins the download thread even if an assertion below returns early.
    const JoinOnExit downloadEnds({}, {&download});  // the download ends by itself
    // The first request, the work mode, shows the download is under way.
    ASSERT_TRUE(controller.waitForRequests(1, kAnswerWait));
    // GlobalInit, GlobalRelease and GlobalInit again each return 0 without cutting into the
    // download's transactions.
    EXPECT_EQ(GlobalInit(), 0);
    EXPECT_EQ(GlobalRelease(), 0);
    EXPECT_EQ(GlobalInit(), 0);
    EXPECT_EQ(SetMotorSpeed(1, 1, 0x41200000), 0);
    download.join();

    const auto requests = controller.requests();
    ASSERT_EQ(requests.size(), 6u) << "work mode, three lines, the end frame, the speed";
    // The download's end frame, which the fake never answers.
    EXPECT_EQ(requests[4], (Bytes{0xAA, 0xFF, 0x06, 0, 0, 0, 0, 0, 0, 0}));
    // The speed command comes only after all five download requests.
    EXPECT_EQ(requests[5][2], 0x6B) << "the speed waited for the whole download";
}

TEST_F(Transaction, ConcurrentQueriesEachGetTheirOwnReply)
{
    FakeController& controller = connect();
    // The reply carries the axis of the request it answers.
    controller.setResponder([](const Bytes& request) { return Reply::ok(0, request[3]); });
    std::atomic<int> mismatches{0};
    auto queryAxis = [&](unsigned char axis) {
        for (int i = 0; i < 25; ++i) {
            unsigned int value = 0;
            // A non-zero result or another thread's axis counts as a mismatch.
            if (GetMotorPosition(1, axis, &value) != 0 || value != axis)
                ++mismatches;
        }
    };
    std::thread first(queryAxis, 1);
    std::thread second(queryAxis, 2);
    first.join();
    second.join();
    EXPECT_EQ(mismatches, 0);
    // 25 queries from each of the two threads, each one sent exactly once.
    EXPECT_EQ(controller.requests().size(), 50u);
}

}  // namespace
}  // namespace motion_test
