/*
 * Ties the lidar driver libraries to the application's windows. A model choice looks up the
 * model's row, retires the previous driver and the advanced window, creates the new driver and the
 * model's windows, and copies the row's facts. startRun then wires the relay's signals to the
 * windows, initialises the driver, registers the relay's callbacks and starts reception. The
 * driver sits in the global g_pLidarDriver, which the GUI thread swaps atomically while a playback
 * worker may read it. m_OffLineFeeds counts those readers, so a driver is deleted only after they
 * leave. stoptRun retires the driver on its own thread and emits runStopped back on the GUI
 * thread.
 */
#include "LidarIntegration.h"

#include "About.h"
#include "DebugLog.h"
#include "GetLidarData.h"
#include "IntegrationSeams.h"
#include "InteractionMuchSetInit.h"
#include "LidarCommandPacket.h"
#include "LidarDriverFactory.h"
#include "ModelWindowFactory.h"
#include "ProcessLifetime.h"

#include <GetLidarDataDll.h>
#include <LIDAR_Template.h>

#include <QMetaType>

#include <chrono>
#include <initializer_list>
#include <utility>

// The current driver; getOffLineData reads it on the playback worker, so it is swapped and read
// with atomic builtins.
GetLidarDataDll* g_pLidarDriver = nullptr;

namespace {

// Messages from the receiver's socket and receive faults: the windows refresh from the
// next device packet once the lidar is heard again.
bool isDeviceFault(int code)
{
    // Inclusive range: 10005 marks the windows, 10011 is only passed on as an error.
    return code >= 10000 && code <= 10010;
}

}  // namespace

LidarIntegration::LidarIntegration()
{
    fillLidarTypeMap();
    m_GetLidarData = new GetLidarData(nullptr);  // lives as long as the process: drivers keep pointers into it
    keepForProcessLifetime(m_GetLidarData);
    // Registered by name so the string-based connections carrying std::vector<float> arguments can
    // pass the type.
    qRegisterMetaType<std::vector<float>>("std::vector<float>");
}

LidarIntegration::~LidarIntegration()
{
    // Waits for a stop thread still running, because destroying a joinable std::thread ends the
    // process.
    waitForStop();
    for (QObject* window : std::initializer_list<QObject*>{m_SettingsWindow, m_AdvancedWindow, m_AboutWindow})
        keepForProcessLifetime(window);
}

// ---- model choice -----------------------------------------------------------------------

bool LidarIntegration::initClassLidarType(std::string typeName)
{
    // Cleared before the lookup, so an unknown name leaves the colorbar off.
    m_bColorbarSupported = false;
    const auto found = g_LidarTypeMap.find(typeName);
    if (found == g_LidarTypeMap.end()) {
        CW_DEBUG() << "Do not Find";
        // Code 0 makes showErrorMessage show a warning box.
        showErrorMessage("Do not Find", 0);
        return false;
    }
    CW_DEBUG() << "Find, the value is " << static_cast<int>(found->second);
    const bool created = initClassLidarType(found->second);
    // Written once the previous driver is gone: its decoder thread reads the name.
    m_GetLidarData->m_LidarTypeName = QString::fromStdString(typeName);
    return created;
}

bool LidarIntegration::initClassLidarType(_NV_LIDAR_TYPE type)
{
    const LidarTypeRow* row = lidarTypeRow(type);
    // An unknown type returns before anything changes, so the previous driver and windows stay.
    if (!row)
        return false;

    m_LidarType = type;
    // The settings and About windows of the previous choice stay alive, hidden and
    // unreferenced. The advanced window goes: the NV form's hosted tools run worker threads
    // and hold a network port that the next form's tools need again.
    keepForProcessLifetime(m_SettingsWindow);
    m_SettingsWindow = nullptr;
    delete m_AdvancedWindow;
    m_AdvancedWindow = nullptr;
    keepForProcessLifetime(m_AboutWindow);
    m_AboutWindow = nullptr;
    // The facts fall back to defaults, which remain if no driver can be created.
    applyFacts(LidarTypeFacts{});
    // The previous driver goes first: its threads read the relay that the new one uses.
    waitForStop();
    if (g_pLidarDriver)
        retireDriver(__atomic_exchange_n(&g_pLidarDriver, nullptr, __ATOMIC_SEQ_CST));

    g_pLidarDriver = createLidarDriver(row->driverLibrary).release();
    // On failure m_LidarType is already the new type while all three windows are null.
    if (!g_pLidarDriver) {
        CW_DEBUG() << "The driver library" << row->driverLibrary << "is not part of this build";
        return false;
    }
    const ModelWindows windows = createModelWindows(row->windows, m_bRestrictedMode);
    m_SettingsWindow = windows.settings;
    m_AdvancedWindow = windows.advanced;
    m_AboutWindow = windows.about;
    // The flag is ORed with the row's and kept across applyFacts, which does not touch it.
    const bool colorbar = m_bColorbarSupported || row->facts.colorbarSupported;
    applyFacts(row->facts);
    m_bColorbarSupported = colorbar;
    // Only the TQ_v4_0 settings window receives the restricted mode.
    if (type == GetLidarDataType_TQ_v4_0 && m_SettingsWindow)
        m_SettingsWindow->restrictedMode = m_bRestrictedMode;

    const QString typeString = QString::fromLatin1(row->typeString);
    const QString version = QString::fromLatin1(kVersionText);
    if (m_SettingsWindow) {
        m_SettingsWindow->setWindowTitle(QStringLiteral("InteractionMuchSet_") + typeString);
        // The display name, "<type>_display_<version>", becomes the window's packet-log name
        // unless the window sets its own.
        m_SettingsWindow->setLidarType(type, QStringLiteral("%1_display_").arg(typeString) + version);
    }
    if (m_AboutWindow) {
        m_AboutWindow->setWindowTitle(QStringLiteral("About_") + typeString);
        m_AboutWindow->setSoftwareVersion(version);
    }
    if (m_AdvancedWindow) {
        m_AdvancedWindow->setWindowTitle(QStringLiteral("AdvancedParameteSet_") + typeString);
        m_AdvancedWindow->setLidarType(type, QStringLiteral("%1_AdvancedParameteChange_").arg(typeString) + version);
    }
    return true;
}

void LidarIntegration::applyFacts(const LidarTypeFacts& facts)
{
    // Copies six facts; the colorbar flag is handled by the caller.
    m_HAngleMin = facts.hAngleMin;
    m_HAngleMax = facts.hAngleMax;
    m_ChannelCount = facts.channelCount;
    m_SelectShowXY = facts.selectShowXY;
    m_ChannelGroupSize = facts.channelGroupSize;
    m_DataFormatCode = facts.dataFormatCode;
}

// ---- run --------------------------------------------------------------------------------

void LidarIntegration::connectWindows()
{
    // UniqueConnection means repeated startRun calls add no duplicates; after stoptRun disconnects
    // the relay, the connections are made again.
    const auto unique = Qt::UniqueConnection;
    if (m_AboutWindow && m_SettingsWindow)
        connect(m_SettingsWindow, SIGNAL(sendHardwareInfo(QStringList)), m_AboutWindow,
                SLOT(displayHardwareVersion(QStringList)), unique);
    if (m_SettingsWindow) {
        connect(m_GetLidarData, SIGNAL(SendLidarDevData(const unsigned char*)), m_SettingsWindow,
                SLOT(onLidarDifoData(const unsigned char*)), unique);
        connect(m_GetLidarData, SIGNAL(SentUTCTime(std::string)), m_SettingsWindow, SLOT(getUTCTime(std::string)),
                unique);
        connect(m_GetLidarData, SIGNAL(SentLidarParamStatus(std::string)), m_SettingsWindow,
                SLOT(getLidarParamStatus(std::string)), unique);
        connect(m_SettingsWindow, SIGNAL(sendSetNV500LineSetParam(int)), this, SLOT(onSetNV500LineSetParam(int)),
                unique);
        connect(m_SettingsWindow, SIGNAL(onSendLidarParamToDll(int, std::vector<float>*)), this,
                SLOT(onSendParamToDll(int, std::vector<float>*)), unique);
    }
    if (m_AdvancedWindow) {
        connect(m_GetLidarData, SIGNAL(SendLidarDevData(const unsigned char*)), m_AdvancedWindow,
                SLOT(onLidarDifoData(const unsigned char*)), unique);
        connect(m_AdvancedWindow,
                SIGNAL(sendSetCalibarationParam(int, float, bool, std::vector<float>, std::string, bool)), this,
                SLOT(onSendSetCalibarationParam(int, float, bool, std::vector<float>, std::string, bool)), unique);
        connect(m_AdvancedWindow, SIGNAL(onSendLidarParamToDll(int, std::vector<float>*)), this,
                SLOT(onSendParamToDll(int, std::vector<float>*)), unique);
    }
    // The relay's messages reach showErrorMessage whether or not any window exists.
    connect(m_GetLidarData, SIGNAL(SendLidarMessge(std::string, int)), this, SLOT(showErrorMessage(std::string, int)),
            unique);
}

void LidarIntegration::registerCallbacks()
{
    // The driver gets pointers to std::function members of the relay, so the relay must outlive
    // every driver; it is kept for the process lifetime.
    GetLidarData* relay = m_GetLidarData;
    if (m_LidarType == GetLidarDataType_HVW) {
        // HVW takes three frames per callback; every other model takes two frames and a line set.
        relay->m_Cloud3Callback = [relay](FramePtr a, FramePtr b, FramePtr c, int flag, int mode, int subType) {
            relay->onLidarFrameCloud3(a, b, c, flag, mode, subType);
        };
        g_pLidarDriver->SetControllerCallBackFun(&relay->m_Cloud3Callback);
    } else {
        relay->m_CloudCallback = [relay](FramePtr all, FramePtr selection, int flag, int mode, int subType,
                                         int lineSet) {
            relay->onLidarFrameCloud(all, selection, flag, mode, subType, lineSet);
        };
        g_pLidarDriver->SetControllerCallBackFun(&relay->m_CloudCallback);
    }
    relay->m_DevDataCallback = [relay](unsigned char* packet, int flag) { relay->onLidarDevData(packet, flag); };
    g_pLidarDriver->SetDecCallBackFun(&relay->m_DevDataCallback);
    relay->m_MessageCallback = [relay](std::string text, int code) { relay->onLidarMessage(std::move(text), code); };
    g_pLidarDriver->SetCallbackMessage(&relay->m_MessageCallback);
}

LidarIntegration::RunStart LidarIntegration::startRun(unsigned dataPort, unsigned devPort, std::string computerIP,
                                                      std::string groupIP, bool offLine)
{
    // The windows are connected even when there is no driver to start.
    connectWindows();
    if (!g_pLidarDriver)
        return RunStart::NoDriver;
    // Order: ports and host address, then group address, then callbacks, all before LidarStart
    // starts delivering data.
    g_pLidarDriver->LidarTypeInit(dataPort, devPort, computerIP);
    g_pLidarDriver->SetGroupIp(groupIP);
    registerCallbacks();
    RunStart result = RunStart::Started;
    // Offline, the driver is not started and the result is Started; playback data arrives through
    // getOffLineData.
    if (!offLine) {
        g_pLidarDriver->LidarStart();
        result = receiverStart();
    }
    for (InteractionMuchSetInit* window : {m_SettingsWindow, m_AdvancedWindow})
        if (window)
            window->setOffLineMode(offLine);
    if (m_AboutWindow)
        m_AboutWindow->setDllVersion(QString::fromStdString(g_pLidarDriver->GetDllCurrentTypeVersionDate()));
    return result;
}

LidarIntegration::RunStart LidarIntegration::receiverStart() const
{
    // A driver without the framework's engine cannot tell: it counts as started.
    LIDAR_Template* engine = g_pLidarDriver->Engine();
    if (!engine)
        return RunStart::Started;
    using Failure = LidarData::SocketFailure;
    // Each socket failure maps to its own result; Other leaves the switch and becomes
    // SocketFailed.
    switch (engine->Receiver()->LastSocketFailure()) {
    case Failure::None:
        return RunStart::Started;
    case Failure::AddressNotLocal:
        return RunStart::AddressNotLocal;
    case Failure::DataPortInUse:
        return RunStart::DataPortInUse;
    case Failure::DevicePortInUse:
        return RunStart::DevicePortInUse;
    case Failure::Other:
        break;
    }
    return RunStart::SocketFailed;
}

void LidarIntegration::stoptRun()
{
    // Every receiver of the relay, the main window's included; it connects again at its
    // next model choice.
    m_GetLidarData->disconnect();
    if (!g_pLidarDriver)
        return;
    // Joins any earlier stop thread first, since assigning to a joinable std::thread ends the
    // process.
    waitForStop();
    GetLidarDataDll* driver = __atomic_exchange_n(&g_pLidarDriver, nullptr, __ATOMIC_SEQ_CST);
    // Each stop gets a new id, so finishStop can skip the notice of a stop that a later one has
    // replaced.
    const unsigned stopId = ++m_StopId;
    m_bStopping = true;
    m_StopThread = std::thread([this, driver, stopId] {
        retireDriver(driver);
        // finishStop is queued to this object's thread, so runStopped is emitted there and not on
        // the stop thread.
        QMetaObject::invokeMethod(this, [this, stopId] { finishStop(stopId); }, Qt::QueuedConnection);
    });
}

void LidarIntegration::retireDriver(GetLidarDataDll* driver)
{
    // The stop frees a playback worker that waits for room in the driver's queue; a worker that
    // read the driver before it was taken away is let finish its call before the delete.
    driver->LidarStop();
    // Polls every millisecond until no playback call still holds the driver it read.
    while (m_OffLineFeeds.load() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    delete driver;
}

void LidarIntegration::waitForStop()
{
    if (m_StopThread.joinable())
        m_StopThread.join();
    // Cleared only here, after any stop thread has been joined.
    m_bStopping = false;
}

void LidarIntegration::finishStop(unsigned stopId)
{
    // A later stop has begun since: its own notice follows.
    if (stopId != m_StopId)
        return;
    waitForStop();
    emit runStopped();
}

void LidarIntegration::getOffLineData(unsigned char* packet, unsigned short length, _LidarDataType, bool end,
                                      int index)
{
    // Runs on the playback worker while the GUI thread may take the driver away: counted
    // before the driver is read, so a driver taken away after this read outlives the call.
    struct FeedInFlight {
        std::atomic<int>& feeds;
        explicit FeedInFlight(std::atomic<int>& f) : feeds(f) { ++feeds; }
        ~FeedInFlight() { --feeds; }
    } inFlight(m_OffLineFeeds);
    GetLidarDataDll* driver = __atomic_load_n(&g_pLidarDriver, __ATOMIC_SEQ_CST);
    if (!driver)
        return;
    // The recording does not know the kind: the first four bytes tell a device packet.
    const _LidarDataType type = cw::config::startsLikeDevicePacket(packet, length) ? LIDAR_DATA_DEVICE
                                                                                    : LIDAR_DATA_POINT;
    driver->setOffLineData(packet, length, type, end, index);
}

bool LidarIntegration::isDecoding() const
{
    // False with no driver, or with a driver that has no engine.
    const LIDAR_Template* engine = g_pLidarDriver ? g_pLidarDriver->Engine() : nullptr;
    return engine && engine->IsParseThreadRunning();
}

void LidarIntegration::setRefreshUI()
{
    if (m_SettingsWindow)
        m_SettingsWindow->retranslate();
    if (m_AboutWindow) {
        m_AboutWindow->retranslate();
        if (g_pLidarDriver)
            m_AboutWindow->setDllVersion(QString::fromStdString(g_pLidarDriver->GetDllCurrentTypeVersionDate()));
    }
    if (m_AdvancedWindow)
        m_AdvancedWindow->retranslate();
}

// ---- forwarders -------------------------------------------------------------------------

bool LidarIntegration::SetEcho_SingleOrDouble(int mode)
{
    // Each forwarder returns false when no driver is loaded.
    return g_pLidarDriver && g_pLidarDriver->SetEcho_SingleOrDouble(mode);
}

bool LidarIntegration::onChannelSelection(const int* flags)
{
    return g_pLidarDriver && g_pLidarDriver->SetChannelSelection(flags);
}

bool LidarIntegration::onHangleRange(float min, float max)
{
    return g_pLidarDriver && g_pLidarDriver->SetHangleRange(min, max);
}

bool LidarIntegration::onRGB_TypeSelection(_SetRGB_Type type, int useColorbar)
{
    return g_pLidarDriver && g_pLidarDriver->SetRGB_TypeSelection(type, useColorbar);
}

bool LidarIntegration::onSelectRange(bool on, float xmin, float ymin, float zmin, float xmax, float ymax, float zmax)
{
    if (!g_pLidarDriver)
        return false;
    // setSelectRange returns nothing, so success means only that a driver was there.
    g_pLidarDriver->setSelectRange(on, xmin, ymin, zmin, xmax, ymax, zmax);
    return true;
}

bool LidarIntegration::onSetFilteDistanceZero(bool on)
{
    return g_pLidarDriver && g_pLidarDriver->SetFilteDistanceZero(on);
}

bool LidarIntegration::onSetNV500LineSetParam(int ParamValue)
{
    return g_pLidarDriver && g_pLidarDriver->SetNV500LineSetParam(ParamValue);
}

bool LidarIntegration::onSendParamToDll(int kind, std::vector<float>* values)
{
    return g_pLidarDriver && g_pLidarDriver->SetLidarSetParam(kind, values);
}

bool LidarIntegration::onSendSetCalibarationParam(int channelID, float actualDistance, bool RunStartBool,
                                                  std::vector<float> paramValue, std::string savePath,
                                                  bool isFinishOutFile)
{
    return g_pLidarDriver
        && g_pLidarDriver->SetCalibrationParam(channelID, actualDistance, RunStartBool, std::move(paramValue),
                                               std::move(savePath), isFinishOutFile);
}

// ---- messages ---------------------------------------------------------------------------

void LidarIntegration::showErrorMessage(std::string Mess, int g_Value)
{
    const QString text = QString::fromStdString(Mess);
    qDebug().noquote() << "Mess: " << text;
    // Code 9 and codes from 10000 up are also logged with their number.
    if (g_Value == 9 || g_Value >= 10000)
        CW_DEBUG() << " g_Value = " << g_Value << " : " << text;
    CW_DEBUG() << text;

    // Code 0 shows a box; the datagram-loss code goes to the loss report; codes from 10000 up are
    // emitted as errors. Other codes are only logged.
    if (g_Value == 0) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Warning, tr("Tips"), text);
    } else if (g_Value == LIDAR_MSG_DATAGRAMS_LOST) {
        emit SendDatagramLossReport(text);
    } else if (g_Value >= 10000) {
        emit SendLidarErrorMessge(text, g_Value, 10000);
        // The marked windows clear the mark on the next device packet and refresh from it without
        // a box.
        if (isDeviceFault(g_Value))
            for (InteractionMuchSetInit* window : {m_SettingsWindow, m_AdvancedWindow})
                if (window)
                    window->deviceError = true;
    }
}
