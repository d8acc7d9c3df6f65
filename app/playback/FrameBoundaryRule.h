#pragma once
// Where a frame ends in the recorded datagrams, per packet-format family. The frame index
// and the playback workers use this one rule, so the frames the index counts are the
// frames a playback yields.
#include <cstddef>
#include <cstdint>
#include <string>

namespace cw::playback {

// Packet-format families of the model type table.
enum PacketFamily : int {
    kFamilyTq = 0,
    kFamilyStandard = 1,
    kFamilyNv = 3,
    kFamilyHvw = 4,
    kFamilyJf01 = 5,
};

class FrameBoundaryRule {
public:
    FrameBoundaryRule(int family, std::string typeName);

    // Back to the state of a run's start.
    void reset();

    // True when this data payload ends a frame. Carries the azimuth and counter state from
    // one datagram to the next; reads only inside [payload, payload + length).
    bool isBoundary(const uint8_t* payload, size_t length);

    float lastTqAzimuth() const { return m_LastAzimuth; }

private:
    bool jf01Boundary(const uint8_t* payload, size_t length);
    bool tqBoundary(const uint8_t* payload, size_t length);
    bool markBoundary(const uint8_t* payload, size_t length);

    int m_Family;
    bool m_CountsPositions;  // the GZ0 types: every 15th tested position ends a frame
    float m_Jf01Azimuth = 0;
    float m_LastAzimuth = 0;
    int m_PositionCounter = 0;
};

// The HVW block test: among the block's 2,000 vertical angles the first one above 2.0
// degrees that directly follows one below -10.0 ends a frame.
bool hvwBlockHasBoundary(const uint8_t* block);

}  // namespace cw::playback
