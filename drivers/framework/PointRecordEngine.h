#pragma once
// The decoder skeleton of the point-record models: the parse thread, the two ways of
// timing a datagram, the single- and dual-echo record walks, the frame end at markers (or
// after a count of records), the point limit, the echo choice and the selection box. A
// model supplies its data (the layout below, tables) and overrides only where its lidar
// differs.
//
// The walk is built for speed: the settings, the colouring and the channel rules are taken
// once per datagram (the rules as a table of the 256 channel bytes), the records that pass
// are collected and handed to the model's geometry in one call per run of records between
// frame ends, and the points go into the clouds without a call per point.
#include "LIDAR_Template.h"
#include "PointRecordLayout.h"

#include <ByteOrder.h>

#include <array>
#include <cstdint>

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
        size_t markerLength = 5;  // bytes of FF AA BB CC DD that make a frame marker
        // Models without markers: a frame is this many counted records (0: frames end at markers).
        int singleEchoFrameRecords = 0;
        int dualEchoFrameRecords = 0;
    };
    struct Geometry {
        float x1 = 0, y1 = 0, z1 = 0;  // first echo, metres
        float x2 = 0, y2 = 0, z2 = 0;  // second echo, metres
        float vAngle = 0;              // degrees
        float hAngle = 0;              // the point's horizontal angle, degrees
    };
    // A record that passed every test, waiting for its geometry.
    struct Admitted {
        int slot;
        uint16_t angle;        // record angle, 0.01 degree (0 to 18,000)
        uint8_t pointChannel;  // the channel its points carry
        uint8_t index;         // record position in the datagram
        uint8_t intensity1, intensity2;
        float hAngle;          // degrees, as the window tested it (before any model correction)
        float distance1;       // metres
        float distance2;       // metres; -1 in single echo
    };
    // Record angles as the datagrams carry them: 0 to 180 degrees in steps of 0.01.
    static constexpr int kAngleSteps = 18001;

    explicit PointRecordEngine(const Layout& layout);
    void LidarParseThread() override;

    // One datagram of the model's size, as the parse thread hands it on (public for tests).
    void DecodePacket(const uint8_t* packet);
    int MarkersPerFrame() const { return m_MarkersPerFrame; }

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
    // Once per data datagram, before its records: a model whose channel rules follow a
    // datagram byte looks at it here (and calls ChannelRulesChanged when they change).
    virtual void PrepareDatagram(const uint8_t* packet) { (void)packet; }
    // Runs when the markers of a frame are complete (default: publish).
    virtual void OnFrameEnd();

    // The channel rules, read into a table whenever ChannelRulesChanged was called: whether a
    // channel byte is a record, a rule applied right after the zero-distance filter (one
    // mirror face shown, ...), which channel-enable entry answers for it, its slot in the
    // model's tables and the channel the point carries.
    virtual bool ChannelPasses(int channel) const = 0;
    virtual bool KeepAfterDistanceFilter(int channel) const
    {
        (void)channel;
        return true;
    }
    virtual int ChannelEnableIndex(int channel) const { return channel; }
    virtual int SlotOf(int channel) const { return channel; }
    virtual uint8_t PointChannel(int channel) const { return static_cast<uint8_t>(channel); }
    void ChannelRulesChanged() { m_bChannelTableStale = true; }

    // The geometry of the admitted records, in one call: out[i] for records[i]. distance2 is
    // -1 in single echo. A model sets every field, hAngle included (the record's angle after
    // any correction of the model, or an angle of its own).
    virtual void CalcGeometry(const Admitted* records, Geometry* out, size_t count) = 0;

    // The record walks; a model with its own frame rule may replace them.
    virtual void ParseSingleEcho(const uint8_t* packet);
    virtual void ParseDoubleEcho(const uint8_t* packet);

    // ---- shared steps -----------------------------------------------------------------
    // Tail time of bytes 1200-1209 into m_DevTime and m_PacketTime (FF or calendar form).
    void TakeTailTime(const uint8_t* packet);
    // Device-date timing at the start of a decoder.
    void TakeDeviceDateTime(const uint8_t* packet, bool dualEcho);
    bool IsFrameMarker(const uint8_t* record) const;
    static float RecordDistance(const uint8_t* bytes)
    {
        return static_cast<float>(cw::be24(bytes) * cw::records::kDistanceUnit);
    }
    // Time between records: the gap to the previous datagram spread over count records;
    // 0 for the first datagram, which has no previous time to measure from.
    double RecordStep(size_t count) const;
    // Table values at a record angle for the mirror models' per-step tables: its cosine and
    // sine, and the cosine of half of it moved by halfShift degrees.
    struct RecordAngleTrig {
        double cosH, sinH, cosHalf;
    };
    static RecordAngleTrig RecordAngleTrigAt(float hAngle, double halfShift = 0.0);

    const Layout m_Layout;
    int m_MarkerCount = 0;
    int m_MarkersPerFrame = 1;
    bool m_bHavePreviousTime = false;  // a data datagram has been timed since construction

private:
    struct ChannelRule {
        bool record = false;  // passes the channel rule: counted toward the distance check
        bool keep = false;    // passes the rule after the distance filter
        uint8_t enableIndex = 0;
        uint8_t pointChannel = 0;
        int slot = 0;
    };
    // Angle bounds of the datagram: the record angles whose degrees pass the window.
    struct AngleWindow {
        int first = 0, last = -1;  // 0.01 degree
    };
    template <bool Dual>
    void WalkRecords(const uint8_t* packet);
    // Geometry, colour, time and clouds for the records admitted so far.
    template <bool Dual>
    void EmitAdmitted();
    const ChannelRule* ChannelTable();
    AngleWindow TakeAngleWindow();

    std::array<ChannelRule, 256> m_ChannelTable{};
    bool m_bChannelTableStale = true;
    float m_WindowMin = 1, m_WindowMax = 0;  // degrees the window was computed for
    AngleWindow m_Window;
    std::array<Admitted, cw::records::kSingleCount> m_Admitted;
    std::array<Geometry, cw::records::kSingleCount> m_Geometry;
    size_t m_AdmittedCount = 0;
    // Taken once per datagram.
    const PointColouring* m_pColouring = nullptr;
    SelectionBox m_Box;
    int m_Echo = 0;  // dual echo: 0 both, 1 first, 2 second
};
