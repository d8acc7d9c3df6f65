#include "PointRecordEngine.h"

#include "ByteOrder.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <iostream>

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
    ReturnMode = packet[m_Layout.returnModeOffset];
    if (ReturnMode == kDualEchoMode)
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
    return std::memcmp(record, kMarker, sizeof(kMarker)) == 0;
}

void PointRecordEngine::OnFrameEnd()
{
    PublishFrame();
}

bool PointRecordEngine::SkipRecordAtFrameRules(const uint8_t* record)
{
    if (IsFrameMarker(record)) {
        ++m_MarkerCount;
        if (m_MarkerCount >= MarkersPerFrame()) {
            OnFrameEnd();
            m_MarkerCount = 0;
            m_bSyncError = 0;
        }
        return true;
    }
    if (FrameOverLimit(m_Cloud[0]->size()))
        return true;
    return m_MarkerCount >= MarkersPerFrame() || !ChannelPasses(record[0]);
}

float PointRecordEngine::RecordDistance(const uint8_t* bytes)
{
    return static_cast<float>(cw::be24(bytes) * kDistanceUnit);
}

double PointRecordEngine::RecordStep(size_t count) const
{
    return m_bHavePreviousTime ? (m_PacketTime.time - m_PacketTime.previousTime) / static_cast<double>(count) : 0.0;
}

double PointRecordEngine::RecordTime(size_t index, size_t count) const
{
    return m_PacketTime.time - static_cast<double>(count - 1 - index) * m_PacketTime.step;
}

void PointRecordEngine::Emit(PointInfo& point)
{
    m_ColorPoint(&point, static_cast<_SetRGB_Type>(m_RGBType.load()));
    AppendPoint(point);
}

bool PointRecordEngine::AdmitRecord(const uint8_t* record, float& distance, float& hAngle)
{
    if (SkipRecordAtFrameRules(record))
        return false;
    const int channel = record[0];
    distance = RecordDistance(record + 3);
    CountNonZero(distance);
    if (!PassesDistanceFilter(distance) || !KeepAfterDistanceFilter(channel)
        || !ChannelEnabled(ChannelEnableIndex(channel)))
        return false;
    hAngle = cw::be16(record + 1) / 100.0f;
    if (hAngle < 0 || hAngle > 180 || !InHAngleWindow(hAngle))
        return false;
    hAngle = CorrectHAngle(hAngle);
    return true;
}

void PointRecordEngine::ParseSingleEcho(const uint8_t* packet)
{
    if (m_Layout.timeForm == TimeForm::DeviceDate)
        TakeDeviceDateTime(packet, false);
    m_PacketTime.step = RecordStep(kSingleCount);
    for (size_t p = 0; p < kSingleEnd; p += kSingleSize) {
        const uint8_t* record = packet + p;
        const int channel = record[0];
        float distance, hAngle;
        if (!AdmitRecord(record, distance, hAngle))
            continue;
        const Geometry g = CalcPointXYZ(SlotOf(channel, packet), hAngle, distance, -1.0f);
        PointInfo point{};
        point.x = g.x1, point.y = g.y1, point.z = g.z1;
        point.Channel = PointChannel(channel);
        point.H_angle = PointHAngle(channel, hAngle);
        point.V_angle = g.vAngle;
        point.Distance = distance;
        point.Intensity = record[6];
        point.Mtimestamp_nsce = RecordTime(p / kSingleSize, kSingleCount);
        Emit(point);
    }
}

void PointRecordEngine::ParseDoubleEcho(const uint8_t* packet)
{
    if (m_Layout.timeForm == TimeForm::DeviceDate)
        TakeDeviceDateTime(packet, true);
    m_PacketTime.step = RecordStep(kDualCount);
    for (size_t p = 0; p < kDualEnd; p += kDualSize) {
        const uint8_t* record = packet + p;
        const int channel = record[0];
        float distance1, hAngle;
        if (!AdmitRecord(record, distance1, hAngle))
            continue;
        const uint8_t intensity1 = record[6];
        const float distance2 = RecordDistance(record + 7);
        const uint8_t intensity2 = record[10];
        const Geometry g = CalcPointXYZ(SlotOf(channel, packet), hAngle, distance1, distance2);

        PointInfo first{};
        first.Channel = PointChannel(channel);
        first.H_angle = PointHAngle(channel, hAngle);
        first.V_angle = g.vAngle;
        first.Mtimestamp_nsce = RecordTime(p / kDualSize, kDualCount);
        PointInfo second = first;
        first.x = g.x1, first.y = g.y1, first.z = g.z1;
        first.Distance = distance1;
        first.Intensity = intensity1;
        first.Distance2 = distance2;
        first.Intensity2 = intensity2;
        second.x = g.x2, second.y = g.y2, second.z = g.z2;
        second.Distance = second.Distance2 = distance2;
        second.Intensity = second.Intensity2 = intensity2;

        const int echo = m_EchoSelect;
        if (echo != 2)
            Emit(first);
        if (echo != 1)
            Emit(second);
    }
}
