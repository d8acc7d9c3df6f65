/*
 * Decides, one datagram at a time, whether a lidar data payload ends a frame, using the family
 * given at construction. JF01 payloads end a frame when a block-start azimuth jumps by more than
 * 350 degrees. TQ payloads, led by FF EE, end one when their azimuths fall back, within the
 * payload or since the previous one. The other families look for a frame mark at stepped
 * positions, or, for GZ0 types, count positions. Azimuth and counter state carries across calls,
 * so reset() starts each run; hvwBlockHasBoundary is a stateless test on an assembled HVW block.
 */
#include "FrameBoundaryRule.h"

#include <HvwPacketLayout.h>

#include <ByteOrder.h>

#include <cmath>
#include <utility>

namespace cw::playback {

namespace {

constexpr float kJf01StartAzimuth = -0.001f;
// Payload azimuths are never negative, so the first TQ payload of a run can end a frame only by
// first > last.
constexpr float kTqStartAzimuth = -1.0f;

// JF01: 17 blocks of 67 bytes, each led by a big-endian azimuth in 0.01 degree.
constexpr size_t kJf01BlockCount = 17;
constexpr size_t kJf01BlockSize = 67;
// A wrap from 359.5 to 0.2 differs by 359.3 and counts; a forward step of a few degrees does not.
constexpr float kJf01WrapStep = 350.0f;

// TQ: little-endian azimuths in 0.01 degree at the first and the last block.
constexpr uint8_t kTqMark[] = {0xFF, 0xEE};
constexpr size_t kTqFirstAzimuth = 2;
constexpr size_t kTqLastAzimuth = 1102;

constexpr uint8_t kFrameMark[] = {0xFF, 0xAA, 0xBB};
constexpr uint8_t kNvFrameMark[] = {0xFF, 0xAA, 0xBB, 0xCC, 0xDD};
constexpr int kGz0PositionsPerFrame = 15;

// A raw 256 is 2.0 degrees, which is not above kHvwHighAngle, so it does not end a frame.
constexpr float kHvwAngleUnit = 1.0f / 128.0f;
constexpr float kHvwLowAngle = -10.0f;
constexpr float kHvwHighAngle = 2.0f;

// Returns false when the mark would reach past length, so the callers never read outside the
// payload.
bool matchesAt(const uint8_t* payload, size_t length, size_t position, const uint8_t* mark, size_t markSize)
{
    if (position + markSize > length)
        return false;
    for (size_t i = 0; i < markSize; ++i)
        if (payload[position + i] != mark[i])
            return false;
    return true;
}

}  // namespace

FrameBoundaryRule::FrameBoundaryRule(int family, std::string typeName)
    : m_Family(family), m_CountsPositions(typeName.find("GZ0") != std::string::npos)
{
    reset();
}

void FrameBoundaryRule::reset()
{
    m_Jf01Azimuth = kJf01StartAzimuth;
    m_LastAzimuth = kTqStartAzimuth;
    m_PositionCounter = 0;
}

bool FrameBoundaryRule::isBoundary(const uint8_t* payload, size_t length)
{
    // Needed because markBoundary reads payload[length - 1].
    if (length == 0)
        return false;
    if (m_Family == kFamilyJf01)
        return jf01Boundary(payload, length);
    // An FF EE payload is tested only by the TQ family; every other family treats it as no
    // boundary.
    if (matchesAt(payload, length, 0, kTqMark, sizeof kTqMark))
        return m_Family == kFamilyTq && tqBoundary(payload, length);
    return markBoundary(payload, length);
}

bool FrameBoundaryRule::jf01Boundary(const uint8_t* payload, size_t length)
{
    // Block k starts at 67k. With length 200, blocks at 0, 67 and 134 are read; block 201 would
    // need byte 202 and stops the loop.
    for (size_t block = 0; block < kJf01BlockCount; ++block) {
        const size_t offset = block * kJf01BlockSize;
        if (offset + 2 > length)
            break;
        const float azimuth = float(cw::be16(payload + offset)) / 100.0f;
        const bool wrapped = std::fabs(azimuth - m_Jf01Azimuth) > kJf01WrapStep;
        // Stored before returning, so the next comparison starts from the block that wrapped.
        m_Jf01Azimuth = azimuth;
        if (wrapped)
            return true;
    }
    return false;
}

bool FrameBoundaryRule::tqBoundary(const uint8_t* payload, size_t length)
{
    // Payloads shorter than 1104 bytes are never boundaries and leave m_LastAzimuth unchanged.
    if (kTqLastAzimuth + 2 > length)
        return false;
    const float first = float(cw::le16(payload + kTqFirstAzimuth)) / 100.0f;
    const float last = float(cw::le16(payload + kTqLastAzimuth)) / 100.0f;
    // first > last puts the wrap inside this payload. m_LastAzimuth > first puts it between
    // payloads, for example a previous last of 359.8 and a first of 0.3.
    const bool boundary = first > last || m_LastAzimuth > first;
    m_LastAzimuth = last;
    return boundary;
}

bool FrameBoundaryRule::markBoundary(const uint8_t* payload, size_t length)
{
    const uint8_t lastByte = payload[length - 1];
    size_t step = 7;
    size_t limit = 1197;
    if (m_Family == kFamilyStandard) {
        step = lastByte == 2 ? 11 : 7;
        limit = 1199;
    } else if (m_Family == kFamilyNv) {
        // For NV: last byte 4 gives step 7, 2 gives step 12, anything else gives 8.
        step = lastByte == 4 ? 7 : lastByte == 2 ? 12 : 8;
        limit = 1188;
    }

    // GZ0 counting never reads the payload. With step 7 and limit 1197 it tests 171 positions, and
    // the count carries into the next payload. NV ignores m_CountsPositions because its branch is
    // taken first.
    for (size_t position = 0; position < limit; position += step) {
        if (m_Family == kFamilyNv) {
            if (matchesAt(payload, length, position, kNvFrameMark, sizeof kNvFrameMark))
                return true;
        } else if (m_CountsPositions) {
            if (++m_PositionCounter == kGz0PositionsPerFrame) {
                m_PositionCounter = 0;
                return true;
            }
        } else if (matchesAt(payload, length, position, kFrameMark, sizeof kFrameMark)) {
            return true;
        }
    }
    return false;
}

bool hvwBlockHasBoundary(const uint8_t* block)
{
    float previous = 0.0f;
    for (size_t k = 0; k < cw::hvw::kRecordCount; ++k) {
        const uint8_t* record = block + cw::hvw::kFirstRecord + cw::hvw::kRecordSize * k;
        // Signed in 1/128 degree: raw -1408 is -11.0 and raw 384 is 3.0, so that pair ends a
        // frame. Because previous starts at 0, record 0 can never qualify.
        const float angle = float(int16_t(cw::be16(record + cw::hvw::kVAngle))) * kHvwAngleUnit;
        if (angle > kHvwHighAngle && previous < kHvwLowAngle)
            return true;
        previous = angle;
    }
    return false;
}

}  // namespace cw::playback
