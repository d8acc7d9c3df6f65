/*
 * Forwards the exported driver calls to the engine that a model installs in the private context.
 * Calls that need an engine post the "no engine" notice and return false or nothing when none is
 * installed; LidarStop destroys the engine, so every later call takes that path. Command setters
 * open or continue the engine's command packet and write one field, and SendLidarData_UDP sends
 * it. The getters copy the last device packet into a local buffer and decode one field at a fixed
 * or model-given offset, giving -1 or "-1" when no packet is at hand.
 */
#include "GetLidarDataDll.h"

#include "CommandPacket.h"
#include "DevicePacketLayout.h"
#include "LIDAR_Template.h"

#include <Sleep.h>

#include <array>
#include <chrono>
#include <iostream>

// The three offsets are defaults that InstallEngine replaces with the model's own; the context
// owns the engine.
struct LidarDllContext {
    int RotateStateOffset = 40;
    int GpsTimeOffset = 52;
    int GpsPositionOffset = 58;
    std::unique_ptr<LIDAR_Template> engine;
};

namespace {
// LidarStop waits at least this long, as hosts that restart a driver at once expect.
constexpr std::chrono::milliseconds kStopGrace{2000};
}  // namespace

GetLidarDataDll::GetLidarDataDll() : m_pContext(new LidarDllContext) {}

// LidarStop runs first so the engine's threads have ended before the context is freed; after an
// earlier LidarStop there is no engine and this returns at once, with no grace wait.
GetLidarDataDll::~GetLidarDataDll()
{
    LidarStop();
    delete m_pContext;
}

void GetLidarDataDll::InstallEngine(LIDAR_Template* engine, int rotateStateOffset, int gpsTimeOffset,
                                    int gpsPositionOffset)
{
    // reset takes ownership and deletes any engine installed before.
    m_pContext->engine.reset(engine);
    m_pContext->RotateStateOffset = rotateStateOffset;
    m_pContext->GpsTimeOffset = gpsTimeOffset;
    m_pContext->GpsPositionOffset = gpsPositionOffset;
}

LIDAR_Template* GetLidarDataDll::Engine() const
{
    return m_pContext->engine.get();
}

LIDAR_Template* GetLidarDataDll::EngineOrNotice()
{
    LIDAR_Template* engine = m_pContext->engine.get();
    if (!engine)
        MessFunction(cw::msg::kNoEngine, LIDAR_MSG_NOTICE);
    return engine;
}

// The newline is added before either output, so the host callback also receives it. The callback
// runs only when both the pointer and the callable it points to are set.
void GetLidarDataDll::MessFunction(std::string text, int code)
{
    text += "\n";
    std::cout << text << std::flush;
    if (m_pMessageCallback && *m_pMessageCallback)
        (*m_pMessageCallback)(text, code);
}

std::string GetLidarDataDll::GetDllCurrentTypeVersionDate()
{
    return std::string("LidarType_XXX") + "_" + "v2.1.1" + "_" + "2023/08/31";
}

// ---- lifecycle --------------------------------------------------------------------------

void GetLidarDataDll::LidarTypeInit(unsigned dataPort, unsigned devPort, std::string computerIP)
{
    // Only stores the ports and address; nothing is opened until LidarStart.
    if (auto* engine = EngineOrNotice())
        engine->SetNetwork(dataPort, devPort, std::move(computerIP));
}

void GetLidarDataDll::LidarStart()
{
    // The parse thread starts only when the receiver has started.
    if (auto* engine = EngineOrNotice(); engine && engine->StartReceiver())
        engine->StartParseThread();
}

// Unlike most calls, no notice is posted when there is no engine.
void GetLidarDataDll::LidarStop()
{
    LIDAR_Template* engine = m_pContext->engine.get();
    if (!engine)
        return;
    const auto started = std::chrono::steady_clock::now();
    engine->RequestStop();
    engine->JoinThreads();
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    // Example: if stopping and joining took 300 ms, the call sleeps the other 1700 ms.
    if (waited < kStopGrace)
        cw::sleepFor(kStopGrace - waited);
    // From here on Engine() returns null and the other calls post the "no engine" notice.
    m_pContext->engine.reset();
}

void GetLidarDataDll::setOffLineData(unsigned char* packet, unsigned short length, _LidarDataType type, bool end,
                                     int index)
{
    LIDAR_Template* engine = m_pContext->engine.get();
    if (!engine)
        return;
    // The end mark is handled before the packet checks, so an end call may pass a null packet.
    if (end) {
        engine->SetOffLineEnd();
        return;
    }
    // A datagram longer than the playback buffer is refused rather than cut into a wrong one.
    if (!packet || length > LIDAR_Template::kOffLineBufferSize)
        return;
    engine->FeedOffLine(packet, length, type, index);
}

// ---- callbacks --------------------------------------------------------------------------

void GetLidarDataDll::SetControllerCallBackFun(LidarFrameVectorCallback* callback)
{
    // Each callback pointer is stored in the engine; without an engine the registration is
    // dropped, not kept for a later engine.
    if (auto* engine = EngineOrNotice())
        engine->m_pVectorCallback = callback;
}

void GetLidarDataDll::SetControllerCallBackFun(LidarFrameVectorPtrCallback* callback)
{
    if (auto* engine = EngineOrNotice())
        engine->m_pVectorPtrCallback = callback;
}

void GetLidarDataDll::SetControllerCallBackFun(LidarFrameCloudCallback* callback)
{
    if (auto* engine = EngineOrNotice())
        engine->m_pCloudCallback = callback;
}

void GetLidarDataDll::SetControllerCallBackFun(LidarFrameCloud3Callback* callback)
{
    if (auto* engine = EngineOrNotice())
        engine->m_pCloud3Callback = callback;
}

void GetLidarDataDll::SetDecCallBackFun(LidarDevDataCallback* callback)
{
    if (auto* engine = EngineOrNotice())
        engine->m_pDevCallback = callback;
}

void GetLidarDataDll::SetCallbackMessage(LidarMessageCallback* callback)
{
    // Stored before the engine lookup, so a "no engine" notice from that lookup already reaches
    // the new callback.
    m_pMessageCallback = callback;
    if (auto* engine = EngineOrNotice()) {
        engine->m_pMessageCallback = callback;
        engine->Receiver()->SetMessageCallback(callback);
    }
}

// ---- settings ---------------------------------------------------------------------------

void GetLidarDataDll::setSelectRange(bool on, float xmin, float ymin, float zmin, float xmax, float ymax, float zmax)
{
    // Silent without an engine, unlike the other settings.
    LIDAR_Template* engine = m_pContext->engine.get();
    if (!engine)
        return;
    // This order (minimums, then maximums) is the order TakeSelectionBox reads back.
    const float bounds[6] = {xmin, ymin, zmin, xmax, ymax, zmax};
    for (size_t i = 0; i < 6; ++i)
        engine->m_SelectRange[i] = bounds[i];
    engine->m_bSelectRange = on;
}

bool GetLidarDataDll::SetEcho_SingleOrDouble(int echo)
{
    auto* engine = EngineOrNotice();
    // The comma expression stores the value and yields true, so the result is false only without
    // an engine.
    return engine && (engine->m_EchoSelect = echo, true);
}

bool GetLidarDataDll::SetRGB_TypeSelection(_SetRGB_Type type, int useTable)
{
    auto* engine = EngineOrNotice();
    if (!engine)
        return false;
    engine->m_RGBType = type;
    engine->m_bUseColorTable = useTable;
    return true;
}

bool GetLidarDataDll::SetChannelSelection(const int* enable)
{
    auto* engine = EngineOrNotice();
    if (!engine || !enable)
        return false;
    // Reads as many values as the engine has channels; the caller's array must be at least that
    // long.
    for (size_t i = 0; i < engine->m_ChannelEnable.size(); ++i)
        engine->m_ChannelEnable[i] = enable[i];
    return true;
}

bool GetLidarDataDll::SetHangleRange(float min, float max)
{
    auto* engine = EngineOrNotice();
    if (!engine)
        return false;
    engine->m_HAngleMin = min;
    engine->m_HAngleMax = max;
    return true;
}

bool GetLidarDataDll::SetNV500LineSetParam(int value)
{
    auto* engine = EngineOrNotice();
    return engine && (engine->m_LineSetParam = value, true);
}

bool GetLidarDataDll::SetLidarSetParam(int kind, std::vector<float>* values)
{
    auto* engine = EngineOrNotice();
    if (!engine)
        return false;
    // A null vector reaches the engine as an empty one.
    engine->SetLidarSetParam(kind, values ? *values : std::vector<float>());
    return true;
}

bool GetLidarDataDll::SetGroupIp(std::string group)
{
    auto* engine = EngineOrNotice();
    if (!engine)
        return false;
    engine->Receiver()->SetGroupIp(std::move(group));
    return true;
}

bool GetLidarDataDll::SetFilteDistanceZero(bool on)
{
    auto* engine = EngineOrNotice();
    return engine && (engine->m_bFilterDistanceZero = on, true);
}

// ---- vector frames ----------------------------------------------------------------------

bool GetLidarDataDll::GetLidarPerFrameIsOK()
{
    // The vector forms are never filled here; the ready flag still follows PublishFrame.
    LIDAR_Template* engine = m_pContext->engine.get();
    return engine && engine->IsFrameReady();
}

std::vector<_MuchLidarData> GetLidarDataDll::GetLidarPerFrameDate()
{
    LIDAR_Template* engine = m_pContext->engine.get();
    // Taking the frame clears the engine's ready flag.
    return engine ? engine->TakeLastFrame() : std::vector<_MuchLidarData>();
}

std::shared_ptr<std::vector<_MuchLidarData>> GetLidarDataDll::GetLidarPerFrameDatePrt()
{
    LIDAR_Template* engine = m_pContext->engine.get();
    return engine ? engine->TakeLastFramePtr() : nullptr;
}

// ---- commands ---------------------------------------------------------------------------

namespace {
// Every setter starts (or continues) the command packet first; a refused start is reported
// a second time by the setter, so the host hears it twice.
template <typename Write>
bool WithCommandPacket(LIDAR_Template* engine, Write write)
{
    // write runs only after the packet has started, so a refused start never changes a field.
    return engine && engine->StartModelCommand() && write(engine);
}
}  // namespace

// Stored as a 16-bit big-endian number at offset 8; for example, 600 rpm becomes the bytes 02 58.
bool GetLidarDataDll::SetLidarRotateSpeed(int rpm)
{
    return WithCommandPacket(EngineOrNotice(), [&](LIDAR_Template* e) { return e->setLidarRotateSpeed(rpm); });
}

bool GetLidarDataDll::SetLidarIP(std::string address)
{
    return WithCommandPacket(EngineOrNotice(), [&](LIDAR_Template* e) { return e->SetAddressField(address, true); });
}

bool GetLidarDataDll::SetComputerIP(std::string address)
{
    return WithCommandPacket(EngineOrNotice(), [&](LIDAR_Template* e) { return e->SetAddressField(address, false); });
}

bool GetLidarDataDll::SetDataPort(int port)
{
    return WithCommandPacket(EngineOrNotice(),
                             [&](LIDAR_Template* e) { return e->SetPortField(cw::devpkt::kDataPort, port); });
}

bool GetLidarDataDll::SetDevPort(int port)
{
    return WithCommandPacket(EngineOrNotice(),
                             [&](LIDAR_Template* e) { return e->SetPortField(cw::devpkt::kDevPort, port); });
}

// The three model slots refuse on their own in the base engine, before any device packet.
bool GetLidarDataDll::SetLidarRotateState(int value)
{
    auto* engine = EngineOrNotice();
    return engine && engine->setLidarRotateState(value);
}

bool GetLidarDataDll::SetLidarSoureSelection(int value)
{
    auto* engine = EngineOrNotice();
    return engine && engine->setLidarSoureSelection(value);
}

bool GetLidarDataDll::SetLidarWorkState(int value)
{
    auto* engine = EngineOrNotice();
    return engine && engine->setLidarWorkState(value);
}

// A successful send makes the next setter start a fresh packet from the newest device packet.
bool GetLidarDataDll::SendLidarData_UDP()
{
    auto* engine = EngineOrNotice();
    return engine && engine->SendCommand();
}

// ---- device-packet values ---------------------------------------------------------------

bool GetLidarDataDll::WithDevicePacket(uint8_t* packet)
{
    // Copies cw::devpkt::kSize bytes, which is the size of each getter's local buffer.
    auto* engine = EngineOrNotice();
    return engine && engine->CopyDevicePacket(packet);
}

int GetLidarDataDll::GetLidarRotateSpeed()
{
    std::array<uint8_t, cw::devpkt::kSize> p;
    return WithDevicePacket(p.data()) ? cw::devinfo::Be16At(p.data(), cw::devpkt::kMotorSpeed) : -1;
}

std::string GetLidarDataDll::GetLidarIP()
{
    std::array<uint8_t, cw::devpkt::kSize> p;
    return WithDevicePacket(p.data()) ? cw::devinfo::AddressAt(p.data(), cw::devpkt::kLidarIP) : "-1";
}

std::string GetLidarDataDll::GetComputerIP()
{
    std::array<uint8_t, cw::devpkt::kSize> p;
    return WithDevicePacket(p.data()) ? cw::devinfo::AddressAt(p.data(), cw::devpkt::kDestIP) : "-1";
}

std::string GetLidarDataDll::GetMacAddress()
{
    std::array<uint8_t, cw::devpkt::kSize> p;
    return WithDevicePacket(p.data()) ? cw::devinfo::MacAddress(p.data()) : "-1";
}

int GetLidarDataDll::GetDataPort()
{
    std::array<uint8_t, cw::devpkt::kSize> p;
    return WithDevicePacket(p.data()) ? cw::devinfo::Be16At(p.data(), cw::devpkt::kDataPort) : -1;
}

int GetLidarDataDll::GetDevPort()
{
    std::array<uint8_t, cw::devpkt::kSize> p;
    return WithDevicePacket(p.data()) ? cw::devinfo::Be16At(p.data(), cw::devpkt::kDevPort) : -1;
}

int GetLidarDataDll::GetLidarRotateState()
{
    std::array<uint8_t, cw::devpkt::kSize> p;
    // Read as 16 bits at the model's offset, 40 unless the model sets another.
    return WithDevicePacket(p.data()) ? cw::devinfo::Be16At(p.data(), m_pContext->RotateStateOffset) : -1;
}

int GetLidarDataDll::GetLidarSoureSelection()
{
    std::array<uint8_t, cw::devpkt::kSize> p;
    // Engine() runs only after WithDevicePacket succeeded, so the engine exists there.
    return WithDevicePacket(p.data()) ? cw::devinfo::TimeSource(p.data(), Engine()->DevFormat()) : -1;
}

std::string GetLidarDataDll::GetFPGA_Verdion()
{
    std::array<uint8_t, cw::devpkt::kSize> p;
    return WithDevicePacket(p.data()) ? cw::devinfo::FirmwareVersion(p.data(), Engine()->DevFormat()) : "-1";
}

std::string GetLidarDataDll::GetGPS_Time()
{
    std::array<uint8_t, cw::devpkt::kSize> p;
    return WithDevicePacket(p.data()) ? cw::devinfo::DateTimeAt(p.data(), m_pContext->GpsTimeOffset) : "-1";
}

std::string GetLidarDataDll::GetGPS_Latitude()
{
    std::array<uint8_t, cw::devpkt::kSize> p;
    const size_t offset = m_pContext->GpsPositionOffset;
    // With the default offset 58, the latitude is read at 58 and its letter at 78.
    return WithDevicePacket(p.data()) ? cw::devinfo::PositionText(p.data(), offset, offset + 20) : "-1";
}

std::string GetLidarDataDll::GetGPS_Longitude()
{
    std::array<uint8_t, cw::devpkt::kSize> p;
    const size_t offset = m_pContext->GpsPositionOffset;
    // With the default offset 58, the longitude is read at 68 and its letter at 79.
    return WithDevicePacket(p.data()) ? cw::devinfo::PositionText(p.data(), offset + 10, offset + 21) : "-1";
}

bool GetLidarDataDll::SetCalibrationParam(int channel, float actualDistance, bool run, std::vector<float> window,
                                          std::string path, bool finish)
{
    auto* engine = EngineOrNotice();
    // The engine takes the run flag before the distance, the reverse of this method's parameter
    // order.
    return engine && engine->SetCalibrationParam(channel, run, actualDistance, std::move(window), std::move(path), finish);
}
