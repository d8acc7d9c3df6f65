#pragma once
// Crafted point-record datagrams and device packets, the twelve models as a table, and a
// playback helper that feeds datagrams through setOffLineData and collects the frames.
//
// Datagram fixture: every record position starts as a non-record (channel byte 0xEE, which
// no model accepts); Put() writes real records, PutMarker() frame markers. Angles are
// encoded in 0.01 degree, distances in 1/256 cm, as the lidars send them.
#include <GetLidarDataDll.h>
#include <PointRecordEngine.h>

#include "TestHelpers.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace fixture {

constexpr uint8_t kNoRecord = 0xEE;

struct Record {
    int channel;
    double hAngle;      // degrees
    double distance1;   // metres
    uint8_t intensity1;
    double distance2 = 0;
    uint8_t intensity2 = 0;
};

class Datagram {
public:
    Datagram(size_t size, bool dualEcho);
    void Put(size_t index, const Record& record);
    void PutMarker(size_t index, size_t length = 5);
    // Tail time (1212-byte models): the FF form and the calendar form.
    void TailSeconds(uint64_t seconds, uint32_t nanoseconds);
    void TailCalendar(int year, int month, int day, int hour, int minute, int second, uint32_t nanoseconds);
    // Device-date models: sub-second microseconds and the time-of-day bytes 1197-1199.
    void SubSecond(uint32_t microseconds);
    void TimeOfDay(int hour, int minute, int second);
    void SetByte(size_t offset, uint8_t value) { m_Bytes.at(offset) = value; }
    size_t RecordCount() const { return m_Dual ? 109 : 171; }
    std::vector<uint8_t>& Bytes() { return m_Bytes; }

private:
    size_t RecordSize() const { return m_Dual ? 11 : 7; }
    std::vector<uint8_t> m_Bytes;
    bool m_Dual;
};

// A 1206-byte device-information packet (A5 FF 00 5A 11 11 55 55).
std::vector<uint8_t> DevicePacket();
void PutBe16(std::vector<uint8_t>& packet, size_t offset, int value);

// The Part's tables: i thousandths of a degree, pi taken as 3.1415926.
int TableIndex(float degrees);
double TableSin(float degrees);
double TableCos(float degrees);
constexpr double kDegreesPerRadian = 180.0 / 3.1415926;

struct ModelCase {
    std::string name;
    std::function<std::unique_ptr<GetLidarDataDll>()> make;
    std::string version;
    size_t packetSize;
    int channelLimit;
    int rotateStateOffset;
    int gpsTimeOffset;
    bool marksFrames;     // frames end at markers (GZ03 counts records instead)
    int markersPerFrame;  // at construction
};
const std::vector<ModelCase>& Models();
const ModelCase& Model(const std::string& name);

PointRecordEngine& EngineOf(GetLidarDataDll& driver);
// Datagrams that end the running frame of the model (markers, or GZ03's record count).
std::vector<std::vector<uint8_t>> FrameEnd(const ModelCase& model);

// Collects published frames and messages of one driver.
struct Capture {
    explicit Capture(GetLidarDataDll& driver);
    std::vector<FramePtr> Frames();
    std::vector<FramePtr> Selections();

    std::mutex mutex;
    std::vector<FramePtr> frames, selections;
    MessageLog log;
    LidarFrameCloudCallback callback = [this](FramePtr all, FramePtr selection, int, int, int, int) {
        std::lock_guard<std::mutex> lock(mutex);
        frames.push_back(all);
        selections.push_back(selection);
    };
};

// Feeds the datagrams (device packets as kind 1), ends the playback and waits for the
// decoder thread to stop. Returns the frames published by the decoding, without the repeat
// of the last frame that every playback end sends.
std::vector<FramePtr> PlayBack(GetLidarDataDll& driver, Capture& capture,
                               const std::vector<std::vector<uint8_t>>& datagrams);

}  // namespace fixture
