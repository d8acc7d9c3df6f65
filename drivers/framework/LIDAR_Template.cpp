/*
 * The per-model decoding engine. Datagrams come from the receiver or from playback into
 * ReceiveLidarData, which queues the full-sized ones and keeps the last device packet. The model's
 * parse thread drains the queue through RunDecoderLoop, which also posts loss reports and ends a
 * playback once the queue is empty. Decoded points fill the working clouds, and PublishFrame hands
 * them to the callbacks. Setters edit a command packet that PrepareCommandPacket copies from the
 * last device packet, and SendCommand sends it. The device packet, command packet and lidar
 * address share m_DevMutex; calibration state has its own lock.
 */
#include "LIDAR_Template.h"

#include "ByteOrder.h"
#include "CommandPacket.h"
#include "DevicePacketLayout.h"

#include <NumberText.h>
#include <Sleep.h>
#include <UdpSocket.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>

namespace {

// Entry i holds the value at i thousandths of a degree; for example, i = 90000 is 90 degrees, so
// its cosine is close to 0.
std::vector<double> BuildTable(double (*function)(double))
{
    std::vector<double> table(LIDAR_Template::kTableSize);
    for (int i = 0; i < LIDAR_Template::kTableSize; ++i)
        table[i] = function(i / 1000.0 * 3.1415926 / 180.0);
    return table;
}

// Blue to cyan to green to yellow to red over 0..255, components modulo 256.
void Ramp(PointInfo* point, int v)
{
    // Example: v = 100 gives red 144, green 255 and blue 0. A channel ramp 8 * 40 = 320 goes past
    // 255: green = 255 - (384 % 256) = 127 and red = 255.
    int red, green, blue;
    if (v < 32) {
        red = 0, green = 8 * v, blue = 255;
    } else if (v < 64) {
        red = 0, green = 255, blue = 255 - 8 * (v - 32);
    } else if (v < 128) {
        red = 4 * (v - 64), green = 255, blue = 0;
    } else {
        red = 255, green = 255 - (2 * (v - 128)) % 256, blue = 0;
    }
    point->r = static_cast<uint8_t>(red & 0xFF);
    point->g = static_cast<uint8_t>(green & 0xFF);
    point->b = static_cast<uint8_t>(blue & 0xFF);
}

void SetColor(PointInfo* point, uint8_t red, uint8_t green, uint8_t blue)
{
    point->r = red;
    point->g = green;
    point->b = blue;
}

// A packed colour of PointColouring (alpha 255).
void SetColor(PointInfo* point, uint32_t packed)
{
    // Replaces the whole word, alpha included.
    point->rgba = packed;
}

}  // namespace

const std::vector<double>& LIDAR_Template::CosTable()
{
    // A function-local static is built once, on first use, even when threads race to it.
    static const std::vector<double> table = BuildTable([](double a) { return std::cos(a); });
    return table;
}

const std::vector<double>& LIDAR_Template::SinTable()
{
    static const std::vector<double> table = BuildTable([](double a) { return std::sin(a); });
    return table;
}

LIDAR_Template::LIDAR_Template()
    : m_pConfig(std::make_unique<LidarConfig>()), m_pLidarData(std::make_unique<LidarData>())
{
    for (auto& enable : m_ChannelEnable)
        enable = 1;
    for (auto& bound : m_SelectRange)
        bound = 0.0f;
    // Building both tables here keeps that cost out of the parse thread.
    CosTable();
    SinTable();
    // Registers the engine with the receiver object before any datagram can arrive.
    m_pLidarData->AddListener(this);
    // The working clouds must exist before the first point is decoded.
    ReplaceWorkingClouds();
    m_pConfig->LoadColorbar();
    m_pConfig->LoadConfigIni();
}

LIDAR_Template::~LIDAR_Template()
{
    // Threads are stopped and joined before the listener is removed, so none calls into a
    // half-destroyed engine.
    RequestStop();
    JoinThreads();
    m_pLidarData->RemoveListener(this);
    m_pLidarData.reset();
    // Closed under its lock, which every other calibration file access also takes.
    std::lock_guard<std::mutex> lock(m_CalibrationMutex);
    m_CalibrationFile.close();
}

// ---- threads ----------------------------------------------------------------------------

void LIDAR_Template::StartParseThread()
{
    std::lock_guard<std::mutex> lock(m_ThreadMutex);
    // A running thread is never started twice; a playback that is still running just keeps
    // receiving datagrams.
    if (m_bRunning)
        return;
    // A thread that ended after a playback is joined before the next one starts.
    if (m_ParseThread.joinable())
        m_ParseThread.join();
    m_bStop = false;
    m_bRunning = true;
    // RequestStop abandoned the queue, so it is reopened before the new thread pops.
    m_PacketQueue.Reopen();
    m_ParseThread = std::thread(&LIDAR_Template::ParseThreadMain, this);
}

void LIDAR_Template::ParseThreadMain()
{
    LidarParseThread();
    // Cleared when the model loop returns, so a later playback or start can launch a new thread.
    m_bRunning = false;
}

// Only signals; the caller waits with JoinThreads.
void LIDAR_Template::RequestStop()
{
    m_bStop = true;
    m_bRunning = false;
    m_PacketQueue.Abandon();
    m_pLidarData->RequestStop();
}

void LIDAR_Template::JoinThreads()
{
    {
        std::lock_guard<std::mutex> lock(m_ThreadMutex);
        if (m_ParseThread.joinable())
            m_ParseThread.join();
    }
    // The receiver is joined outside m_ThreadMutex.
    m_pLidarData->Join();
}

void LIDAR_Template::RunDecoderLoop(size_t packetSize, const std::function<void(std::vector<uint8_t>&)>& decode)
{
    RunSizedDecoderLoop(packetSize, [&decode](std::vector<uint8_t>& work, size_t) { decode(work); });
}

void LIDAR_Template::RunSizedDecoderLoop(size_t packetSize, const SizedDecode& decode)
{
    std::vector<uint8_t> work;
    while (!m_bStop) {
        if (m_PacketQueue.Pop(work)) {
            const size_t length = work.size();
            // A longer datagram is cut to packetSize as well; decode still gets the length that
            // arrived, for example 1210 for a 1206-byte model.
            work.resize(packetSize);  // zero-fills past a shorter datagram
            decode(work, length);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Both checks also run on idle turns, so a playback whose last datagram was already
        // decoded still ends.
        ReportLossesIfDue();
        if (FinishPlaybackIfDone())
            break;
    }
    // Cleared so that the next run starts without stale datagrams.
    m_PacketQueue.Clear();
}

DatagramLosses LIDAR_Template::Losses() const
{
    return {m_pLidarData->KernelDroppedDatagrams(), m_PacketQueue.Dropped(), m_ShortDatagrams};
}

void LIDAR_Template::SetLossReportInterval(std::chrono::milliseconds interval)
{
    // Stored as a count so the host can change it while the parse thread reads it.
    m_LossReportIntervalMs = interval.count();
}

void LIDAR_Template::ReportLossesIfDue()
{
    // Runs once per datagram: the clock is read only while there is something to tell.
    const DatagramLosses totals = Losses();
    // This also returns when a counter has gone down below what was reported.
    if (totals.Total() <= m_LossReport.ReportedTotal())
        return;
    // Read again each time, so a changed interval takes effect at the next report.
    m_LossReport.SetInterval(std::chrono::milliseconds(m_LossReportIntervalMs.load()));
    if (const auto report = m_LossReport.Poll(totals, DatagramLossReport::Clock::now()))
        MessFunction(LIDAR_MSG_DATAGRAMS_LOST, *report);
}

bool LIDAR_Template::FinishPlaybackIfDone()
{
    // A playback ends only after the end mark has come and every queued datagram has been decoded.
    if (!m_bOffLine || !m_bOffLineEnd || !m_PacketQueue.Empty())
        return false;
    if (auto* callback = m_pVectorCallback.load(); callback && *callback)
        (*callback)(m_FrameVector, 2);
    if (auto* callback = m_pVectorPtrCallback.load(); callback && *callback) {
        std::lock_guard<std::mutex> lock(m_LastFrameMutex);
        if (m_LastFramePtr)
            (*callback)(m_LastFramePtr, 2);
    }
    // The last frame is shown once more; there is nothing to repeat when none was published.
    if (m_PublishedCloud[0]) {
        if (auto* callback = m_pCloudCallback.load(); callback && *callback)
            (*callback)(m_PublishedCloud[0], m_PublishedCloud[1], FrameDisplayFlag, ReturnMode, LidarSubType,
                        m_LineSetParam);
        if (auto* callback = m_pCloud3Callback.load(); callback && *callback)
            (*callback)(m_PublishedCloud[0], m_PublishedCloud[2], m_PublishedCloud[1], FrameDisplayFlag, ReturnMode,
                        LidarSubType);
    }
    // Setting the stop flag makes the decoder loop exit, and the true result makes it break at
    // once.
    m_bStop = true;
    m_bRunning = false;
    m_pLidarData->RequestStop();
    return true;
}

// ---- datagrams --------------------------------------------------------------------------

void LIDAR_Template::ReceiveLidarData(int type, const unsigned char* data, int length)
{
    if (type != LIDAR_DATA_POINT && type != LIDAR_DATA_DEVICE)
        return;
    // The length is taken as 16 bits, the width of a datagram length.
    const size_t size = static_cast<uint16_t>(length);
    // Only datagrams of at least 1206 bytes are queued, device packets as well as point datagrams.
    if (size > 1205)
        m_PacketQueue.Push(data, size, m_bOffLine);
    if (type != LIDAR_DATA_DEVICE) {
        // Short point datagrams are counted as losses; a short device packet is not counted, but
        // it is still stored below.
        if (size <= 1205)
            CountShortDatagram();
        return;
    }

    const bool headerOk = cw::devpkt::hasDeviceHeader(data, size);
    // At most the stored size is kept, and the rest of the buffer is zeroed.
    const size_t stored = std::min(size, m_DevPacket.size());
    {
        std::lock_guard<std::mutex> lock(m_DevMutex);
        // A short packet must not show bytes of the previous one.
        std::memcpy(m_DevPacket.data(), data, stored);
        std::memset(m_DevPacket.data() + stored, 0, m_DevPacket.size() - stored);
        if (headerOk)
            m_LidarIP = cw::devinfo::AddressAt(m_DevPacket.data(), cw::devpkt::kLidarIP);
    }
    if (!headerOk)
        return;
    {
        std::lock_guard<std::mutex> lock(m_DevCallbackMutex);
        // The callback gets its own copy under a second lock, so it runs without holding
        // m_DevMutex.
        std::memcpy(m_DevCallbackPacket.data(), data, stored);
        std::memset(m_DevCallbackPacket.data() + stored, 0, m_DevCallbackPacket.size() - stored);
        if (auto* callback = m_pDevCallback.load(); callback && *callback)
            (*callback)(m_DevCallbackPacket.data(), m_bOffLine ? 1 : 0);
    }
    std::lock_guard<std::mutex> lock(m_DevMutex);
    // Set last, after the callback, so getters and commands take only a packet whose header
    // matched.
    m_bHaveDevPacket = true;
}

void LIDAR_Template::FeedOffLine(const unsigned char* packet, unsigned short length, int type, int index)
{
    // The playback flags are set before the thread starts, so the loop sees a playback from its
    // first turn.
    m_bOffLine = true;
    m_bOffLineEnd = false;
    StartParseThread();
    m_OffLineIndex = index;
    ReceiveLidarData(type, packet, length);
}

void LIDAR_Template::SetNetwork(unsigned dataPort, unsigned devPort, std::string computerIP)
{
    // Only stores the values; StartReceiver opens the receiver with them.
    m_DataPort = dataPort;
    m_DevPort = devPort;
    m_ComputerIP = std::move(computerIP);
    m_bOffLine = false;
    m_bOffLineEnd = false;
}

bool LIDAR_Template::StartReceiver()
{
    m_bOffLine = false;
    m_bOffLineEnd = false;
    return m_pLidarData->Start(m_DataPort, m_DevPort, m_ComputerIP);
}

// ---- frames -----------------------------------------------------------------------------

void LIDAR_Template::ReplaceWorkingClouds()
{
    // The main cloud is requested with the last frame's point count, the other two with 0.
    m_Cloud[0] = m_CloudPool.Acquire(m_LastFrameSize);
    m_Cloud[1] = m_CloudPool.Acquire(0);
    m_Cloud[2] = m_CloudPool.Acquire(0);
}

LIDAR_Template::SelectionBox LIDAR_Template::TakeSelectionBox() const
{
    SelectionBox box;
    box.on = m_bSelectRange;
    box.xMin = m_SelectRange[0], box.yMin = m_SelectRange[1], box.zMin = m_SelectRange[2];
    box.xMax = m_SelectRange[3], box.yMax = m_SelectRange[4], box.zMax = m_SelectRange[5];
    return box;
}

void LIDAR_Template::PublishFrame()
{
    // The vector forms are published only when the model filled them.
    if (!m_FrameVector.empty()) {
        if (auto* callback = m_pVectorCallback.load(); callback && *callback)
            (*callback)(m_FrameVector, FrameDisplayFlag);
        std::lock_guard<std::mutex> lock(m_LastFrameMutex);
        m_LastFrame = m_FrameVector;
    }
    if (m_FrameVectorPtr) {
        if (auto* callback = m_pVectorPtrCallback.load(); callback && *callback)
            (*callback)(m_FrameVectorPtr, FrameDisplayFlag);
        std::lock_guard<std::mutex> lock(m_LastFrameMutex);
        m_LastFramePtr = m_FrameVectorPtr;
        // A fresh frame replaces the published one, so the holder keeps the published frame
        // unchanged.
        m_FrameVectorPtr = std::make_shared<MuchLidarFrame>();
    }
    for (const FramePtr& cloud : m_Cloud) {
        // Each cloud becomes a single row whose width is its point count.
        cloud->width = static_cast<uint32_t>(cloud->points.size());
        cloud->height = 1;
    }
    auto* cloudCallback = m_pCloudCallback.load();
    auto* cloud3Callback = m_pCloud3Callback.load();
    if ((cloudCallback && *cloudCallback) || (cloud3Callback && *cloud3Callback))
        m_PublishedCloud = m_Cloud;
    if (cloudCallback && *cloudCallback)
        (*cloudCallback)(m_PublishedCloud[0], m_PublishedCloud[1], FrameDisplayFlag, ReturnMode, LidarSubType,
                         m_LineSetParam);
    if (cloud3Callback && *cloud3Callback)
        (*cloud3Callback)(m_PublishedCloud[0], m_PublishedCloud[2], m_PublishedCloud[1], FrameDisplayFlag, ReturnMode,
                          LidarSubType);
    m_LastFrameSize = m_Cloud[0]->size();
    // New working clouds are taken, so decoding the next frame never writes into the published
    // ones.
    ReplaceWorkingClouds();
    // Fewer than 20 points with a non-zero distance in the frame post the zero-distance message.
    if (m_NonZeroCount < 20)
        MessFunction(LIDAR_MSG_ZERO_DISTANCE, cw::msg::kZeroDistance);
    m_NonZeroCount = 0;
    m_bFrameReady = true;
    m_FrameVector.clear();
}

// ---- colour and messages ----------------------------------------------------------------

bool LIDAR_Template::UsesColourTable(int type, int useTable) const
{
    // A table number beyond the loaded tables falls back to the colouring by kind.
    return useTable == 1 && type >= 0 && type < m_pConfig->TableCount();
}

void LIDAR_Template::SetPointRGB(PointInfo* point, _SetRGB_Type type)
{
    SetPointRGB(point, type, m_bUseColorTable);
}

void LIDAR_Template::SetPointRGB(PointInfo* point, _SetRGB_Type type, int useTable)
{
    // Alpha is set first; the packed height and azimuth colours overwrite it with their own.
    point->a = 255;
    if (UsesColourTable(type, useTable)) {
        // The table row is the colour type and the column is the point's intensity.
        const ColorEntry& entry = m_pConfig->ColorTables()[type][point->Intensity];
        SetColor(point, entry.r, entry.g, entry.b);
        return;
    }
    switch (type) {
    case RGB_INTENSITY:
        SetIntensityRGB(point);
        break;
    case RGB_WHITE:
        SetColor(point, 255, 255, 255);
        break;
    case RGB_HEIGHT:
        SetColor(point, PointColouring::HeightColour(point->z));
        break;
    case RGB_AZIMUTH:
        SetColor(point, PointColouring::AzimuthColour(point->H_angle));
        break;
    case RGB_CHANNEL:
        Ramp(point, 8 * point->Channel);
        break;
    default:
        break;
    }
}

const PointColouring& LIDAR_Template::PrepareColouring()
{
    // Both settings are read once, so a change made during this call cannot mix them.
    const int type = m_RGBType, useTable = m_bUseColorTable;
    // The rule is rebuilt only when the colour type or the table flag has changed since the last
    // call.
    if (m_bColouringReady && type == m_ColouringType && useTable == m_ColouringTable)
        return m_Colouring;
    using Rule = PointColouring::Rule;
    Rule rule = Rule::AlphaOnly;
    if (UsesColourTable(type, useTable) || type == RGB_INTENSITY || type == RGB_WHITE)
        rule = Rule::ByIntensity;
    else if (type == RGB_CHANNEL)
        rule = Rule::ByChannel;
    else if (type == RGB_HEIGHT)
        rule = Rule::ByHeight;
    else if (type == RGB_AZIMUTH)
        rule = Rule::ByAzimuth;
    // The byte rules take their colours from SetPointRGB itself, and so from the model's
    // intensity colours.
    if (rule == Rule::ByIntensity || rule == Rule::ByChannel) {
        for (int v = 0; v < 256; ++v) {
            PointInfo point{};
            (rule == Rule::ByIntensity ? point.Intensity : point.Channel) = static_cast<uint8_t>(v);
            SetPointRGB(&point, static_cast<_SetRGB_Type>(type), useTable);
            // Each of the 256 entries is the colour a point gets when only that byte is set.
            m_Colouring.byByte[v] = point.rgba;
        }
    }
    m_Colouring.rule = rule;
    m_ColouringType = type;
    m_ColouringTable = useTable;
    m_bColouringReady = true;
    return m_Colouring;
}

void LIDAR_Template::SetIntensityRGB(PointInfo* point)
{
    Ramp(point, point->Intensity);
}

void LIDAR_Template::SendUTCTimeMessage()
{
    // Posts at most once for each new value of the seconds field; m_DevTime holds year, month,
    // day, hour, minute and second.
    if (m_DevTime[5] == m_LastUTCSecond)
        return;
    m_LastUTCSecond = m_DevTime[5];
    MessFunction(LIDAR_MSG_UTC_TIME, cw::devinfo::FormatDateTime(m_DevTime[0], m_DevTime[1], m_DevTime[2],
                                                                 m_DevTime[3], m_DevTime[4], m_DevTime[5]));
}

void LIDAR_Template::MessFunction(int code, std::string text)
{
    // Codes below 50 are printed and reach the callback with a newline added; higher codes reach
    // only the callback, unchanged.
    if (code < 50) {
        text += "\n";
        std::cout << text << std::flush;
    }
    if (auto* callback = m_pMessageCallback.load(); callback && *callback)
        (*callback)(text, code);
}

MuchLidarFrame LIDAR_Template::TakeLastFrame()
{
    // The ready flag is cleared before the copy, so a frame published during the copy sets it
    // again.
    m_bFrameReady = false;
    std::lock_guard<std::mutex> lock(m_LastFrameMutex);
    return m_LastFrame;
}

MuchLidarFramePtr LIDAR_Template::TakeLastFramePtr()
{
    m_bFrameReady = false;
    std::lock_guard<std::mutex> lock(m_LastFrameMutex);
    return m_LastFramePtr;
}

void LIDAR_Template::SetLidarSetParam(int kind, const std::vector<float>& values)
{
    // Kind and values change together under the lock, so the parse thread never reads one without
    // the other.
    std::lock_guard<std::mutex> lock(m_SetParamMutex);
    m_LidarSetParamType = kind;
    m_LidarSetParamValues = values;
}

std::vector<float> LIDAR_Template::LidarSetParamValues()
{
    std::lock_guard<std::mutex> lock(m_SetParamMutex);
    return m_LidarSetParamValues;
}

// ---- command packets --------------------------------------------------------------------

bool LIDAR_Template::PrepareCommandPacket()
{
    {
        std::lock_guard<std::mutex> lock(m_DevMutex);
        // Until the packet is sent, each setter keeps adding to the same packet.
        if (!m_bCommandSent)
            return true;
        if (m_bHaveDevPacket) {
            // The flag is cleared, so after this start the device-packet getters report no packet
            // until the next one arrives.
            m_bHaveDevPacket = false;
            m_bCommandSent = false;
            cw::cmd::StartCommandPacket(m_DevPacket.data(), m_CommandPacket.data());
            return true;
        }
    }
    // Posted after the lock is released.
    MessFunction(LIDAR_MSG_NO_DEVICE_PACKET, cw::msg::kNoDevicePacket);
    return false;
}

bool LIDAR_Template::setLidarRotateSpeed(int rpm)
{
    std::lock_guard<std::mutex> lock(m_DevMutex);
    // Written as 16 bits, big-endian like every number in the packet.
    cw::putBe16(m_CommandPacket.data() + cw::devpkt::kMotorSpeed, static_cast<uint32_t>(rpm));
    return true;
}

bool LIDAR_Template::setLidarRotateState(int)
{
    // This version refuses; a model that supports the field supplies its own.
    MessFunction(LIDAR_MSG_NOT_SUPPORTED, cw::msg::kNoRotateState);
    return false;
}

bool LIDAR_Template::setLidarSoureSelection(int)
{
    MessFunction(LIDAR_MSG_NOT_SUPPORTED, cw::msg::kNoSourceSelection);
    return false;
}

bool LIDAR_Template::setLidarWorkState(int)
{
    MessFunction(LIDAR_MSG_NOT_SUPPORTED, cw::msg::kNoWorkState);
    return false;
}

bool LIDAR_Template::SetAddressField(const std::string& text, bool lidar)
{
    const auto result = cw::cmd::ParseAddress(text, lidar ? cw::cmd::AddressKind::Lidar : cw::cmd::AddressKind::Dest);
    // Every message from the check is posted, in order, also when the address is accepted.
    for (const auto& message : result.messages)
        MessFunction(message.code, message.text);
    if (!result.ok)
        return false;
    std::lock_guard<std::mutex> lock(m_DevMutex);
    // The four bytes go to offset 10 for the lidar address and to offset 14 for the computer
    // address.
    std::memcpy(m_CommandPacket.data() + (lidar ? cw::devpkt::kLidarIP : cw::devpkt::kDestIP), result.bytes.data(), 4);
    return true;
}

bool LIDAR_Template::SetPortField(size_t offset, int port)
{
    std::lock_guard<std::mutex> lock(m_DevMutex);
    cw::putBe16(m_CommandPacket.data() + offset, static_cast<uint32_t>(port));
    return true;
}

void LIDAR_Template::SetCommandByte(size_t offset, uint8_t value)
{
    std::lock_guard<std::mutex> lock(m_DevMutex);
    // An offset past the packet is ignored.
    if (offset < m_CommandPacket.size())
        m_CommandPacket[offset] = value;
}

bool LIDAR_Template::StartModelCommand()
{
    if (PrepareCommandPacket())
        return true;
    MessFunction(LIDAR_MSG_NO_DEVICE_PACKET, cw::msg::kNoDevicePacket);
    return false;
}

std::array<uint8_t, 1206> LIDAR_Template::CommandPacketCopy()
{
    std::lock_guard<std::mutex> lock(m_DevMutex);
    return m_CommandPacket;
}

bool LIDAR_Template::SendCommand()
{
    std::array<uint8_t, 1206> packet;
    std::string address;
    {
        std::lock_guard<std::mutex> lock(m_DevMutex);
        packet = m_CommandPacket;
        // Copied under the lock, so the send below runs without blocking the receiver.
        address = m_LidarIP;
    }
    if (!SendCommandPacket(packet.data(), address))
        return false;
    std::lock_guard<std::mutex> lock(m_DevMutex);
    // Set only after a successful send, so a failed send keeps the packet for another try.
    m_bCommandSent = true;
    return true;
}

bool LIDAR_Template::SendCommandPacket(const unsigned char* packet, std::string address)
{
    // The address of the last valid device packet; if it does not parse, nothing is sent and the
    // send counts as failed.
    const auto target = cw::parseIPv4(address);
    cw::UdpSocket socket;
    // The whole 1206-byte packet goes to port 2368, whatever data port is set.
    const long sent = target && socket.open()
        ? socket.sendTo(*target, cw::devpkt::kCommandPort, packet, cw::devpkt::kSize)
        : -1;
    if (sent < 0) {
        std::printf("发送失败\n");
        return false;
    }
    std::printf("发送成功，发送%d个字符\n", static_cast<int>(sent));
    // After each successful send, the call waits 200 ms before it returns.
    cw::sleepFor(std::chrono::milliseconds(200));
    return true;
}

bool LIDAR_Template::CopyDevicePacket(uint8_t* out)
{
    {
        std::lock_guard<std::mutex> lock(m_DevMutex);
        if (m_bHaveDevPacket) {
            // Only the first 1206 of the stored bytes are copied.
            std::memcpy(out, m_DevPacket.data(), cw::devpkt::kSize);
            return true;
        }
    }
    MessFunction(LIDAR_MSG_NO_DEVICE_PACKET, cw::msg::kNoDevicePacket);
    return false;
}

std::string LIDAR_Template::LidarIP()
{
    std::lock_guard<std::mutex> lock(m_DevMutex);
    return m_LidarIP;
}

// ---- calibration acquisition ------------------------------------------------------------

bool LIDAR_Template::SetCalibrationParam(int, bool run, float actualDistance, std::vector<float> window,
                                         std::string path, bool finish)
{
    std::string failure;
    {
        std::lock_guard<std::mutex> lock(m_CalibrationMutex);
        m_CalibrationRun = run;
        m_CalibrationDistance = actualDistance;
        m_CalibrationPath = path;
        m_CalibrationWindow = std::move(window);
        m_CalibrationFinish = finish;
        if (run && !path.empty()) {
            // Only a start that has a path opens a file.
            if (m_CalibrationFile.isOpen()) {
                // A start while a file is open does not reopen it: no rows until a stop closes it.
                m_CalibrationRowsHeld = true;
            } else {
                m_CalibrationRowsHeld = false;
                // Each new file gets a new number, so rows gathered while an earlier file was open
                // are never written to this one.
                ++m_CalibrationFileNumber;
                if (!m_CalibrationFile.open(path, cw::WholeRecordFile::Mode::Truncate))
                    failure = CalibrationFileFailure("Cannot create the calibration file ");
                else if (!m_CalibrationFile.append(std::string("ID,ActualDistance,LidarDistanc,Diff,PulseWidth,T\n")))
                    failure = CalibrationFileFailure("Cannot write the calibration file ");
            }
        } else if (!run && finish) {
            // A stop with the finish flag closes the file; the rows are no longer held back.
            if (!m_CalibrationFile.close())
                failure = CalibrationFileFailure("Cannot write the calibration file ");
            m_CalibrationRowsHeld = false;
        }
    }
    // Outside the lock: the host may show the message before it returns.
    if (!failure.empty())
        MessFunction(LIDAR_MSG_NOTICE, failure);
    return false;
}

void LIDAR_Template::AddCalibrationRow(const CalibrationGate& gate, int channel, float lidarDistance,
                                       float pulseWidth)
{
    // A row file of 0 means no file takes rows.
    if (gate.rowFile == 0)
        return;
    // Example: a target of 4000 gives 1000, and a lidar distance of 4.0 gives 1000, so the
    // difference is 0.
    const float actual = gate.targetMm * 0.25f;
    const float measured = lidarDistance * 250.0f;
    cw::appendInteger(m_CalibrationRows, channel);
    m_CalibrationRows += ',';
    cw::appendNumber(m_CalibrationRows, actual);
    m_CalibrationRows += ',';
    cw::appendNumber(m_CalibrationRows, measured);
    m_CalibrationRows += ',';
    cw::appendNumber(m_CalibrationRows, measured - actual);
    m_CalibrationRows += ',';
    cw::appendNumber(m_CalibrationRows, pulseWidth * 250.0f);
    m_CalibrationRows += ",T\n";
}

void LIDAR_Template::WriteCalibrationRows(const CalibrationGate& gate)
{
    // Nothing is written when the datagram produced no rows.
    if (m_CalibrationRows.empty())
        return;
    std::string failure;
    {
        std::lock_guard<std::mutex> lock(m_CalibrationMutex);
        // Rows that do not fit are cut back to the last whole one and the file closed: it
        // ends with a whole row, and the failure is told once.
        if (gate.rowFile == CalibrationRowFile() && !m_CalibrationFile.appendRecords(m_CalibrationRows, '\n'))
            failure = CalibrationFileFailure("Cannot write the calibration file ");
    }
    // Rows are dropped when the file has changed or stopped taking rows since the gate was read.
    m_CalibrationRows.clear();  // keeps its room for the next datagram
    if (!failure.empty())
        MessFunction(LIDAR_MSG_NOTICE, failure);
}

// Callers hold m_CalibrationMutex, since this reads the calibration state without locking.
uint64_t LIDAR_Template::CalibrationRowFile() const
{
    const bool takesRows = m_CalibrationRun && !m_CalibrationFinish && !m_CalibrationPath.empty()
        && m_CalibrationFile.isOpen() && !m_CalibrationRowsHeld;
    return takesRows ? m_CalibrationFileNumber : 0;
}

std::string LIDAR_Template::CalibrationFileFailure(const char* what) const
{
    // For example: "Cannot write the calibration file " followed by the path, ": " and the
    // system's error text.
    std::string text = what + m_CalibrationFile.path() + ": " + std::strerror(m_CalibrationFile.error());
    if (m_CalibrationFile.size() > 0)
        text += "; it keeps the rows written before";
    return text;
}

LIDAR_Template::CalibrationGate LIDAR_Template::CalibrationState()
{
    std::lock_guard<std::mutex> lock(m_CalibrationMutex);
    // One snapshot under the lock, so a whole datagram is judged by the same settings.
    CalibrationGate gate;
    gate.active = m_CalibrationRun && !m_CalibrationFinish;
    // Fewer than four window values leave hasWindow false, and every point is then refused.
    gate.hasWindow = m_CalibrationWindow.size() >= 4;
    if (gate.hasWindow) {
        gate.hMin = m_CalibrationWindow[0];
        gate.hMax = m_CalibrationWindow[1];
        gate.vMin = m_CalibrationWindow[2];
        gate.vMax = m_CalibrationWindow[3];
    }
    gate.targetMm = m_CalibrationDistance;
    gate.rowFile = CalibrationRowFile();
    return gate;
}

bool LIDAR_Template::CalibrationGate::Accepts(float hAngle, float vAngle, float distanceMetres) const
{
    // All four bounds are strict, so a point on an edge is refused.
    if (!hasWindow || !(hMin < hAngle && hAngle < hMax && vMin < vAngle && vAngle < vMax))
        return false;
    if (targetMm == 0)
        return true;
    const float millimetres = distanceMetres * 1000.0f;
    // Example: with a target of 5000, 6.5 m gives 6500 inside (3000, 7000) and is taken; 7.2 m is
    // refused.
    return targetMm - 2000 < millimetres && millimetres < targetMm + 2000;
}

double LIDAR_Template::DevTimeToSeconds(bool localTime)
{
    time_t seconds = 0;
    if (!m_Calendar.Convert(m_DevTime, localTime, seconds)) {
        std::cerr << "parse error " << std::strerror(errno) << std::endl;
        // The caller gets -1 when the device time cannot be converted.
        return -1;
    }
    return static_cast<double>(seconds);
}
