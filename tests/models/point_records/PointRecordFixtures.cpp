/*
 * Builds synthetic lidar input for the point-record tests and plays it through a driver. Datagram
 * starts as a zero-filled byte vector with every record slot flagged empty and the echo mode in
 * its last byte. Its setters write records, frame markers and the various time fields at fixed
 * offsets, and Bytes is then passed to PlayBack or straight to an engine's DecodePacket. Capture
 * registers the driver callbacks when it is built, so it must exist before any data is played, and
 * it hands out copies of the captured frames under its mutex. PlayBack queues every datagram, ends
 * the offline input, waits for parsing to stop, and returns the frames without the last one.
 */
#include "PointRecordFixtures.h"

#include <GetLidarDataDll_GZ03.h>
#include <GetLidarDataDll_RK120.h>
#include <GetLidarDataDll_RK16.h>
#include <GetLidarDataDll_RK64.h>
#include <GetLidarDataDll_VQ126S3.h>
#include <GetLidarDataDll_VQ128S2.h>
#include <GetLidarDataDll_VQ128S2_R_300.h>
#include <GetLidarDataDll_VQ1S3.h>
#include <GetLidarDataDll_VQ1S3_3.h>
#include <GetLidarDataDll_VQ1S3_B.h>
#include <GetLidarDataDll_VQ6S3.h>
#include <GetLidarDataDll_VQ6S3A.h>

#include <cmath>
#include <stdexcept>

namespace fixture {

Datagram::Datagram(size_t size, bool dualEcho) : m_Bytes(size, 0), m_Dual(dualEcho)
{
    // Each slot's channel byte is set to kNoRecord, so slots never written by Put or PutMarker are
    // not read as records.
    for (size_t k = 0; k < RecordCount(); ++k)
        m_Bytes[k * RecordSize()] = kNoRecord;
    // The final byte, at 1211 or 1205, holds the echo mode: 1 for single, 2 for dual.
    m_Bytes[size == 1212 ? 1211 : 1205] = dualEcho ? 2 : 1;
}

namespace {
// Writes the distance as a 24-bit big-endian count of 1/256 cm. For example, 5.0 m → 128000 =
// 0x01F400 → bytes 01 F4 00.
void PutDistance(uint8_t* p, double metres)
{
    const auto count = static_cast<uint32_t>(std::lround(metres * 100 * 256));
    p[0] = uint8_t(count >> 16), p[1] = uint8_t(count >> 8), p[2] = uint8_t(count);
}
}  // namespace

void Datagram::Put(size_t index, const Record& record)
{
    // at() checks that the slot start lies inside the datagram and throws if it does not.
    uint8_t* p = &m_Bytes.at(index * RecordSize());
    // The angle is stored in hundredths of a degree as 16-bit big-endian. For example, 77.7 → 7770
    // → bytes 1E 5A.
    const auto angle = static_cast<uint32_t>(std::lround(record.hAngle * 100));
    p[0] = static_cast<uint8_t>(record.channel);
    p[1] = uint8_t(angle >> 8), p[2] = uint8_t(angle);
    PutDistance(p + 3, record.distance1);
    p[6] = record.intensity1;
    // Single-echo slots get 7 bytes; dual-echo slots add the second distance at 3 bytes and its
    // intensity at 1 byte.
    if (m_Dual) {
        PutDistance(p + 7, record.distance2);
        p[10] = record.intensity2;
    }
}

// Copies the first `length` bytes of the marker to the slot start; its 0xFF takes the place of the
// channel byte.
void Datagram::PutMarker(size_t index, size_t length)
{
    const uint8_t marker[5] = {0xFF, 0xAA, 0xBB, 0xCC, 0xDD};
    for (size_t i = 0; i < length; ++i)
        m_Bytes.at(index * RecordSize() + i) = marker[i];
}

// 0xFF at 1200 flags this form. The seconds follow as 5 big-endian bytes (1201–1205) and the
// nanoseconds as 4 bytes at 1206–1209.
void Datagram::TailSeconds(uint64_t seconds, uint32_t nanoseconds)
{
    m_Bytes.at(1200) = 0xFF;
    for (int i = 0; i < 5; ++i)
        m_Bytes[1201 + i] = uint8_t(seconds >> (8 * (4 - i)));
    for (int i = 0; i < 4; ++i)
        m_Bytes[1206 + i] = uint8_t(nanoseconds >> (8 * (3 - i)));  // big-endian in this form
}

// Each calendar field takes one byte at 1200–1205, with the year counted from 2000; for example,
// 2024 → 24.
void Datagram::TailCalendar(int year, int month, int day, int hour, int minute, int second, uint32_t nanoseconds)
{
    const int fields[6] = {year - 2000, month, day, hour, minute, second};
    for (int i = 0; i < 6; ++i)
        m_Bytes.at(1200 + i) = uint8_t(fields[i]);
    for (int i = 0; i < 4; ++i)
        m_Bytes[1206 + i] = uint8_t(nanoseconds >> (8 * i));  // little-endian in this form
}

// Writes the microseconds little-endian at 1200–1203. ModelsTest uses this on 1206-byte models,
// where 100000 gives 0.1 s.
void Datagram::SubSecond(uint32_t microseconds)
{
    for (int i = 0; i < 4; ++i)
        m_Bytes.at(1200 + i) = uint8_t(microseconds >> (8 * i));
}

// Hour and minute are written at 1197–1198 only in single echo; the second at 1199 is written in
// both modes.
void Datagram::TimeOfDay(int hour, int minute, int second)
{
    if (!m_Dual) {
        m_Bytes.at(1197) = uint8_t(hour);
        m_Bytes.at(1198) = uint8_t(minute);
    }
    m_Bytes.at(1199) = uint8_t(second);
}

std::vector<uint8_t> DevicePacket()
{
    // The packet is 1206 bytes: the 8-byte header, then zeros. Tests write their fields at
    // model-specific offsets afterwards.
    std::vector<uint8_t> packet(1206, 0);
    const uint8_t header[8] = {0xA5, 0xFF, 0x00, 0x5A, 0x11, 0x11, 0x55, 0x55};
    std::copy(header, header + 8, packet.begin());
    return packet;
}

void PutBe16(std::vector<uint8_t>& packet, size_t offset, int value)
{
    // Writes the value big-endian; for example, 0x0102 → bytes 01 02.
    packet.at(offset) = uint8_t(static_cast<uint16_t>(value) >> 8);
    packet.at(offset + 1) = uint8_t(value);
}

int TableIndex(float degrees)
{
    // Works in thousandths of a degree, truncated toward zero, then wraps negatives. For example,
    // −2.05f is about −2049.99995, which truncates to −2049 and wraps to 357951.
    long long index = static_cast<long long>(static_cast<double>(degrees) * 1000.0) % 360000;
    return static_cast<int>(index < 0 ? index + 360000 : index);
}

double TableSin(float degrees)
{
    // Converts the table index back to degrees, then to radians using the constant 3.1415926.
    return std::sin(TableIndex(degrees) / 1000.0 * 3.1415926 / 180.0);
}

double TableCos(float degrees)
{
    return std::cos(TableIndex(degrees) / 1000.0 * 3.1415926 / 180.0);
}

namespace {
template <class Driver>
std::function<std::unique_ptr<GetLidarDataDll>()> Make()
{
    // Same factory shape as the driver-load test, but it returns an owning unique_ptr.
    return [] { return std::make_unique<Driver>(); };
}
}  // namespace

const std::vector<ModelCase>& Models()
{
    // Built once on first call. The RK models alone use 1206-byte datagrams and offsets 46 and 36,
    // GZ03 alone has no frame markers, and VQ1S3_B and VQ1S3_3 need three markers per frame.
    static const std::vector<ModelCase> models{
        {"VQ6S3A", Make<GetLidarDataDll_VQ6S3A>(), "LidarType_VQ6S3A_v1.0.0_2023/08/31", 1212, 6, 40, 52, true, 1},
        {"VQ6S3", Make<GetLidarDataDll_VQ6S3>(), "LidarType_VQ6S3_v1.0.0_2023/08/31", 1212, 6, 40, 52, true, 1},
        {"VQ128S2_R_300", Make<GetLidarDataDll_VQ128S2_R_300>(), "LidarType_VQ128S2_R_300_v1.1.1_2024/05/10", 1212,
         128, 40, 52, true, 1},
        {"VQ128S2", Make<GetLidarDataDll_VQ128S2>(), "LidarType_VQ128S2_v1.1.0_2024/05/10", 1212, 128, 40, 52, true, 1},
        {"VQ1S3", Make<GetLidarDataDll_VQ1S3>(), "LidarType_VQ1S3_v1.0.0_2023/08/31", 1212, 3, 40, 52, true, 1},
        {"VQ1S3_B", Make<GetLidarDataDll_VQ1S3_B>(), "LidarType_VQ1S3_B_v1.0.0_2024/01/05", 1212, 3, 40, 52, true, 3},
        {"VQ126S3", Make<GetLidarDataDll_VQ126S3>(), "LidarType_VQ126S3_v1.0.0_2023/08/31", 1212, 126, 40, 52, true, 1},
        {"VQ1S3_3", Make<GetLidarDataDll_VQ1S3_3>(), "LidarType_VQ1S3_3_v1.0.0_2023/09/07", 1212, 3, 40, 52, true, 3},
        {"GZ03", Make<GetLidarDataDll_GZ03>(), "LidarType_GZ03_v1.0.0_2024/01/11", 1212, 3, 40, 52, false, 0},
        {"RK120", Make<GetLidarDataDll_RK120>(), "LidarType_RK120_v1.1.0_2023/08/31", 1206, 120, 46, 36, true, 1},
        {"RK64", Make<GetLidarDataDll_RK64>(), "LidarType_RK64_v1.1.0_2023/08/31", 1206, 64, 46, 36, true, 1},
        {"RK16", Make<GetLidarDataDll_RK16>(), "LidarType_RK16_v3.1.0_2023/08/31", 1206, 16, 46, 36, true, 1},
    };
    return models;
}

const ModelCase& Model(const std::string& name)
{
    for (const auto& model : Models())
        if (model.name == name)
            return model;
    // An unknown name throws invalid_argument carrying the name.
    throw std::invalid_argument(name);
}

PointRecordEngine& EngineOf(GetLidarDataDll& driver)
{
    // The reference dynamic_cast throws std::bad_cast if the driver's engine is not a
    // PointRecordEngine.
    return dynamic_cast<PointRecordEngine&>(*driver.Engine());
}

std::vector<std::vector<uint8_t>> FrameEnd(const ModelCase& model)
{
    Datagram end(model.packetSize, false);
    // Markers go at slots 0 up to markersPerFrame − 1, so models needing three markers get all
    // three in one datagram.
    if (model.marksFrames) {
        for (int m = 0; m < model.markersPerFrame; ++m)
            end.PutMarker(static_cast<size_t>(m));
    } else {
        // 16 counted records (filtered by their zero distance): the count reaches 15 and
        // the frame is published at the next record position.
        for (size_t k = 0; k < 16; ++k)
            end.Put(k, {0, 0, 0, 0});
    }
    return {end.Bytes()};
}

Capture::Capture(GetLidarDataDll& driver)
{
    // Both callbacks are registered here, so frames published before a Capture exists are not
    // recorded.
    driver.SetCallbackMessage(&log.callback);
    driver.SetControllerCallBackFun(&callback);
}

std::vector<FramePtr> Capture::Frames()
{
    // Returns a copy taken under the lock, so the caller can iterate it while the parse thread may
    // still append.
    std::lock_guard<std::mutex> lock(mutex);
    return frames;
}

std::vector<FramePtr> Capture::Selections()
{
    std::lock_guard<std::mutex> lock(mutex);
    return selections;
}

std::vector<FramePtr> PlayBack(GetLidarDataDll& driver, Capture& capture,
                               const std::vector<std::vector<uint8_t>>& datagrams)
{
    for (auto datagram : datagrams) {
        // A datagram counts as a device packet when it has at least 4 bytes and starts A5 FF.
        // ModelsTest relies on this to turn random bytes into device packets.
        const bool device = datagram.size() >= 4 && datagram[0] == 0xA5 && datagram[1] == 0xFF;
        driver.setOffLineData(datagram.data(), static_cast<unsigned short>(datagram.size()),
                              device ? LIDAR_DATA_DEVICE : LIDAR_DATA_POINT, false, 1);
    }
    // The null, zero-length call with its flag true ends the offline input, letting the parse
    // thread finish.
    driver.setOffLineData(nullptr, 0, LIDAR_DATA_POINT, true, 0);
    // Waits up to 20 s for the parse thread to stop; the result of the wait is not checked.
    WaitUntil([&] { return !driver.Engine()->IsParseThreadRunning(); }, std::chrono::milliseconds(20000));
    auto frames = capture.Frames();
    // Drops the final captured frame, the one still running when input ended, so only frames
    // closed by the played datagrams are returned.
    if (!frames.empty())
        frames.pop_back();
    return frames;
}

}  // namespace fixture
