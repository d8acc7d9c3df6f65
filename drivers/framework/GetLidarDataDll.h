#pragma once
// The exported driver interface. Every driver library exports this base class and one
// model class GetLidarDataDll_<model> whose constructor installs the model's engine.
// The integration library creates one driver object per run and drives it through these
// methods; frames, device packets and messages come back through the callbacks.
#include "LidarTypes.h"

#include <memory>
#include <string>
#include <vector>

#define LIDAR_DRIVER_API __attribute__((visibility("default")))

class LIDAR_Template;
struct LidarDllContext;

class LIDAR_DRIVER_API GetLidarDataDll {
public:
    GetLidarDataDll();
    virtual ~GetLidarDataDll();
    GetLidarDataDll(const GetLidarDataDll&) = delete;
    GetLidarDataDll& operator=(const GetLidarDataDll&) = delete;

    virtual std::string GetDllCurrentTypeVersionDate();

    // Lifecycle and feeding.
    void LidarTypeInit(unsigned dataPort, unsigned devPort, std::string computerIP);
    void LidarStart();
    void LidarStop();
    void setOffLineData(unsigned char* packet, unsigned short length, _LidarDataType type, bool end, int index);

    // Callback registration: the driver keeps the caller's pointers.
    void SetControllerCallBackFun(LidarFrameVectorCallback* callback);
    void SetControllerCallBackFun(LidarFrameVectorPtrCallback* callback);
    void SetControllerCallBackFun(LidarFrameCloudCallback* callback);
    void SetControllerCallBackFun(LidarFrameCloud3Callback* callback);
    void SetDecCallBackFun(LidarDevDataCallback* callback);
    void SetCallbackMessage(LidarMessageCallback* callback);

    // View and decoding settings.
    void setSelectRange(bool on, float xmin, float ymin, float zmin, float xmax, float ymax, float zmax);
    bool SetEcho_SingleOrDouble(int echo);
    bool SetRGB_TypeSelection(_SetRGB_Type type, int useTable);
    bool SetChannelSelection(const int* enable);  // 256 values
    bool SetHangleRange(float min, float max);
    bool SetNV500LineSetParam(int value);
    bool SetLidarSetParam(int kind, std::vector<float>* values);
    bool SetGroupIp(std::string group);
    bool SetFilteDistanceZero(bool on);

    // Vector frame forms (no driver of this system fills them).
    bool GetLidarPerFrameIsOK();
    std::vector<_MuchLidarData> GetLidarPerFrameDate();
    std::shared_ptr<std::vector<_MuchLidarData>> GetLidarPerFrameDatePrt();

    // Lidar commands, sent as one configuration packet by SendLidarData_UDP.
    bool SetLidarRotateSpeed(int rpm);
    bool SetLidarIP(std::string address);
    bool SetComputerIP(std::string address);
    bool SetDataPort(int port);
    bool SetDevPort(int port);
    bool SetLidarRotateState(int value);
    bool SetLidarSoureSelection(int value);
    bool SetLidarWorkState(int value);
    bool SendLidarData_UDP();

    // Values of the last device-information packet.
    int GetLidarRotateSpeed();
    std::string GetLidarIP();
    std::string GetComputerIP();
    std::string GetMacAddress();
    int GetDataPort();
    int GetDevPort();
    int GetLidarRotateState();
    int GetLidarSoureSelection();
    std::string GetFPGA_Verdion();
    std::string GetGPS_Time();
    std::string GetGPS_Latitude();
    std::string GetGPS_Longitude();

    bool SetCalibrationParam(int channel, float actualDistance, bool run, std::vector<float> window,
                             std::string path, bool finish);

    void MessFunction(std::string text, int code);

    // The engine, for the model's own tests and tools; null after LidarStop.
    LIDAR_Template* Engine() const;

protected:
    // Used by the model constructors.
    void InstallEngine(LIDAR_Template* engine, int rotateStateOffset, int gpsTimeOffset, int gpsPositionOffset);

private:
    // The engine or, without one, the "no engine" notice and nullptr.
    LIDAR_Template* EngineOrNotice();
    bool WithDevicePacket(uint8_t* packet);

    LidarDllContext* m_pContext;
    LidarMessageCallback* m_pMessageCallback = nullptr;
};
