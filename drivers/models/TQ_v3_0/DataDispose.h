#pragma once
// Decoder of TQ 3.0 data datagrams for one channel count. It keeps its own frame clouds
// and cuts frames at a fixed azimuth; the engine's parse thread hands finished clouds to
// the frame publication. The 16- and 32-channel decoders differ only in their table and,
// for 32 channels, in two horizontal offsets read from the device packet.
#include <LidarTypes.h>
#include <PointColouring.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

struct TqChannelTable {
    int channels;                           // 16 or 32
    std::array<uint8_t, 32> firingOrder;    // channel of record k of a block
    float vAngleFirst;                      // vertical angle of channel 0, degrees
    float vAngleStep;                       // degrees per channel
    float distanceUnit;                     // metres per count
    double angleTolerance;                  // degrees a device angle may differ from the table
    float cutWindow;                        // degrees above the split angle that end a frame
    double radius;                          // metres, optical centre off the rotation axis
    double phase;                           // degrees
};

class DataDispose {
public:
    // The engine's settings as they stand when a datagram is decoded.
    struct Settings {
        bool filterDistanceZero = true;
        float hAngleMin = 0, hAngleMax = 360;   // degrees; a negative minimum wraps through 0
        int echoSelect = 0;                     // 0 both, 1 first, 2 second
        const PointColouring* colouring = nullptr;
        bool selectRange = false;
        std::array<float, 6> box{};             // xmin, ymin, zmin, xmax, ymax, zmax
        const std::array<std::atomic<int>, 256>* channelEnable = nullptr;
    };
    struct Geometry {
        float x1 = 0, y1 = 0, z1 = 0;  // first echo, metres
        float x2 = 0, y2 = 0, z2 = 0;  // second echo, metres
    };
    static constexpr float kSplitAngle = 90.0f;       // degrees
    static constexpr size_t kBlocksBeforeCut = 100;   // blocks a frame spans before it may end

    DataDispose(const TqChannelTable& table, int* nonZeroCount);
    virtual ~DataDispose() = default;

    // A device packet: channel angles (and, for 32 channels, the horizontal offsets).
    virtual void ParseDevicePacket(const uint8_t* packet);
    // Datagrams of at least 1200 bytes; times are previous packet time + (n + 1) x step.
    void ParseSingleEcho(const uint8_t* packet, const Settings& settings, double previousTime, double step);
    void ParseDoubleEcho(const uint8_t* packet, const Settings& settings, double previousTime, double step);
    Geometry CalcPointXYZ(int channel, float azimuth, float distance1, float distance2) const;

    // Set while decoding a datagram in which the frame ended.
    bool FrameCut() const { return m_bFrameCut; }
    FramePtr FrameCloud() const { return m_FrameCloud; }
    FramePtr FrameSelectCloud() const { return m_FrameSelectCloud; }
    // After a cut: the points past the cut become the frame; fresh clouds collect the next.
    void StartNextFrame(FramePtr freshAll, FramePtr freshSelect);
    // Forgets the unfinished frame: its points and its progress toward the cut (the channel
    // angles stay).
    void DropFrame();

    const TqChannelTable& Table() const { return m_Table; }
    float BuiltInVAngle(int channel) const { return m_Table.vAngleFirst + m_Table.vAngleStep * channel; }

protected:
    // Added to a point's azimuth by record position (32 channels only).
    virtual float AzimuthOffset(size_t record) const
    {
        (void)record;
        return 0.0f;
    }
    static bool HasAngleMark(const uint8_t* packet);

private:
    bool BeginPacket(const uint8_t* packet);
    void TakeAzimuth(const uint8_t* packet, size_t block);
    void DecodeBlock(const uint8_t* packet, size_t block, size_t timeBlock, double previousTime, double step,
                     bool dual);
    void EmitBlock(float base, float delta, const Settings& settings, bool dual);
    // Sweep per record between the last two block azimuths, across 360 where it wraps.
    float AzimuthStep() const;
    void EmitLastBlock(const Settings& settings, bool dual);
    bool InHRange(float azimuth, const Settings& settings) const;
    void SetVerticalAngles(const std::array<double, 32>& degrees);

    const TqChannelTable m_Table;
    int* m_pNonZeroCount;
    std::array<double, 32> m_CosV{}, m_SinV{};
    std::array<double, 32> m_HOffset{};  // degrees per channel; no device field sets it
    std::array<PointInfo, 32> m_FirstEchoPoints{}, m_SecondEchoPoints{};
    size_t m_FrameAzimuthCount = 0;      // block azimuths since the last cut
    size_t m_PacketAzimuthCount = 0;     // block azimuths of this datagram
    float m_LastAzimuth = 0, m_PreviousAzimuth = 0;
    FramePtr m_NextCloud, m_NextSelectCloud, m_FrameCloud, m_FrameSelectCloud;
    bool m_bFrameCut = false;
};

class DataDispose_TQ16_v3_0 : public DataDispose {
public:
    explicit DataDispose_TQ16_v3_0(int* nonZeroCount);
};

class DataDispose_TQ32_v3_0 : public DataDispose {
public:
    explicit DataDispose_TQ32_v3_0(int* nonZeroCount);
    void ParseDevicePacket(const uint8_t* packet) override;
    float HOffsetA() const { return m_HOffsetA; }
    float HOffsetB() const { return m_HOffsetB; }

protected:
    float AzimuthOffset(size_t record) const override { return record % 4 >= 2 ? m_HOffsetA : m_HOffsetB; }

private:
    // Zero until a device packet with valid angle fields arrives.
    float m_HOffsetA = 0, m_HOffsetB = 0;  // degrees
};
