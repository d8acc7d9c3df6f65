#include "PointRecordEngine.h"

#include <cstring>
#include <ctime>

using namespace cw::records;

PointRecordEngine::PointRecordEngine(const Layout& layout) : m_Layout(layout)
{
    m_HAngleMin = 0.0f;
    m_HAngleMax = 180.0f;
}

void PointRecordEngine::LidarParseThread()
{
    RunDecoderLoop(m_Layout.packetSize, [this](std::vector<uint8_t>& packet) { DecodePacket(packet.data()); });
}

void PointRecordEngine::DecodePacket(const uint8_t* packet)
{
    // The datagram was queued long ago and has left the nearer caches: ask for all of it at
    // once, while its time is worked out, rather than line by line as the walk reaches it.
    for (size_t at = 0; at < m_Layout.packetSize; at += 64)
        __builtin_prefetch(packet + at);
    // The parse threads recognise only the A5 form of the device header.
    if (packet[0] == 0xA5 && packet[1] == 0xFF && packet[2] == 0x00 && packet[3] == 0x5A) {
        ParseDevicePacket(packet);
        return;
    }
    if (m_Layout.timeForm == TimeForm::Tail) {
        TakeTailTime(packet);
        SendUTCTimeMessage();
    } else {
        m_PacketTime.subSecond = SubSecond(packet);
    }
    const int mode = packet[m_Layout.returnModeOffset];
    ReturnMode = mode;
    PrepareDatagram(packet);
    if (mode == kDualEchoMode)
        ParseDoubleEcho(packet);
    else
        ParseSingleEcho(packet);
    m_PacketTime.previousTime = m_PacketTime.time;
    m_bHavePreviousTime = true;
}

double PointRecordEngine::SubSecond(const uint8_t* packet) const
{
    return cw::le32(packet + kTail) / 1000000.0;
}

void PointRecordEngine::TakeTailTime(const uint8_t* packet)
{
    const uint8_t* tail = packet + kTail;
    double seconds;
    if (tail[0] == 0xFF) {
        const time_t whole = static_cast<time_t>(cw::be40(tail + 1));
        m_PacketTime.subSecond = cw::be32(tail + 6);
        tm utc{};
        gmtime_r(&whole, &utc);
        m_DevTime = {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec};
        seconds = static_cast<double>(whole);
    } else {
        m_DevTime = {tail[0] + 2000, tail[1], tail[2], tail[3], tail[4], tail[5]};
        m_PacketTime.subSecond = cw::le32(tail + 6);
        seconds = DevTimeToSeconds(false);
    }
    m_PacketTime.time = seconds + m_PacketTime.subSecond / 1e9;
}

void PointRecordEngine::TakeDeviceDateTime(const uint8_t* packet, bool dualEcho)
{
    CompleteDevTime(packet, dualEcho);
    const double seconds = DevTimeToSeconds(dualEcho);
    SendUTCTimeMessage();
    m_PacketTime.time = seconds + m_PacketTime.subSecond;
}

bool PointRecordEngine::IsFrameMarker(const uint8_t* record) const
{
    return std::memcmp(record, kMarker, m_Layout.markerLength) == 0;
}

void PointRecordEngine::OnFrameEnd()
{
    PublishFrame();
}

double PointRecordEngine::RecordStep(size_t count) const
{
    return m_bHavePreviousTime ? (m_PacketTime.time - m_PacketTime.previousTime) / static_cast<double>(count) : 0.0;
}

PointRecordEngine::RecordAngleTrig PointRecordEngine::RecordAngleTrigAt(float hAngle, double halfShift)
{
    const int h = AngleToTableIndex(hAngle);
    const float half = static_cast<float>(hAngle * 0.5 + halfShift);
    return {CosTable()[h], SinTable()[h], CosTable()[AngleToTableIndex(half)]};
}

const PointRecordEngine::ChannelRule* PointRecordEngine::ChannelTable()
{
    if (m_bChannelTableStale) {
        for (int channel = 0; channel < 256; ++channel) {
            ChannelRule& rule = m_ChannelTable[channel];
            rule = ChannelRule{};
            rule.record = ChannelPasses(channel);
            if (!rule.record)
                continue;
            const int enable = ChannelEnableIndex(channel);
            // An enable entry outside the 256 settings never lets a record through.
            rule.keep = KeepAfterDistanceFilter(channel) && enable >= 0 && enable < 256;
            rule.enableIndex = static_cast<uint8_t>(enable);
            rule.pointChannel = PointChannel(channel);
            rule.slot = SlotOf(channel);
        }
        m_bChannelTableStale = false;
    }
    return m_ChannelTable.data();
}

PointRecordEngine::AngleWindow PointRecordEngine::TakeAngleWindow()
{
    const float min = m_HAngleMin, max = m_HAngleMax;
    if (min == m_WindowMin && max == m_WindowMax)
        return m_Window;
    // A record passes when its degrees (counts / 100, in single precision) lie within
    // [min, max] and within [0, 180]; the degrees rise with the counts, so the passing
    // counts form one run, found by bisection.
    const auto firstWhere = [](auto holds) {
        int low = 0, high = kAngleSteps;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (holds(middle / 100.0f))
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    };
    m_Window.first = firstWhere([min](float degrees) { return degrees >= min; });
    m_Window.last = firstWhere([max](float degrees) { return !(degrees <= max); }) - 1;
    m_WindowMin = min;
    m_WindowMax = max;
    return m_Window;
}

template <bool Dual>
void PointRecordEngine::WalkRecords(const uint8_t* packet)
{
    constexpr size_t kSize = Dual ? kDualSize : kSingleSize;
    constexpr size_t kCount = Dual ? kDualCount : kSingleCount;
    const ChannelRule* rules = ChannelTable();
    const AngleWindow window = TakeAngleWindow();
    const bool filterZero = m_bFilterDistanceZero;
    m_pColouring = &PrepareColouring();
    m_Box = TakeSelectionBox();
    m_Echo = Dual ? m_EchoSelect.load() : 1;
    const size_t pointsPerRecord = Dual ? (m_Echo != 2) + (m_Echo != 1) : 1;
    const int frameRecords = Dual ? m_Layout.dualEchoFrameRecords : m_Layout.singleEchoFrameRecords;
    m_AdmittedCount = 0;
    // Kept in step with the members at every change: the points the frame holds, whether
    // they pass the limit, and whether the frame's markers are complete (records are then
    // skipped until the next marker).
    size_t framePoints = m_Cloud[0]->points.size();
    bool overLimit = framePoints > kFramePointLimit;
    bool markersComplete = m_MarkerCount >= m_MarkersPerFrame;

    for (size_t k = 0; k < kCount; ++k) {
        const uint8_t* record = packet + k * kSize;
        const int channel = record[0];
        if (frameRecords > 0) {
            // Frames of counted records: the end comes before the record is looked at, and
            // every record of a channel the model has counts, filtered or not.
            if (m_MarkerCount >= frameRecords) {
                EmitAdmitted<Dual>();
                PublishFrame();
                m_MarkerCount = 0;
            }
            if (!rules[channel].record)
                continue;
            ++m_MarkerCount;
            // Every counted record vouches for the frame: no warning about missing distances.
            m_NonZeroCount = 30;
        } else {
            // Records of channels the model does not show (another channel pair, a mirror face
            // not shown) are dropped first, with one test: nothing else applies to them while the
            // frame is under the point limit. No channel rule admits 0xFF, the marker's first byte.
            if (!(rules[channel].record | (channel == kMarker[0]) | overLimit))
                continue;
            if (channel == kMarker[0] && IsFrameMarker(record)) {
                EmitAdmitted<Dual>();
                if (++m_MarkerCount >= m_MarkersPerFrame) {
                    OnFrameEnd();
                    m_MarkerCount = 0;
                    m_bSyncError = 0;
                    rules = ChannelTable();  // a frame end may change them (the face shown)
                }
                framePoints = m_Cloud[0]->points.size();
                overLimit = framePoints > kFramePointLimit;
                markersComplete = m_MarkerCount >= m_MarkersPerFrame;
                continue;
            }
            if (overLimit && FrameOverLimit(framePoints + m_AdmittedCount * pointsPerRecord))
                continue;
            if (markersComplete || !rules[channel].record)
                continue;
        }
        const ChannelRule& rule = rules[channel];
        const float distance1 = RecordDistance(record + 3);
        CountNonZero(distance1);
        if ((filterZero && distance1 <= 0.0f) || !rule.keep || m_ChannelEnable[rule.enableIndex] == 0)
            continue;
        const int angle = static_cast<int>(cw::be16(record + 1));
        if (angle < window.first || angle > window.last)
            continue;
        Admitted& admitted = m_Admitted[m_AdmittedCount++];
        admitted.slot = rule.slot;
        admitted.angle = static_cast<uint16_t>(angle);
        admitted.pointChannel = rule.pointChannel;
        admitted.index = static_cast<uint8_t>(k);
        admitted.intensity1 = record[6];
        admitted.intensity2 = Dual ? record[10] : 0;
        admitted.hAngle = angle / 100.0f;
        admitted.distance1 = distance1;
        admitted.distance2 = Dual ? RecordDistance(record + 7) : -1.0f;
        overLimit = framePoints + m_AdmittedCount * pointsPerRecord > kFramePointLimit;
    }
    EmitAdmitted<Dual>();
}

template <bool Dual>
void PointRecordEngine::EmitAdmitted()
{
    constexpr size_t kLast = (Dual ? kDualCount : kSingleCount) - 1;
    const size_t count = m_AdmittedCount;
    if (count == 0)
        return;
    m_AdmittedCount = 0;
    CalcGeometry(m_Admitted.data(), m_Geometry.data(), count);

    // Points are built where they stay: a point built aside and copied would be read back
    // before its field-by-field writes have settled, which stalls the copy.
    auto& all = m_Cloud[0]->points;
    auto& selection = m_Cloud[1]->points;
    const PointColouring& colouring = *m_pColouring;
    const double time = m_PacketTime.time, step = m_PacketTime.step;
    const bool first = !Dual || m_Echo != 2, second = Dual && m_Echo != 1;
    for (size_t i = 0; i < count; ++i) {
        const Admitted& r = m_Admitted[i];
        const Geometry& g = m_Geometry[i];
        const double pointTime = time - static_cast<double>(kLast - r.index) * step;
        // The second echo's point carries its own distance and intensity in both fields.
        const auto put = [&](bool echo2) {
            PointInfo& p = all.emplace_back();
            p.x = echo2 ? g.x2 : g.x1, p.y = echo2 ? g.y2 : g.y1, p.z = echo2 ? g.z2 : g.z1;
            p.Channel = r.pointChannel;
            p.H_angle = g.hAngle;
            p.V_angle = g.vAngle;
            p.Distance = echo2 ? r.distance2 : r.distance1;
            p.Intensity = echo2 ? r.intensity2 : r.intensity1;
            if (Dual) {
                p.Distance2 = r.distance2;
                p.Intensity2 = r.intensity2;
            }
            p.Mtimestamp_nsce = pointTime;
            colouring.Apply(p);
            if (m_Box.Contains(p))
                selection.push_back(p);
        };
        if (first)
            put(false);
        if (second)
            put(true);
    }
}

void PointRecordEngine::ParseSingleEcho(const uint8_t* packet)
{
    if (m_Layout.timeForm == TimeForm::DeviceDate)
        TakeDeviceDateTime(packet, false);
    m_PacketTime.step = RecordStep(kSingleCount);
    WalkRecords<false>(packet);
}

void PointRecordEngine::ParseDoubleEcho(const uint8_t* packet)
{
    if (m_Layout.timeForm == TimeForm::DeviceDate)
        TakeDeviceDateTime(packet, true);
    m_PacketTime.step = RecordStep(kDualCount);
    WalkRecords<true>(packet);
}
