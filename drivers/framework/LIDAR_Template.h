#pragma once
// Base of every model engine: settings written through the exported class, the packet
// queue between the receiving thread and the decoder thread, the last device packet and
// the command packet, the working and published clouds, callbacks, colouring and the
// decoder thread's life.
#include "CalendarSeconds.h"
#include "CloudPool.h"
#include "DatagramLossReport.h"
#include "LidarConfig.h"
#include "LidarData.h"
#include "LidarTypes.h"
#include "PacketQueue.h"
#include "PointColouring.h"

#include <WholeRecordFile.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LIDAR_Template : public Listener {
public:
    static constexpr size_t kOffLineBufferSize = 56280;
    static constexpr int kTableSize = 360000;  // one entry per 0.001 degree
    // No real frame of most models comes near this many points (see FrameOverLimit).
    static constexpr size_t kFramePointLimit = 1000000;

    LIDAR_Template();
    ~LIDAR_Template() override;
    LIDAR_Template(const LIDAR_Template&) = delete;
    LIDAR_Template& operator=(const LIDAR_Template&) = delete;

    // Takes one datagram from the receive thread or the playback entry.
    void ReceiveLidarData(int type, const unsigned char* data, int length) override;
    // The decoder thread's loop; every model supplies it (usually through RunDecoderLoop).
    virtual void LidarParseThread() = 0;
    // Hands the finished frame to the callbacks and starts new, empty clouds.
    virtual void PublishFrame();
    virtual void SetIntensityRGB(PointInfo* point);
    // Command slots: the base writes the motor speed and refuses the other three.
    virtual bool setLidarRotateSpeed(int rpm);
    virtual bool setLidarRotateState(int value);
    virtual bool setLidarSoureSelection(int value);
    virtual bool setLidarWorkState(int value);

    // Decoder thread life.
    void StartParseThread();
    // Stop request for both threads; wakes the receive thread and any waiting feeder.
    void RequestStop();
    // Waits until the decoder and receive threads have ended.
    void JoinThreads();
    bool IsParseThreadRunning() const { return m_bRunning; }

    void SetPointRGB(PointInfo* point, _SetRGB_Type type);
    void SendUTCTimeMessage();
    void MessFunction(int code, std::string text);
    // Index of an angle in the sine and cosine tables: thousandths of a degree, truncated
    // toward zero, reduced into 0..359,999. Inline: it runs for every decoded point.
    static int AngleToTableIndex(float degrees)
    {
        long long index = static_cast<long long>(static_cast<double>(degrees) * 1000.0) % kTableSize;
        return static_cast<int>(index < 0 ? index + kTableSize : index);
    }
    static const std::vector<double>& CosTable();
    static const std::vector<double>& SinTable();
    // Table reads for the decoders' inner loops.
    double TableSin(float degrees) const { return m_SinEntries[AngleToTableIndex(degrees)]; }
    double TableCos(float degrees) const { return m_CosEntries[AngleToTableIndex(degrees)]; }

    // Playback entry (after the exported class's checks).
    void FeedOffLine(const unsigned char* packet, unsigned short length, int type, int index);
    void SetOffLineEnd() { m_bOffLineEnd = true; }
    void SetNetwork(unsigned dataPort, unsigned devPort, std::string computerIP);
    bool StartReceiver();

    // Command packet and device-packet values.
    bool PrepareCommandPacket();
    bool SendCommandPacket(const unsigned char* packet, std::string address);
    bool SendCommand();
    bool SetAddressField(const std::string& text, bool lidar);
    bool SetPortField(size_t offset, int port);
    // Writes one byte of the command packet being built (model command slots).
    void SetCommandByte(size_t offset, uint8_t value);
    // Starts or continues the command packet for a setter or a model slot; without a usable
    // device packet the refusal is posted a second time, as every setter does.
    bool StartModelCommand();
    // The command packet being built, as it would be sent.
    std::array<uint8_t, 1206> CommandPacketCopy();
    // Copies the first 1206 bytes of the last device packet; false (with 10023) without one.
    bool CopyDevicePacket(uint8_t* out);
    std::string LidarIP();
    int DevFormat() const { return m_DevFormat; }

    // Calibration acquisition: see AddCalibrationRow.
    bool SetCalibrationParam(int channel, bool run, float actualDistance, std::vector<float> window,
                             std::string path, bool finish);

    // Callbacks (pointers owned by the caller).
    std::atomic<LidarFrameVectorCallback*> m_pVectorCallback{nullptr};
    std::atomic<LidarFrameVectorPtrCallback*> m_pVectorPtrCallback{nullptr};
    std::atomic<LidarFrameCloudCallback*> m_pCloudCallback{nullptr};
    std::atomic<LidarFrameCloud3Callback*> m_pCloud3Callback{nullptr};
    std::atomic<LidarDevDataCallback*> m_pDevCallback{nullptr};
    std::atomic<LidarMessageCallback*> m_pMessageCallback{nullptr};

    // View and decoding settings, read per point by the decoder thread.
    std::atomic<bool> m_bSelectRange{false};
    std::array<std::atomic<float>, 6> m_SelectRange{};  // xmin, ymin, zmin, xmax, ymax, zmax, metres
    std::atomic<int> m_EchoSelect{0};                    // 0 both echoes, 1 first, 2 second
    std::atomic<int> m_RGBType{RGB_INTENSITY};
    std::atomic<int> m_bUseColorTable{0};
    std::atomic<bool> m_bFilterDistanceZero{true};
    std::atomic<float> m_HAngleMin{0.0f};                // degrees
    std::atomic<float> m_HAngleMax{360.0f};              // degrees
    std::array<std::atomic<int>, 256> m_ChannelEnable;
    std::atomic<int> m_LineSetParam{0};
    void SetLidarSetParam(int kind, const std::vector<float>& values);
    int LidarSetParamType() const { return m_LidarSetParamType; }  // read per datagram by decoders
    std::vector<float> LidarSetParamValues();

    // Frame values handed with every frame.
    std::atomic<int> FrameDisplayFlag{1};
    std::atomic<int> ReturnMode{-1};
    std::atomic<int> LidarSubType{-1};

    // Vector frame forms: the ready flag follows every publication.
    bool IsFrameReady() const { return m_bFrameReady; }
    MuchLidarFrame TakeLastFrame();
    MuchLidarFramePtr TakeLastFramePtr();

    LidarData* Receiver() { return m_pLidarData.get(); }
    const LidarConfig& Config() const { return *m_pConfig; }
    uint64_t DroppedPackets() const { return m_PacketQueue.Dropped(); }
    // Datagrams lost so far: in the kernel, in the queue, or too short to decode.
    DatagramLosses Losses() const;
    // Shortest time between two reports of lost datagrams (5 s).
    void SetLossReportInterval(std::chrono::milliseconds interval);

    std::atomic<bool> m_bOffLine{false};
    std::atomic<bool> m_bOffLineEnd{false};
    std::atomic<int> m_OffLineIndex{1};

protected:
    // The decoder loop the models share: takes each queued datagram into a work buffer of
    // packetSize bytes (zero-filled past a shorter datagram, cut after a longer one), hands
    // it to decode, sleeps 1 ms on an empty queue, runs the playback end, and empties the
    // queue when it leaves.
    void RunDecoderLoop(size_t packetSize, const std::function<void(std::vector<uint8_t>&)>& decode);
    // The same loop for models that must know how many bytes the datagram really had
    // (a shorter one is zero-filled in the work buffer).
    using SizedDecode = std::function<void(std::vector<uint8_t>& work, size_t datagramLength)>;
    void RunSizedDecoderLoop(size_t packetSize, const SizedDecode& decode);
    // True (after the final callbacks) when a playback has ended and the queue is empty.
    bool FinishPlaybackIfDone();
    // A data datagram too short for the model, counted and reported with the other losses.
    void CountShortDatagram() { ++m_ShortDatagrams; }
    // True when the frame being built holds more than `limit` points: its end never came
    // (a scan that never reaches the cut, a lost marker). The decoder then drops the frame's
    // further points, so memory stays bounded, and "Frame synchronization failure!" is posted
    // once per frame: the decoders clear m_bSyncError at each frame end.
    bool FrameOverLimit(size_t points, size_t limit = kFramePointLimit)
    {
        if (points <= limit)
            return false;
        if (!m_bSyncError)
            MessFunction(LIDAR_MSG_FRAME_SYNC, cw::msg::kFrameSync);
        m_bSyncError = 1;
        return true;
    }

    // Point admission, in the order the decoders apply it.
    void CountNonZero(float distance)
    {
        if (m_NonZeroCount <= 30 && (distance > 1e-8f || distance < -1e-8f))
            ++m_NonZeroCount;
    }
    bool PassesDistanceFilter(float distance) const { return !(m_bFilterDistanceZero && distance <= 0.0f); }
    bool ChannelEnabled(int channel) const { return channel >= 0 && channel < 256 && m_ChannelEnable[channel] != 0; }
    bool InHAngleWindow(float hAngle) const { return hAngle >= m_HAngleMin && hAngle <= m_HAngleMax; }
    // The selection box as it stands, taken once per datagram.
    struct SelectionBox {
        bool on = false;
        float xMin = 0, yMin = 0, zMin = 0, xMax = 0, yMax = 0, zMax = 0;  // metres
        bool Contains(const PointInfo& p) const
        {
            return on && xMin <= p.x && p.x <= xMax && yMin <= p.y && p.y <= yMax && zMin <= p.z && p.z <= zMax;
        }
    };
    SelectionBox TakeSelectionBox() const;
    // Appends an admitted point to cloud 0, and to cloud 1 when it lies in the selection box.
    // The working clouds take their width and height when they are published.
    void AppendPoint(const PointInfo& point)
    {
        m_Cloud[0]->transient_push_back(point);
        if (TakeSelectionBox().Contains(point))
            m_Cloud[1]->transient_push_back(point);
    }
    // The colouring of the current colour type and table switch, for a datagram's points.
    const PointColouring& PrepareColouring();
    // The acquisition as a decoder sees it for one datagram.
    struct CalibrationGate {
        bool active = false;     // running and not told to finish
        bool hasWindow = false;  // the host gave at least four window values
        float hMin = 0, hMax = 0, vMin = 0, vMax = 0;  // degrees, exclusive bounds
        float targetMm = 0;      // 0: rows are not limited by distance
        uint64_t rowFile = 0;    // the number of the open file that takes rows; 0: no rows
        // Strictly inside the window and, with a target, strictly within 2 m of it. A window
        // of fewer than four values accepts nothing.
        bool Accepts(float hAngle, float vAngle, float distanceMetres) const;
    };
    CalibrationGate CalibrationState();
    // A datagram's rows are gathered in a reused buffer and written together at its end:
    // one write a datagram instead of one a row in the decoder thread. AddCalibrationRow
    // keeps a row when the gate's acquisition writes rows; WriteCalibrationRows writes the
    // gathered rows if that same file still takes them (a stop or a new start in between
    // drops them) and empties the buffer. Call it once at the end of every datagram.
    void AddCalibrationRow(const CalibrationGate& gate, int channel, float lidarDistance, float pulseWidth);
    void WriteCalibrationRows(const CalibrationGate& gate);
    // "<what><path>: <reason>", for the notice of a failed acquisition file (lock held).
    std::string CalibrationFileFailure(const char* what) const;
    // The number of the open file when rows go to it now, else 0 (lock held).
    uint64_t CalibrationRowFile() const;
    // m_DevTime as seconds since 1970, converted as UTC or as local time; -1 (and the
    // "parse error" text) when the date cannot be converted.
    double DevTimeToSeconds(bool localTime);
    CalendarSeconds m_Calendar;  // decoder thread

    const double* const m_SinEntries = SinTable().data();
    const double* const m_CosEntries = CosTable().data();

    // Decoder-thread state.
    std::array<FramePtr, 3> m_Cloud;           // 0 all points, 1 selection box, 2 model-specific
    std::array<FramePtr, 3> m_PublishedCloud;  // last handed to the callbacks
    MuchLidarFrame m_FrameVector;
    MuchLidarFramePtr m_FrameVectorPtr;
    std::mutex m_LastFrameMutex;  // the last vectors are read by the host's thread
    MuchLidarFrame m_LastFrame;
    MuchLidarFramePtr m_LastFramePtr;
    std::atomic<bool> m_bFrameReady{false};
    int m_NonZeroCount = 0;
    int m_bSyncError = 0;
    struct PacketTiming {
        double subSecond = 0;     // raw sub-second value of the last packet
        double time = 0;          // seconds since 1970 UTC
        double previousTime = 0;
        double step = 0;          // per record
    } m_PacketTime;
    std::array<int, 6> m_DevTime{2000, 0, 0, 0, 0, 0};  // year, month, day, hour, minute, second
    int m_LastUTCSecond = -1;
    std::string m_TimeSource = "gps";
    int m_DevFormat = 1;

    // Calibration acquisition state, guarded by m_CalibrationMutex.
    std::mutex m_CalibrationMutex;
    bool m_CalibrationRun = false;
    bool m_CalibrationFinish = false;
    float m_CalibrationDistance = 0;  // millimetres
    std::vector<float> m_CalibrationWindow;
    std::string m_CalibrationPath;
    // Whole rows only: the rows of a datagram that do not fit (a full disk) are cut back to
    // the last whole row, the file closed and the failure posted as a notice.
    cw::WholeRecordFile m_CalibrationFile;
    uint64_t m_CalibrationFileNumber = 0;  // counts the opens: rows go only to the file they were taken for
    bool m_CalibrationRowsHeld = false;  // a start came while the file was open: no rows until a stop
    std::string m_CalibrationRows;       // decoder thread: the current datagram's rows

    unsigned m_DataPort = 2368;
    unsigned m_DevPort = 2369;
    std::string m_ComputerIP = "192.168.1.102";

private:
    void ReplaceWorkingClouds();
    // Whether the colour of a point of this type comes from a colour-bar table.
    bool UsesColourTable(int type, int useTable) const;
    void SetPointRGB(PointInfo* point, _SetRGB_Type type, int useTable);
    void ParseThreadMain();
    // Posts the report of lost datagrams when one is due (decoder thread).
    void ReportLossesIfDue();

    PointColouring m_Colouring;  // decoder thread
    int m_ColouringType = -1, m_ColouringTable = -1;  // what it was prepared for
    bool m_bColouringReady = false;

    CloudPool m_CloudPool;
    size_t m_LastFrameSize = 0;
    PacketQueue m_PacketQueue;
    std::atomic<uint64_t> m_ShortDatagrams{0};
    std::atomic<long long> m_LossReportIntervalMs{DatagramLossReport::kDefaultInterval.count()};
    DatagramLossReport m_LossReport;  // decoder thread
    std::unique_ptr<LidarConfig> m_pConfig;
    std::unique_ptr<LidarData> m_pLidarData;
    std::thread m_ParseThread;
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bStop{false};
    std::mutex m_ThreadMutex;  // start and join of the decoder thread

    std::mutex m_SetParamMutex;
    std::atomic<int> m_LidarSetParamType{0};
    std::vector<float> m_LidarSetParamValues;

    // Device packet, command packet and their flags.
    std::mutex m_DevMutex;
    std::array<uint8_t, 1212> m_DevPacket{};
    bool m_bHaveDevPacket = false;
    bool m_bCommandSent = true;
    std::array<uint8_t, 1206> m_CommandPacket{};
    std::string m_LidarIP;
    // The packet the device callback sees: stable while the callback runs.
    std::mutex m_DevCallbackMutex;
    std::array<uint8_t, 1212> m_DevCallbackPacket{};
};
