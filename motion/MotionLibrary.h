#pragma once
// The library's process-wide state: the library is loaded once per process and every
// caller shares one set of ports, one lock, one program and the two logs.
#include "ComPortRegistry.h"
#include "ControllerLink.h"
#include "LogFile.h"
#include "SerialPorts.h"
#include "Torvik_QMC_Lib.h"

#include <mutex>

namespace motion {

struct ControllerCallBack {
    std::mutex mutex;
    QmcControllerCallBack function = nullptr;
    void* context = nullptr;
};

struct MotionLibrary {
    ComPortRegistry registry;
    LogFile trafficLog{"SericalComInfo.log"};
    LogFile downloadLog{"Qmc_Debug.log"};
    SerialPorts ports{registry, trafficLog};
    ControllerLink link{ports};
    ControllerCallBack callBack;
};

MotionLibrary& library();

}  // namespace motion
