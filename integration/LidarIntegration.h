#pragma once
// The integration library's front for the main program: picks the model by its type
// string, creates its driver and windows, wires driver, relay and windows together, starts
// and stops the run, feeds recorded datagrams in playback, forwards the view settings to
// the driver and turns driver messages into a box, a log signal and window refreshes.
#include "LidarTypeTable.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

enum _LidarDataType : int;
enum _SetRGB_Type : int;
class About;
class GetLidarData;
class GetLidarDataDll;
class InteractionMuchSetInit;

// The one driver object of the process: created by a model choice, destroyed by the next
// model choice or by stoptRun.
extern GetLidarDataDll* g_pLidarDriver;

class LidarIntegration : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kVersionText = "v2.5.6_20240320";

    LidarIntegration();
    ~LidarIntegration() override;  // driver, windows and relay outlive the object

    bool initClassLidarType(std::string typeName);
    bool initClassLidarType(_NV_LIDAR_TYPE type);

    // How a run start went. A live start whose receiver could not set up its sockets says
    // why; the driver then receives nothing until it is stopped.
    enum class RunStart { Started, NoDriver, AddressNotLocal, DataPortInUse, DevicePortInUse, SocketFailed };
    RunStart startRun(unsigned dataPort, unsigned devPort, std::string computerIP, std::string groupIP, bool offLine);
    // Ends the run at once for the relay's receivers; the driver itself is stopped and
    // destroyed on a thread of its own, as its stop waits at least 2 s, and runStopped()
    // follows on this object's thread.
    void stoptRun();
    bool isStopping() const { return m_bStopping; }
    // Blocks until a stop in progress has ended (a model choice and the destructor do).
    void waitForStop();
    void getOffLineData(unsigned char* packet, unsigned short length, _LidarDataType type, bool end, int index);
    // The driver's decoder still runs: after the end of a playback it has not yet
    // published its last frame.
    bool isDecoding() const;
    void setRefreshUI();

    // View settings for the driver; false while no driver object exists.
    bool SetEcho_SingleOrDouble(int mode);
    bool onChannelSelection(const int* flags);  // 256 entries
    bool onHangleRange(float min, float max);
    bool onRGB_TypeSelection(_SetRGB_Type type, int useColorbar);
    bool onSelectRange(bool on, float xmin, float ymin, float zmin, float xmax, float ymax, float zmax);
    bool onSetFilteDistanceZero(bool on);

    _NV_LIDAR_TYPE m_LidarType = GetLidarDataType_RK16x1;
    GetLidarData* m_GetLidarData = nullptr;
    InteractionMuchSetInit* m_SettingsWindow = nullptr;
    About* m_AboutWindow = nullptr;
    InteractionMuchSetInit* m_AdvancedWindow = nullptr;
    bool m_bColorbarSupported = false;
    bool m_bRestrictedMode = false;
    int m_HAngleMin = 0;
    int m_HAngleMax = 180;
    int m_ChannelCount = 128;
    int m_SelectShowXY = 0;
    int m_ChannelGroupSize = 4;
    int m_DataFormatCode = 1;

signals:
    void SendLidarErrorMessge(QString ErrorString, int ErrorCode, int controlCode);
    void runStopped();
    // How many datagrams the driver lost lately and why (at most one every few seconds).
    void SendDatagramLossReport(QString report);

private slots:
    void showErrorMessage(std::string Mess, int g_Value);
    bool onSetNV500LineSetParam(int ParamValue);
    bool onSendParamToDll(int kind, std::vector<float>* values);
    bool onSendSetCalibarationParam(int channelID, float actualDistance, bool RunStartBool,
                                    std::vector<float> paramValue, std::string savePath, bool isFinishOutFile = false);

private:
    void applyFacts(const LidarTypeFacts& facts);
    void connectWindows();
    void registerCallbacks();
    RunStart receiverStart() const;
    void finishStop(unsigned stopId);
    void retireDriver(GetLidarDataDll* driver);

    std::thread m_StopThread;
    // Calls of the playback worker that may still use the driver they read; a driver taken
    // away is deleted only when none is left.
    std::atomic<int> m_OffLineFeeds{0};
    unsigned m_StopId = 0;  // counts the stops; a late notice of an earlier one is ignored
    bool m_bStopping = false;
};
