// Exports of the library lock, the switches, the user program and the call-back store.
#include "MotionLibrary.h"
#include "ProgramDownload.h"
#include "Torvik_QMC_Lib.h"

using motion::library;

extern "C" {

// The lock exists for the whole life of the process (see ControllerLink::lock), so a
// repeated GlobalInit or a GlobalRelease can never pull it away from a thread holding it.
int GlobalInit(void)
{
    return 0;
}

int GlobalRelease(void)
{
    return 0;
}

int OpenExecuteCommand(void)
{
    library().link.setExecute(true);
    return 0;
}

int CloseExecuteCommand(void)
{
    library().link.setExecute(false);
    return 0;
}

int BeginRecordProgram(void)
{
    library().link.beginRecording();
    return 0;
}

int EndRecordProgram(void)
{
    library().link.endRecording();
    return 0;
}

int SetUserProgram(const unsigned char* frames, unsigned char count)
{
    return library().link.setProgram(frames, count);
}

int DownloadProgram(unsigned char address, unsigned char param, int /*unused*/)
{
    return motion::downloadProgram(library(), address, param);
}

int SetControllerCallBackFun(unsigned char /*address*/, QmcControllerCallBack callback, void* context)
{
    auto& stored = library().callBack;
    std::lock_guard<std::mutex> guard(stored.mutex);
    stored.function = callback;
    stored.context = context;
    return 0;
}

}  // extern "C"
