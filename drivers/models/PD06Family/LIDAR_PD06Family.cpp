/*
 * Decodes PD06-family datagrams into point clouds. The parse thread hands each datagram to
 * DecodeDatagram. A device packet only updates the year flag and the per-channel vertical offsets.
 * A data datagram is stamped with its packet time, and then its records are walked. Each record
 * passes the frame rules (markers end frames, the point limit drops records), the zero, channel
 * and horizontal-window filters, and then the mirror geometry, whose per-channel elevation part is
 * cached by elevation field value. Points go into cloud 0, and also into cloud 1 when they fall
 * inside the selection box or the calibration window; values from the latest device packet apply
 * to the datagrams that follow it.
 */
#include "LIDAR_PD06Family.h"

#include "Pd06PacketLayout.h"

#include <ArcSine.h>
#include <ByteOrder.h>

#include <cmath>
#include <cstring>
#include <ctime>

using namespace cw::pd06;

namespace {

constexpr double kPi = 3.1415926;
constexpr const char* kNoRotateState = "The Lidar does not support this function (setLidarRotateState)!!";

// Device packets are told apart from data datagrams by their first four bytes, where the first
// byte may take either of two values.
bool IsDevicePacket(const uint8_t* p)
{
    return (p[0] == 0xA5 || p[0] == 0x00) && p[1] == 0xFF && p[2] == 0x00 && p[3] == 0x5A;
}

float Degrees(double radians) { return static_cast<float>(radians * 180.0 / kPi); }

// The marker's first byte is also the high byte of small negative azimuths: the others decide.
bool IsMarker(const uint8_t* record)
{
    return record[0] == kMarker[0] && record[1] == kMarker[1] && record[2] == kMarker[2] && record[3] == kMarker[3]
        && record[4] == kMarker[4];
}

}  // namespace

// The -60..60 degree limits are the default horizontal window DecodeRecords applies to output
// angles; the tilt and 30/60 degree sines and cosines are computed once here for ElevationAt.
LIDAR_PD06Family::LIDAR_PD06Family(float mirrorAngle) : m_MirrorAngle(mirrorAngle)
{
    m_DevFormat = 1;
    m_HAngleMin = -60.0f;
    m_HAngleMax = 60.0f;
    FrameDisplayFlag = 1;
    LidarSubType = 0;
    for (size_t c = 0; c < m_ChannelTilt.size(); ++c) {
        m_SinTilt[c] = TableSin(m_ChannelTilt[c]);
        m_CosTilt[c] = TableCos(m_ChannelTilt[c]);
    }
    m_Cos30 = TableCos(30.0f);
    m_Sin30 = TableSin(30.0f);
    m_Sin60 = TableSin(60.0f);
}

void LIDAR_PD06Family::LidarParseThread()
{
    RunDecoderLoop(kPacketSize, [this](std::vector<uint8_t>& work) { DecodeDatagram(work.data()); });
}

void LIDAR_PD06Family::DecodeDatagram(const uint8_t* packet)
{
    // A device packet has no records, so it skips the time and record steps and leaves the
    // previous packet time as it was.
    if (IsDevicePacket(packet)) {
        ParseDevicePacket(packet);
        return;
    }
    // The packet time is taken before the records, because DecodeRecords spreads the record times
    // back from it.
    TakePacketTime(packet);
    SendUTCTimeMessage();
    LidarSubType = m_LineSetParam.load();
    ReturnMode = packet[kReturnMode];
    DecodeRecords(packet, packet[kReturnMode] == kDualEchoMode);
    // Saved after decoding, so the next datagram's time step spans exactly one datagram; the first
    // datagram decoded gets a step of 0.
    m_PacketTime.previousTime = m_PacketTime.time;
    m_bHavePreviousTime = true;
}

void LIDAR_PD06Family::ParseDevicePacket(const uint8_t* packet)
{
    // Only time-source value 2 sets the year flag. The offsets are signed hundredths of a degree:
    // a field of 726 gives 7.26.
    m_bYearMinus70 = packet[kDevTimeSource] == 2;
    for (size_t c = 0; c < m_VOffset.size(); ++c)
        m_VOffset[c] = static_cast<int16_t>(cw::be16(packet + kDevVOffsets + 2 * c)) / 100.0f;
}

void LIDAR_PD06Family::TakePacketTime(const uint8_t* packet)
{
    const uint8_t* date = packet + kTimeForm;
    m_PacketTime.subSecond = cw::be32(packet + kNanoseconds);
    double seconds;
    // A first date byte of 0xFF selects the 40-bit seconds form; any other value is read as the
    // year minus 2000, followed by month, day, hour, minute and second.
    if (date[0] == 0xFF) {
        const time_t whole = static_cast<time_t>(cw::be40(packet + kSeconds));
        tm utc{};
        gmtime_r(&whole, &utc);
        // Time source 2 counts its seconds from a different epoch: shown 70 years earlier.
        const int year = utc.tm_year + 1900 - (m_bYearMinus70 ? 70 : 0);
        m_DevTime = {year, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec};
        // The unadjusted seconds feed the point times, so the 70-year shift changes only the date
        // kept in m_DevTime.
        seconds = static_cast<double>(whole);
    } else {
        m_DevTime = {date[0] + 2000, date[1], date[2], date[3], date[4], date[5]};
        seconds = DevTimeToSeconds(false);
    }
    // Nanoseconds are added as a fraction: 12 seconds and 500000000 ns give 12.5.
    m_PacketTime.time = seconds + m_PacketTime.subSecond / 1e9;
}

int LIDAR_PD06Family::ElevationCounts(const uint8_t* record)
{
    // The top two bits of the first byte are the channel, so they are masked off before the low
    // byte is joined.
    int raw = (record[kChannelElevation] & 0x3F) << 8 | record[kChannelElevation + 1];
    // Example: bytes 0x3F 0xFF give a raw value of 16383; bit 13 is set, so 16383 - 16384 = -1
    // count, or -0.01 degrees. The range is -8192..8191.
    if (raw & 0x2000)
        raw -= 0x4000;  // bit 13 is the sign
    return raw;
}

bool LIDAR_PD06Family::RawAngleOutput() const
{
    return Config().OriginalAngleOutput != 0 || LidarSetParamType() == kRawAngleKind;
}

bool LIDAR_PD06Family::SkipAtFrameRules(const uint8_t* record)
{
    // Markers are never decoded as points; each one ends the current frame and keeps the parity of
    // the frame it opens.
    if (IsMarker(record)) {
        ++m_MarkerCount;
        if (m_MarkerCount >= 1) {
            EndFrame();
            m_FrameParity = record[kMarkerParity];
            m_MarkerCount = 0;
            m_bSyncError = 0;
        }
        return true;
    }
    // While FrameOverLimit reports cloud 0 against kPointLimit, the record is skipped instead of
    // decoded.
    if (FrameOverLimit(m_Cloud[0]->points.size(), kPointLimit))
        return true;
    return false;
}

void LIDAR_PD06Family::EndFrame()
{
    // The line-set value chooses which frames are shown: all, all stacked in pairs, or only
    // those opened by an even or an odd marker.
    const int lineSet = m_LineSetParam;
    // Example: with line-set 2, a frame opened by a marker whose parity byte is 1 is discarded.
    // Line-set values outside 0..3 discard every frame.
    const bool publish = lineSet == 0 || lineSet == 1 || (lineSet == 2 && m_FrameParity == 0)
        || (lineSet == 3 && m_FrameParity == 1);
    if (!publish) {
        // Both clouds are cleared so the discarded frame's points do not carry into the next
        // frame.
        m_Cloud[0]->clear();
        m_Cloud[1]->clear();
        return;
    }
    FrameDisplayFlag = lineSet == 1 ? 2 : 1;
    PublishFrame();
}

void LIDAR_PD06Family::DecodeRecords(const uint8_t* packet, bool dual)
{
    const size_t size = dual ? kDualSize : kSingleSize;
    const size_t count = dual ? kDualCount : kSingleCount;
    // Example: in single echo, packet times of 10.000 and 10.149 give a step of 0.149 / 149 =
    // 0.001 s.
    m_PacketTime.step = m_bHavePreviousTime ? (m_PacketTime.time - m_PacketTime.previousTime) / count : 0.0;
    // The settings as they stand for this datagram.
    const CalibrationGate calibration = CalibrationState();
    const bool rawAngles = RawAngleOutput();
    // In single echo the selection is forced to 1. In dual echo, 1 keeps only the first echo, 2
    // only the second, and any other value keeps both.
    const int echo = dual ? m_EchoSelect.load() : 1;
    const PointColouring& colouring = PrepareColouring();
    const SelectionBox box = TakeSelectionBox();
    const float hMin = m_HAngleMin, hMax = m_HAngleMax;
    const bool filterZero = m_bFilterDistanceZero;
    const cw::ArcSine& asin = cw::ArcSine::Table();
    const bool keepFirst = echo != 2, keepSecond = dual && echo != 1;

    for (size_t k = 0; k < count; ++k) {
        const uint8_t* record = packet + k * size;
        if (SkipAtFrameRules(record))
            continue;
        // The distance field is an unsigned 24-bit value, so the zero filter below drops only zero
        // distances.
        const float counts = static_cast<float>(cw::be24(record + kDistance1));
        // CountNonZero sees each record that passed the frame rules, before the zero and channel
        // filters run.
        CountNonZero(counts);
        if (filterZero && counts <= 0.0f)
            continue;
        // The channel is the top two bits, 0..3, which also bounds m_ChannelEnable and the
        // elevation cache block.
        const int channel = record[kChannelElevation] >> 6;
        if (m_ChannelEnable[channel] == 0)
            continue;
        // The azimuth is in signed hundredths: bytes 0xFF 0x9C are -100, giving -1.00 degrees.
        const float hAngle = static_cast<int16_t>(cw::be16(record + kAzimuth)) * m_HScale;
        const int elevation = ElevationCounts(record);
        const float vAngle = elevation * m_VScale;
        const float distance1 = counts * m_DistanceScale;
        const float distance2 = dual ? cw::be24(record + kDistance2) * m_DistanceScale : -1.0f;
        const Geometry g = Place(ElevationOf(channel, elevation, vAngle), channel, hAngle, vAngle, distance1,
                                 distance2, rawAngles, asin);
        // The window is tested on the output angle: with raw angles that is the encoder azimuth,
        // otherwise the derived arcsine azimuth.
        if (!(hMin <= g.hAngle && g.hAngle <= hMax))
            continue;

        // Points are built where they stay (see PointRecordEngine::EmitAdmitted).
        const double time = m_PacketTime.time - static_cast<double>(count - 1 - k) * m_PacketTime.step;
        const auto fill = [&](PointInfo& p, bool echo2) {
            p.x = echo2 ? g.x2 : g.x1, p.y = echo2 ? g.y2 : g.y1, p.z = echo2 ? g.z2 : g.z1;
            p.Channel = static_cast<uint8_t>(channel);
            p.H_angle = g.hAngle;
            p.V_angle = g.vAngle;
            p.Distance = echo2 ? distance2 : distance1;
            p.Intensity = echo2 ? record[kIntensity2] : record[kIntensity1];
            // Second-echo fields are set only in dual echo; in single echo they keep their
            // constructed values.
            if (dual) {
                p.Distance2 = distance2;
                p.Intensity2 = record[kIntensity2];
            }
            p.Mtimestamp_nsce = time;
            colouring.Apply(p);
        };
        auto& all = m_Cloud[0]->points;
        auto& selection = m_Cloud[1]->points;
        // While an acquisition runs, cloud 1 shows the calibration window instead of the box.
        if (calibration.active) {
            // Built once as a local, so the same first-echo point can go into cloud 0 and into the
            // calibration selection.
            PointInfo first{};
            fill(first, false);
            if (keepFirst)
                all.push_back(first);
            if (keepSecond)
                fill(all.emplace_back(), true);
            // The window tests the output angles and the first echo's distance. Cloud 1 gets the
            // first-echo point even when keepFirst leaves that point out of cloud 0.
            if (calibration.Accepts(g.hAngle, g.vAngle, distance1)) {
                if (dual)
                    AddCalibrationRow(calibration, channel, distance1, distance2);
                selection.push_back(first);
            }
            continue;
        }
        if (keepFirst) {
            // Filled in place in cloud 0, then copied into cloud 1 when the box contains it.
            PointInfo& p = all.emplace_back();
            fill(p, false);
            if (box.Contains(p))
                selection.push_back(p);
        }
        if (keepSecond) {
            PointInfo& p = all.emplace_back();
            fill(p, true);
            if (box.Contains(p))
                selection.push_back(p);
        }
    }
    // Runs once per datagram, after all its records, with the same calibration snapshot.
    WriteCalibrationRows(calibration);
}

LIDAR_PD06Family::Geometry LIDAR_PD06Family::CalcPointXYZ(int channel, float hAngle, float vAngle, float distance1,
                                                          float distance2, bool rawAngles) const
{
    // Uses the same math as decoding but recomputes the elevation on every call and never touches
    // the cache, which lets this method stay const.
    return Place(ElevationAt(channel, vAngle), channel, hAngle, vAngle, distance1, distance2, rawAngles,
                 cw::ArcSine::Table());
}

LIDAR_PD06Family::Elevation LIDAR_PD06Family::ElevationAt(int channel, float vAngle) const
{
    const double sinT = m_SinTilt[channel], cosT = m_CosTilt[channel];
    // The encoder elevation is added to the model's mirror constant: for PD06 at 0 counts, phi is
    // 10.82 degrees.
    const float phi = m_MirrorAngle + vAngle;
    const double sinPhi = TableSin(phi), cosPhi = TableCos(phi);

    // s is the sine of the beam elevation and e its cosine. a and b form a sine and cosine pair
    // for the beam's horizontal offset, since b is taken as sqrt(1 - a^2).
    const double m = 2.0 * (cosT * m_Cos30 * cosPhi - sinT * sinPhi);
    Elevation beam;
    beam.s = m * sinPhi + sinT;  // sine of the beam elevation
    beam.e = std::sqrt(1.0 - beam.s * beam.s);
    beam.a = (m * cosPhi * m_Sin30 - cosT * m_Sin60) / beam.e;
    beam.b = std::sqrt(1.0 - beam.a * beam.a);
    beam.vAngle = Degrees(cw::ArcSine::Table()(beam.s));
    return beam;
}

inline LIDAR_PD06Family::Geometry LIDAR_PD06Family::Place(const Elevation& beam, int channel, float hAngle,
                                                          float vAngle, float distance1, float distance2,
                                                          bool rawAngles, const cw::ArcSine& asin) const
{
    const int psi = AngleToTableIndex(hAngle);
    const double sinPsi = m_SinEntries[psi], cosPsi = m_CosEntries[psi];
    // Taking a and b as the sine and cosine of that offset, Y and X are the sine and cosine of the
    // azimuth plus the offset, by the angle-sum identities.
    const double Y = cosPsi * beam.a + sinPsi * beam.b;
    const double X = cosPsi * beam.b - sinPsi * beam.a;

    Geometry g;
    g.x1 = static_cast<float>(beam.e * distance1 * Y);
    g.y1 = static_cast<float>(beam.e * distance1 * X);
    g.z1 = static_cast<float>(beam.s * distance1);
    // Single echo passes -1 here, so the second-echo coordinates keep their zero defaults.
    if (distance2 > 0) {
        g.x2 = static_cast<float>(beam.e * distance2 * Y);
        g.y2 = static_cast<float>(beam.e * distance2 * X);
        g.z2 = static_cast<float>(beam.s * distance2);
    }
    // Raw output keeps the encoder azimuth and adds the channel's device-packet offset to the
    // encoder elevation; otherwise both angles come from the computed beam.
    if (rawAngles) {
        g.hAngle = hAngle;
        g.vAngle = m_VOffset[channel] + vAngle;
    } else {
        g.hAngle = Degrees(asin(Y));
        g.vAngle = beam.vAngle;
    }
    return g;
}

const LIDAR_PD06Family::Elevation& LIDAR_PD06Family::ElevationOf(int channel, int counts, float vAngle)
{
    if (m_Elevations.empty())
        m_Elevations.resize(4 * kElevationSteps);
    // Field values -8192..8191 are shifted to 0..16383 inside the channel's block: channel 2 at -1
    // counts is entry 2*16384 + 8191.
    Elevation& beam = m_Elevations[static_cast<size_t>(channel) * kElevationSteps + (counts + kElevationSteps / 2)];
    // An entry depends only on its channel and field value, so each entry is computed once and
    // reused for every later point.
    if (!beam.ready) {
        beam = ElevationAt(channel, vAngle);
        beam.ready = true;
    }
    return beam;
}

void LIDAR_PD06Family::SetIntensityRGB(PointInfo* point)
{
    // The ramp runs from blue through cyan, green and yellow to red: 0 gives (0,128,255), 70 gives
    // (0,255,0) and 255 gives (255,1,0).
    const int i = point->Intensity;
    int red, green, blue;
    if (i < 16)
        red = 0, green = 128 + 8 * i, blue = 255;
    else if (i < 70)
        red = 0, green = 255, blue = 255 - 4 * (i - 16);
    else if (i < 128)
        red = 4 * (i - 70), green = 255, blue = 0;
    else
        red = 255, green = 255 - 2 * (i - 128), blue = 0;
    point->r = static_cast<uint8_t>(red & 0xFF);
    point->g = static_cast<uint8_t>(green & 0xFF);
    point->b = static_cast<uint8_t>(blue & 0xFF);
    point->a = 255;
}

bool LIDAR_PD06Family::setLidarRotateSpeed(int value)
{
    // Nothing is written if the command packet cannot be started; the value is cut to its low
    // byte.
    if (!StartModelCommand())
        return false;
    SetCommandByte(100, static_cast<uint8_t>(value));
    return true;
}

bool LIDAR_PD06Family::setLidarRotateState(int)
{
    // The value is ignored; the call only reports that this setting is not supported.
    MessFunction(LIDAR_MSG_NOT_SUPPORTED, kNoRotateState);
    return false;
}

bool LIDAR_PD06Family::setLidarSoureSelection(int value)
{
    if (!StartModelCommand())
        return false;
    // Follows the same pattern as setLidarRotateSpeed, writing one byte at its own offset.
    SetCommandByte(44, static_cast<uint8_t>(value));
    return true;
}
