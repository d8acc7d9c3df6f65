#pragma once
/*
 * Torvik_QMC_Lib: client of the serial three-axis motion controller.
 *
 * Plain C functions. Statuses: 0 success; 4 no port open or a write failed; 2 a port
 * failed to open; 1 a key that is not among the numbered ports, or a download reply that
 * fell short; 5 a user program of more than 200 frames (or a frame that no longer fits
 * the program while only recording); any other value is the controller's own status.
 *
 * 32-bit parameters ("value") go to the controller unchanged: callers hand over the bit
 * pattern of a single-precision float where the controller expects one (speeds, move
 * lengths, positions).
 *
 * Command exports are serialised by one process-wide lock. The port, raw I/O and Modbus
 * exports take no lock and must not run at the same time as command exports.
 */
#include <stdbool.h>

#if defined(__GNUC__)
#define TORVIK_QMC_API __attribute__((visibility("default")))
#else
#define TORVIK_QMC_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Library lock and switches. */
TORVIK_QMC_API int GlobalInit(void);
TORVIK_QMC_API int GlobalRelease(void);
TORVIK_QMC_API int OpenExecuteCommand(void);
TORVIK_QMC_API int CloseExecuteCommand(void);
TORVIK_QMC_API int BeginRecordProgram(void);
TORVIK_QMC_API int EndRecordProgram(void);

/* Serial ports. A COM number maps to /dev/ttyS<com-1> unless a path was registered for it. */
TORVIK_QMC_API int RegisterComPortPath(int com, const char* devicePath); /* NULL or "" restores the default; 0 */
TORVIK_QMC_API int OpenSericalPort(int com);
TORVIK_QMC_API void CloseSericalPort(void);
TORVIK_QMC_API int OpenSericalPortWithNo(int key, int com);
TORVIK_QMC_API int SetSericalConNo(int key);
TORVIK_QMC_API int CloseSericalPortWithNo(int key);

/* Raw I/O on the current port. */
TORVIK_QMC_API void SendModbusData(const unsigned char* data, int length);
/* Reads *length bytes: 1 when all came (logged), else *length := 0 and the count that came. */
TORVIK_QMC_API int ReadModbusData(unsigned char* buffer, unsigned int* length);

/* Controller commands: one ten-byte frame each. Outputs are written only on success. */
TORVIK_QMC_API int GetControllerVersion(unsigned char address, unsigned int* version); /* always writes */
TORVIK_QMC_API int SetControllerAddr(unsigned char address, unsigned char newAddress);
TORVIK_QMC_API int GetControllerAddr(unsigned char* address);
TORVIK_QMC_API int SetWorkMode(unsigned char address, unsigned char mode, unsigned char param);
TORVIK_QMC_API int GetWorkMode(unsigned char address, unsigned char* mode);
TORVIK_QMC_API int PauseController(unsigned char address);
TORVIK_QMC_API int ContinueController(unsigned char address);
TORVIK_QMC_API int Beeper(unsigned char address, unsigned int value);
TORVIK_QMC_API int PinOutLevel(unsigned char address, unsigned char pin, unsigned char level);
TORVIK_QMC_API int SetUserParameter(unsigned char address, unsigned char axis, unsigned int value);
TORVIK_QMC_API int GetUserParameter(unsigned char address, unsigned char axis, unsigned int* value);
TORVIK_QMC_API int SetMotorGapValue(unsigned char address, unsigned char axis, unsigned int value);
TORVIK_QMC_API int GetMotorGapValue(unsigned char address, unsigned char axis, float* value);
TORVIK_QMC_API int SetMotorDriveDiv(unsigned char address, unsigned char axis, unsigned int value);
TORVIK_QMC_API int GetMotorDriveDiv(unsigned char address, unsigned char axis, unsigned int* value);
TORVIK_QMC_API int SetMotorPitch(unsigned char address, unsigned char axis, unsigned int value);
TORVIK_QMC_API int GetMotorPitch(unsigned char address, unsigned char axis, float* value);
TORVIK_QMC_API int SetMotorAcc(unsigned char address, unsigned char axis, unsigned int value);
TORVIK_QMC_API int GetMotorAcc(unsigned char address, unsigned char axis, unsigned int* value);
TORVIK_QMC_API int SetMotorDec(unsigned char address, unsigned char axis, unsigned int value);
TORVIK_QMC_API int GetMotorDec(unsigned char address, unsigned char axis, unsigned int* value);
TORVIK_QMC_API int SetMotorSpeed(unsigned char address, unsigned char axis, unsigned int value);
TORVIK_QMC_API int MotorMove(unsigned char address, unsigned char axis, unsigned int distance);
TORVIK_QMC_API int MotorGoPos(unsigned char address, unsigned char axis, unsigned int position);
TORVIK_QMC_API int QuickStopMotor(unsigned char address, unsigned char axis);
TORVIK_QMC_API int SlowStopMotor(unsigned char address, unsigned char axis);
TORVIK_QMC_API int ClearMotorPosition(unsigned char address, unsigned char axis);
TORVIK_QMC_API int GetMotorPosition(unsigned char address, unsigned char axis, unsigned int* position);
TORVIK_QMC_API int ManualOperate(unsigned char address, unsigned char axis, unsigned char b, unsigned char c,
                                 unsigned char d, unsigned char e);
TORVIK_QMC_API int SetMotorManualSpeed(unsigned char address, unsigned char axis, unsigned int value);
TORVIK_QMC_API int GetMotorCurSpeed(unsigned char address, unsigned char axis, unsigned int* speed);
TORVIK_QMC_API int ClearManual(unsigned char address);
TORVIK_QMC_API int GetInputPortStatus(unsigned char address, unsigned int* status);
TORVIK_QMC_API int SaveParameter(unsigned char address);
TORVIK_QMC_API int SetLimitSignal(unsigned char address, unsigned char axis, unsigned char b, unsigned char c);
TORVIK_QMC_API int SetADWorkMode(unsigned char address, unsigned char channel, unsigned char mode);
TORVIK_QMC_API int SetADMinValue(unsigned char address, unsigned char channel, unsigned int value);
TORVIK_QMC_API int SetADMaxValue(unsigned char address, unsigned char channel, unsigned int value);
TORVIK_QMC_API int ReadADVal(unsigned char address, unsigned char channel, unsigned short* value);
TORVIK_QMC_API int SetEncodeLine(unsigned char address, unsigned char axis, unsigned int value);
TORVIK_QMC_API int SetEncodeWorkMod(unsigned char address, unsigned char axis, unsigned char mode, unsigned int value);
TORVIK_QMC_API int ResetUserPar(unsigned char address);
TORVIK_QMC_API int SetMotorMinSpeed(unsigned char address, unsigned char axis, unsigned int value);
TORVIK_QMC_API int GetControllerStatus(unsigned char address, unsigned char* status);
/* Reply byte 4: non-zero while the axis moves; 0 whenever the transaction does not succeed. */
TORVIK_QMC_API int MotorIsRunning(unsigned char address, unsigned char axis);
/* Not one of the numbered exports: the same running query as MotorIsRunning, as a query
   that tells "not running" from no answer. *running := reply byte 4 after a full reply
   with status 0, untouched otherwise; returns the status (0 also for a silent controller). */
TORVIK_QMC_API int GetMotorRunning(unsigned char address, unsigned char axis, unsigned int* running);
/* Sends the low 24 bits of each value; the traffic log shows them masked. */
TORVIK_QMC_API int ChangeUserPasswd(unsigned char address, unsigned int first, unsigned int second);
TORVIK_QMC_API int SetTestTimers(unsigned char address, int t, unsigned int value);

/* Interpolation: the low 16 bits of each coordinate are sent. */
TORVIK_QMC_API int LineMoveXY(unsigned char address, int x, int y);
TORVIK_QMC_API int LineGotoXY(unsigned char address, int x, int y);
TORVIK_QMC_API int LineMoveDMXY(unsigned char address, int x, int y);
TORVIK_QMC_API int LineGotoDMXY(unsigned char address, int x, int y);
TORVIK_QMC_API int LineMoveXYZ(unsigned char address, int x, int y, int z);
TORVIK_QMC_API int LineGotoXYZ(unsigned char address, int x, int y, int z);
TORVIK_QMC_API int LineMoveDMXYZ(unsigned char address, int x, int y, int z);
TORVIK_QMC_API int LineGotoDMXYZ(unsigned char address, int x, int y, int z);
TORVIK_QMC_API int CircleMoveG2_Pos(unsigned char address, int a, int b, int c);
TORVIK_QMC_API int CircleMoveG3_Pos(unsigned char address, int a, int b, int c);
TORVIK_QMC_API int CircleMoveG2_Angle(unsigned char address, int a, int b, int c);
TORVIK_QMC_API int CircleMoveG3_Angle(unsigned char address, int a, int b, int c);

/* Stored for the caller; the library itself never calls it. Returns 0. The Windows build
   exported this under its stdcall-decorated name "_SetControllerCallBackFun@12". */
typedef void (*QmcControllerCallBack)(void* context);
TORVIK_QMC_API int SetControllerCallBackFun(unsigned char address, QmcControllerCallBack callback, void* context);

/* User programs: up to 200 frames of ten bytes. */
TORVIK_QMC_API int SetUserProgram(const unsigned char* frames, unsigned char count);
TORVIK_QMC_API int DownloadProgram(unsigned char address, unsigned char param, int unused);

/* Modbus RTU on the current port (CRC-16/MODBUS, low byte first). */
TORVIK_QMC_API int Modbus_WriteCoil(unsigned char slave, int coil, unsigned char on);
TORVIK_QMC_API bool Modbus_ReadCoil(unsigned char slave, int coil);
TORVIK_QMC_API unsigned short Modbus_ReadShort(unsigned char slave, int reg);
TORVIK_QMC_API int Modbus_ReadLong(unsigned char slave, int reg);
TORVIK_QMC_API float Modbus_ReadFloat(unsigned char slave, int reg);
TORVIK_QMC_API int Modbus_WriteShort(unsigned char slave, int reg, int value);
TORVIK_QMC_API int Modbus_WriteLong(unsigned char slave, int reg, int value);
TORVIK_QMC_API int Modbus_WriteFloat(unsigned char slave, int reg, float value);

#ifdef __cplusplus
}
#endif
