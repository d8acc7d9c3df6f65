#pragma once
// The decoder skeleton of the point-record models: the parse thread, the two ways of
// timing a datagram, the single- and dual-echo record walks, the frame end at markers,
// the point limit, the echo choice and the selection box. A model supplies its data (the
// layout below, tables) and overrides only where its lidar differs.
#include "LIDAR_Template.h"
#include "PointRecordLayout.h"

#include <cstdint>
#include <vector>

class PointRecordEngine : public LIDAR_Template {
public:
    enum class TimeForm {
        Tail,        // 1212-byte datagrams carrying their own date and nanoseconds
        DeviceDate,  // whole seconds from the device packet's date, sub-second in the datagram
    };
    struct Layout {
        size_t packetSize;        // 1212 or 1206
        TimeForm timeForm;
        size_t returnModeOffset;  // 1211 or 1205
    };
    struct Geometry {
        float x1 = 0, y1 = 0, z1 = 0;  // first echo, metres
        float x2 = 0, y2 = 0, z2 = 0;  // second echo, metres
        float vAngle = 0;              // degrees
    };

    explicit PointRecordEngine(const Layout& layout);
    void LidarParseThread() override;

    // One datagram of the model's size, as the parse thread hands it on (public for tests).
    void DecodePacket(const uint8_t* packet);

protected:
    // ---- variation points -------------------------------------------------------------
    // A device packet (A5 FF 00 5A ...): the model takes its values.
    virtual void ParseDevicePacket(const uint8_t* packet) { (void)packet; }
    // Device-date models: data bytes that overwrite parts of m_DevTime before conversion.
    virtual void CompleteDevTime(const uint8_t* packet, bool dualEcho)
    {
        (void)packet;
        (void)dualEcho;
    }
    // Device-date models: the sub-second part in seconds (default: LE microseconds at 1200).
    virtual double SubSecond(const uint8_t* packet) const;
    virtual bool IsFrameMarker(const uint8_t* record) const;
    virtual int MarkersPerFrame() const { return 1; }
    // Runs when the markers of a frame are complete (default: publish).
    virtual void OnFrameEnd();
    virtual bool ChannelPasses(int channel) const = 0;
    // A rule applied right after the zero-distance filter (one mirror face shown, ...).
    virtual bool KeepAfterDistanceFilter(int channel) const
    {
        (void)channel;
        return true;
    }
    virtual int ChannelEnableIndex(int channel) const { return channel; }
    virtual int SlotOf(int channel, const uint8_t* packet) const
    {
        (void)packet;
        return channel;
    }
    virtual uint8_t PointChannel(int channel) const { return static_cast<uint8_t>(channel); }
    virtual float CorrectHAngle(float hAngle) const { return hAngle; }
    // The horizontal angle a point carries (default: the corrected record angle; a model
    // with fixed beams reports the beam's angle).
    virtual float PointHAngle(int channel, float hAngle) const
    {
        (void)channel;
        return hAngle;
    }
    // distance2 is -1 for single echo.
    virtual Geometry CalcPointXYZ(int slot, float hAngle, float distance1, float distance2) = 0;

    // The record walks; a model with its own frame rule may replace them.
    virtual void ParseSingleEcho(const uint8_t* packet);
    virtual void ParseDoubleEcho(const uint8_t* packet);

    // ---- shared steps -----------------------------------------------------------------
    // Tail time of bytes 1200-1209 into m_DevTime and m_PacketTime (FF or calendar form).
    void TakeTailTime(const uint8_t* packet);
    // Device-date timing at the start of a decoder.
    void TakeDeviceDateTime(const uint8_t* packet, bool dualEcho);
    // Marker and point-limit steps at a record; true when the record is no point to decode.
    // A model whose frames are not bounded by markers replaces the whole rule.
    virtual bool SkipRecordAtFrameRules(const uint8_t* record);
    // The steps every record walk shares up to the geometry: frame rules, channel rule,
    // first distance (counted, filtered), channel enable and horizontal-angle window, then
    // the model's angle correction. False when the record yields no point.
    bool AdmitRecord(const uint8_t* record, float& distance, float& hAngle);
    static float RecordDistance(const uint8_t* bytes);
    double RecordTime(size_t index, size_t count) const;
    // Time between records: the gap to the previous datagram spread over count records;
    // 0 for the first datagram, which has no previous time to measure from.
    double RecordStep(size_t count) const;
    void Emit(PointInfo& point);

    const Layout m_Layout;
    int m_MarkerCount = 0;
    bool m_bHavePreviousTime = false;  // a data datagram has been timed since construction
};
