// One export per controller command: each builds one frame and runs one transaction.
#include "ByteOrder.h"
#include "MotionLibrary.h"
#include "Torvik_QMC_Lib.h"

#include <cstring>

using motion::CommandFrame;
using motion::makeRequest;
using motion::makeTripleRequest;

namespace {

// Every export goes through the library's single link, so each one is one transaction under its
// lock and returns its status.
int transact(const CommandFrame& request, const motion::ControllerLink::ResultSink& onResult = {})
{
    return motion::library().link.transact(request, onResult);
}

int command(uint8_t address, uint8_t code, uint8_t selector = 0, uint8_t byteParam = 0, uint32_t value = 0)
{
    return transact(makeRequest(address, code, selector, byteParam, value));
}

// Queries write the caller's variable only when a full reply with status 0 came.
int queryValue(uint8_t address, uint8_t code, uint8_t selector, unsigned int* out)
{
    // A null pointer still runs the transaction; on failure *out is left unchanged.
    return transact(makeRequest(address, code, selector), [out](uint8_t, uint32_t value) {
        if (out)
            *out = value;
    });
}

int queryFloat(uint8_t address, uint8_t code, uint8_t selector, float* out)
{
    return transact(makeRequest(address, code, selector), [out](uint8_t, uint32_t value) {
        // The 32-bit result is taken as the float's raw bits, not converted: 0x3F800000 reads as
        // 1.0.
        if (out)
            std::memcpy(out, &value, sizeof value);
    });
}

int queryByte(const CommandFrame& request, unsigned char* out)
{
    return transact(request, [out](uint8_t resultByte, uint32_t) {
        if (out)
            *out = resultByte;
    });
}

// Interpolation commands carry the low 16 bits of each coordinate.
int tripleCommand(uint8_t address, uint8_t code, int first, int second, int third)
{
    // Casting keeps the low 16 bits: -1 is sent as 0xFFFF and 70000 as 4464.
    return transact(makeTripleRequest(address, code, static_cast<uint16_t>(first), static_cast<uint16_t>(second),
                                      static_cast<uint16_t>(third)));
}

}  // namespace

extern "C" {

int GetControllerVersion(unsigned char address, unsigned int* version)
{
    // Any controller answers; the caller's address travels in byte 3. Without a good reply
    // the upper half reads 0xFFFF.
    uint32_t value = 0xFFFF;
    // The caller's address goes in the selector byte while the request itself is sent to any
    // controller.
    const int status = transact(makeRequest(motion::frame::kAnyController, 0x3D, address),
                                [&value](uint8_t, uint32_t result) { value = result; });
    if (version)
        *version = ((value & 0xFFFFu) << 16) | 0x0102u;
    return status;
}

int SetControllerAddr(unsigned char address, unsigned char newAddress) { return command(address, 0x01, newAddress); }
int GetControllerAddr(unsigned char* address)
{
    // Sent to any controller, since the caller does not yet know the address; the result byte is
    // the address.
    return queryByte(makeRequest(motion::frame::kAnyController, 0x02), address);
}
int SetWorkMode(unsigned char address, unsigned char mode, unsigned char param)
{
    return transact(motion::workModeRequest(address, mode, param));
}
int GetWorkMode(unsigned char address, unsigned char* mode) { return queryByte(makeRequest(address, 0x05), mode); }
int PauseController(unsigned char address) { return command(address, 0x07); }
int ContinueController(unsigned char address) { return command(address, 0x08); }
int Beeper(unsigned char address, unsigned int value) { return command(address, 0x09, 0, 0, value); }
int PinOutLevel(unsigned char address, unsigned char pin, unsigned char level) { return command(address, 0x13, pin, level); }
// Unlike the other setters, this one puts 1 in the byte parameter.
int SetUserParameter(unsigned char address, unsigned char axis, unsigned int value) { return command(address, 0x14, axis, 1, value); }
int GetUserParameter(unsigned char address, unsigned char axis, unsigned int* value) { return queryValue(address, 0x15, axis, value); }
int SetMotorGapValue(unsigned char address, unsigned char axis, unsigned int value) { return command(address, 0x3A, axis, 0, value); }
int GetMotorGapValue(unsigned char address, unsigned char axis, float* value) { return queryFloat(address, 0x3B, axis, value); }
int SetMotorDriveDiv(unsigned char address, unsigned char axis, unsigned int value) { return command(address, 0x61, axis, 0, value); }
int GetMotorDriveDiv(unsigned char address, unsigned char axis, unsigned int* value) { return queryValue(address, 0x62, axis, value); }
int SetMotorPitch(unsigned char address, unsigned char axis, unsigned int value) { return command(address, 0x63, axis, 0, value); }
int GetMotorPitch(unsigned char address, unsigned char axis, float* value) { return queryFloat(address, 0x64, axis, value); }
int SetMotorAcc(unsigned char address, unsigned char axis, unsigned int value) { return command(address, 0x65, axis, 0, value); }
int GetMotorAcc(unsigned char address, unsigned char axis, unsigned int* value) { return queryValue(address, 0x67, axis, value); }
int SetMotorDec(unsigned char address, unsigned char axis, unsigned int value) { return command(address, 0x68, axis, 0, value); }
int GetMotorDec(unsigned char address, unsigned char axis, unsigned int* value) { return queryValue(address, 0x6A, axis, value); }
int SetMotorSpeed(unsigned char address, unsigned char axis, unsigned int value) { return command(address, 0x6B, axis, 0, value); }
int MotorMove(unsigned char address, unsigned char axis, unsigned int distance) { return command(address, 0x6D, axis, 0, distance); }
int MotorGoPos(unsigned char address, unsigned char axis, unsigned int position) { return command(address, 0x6F, axis, 0, position); }
int QuickStopMotor(unsigned char address, unsigned char axis) { return command(address, 0x71, axis); }
int SlowStopMotor(unsigned char address, unsigned char axis) { return command(address, 0x72, axis); }
int ClearMotorPosition(unsigned char address, unsigned char axis) { return command(address, 0x75, axis); }
int GetMotorPosition(unsigned char address, unsigned char axis, unsigned int* position) { return queryValue(address, 0x76, axis, position); }
// c, d and e fill the low three bytes of the value, and its top byte stays 0: c=1, d=2, e=3 gives
// 0x00010203.
int ManualOperate(unsigned char address, unsigned char axis, unsigned char b, unsigned char c, unsigned char d, unsigned char e)
{
    return command(address, 0x7B, axis, b, (uint32_t{c} << 16) | (uint32_t{d} << 8) | e);
}
int SetMotorManualSpeed(unsigned char address, unsigned char axis, unsigned int value) { return command(address, 0x82, axis, 0, value); }
int GetMotorCurSpeed(unsigned char address, unsigned char axis, unsigned int* speed) { return queryValue(address, 0x83, axis, speed); }
int ClearManual(unsigned char address) { return command(address, 0x84); }
int GetInputPortStatus(unsigned char address, unsigned int* status) { return queryValue(address, 0x3F, 0, status); }
int SaveParameter(unsigned char address) { return command(address, 0x3E); }
int SetLimitSignal(unsigned char address, unsigned char axis, unsigned char b, unsigned char c) { return command(address, 0x40, axis, b, c); }
int SetADWorkMode(unsigned char address, unsigned char channel, unsigned char mode) { return command(address, 0x43, channel, mode); }
int SetADMinValue(unsigned char address, unsigned char channel, unsigned int value) { return command(address, 0x0B, channel, 0, value); }
int SetADMaxValue(unsigned char address, unsigned char channel, unsigned int value) { return command(address, 0x10, channel, 0, value); }
int ReadADVal(unsigned char address, unsigned char channel, unsigned short* value)
{
    // Keeps only the low 16 bits of the 32-bit result.
    return transact(makeRequest(address, 0x44, channel), [value](uint8_t, uint32_t result) {
        if (value)
            *value = static_cast<unsigned short>(result);
    });
}
int SetEncodeLine(unsigned char address, unsigned char axis, unsigned int value) { return command(address, 0x22, axis, 0, value); }
int SetEncodeWorkMod(unsigned char address, unsigned char axis, unsigned char mode, unsigned int value) { return command(address, 0x23, axis, mode, value); }
int ResetUserPar(unsigned char address) { return command(address, 0x00); }
int SetMotorMinSpeed(unsigned char address, unsigned char axis, unsigned int value) { return command(address, 0x6E, axis, 0, value); }
int GetControllerStatus(unsigned char address, unsigned char* status) { return queryByte(makeRequest(address, 0x50), status); }

int MotorIsRunning(unsigned char address, unsigned char axis)
{
    // Returns the result byte, not the status, so a failed transaction reads the same as a stopped
    // axis; GetMotorRunning sends the same request and returns the status.
    uint8_t running = 0;  // a failed transaction reports the axis as standing still
    transact(makeRequest(address, 0x8A, axis), [&running](uint8_t resultByte, uint32_t) { running = resultByte; });
    return running;
}

int GetMotorRunning(unsigned char address, unsigned char axis, unsigned int* running)
{
    return transact(makeRequest(address, 0x8A, axis), [running](uint8_t resultByte, uint32_t) {
        if (running)
            *running = resultByte;
    });
}

int ChangeUserPasswd(unsigned char address, unsigned int first, unsigned int second)
{
    // The request builder keeps the low 24 bits of each value, and the link masks them in its
    // logs.
    return transact(motion::passwordRequest(address, first, second));
}

int SetTestTimers(unsigned char address, int t, unsigned int value)
{
    const uint32_t timer = static_cast<uint32_t>(t);
    // A timer whose low 16 bits are non-zero is sent one higher, so t=9 is sent as 10 while t=0
    // stays 0.
    const uint32_t adjusted = (timer & 0xFFFFu) != 0 ? timer + 1 : timer;
    CommandFrame request = makeRequest(address, 0x46, 0, 0, value);
    // The timer goes in bytes 3 and 4, over the selector and byte parameter, and the value goes in
    // bytes 5 to 8.
    cw::putBe16(&request[3], adjusted & 0xFFFFu);
    return transact(request);
}

// The XY line commands send 0 in the first field and x, y after it; the DM forms below send x, y,
// 0 instead.
int LineMoveXY(unsigned char address, int x, int y) { return tripleCommand(address, 0x78, 0, x, y); }
int LineGotoXY(unsigned char address, int x, int y) { return tripleCommand(address, 0x66, 0, x, y); }
int LineMoveDMXY(unsigned char address, int x, int y) { return tripleCommand(address, 0x69, x, y, 0); }
int LineGotoDMXY(unsigned char address, int x, int y) { return tripleCommand(address, 0x6C, x, y, 0); }
// The three-axis commands send x, y and z in order, each cut to its low 16 bits.
int LineMoveXYZ(unsigned char address, int x, int y, int z) { return tripleCommand(address, 0x91, x, y, z); }
int LineGotoXYZ(unsigned char address, int x, int y, int z) { return tripleCommand(address, 0x92, x, y, z); }
int LineMoveDMXYZ(unsigned char address, int x, int y, int z) { return tripleCommand(address, 0x93, x, y, z); }
int LineGotoDMXYZ(unsigned char address, int x, int y, int z) { return tripleCommand(address, 0x94, x, y, z); }
// The circle commands pass a, b and c through unchanged as the three fields.
int CircleMoveG2_Pos(unsigned char address, int a, int b, int c) { return tripleCommand(address, 0x79, a, b, c); }
int CircleMoveG3_Pos(unsigned char address, int a, int b, int c) { return tripleCommand(address, 0x7A, a, b, c); }
int CircleMoveG2_Angle(unsigned char address, int a, int b, int c) { return tripleCommand(address, 0x86, a, b, c); }
int CircleMoveG3_Angle(unsigned char address, int a, int b, int c) { return tripleCommand(address, 0x87, a, b, c); }

}  // extern "C"
