/*
 * Decodes TQ v3.0 datagrams into a current frame cloud and a next frame cloud, each with a box
 * selection. Each block's azimuth closes the span of the block before it, whose buffered records
 * are then emitted at angles interpolated across that span. The last block reuses the same step.
 * Emission filters by distance, channel and azimuth, computes coordinates from per-channel
 * vertical angles plus a radius offset, and sends points past the split angle to the next clouds,
 * which StartNextFrame promotes. Device packets may replace the vertical angles and, on 32
 * channels, two horizontal offsets.
 */
#include "DataDispose.h"

#include "TqPacketLayout.h"

#include <ByteOrder.h>
#include <LIDAR_Template.h>

#include <cmath>
#include <cstring>

using namespace cw::tq;

namespace {

constexpr double kPi = 3.1415926;

TqChannelTable Table16()
{
    TqChannelTable table{};
    // Records alternate between the lower and upper eight channels and repeat every 16 records.
    constexpr uint8_t order[16] = {0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15};
    table.channels = 16;
    for (size_t k = 0; k < kRecordCount; ++k)
        table.firingOrder[k] = order[k % 16];
    table.vAngleFirst = -15.0f;
    table.vAngleStep = 2.0f;
    table.distanceUnit = 0.0025f;
    table.angleTolerance = 1.5;
    table.cutWindow = 10.0f;
    table.radius = 0.04319;
    table.phase = 14.68;
    return table;
}

TqChannelTable Table32()
{
    TqChannelTable table{};
    table.channels = 32;
    for (size_t k = 0; k < kRecordCount; ++k)
        table.firingOrder[k] = static_cast<uint8_t>(k % 2 == 0 ? k / 2 : k / 2 + 16);
    table.vAngleFirst = -16.0f;
    table.vAngleStep = 1.0f;
    table.distanceUnit = 0.004f;
    table.angleTolerance = 3.0;
    table.cutWindow = 5.0f;
    table.radius = 0.0494;
    table.phase = 12.98;
    return table;
}

// box holds the minimum x, y, z and then the maximum x, y, z, and both bounds count as inside.
bool InBox(const PointInfo& p, const std::array<float, 6>& box)
{
    return box[0] <= p.x && p.x <= box[3] && box[1] <= p.y && p.y <= box[4] && box[2] <= p.z && p.z <= box[5];
}

}  // namespace

DataDispose::DataDispose(const TqChannelTable& table, int* nonZeroCount)
    : m_Table(table),
      m_pNonZeroCount(nonZeroCount),
      m_NextCloud(std::make_shared<PointCloudInfo>()),
      m_NextSelectCloud(std::make_shared<PointCloudInfo>()),
      m_FrameCloud(std::make_shared<PointCloudInfo>()),
      m_FrameSelectCloud(std::make_shared<PointCloudInfo>())
{
    // The trig tables start from the built-in angles, so geometry works before any device packet
    // arrives. Only the first `channels` entries are filled.
    std::array<double, 32> builtIn{};
    for (int c = 0; c < m_Table.channels; ++c)
        builtIn[c] = BuiltInVAngle(c);
    SetVerticalAngles(builtIn);
}

void DataDispose::SetVerticalAngles(const std::array<double, 32>& degrees)
{
    for (int c = 0; c < m_Table.channels; ++c) {
        // Degrees are converted with kPi; only the table's channel count is updated.
        m_CosV[c] = std::cos(degrees[c] * kPi / 180.0);
        m_SinV[c] = std::sin(degrees[c] * kPi / 180.0);
    }
}

bool DataDispose::HasAngleMark(const uint8_t* packet)
{
    return std::memcmp(packet + kDevAngleHeader, kDevAngleMark, sizeof(kDevAngleMark)) == 0;
}

void DataDispose::ParseDevicePacket(const uint8_t* packet)
{
    const bool marked = HasAngleMark(packet);
    std::array<double, 32> device{}, builtIn{};
    bool allClose = true;
    for (int c = 0; c < m_Table.channels; ++c) {
        builtIn[c] = BuiltInVAngle(c);
        // Angles are signed big-endian hundredths of a degree. Without the mark every value is
        // zero, so the device table passes only if each built-in angle is within tolerance of
        // zero.
        device[c] = marked ? static_cast<int16_t>(cw::be16(packet + kDevVAngles + 2 * c)) / 100.0 : 0.0;
        allClose = allClose && std::fabs(device[c] - builtIn[c]) <= m_Table.angleTolerance;
    }
    // One implausible channel discards the whole device table.
    SetVerticalAngles(allClose ? device : builtIn);
}

DataDispose::Geometry DataDispose::CalcPointXYZ(int channel, float azimuth, float distance1, float distance2) const
{
    // alpha includes the channel's horizontal offset, and beta rotates it back by the table's
    // phase to place the radius offset.
    const float alpha = azimuth + static_cast<float>(m_HOffset[channel]);
    const float beta = alpha - static_cast<float>(m_Table.phase);
    const int a = LIDAR_Template::AngleToTableIndex(alpha), b = LIDAR_Template::AngleToTableIndex(beta);
    const std::vector<double>& sinTable = LIDAR_Template::SinTable();
    const std::vector<double>& cosTable = LIDAR_Template::CosTable();
    const double sinA = sinTable[a], cosA = cosTable[a];
    const double offsetX = m_Table.radius * sinTable[b], offsetY = m_Table.radius * cosTable[b];
    Geometry g;
    if (distance1 > 0) {
        // x uses the sine of the azimuth and y its cosine, so 0 degrees points along y. An echo
        // with distance at or below zero keeps Geometry's default coordinates.
        g.x1 = static_cast<float>(m_CosV[channel] * distance1 * sinA + offsetX);
        g.y1 = static_cast<float>(m_CosV[channel] * distance1 * cosA + offsetY);
        g.z1 = static_cast<float>(m_SinV[channel] * distance1);
    }
    if (distance2 > 0) {
        g.x2 = static_cast<float>(m_CosV[channel] * distance2 * sinA + offsetX);
        g.y2 = static_cast<float>(m_CosV[channel] * distance2 * cosA + offsetY);
        g.z2 = static_cast<float>(m_SinV[channel] * distance2);
    }
    return g;
}

bool DataDispose::BeginPacket(const uint8_t* packet)
{
    // A packet without the block flag is ignored and leaves every cloud and flag as it was.
    if (packet[0] != kBlockFlag[0] || packet[1] != kBlockFlag[1])
        return false;
    // The next clouds and the cut flag reset on every packet, so a cut must be handled before
    // another packet is parsed or its next-frame points are cleared.
    m_NextCloud->clear();
    m_NextSelectCloud->clear();
    m_bFrameCut = false;
    return true;
}

void DataDispose::TakeAzimuth(const uint8_t* packet, size_t block)
{
    // The azimuth is little-endian in hundredths and is wrapped once: 36050 gives 360.5 and then
    // 0.5.
    float azimuth = cw::le16(packet + block * kBlockSize + kBlockAzimuth) / 100.0f;
    if (azimuth >= 360.0f)
        azimuth -= 360.0f;
    m_PreviousAzimuth = m_LastAzimuth;
    m_LastAzimuth = azimuth;
    ++m_PacketAzimuthCount;
    ++m_FrameAzimuthCount;
}

void DataDispose::DecodeBlock(const uint8_t* packet, size_t block, size_t timeBlock, double previousTime,
                              double step, bool dual)
{
    // In dual mode the second echo's records sit in the following block at the same offsets.
    const uint8_t* first = packet + block * kBlockSize + kBlockRecords;
    const uint8_t* second = first + kBlockSize;
    for (size_t k = 0; k < kRecordCount; ++k) {
        const uint8_t* record = first + k * kRecordSize;
        const int channel = m_Table.firingOrder[k];
        PointInfo& point = m_FirstEchoPoints[k];
        point = PointInfo{};
        point.Channel = static_cast<uint8_t>(channel);
        // Raw 400 gives 1.0 with the 16-channel unit of 0.0025.
        point.Distance = cw::le16(record) * m_Table.distanceUnit;
        point.Intensity = record[2];
        point.V_angle = BuiltInVAngle(channel);
        // The time advances one step per record and 32 per time slot. Time slot 2, record 0 lands
        // 65 steps after previousTime.
        point.Mtimestamp_nsce = previousTime + static_cast<double>(32 * timeBlock + k + 1) * step;
        // The shared counter stops rising once it passes 30.
        if (*m_pNonZeroCount <= 30 && std::fabs(point.Distance) > 1e-8f)
            ++*m_pNonZeroCount;
        if (!dual)
            continue;
        const uint8_t* echo = second + k * kRecordSize;
        point.Distance2 = cw::le16(echo) * m_Table.distanceUnit;
        point.Intensity2 = echo[2];
        PointInfo& secondPoint = m_SecondEchoPoints[k];
        secondPoint = point;
        secondPoint.Distance = point.Distance2;
        secondPoint.Intensity = point.Intensity2;
    }
}

bool DataDispose::InHRange(float azimuth, const Settings& settings) const
{
    // A negative minimum denotes a window across 0 degrees.
    if (settings.hAngleMin >= 0)
        return settings.hAngleMin <= azimuth && azimuth <= settings.hAngleMax;
    // A minimum of -30 with a maximum of 30 accepts azimuths from 330 up and from 30 down.
    return azimuth >= settings.hAngleMin + 360.0f || azimuth <= settings.hAngleMax;
}

void DataDispose::EmitBlock(float base, float delta, const Settings& settings, bool dual)
{
    // Past the limit a frame keeps no more points, only its cut test (looked at per block).
    const bool frameFull = m_FrameCloud->size() > LIDAR_Template::kFramePointLimit;
    const PointColouring& colouring = *settings.colouring;
    // Single echo always acts as echo 1. In dual mode 1 keeps only the first echo, 2 only the
    // second, and any other value keeps both.
    const int echo = dual ? settings.echoSelect : 1;
    for (size_t k = 0; k < kRecordCount; ++k) {
        const PointInfo& point = m_FirstEchoPoints[k];
        const float swept = base + static_cast<float>(k) * delta;
        const float raw = swept >= 360.0f ? swept - 360.0f : swept;
        const float withOffset = swept + AzimuthOffset(k);
        const float azimuth = withOffset >= 360.0f ? withOffset - 360.0f : withOffset;

        // Cut test on the unfiltered sweep: the frame ends whether or not this point is kept.
        const float past = raw - kSplitAngle;
        // The cut needs more than kBlocksBeforeCut blocks in the frame and a raw angle between
        // kSplitAngle and cutWindow past it. The 32-channel table allows 5 degrees.
        const bool nextFrame = m_FrameAzimuthCount > kBlocksBeforeCut && past > 0 && past < m_Table.cutWindow;
        if (nextFrame)
            m_bFrameCut = true;
        else if (frameFull)
            continue;

        if (settings.filterDistanceZero && point.Distance <= 0)
            continue;
        if ((*settings.channelEnable)[point.Channel] == 0 || !InHRange(azimuth, settings))
            continue;

        const PointInfo& secondPoint = m_SecondEchoPoints[k];
        const Geometry g = CalcPointXYZ(point.Channel, azimuth, point.Distance, dual ? secondPoint.Distance : -1.0f);
        // Points at or past the cut go to the next clouds, which StartNextFrame later makes
        // current.
        auto& all = (nextFrame ? *m_NextCloud : *m_FrameCloud).points;
        auto& selection = (nextFrame ? *m_NextSelectCloud : *m_FrameSelectCloud).points;
        // Each point is copied from its block buffer first and finished where it stays:
        // finishing it in the buffer and then copying would read back fresh writes.
        const auto finish = [&](PointInfo& p, bool echo2) {
            p.H_angle = azimuth;
            p.x = echo2 ? g.x2 : g.x1, p.y = echo2 ? g.y2 : g.y1, p.z = echo2 ? g.z2 : g.z1;
            colouring.Apply(p);
        };
        // The box looks at the first echo, which alone goes to the selection; when only the
        // second echo is kept, the first is finished on a local copy just for the box.
        const auto select = [&](const PointInfo& first) {
            if (settings.selectRange && InBox(first, settings.box))
                selection.push_back(first);
        };
        if (echo != 2) {
            PointInfo& first = all.emplace_back(point);
            finish(first, false);
            select(first);
        } else if (settings.selectRange) {
            PointInfo first = point;
            finish(first, false);
            select(first);
        }
        if (dual && echo != 1)
            finish(all.emplace_back(secondPoint), true);
    }
}

float DataDispose::AzimuthStep() const
{
    // The span wraps across 0: 359.5 followed by 0.3 gives 0.8 degrees, spread over kRecordCount
    // records.
    float span = m_LastAzimuth - m_PreviousAzimuth;
    if (span < 0)
        span += 360.0f;
    return span / static_cast<float>(kRecordCount);
}

void DataDispose::EmitLastBlock(const Settings& settings, bool dual)
{
    // The last block has no following azimuth, so it reuses the latest step from its own azimuth.
    // Resetting the count keeps the next packet's first block from emitting again.
    EmitBlock(m_LastAzimuth, AzimuthStep(), settings, dual);
    m_PacketAzimuthCount = 0;
}

void DataDispose::ParseSingleEcho(const uint8_t* packet, const Settings& settings, double previousTime, double step)
{
    if (!BeginPacket(packet))
        return;
    for (size_t b = 0; b < kBlockCount; ++b) {
        // EmitBlock must run before DecodeBlock, because decoding overwrites the buffer that holds
        // the previous block's records.
        TakeAzimuth(packet, b);
        if (m_PacketAzimuthCount >= 2) {
            EmitBlock(m_PreviousAzimuth, AzimuthStep(), settings, false);
        }
        DecodeBlock(packet, b, b, previousTime, step, false);
    }
    EmitLastBlock(settings, false);
}

void DataDispose::ParseDoubleEcho(const uint8_t* packet, const Settings& settings, double previousTime, double step)
{
    if (!BeginPacket(packet))
        return;
    // Blocks come in pairs, and the azimuth and time slot are taken from the even block of each
    // pair.
    for (size_t b = 0; b < kBlockCount; b += 2) {
        TakeAzimuth(packet, b);
        if (m_PacketAzimuthCount >= 2) {
            EmitBlock(m_PreviousAzimuth, AzimuthStep(), settings, true);
        }
        DecodeBlock(packet, b, b / 2, previousTime, step, true);
    }
    EmitLastBlock(settings, true);
}

void DataDispose::StartNextFrame(FramePtr freshAll, FramePtr freshSelect)
{
    // The next clouds become the frame, and this object drops its references to the old frame
    // clouds.
    m_FrameCloud = std::move(m_NextCloud);
    m_FrameSelectCloud = std::move(m_NextSelectCloud);
    // The fresh buffers are cleared before reuse, and the frame's block count restarts so another
    // cut cannot fire for kBlocksBeforeCut blocks.
    freshAll->clear();
    freshSelect->clear();
    m_NextCloud = std::move(freshAll);
    m_NextSelectCloud = std::move(freshSelect);
    m_FrameAzimuthCount = 0;
}

void DataDispose::DropFrame()
{
    // All four clouds and both azimuth counters reset, while the cut flag is left as it was.
    m_FrameCloud->clear();
    m_FrameSelectCloud->clear();
    m_NextCloud->clear();
    m_NextSelectCloud->clear();
    m_FrameAzimuthCount = 0;
    m_PacketAzimuthCount = 0;
}

DataDispose_TQ16_v3_0::DataDispose_TQ16_v3_0(int* nonZeroCount) : DataDispose(Table16(), nonZeroCount) {}

DataDispose_TQ32_v3_0::DataDispose_TQ32_v3_0(int* nonZeroCount) : DataDispose(Table32(), nonZeroCount) {}

void DataDispose_TQ32_v3_0::ParseDevicePacket(const uint8_t* packet)
{
    // The vertical angles are handled first; the two horizontal offsets are read only when the
    // angle mark is present.
    DataDispose::ParseDevicePacket(packet);
    if (!HasAngleMark(packet))
        return;
    // Values above 327.67 degrees encode small negative offsets.
    const auto offset = [packet](size_t at) {
        // Raw 150 gives 1.5, while raw 32800 gives 328.00 and then -0.33.
        const double value = cw::be16(packet + at) / 100.0;
        return static_cast<float>(value > 327.67 ? 327.67 - value : value);
    };
    m_HOffsetA = offset(kDevHOffsetA);
    m_HOffsetB = offset(kDevHOffsetB);
}
