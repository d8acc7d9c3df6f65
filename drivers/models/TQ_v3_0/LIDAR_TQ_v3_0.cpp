/*
 * Decodes TQ 3.0 datagrams on the parse thread. A device packet sets the device date and passes
 * its angle fields to the current decoder. A data datagram picks its tail layout, times itself
 * from the device date plus its microseconds, gets or creates the decoder for its channel count
 * and hands it the records with times spread back to the previous datagram. On a frame cut the
 * engine publishes the decoder's clouds, gives it the fresh ones and lets the other count's
 * decoder drop a frame left idle. The rotation and work state commands write fixed command bytes.
 */
#include "LIDAR_TQ_v3_0.h"

#include "TqPacketLayout.h"

#include <ByteOrder.h>

#include <algorithm>

using namespace cw::tq;

namespace {

constexpr const char* kWorkStateRange = "LidarState can only be equal to 0 or 1, please check the input parameters";

// A datagram that does not start with these four bytes is treated as a data datagram.
bool IsDevicePacket(const uint8_t* p) { return p[0] == 0xA5 && p[1] == 0xFF && p[2] == 0x00 && p[3] == 0x5A; }

// Layout A only where the datagram holds it and its mode and channel bytes make sense.
const uint8_t* ChooseTail(const uint8_t* packet, size_t length)
{
    // A datagram shorter than 1212 bytes cannot hold layout A, so a 1206-byte datagram always
    // reads its mode at 1204 and its channel count at 1205.
    if (length >= kLongSize) {
        const uint8_t mode = packet[kTailA + kTailReturnMode];
        const uint8_t channels = packet[kTailA + kTailSubType];
        // Only these four mode bytes count as plausible for layout A; any other mode falls back to
        // layout B.
        const bool knownMode = mode == 0x37 || mode == 0x38 || mode == 0x39 || mode == 0x40;
        if (knownMode && (channels == 16 || channels == 32))
            return packet + kTailA;
    }
    return packet + kTailB;
}

bool IsDualEcho(uint8_t mode) { return mode == kDualEchoModes[0] || mode == kDualEchoModes[1]; }

}  // namespace

LIDAR_TQ_v3_0::LIDAR_TQ_v3_0()
{
    m_DevFormat = 0;
    m_HAngleMin = 0.0f;
    m_HAngleMax = 360.0f;
}

void LIDAR_TQ_v3_0::LidarParseThread()
{
    RunSizedDecoderLoop(kLongSize, [this](std::vector<uint8_t>& work, size_t length) {
        // The length is clamped to the buffer, so the tail choice cannot assume bytes past the end
        // of the buffer.
        DecodeDatagram(work.data(), std::min(length, work.size()));
    });
}

LIDAR_TQ_v3_0::CountDecoder* LIDAR_TQ_v3_0::DecoderFor(int subType)
{
    if (subType != 16 && subType != 32)
        return nullptr;
    // Slot 0 holds the 16-channel decoder and slot 1 the 32-channel one; each is created once and
    // kept, and both count into the same m_NonZeroCount.
    CountDecoder& slot = m_Decoders[subType == 16 ? 0 : 1];
    if (!slot.decoder) {
        if (subType == 16)
            slot.decoder = std::make_unique<DataDispose_TQ16_v3_0>(&m_NonZeroCount);
        else
            slot.decoder = std::make_unique<DataDispose_TQ32_v3_0>(&m_NonZeroCount);
    }
    return &slot;
}

DataDispose::Settings LIDAR_TQ_v3_0::TakeSettings()
{
    // The settings are taken fresh for each datagram; colouring and channel enables are passed as
    // pointers to the engine's own objects, and the six box values are copied.
    DataDispose::Settings settings;
    settings.filterDistanceZero = m_bFilterDistanceZero;
    settings.hAngleMin = m_HAngleMin;
    settings.hAngleMax = m_HAngleMax;
    settings.echoSelect = m_EchoSelect;
    settings.colouring = &PrepareColouring();
    settings.selectRange = m_bSelectRange;
    for (size_t i = 0; i < settings.box.size(); ++i)
        settings.box[i] = m_SelectRange[i];
    settings.channelEnable = &m_ChannelEnable;
    return settings;
}

void LIDAR_TQ_v3_0::DecodeDatagram(const uint8_t* packet, size_t length)
{
    // Datagrams shorter than 1206 bytes are dropped without a message.
    if (length < kShortSize)
        return;
    if (IsDevicePacket(packet)) {
        const uint8_t* date = packet + kDevDate;
        // The year byte is an offset from 2000, so a byte value n gives the year 2000 + n.
        m_DevTime = {date[0] + 2000, date[1], date[2], date[3], date[4], date[5]};
        // Before the first data datagram there is no decoder, so the angle fields of such a device
        // packet are not applied; later ones reach only the decoder of the last data datagram's
        // count.
        if (m_pDataDispose)
            m_pDataDispose->ParseDevicePacket(packet);
        return;
    }

    const uint8_t* tail = ChooseTail(packet, length);
    const uint8_t mode = tail[kTailReturnMode];
    ReturnMode = mode;
    const double seconds = DevTimeToSeconds(false);
    SendUTCTimeMessage();
    m_PacketTime.subSecond = cw::le32(tail + kTailMicroseconds);
    // For example, a microseconds field of 250000 adds 0.25 s to the seconds of the device date.
    m_PacketTime.time = seconds + m_PacketTime.subSecond / 1e6;

    const int subType = tail[kTailSubType];
    LidarSubType = subType;
    CountDecoder* current = DecoderFor(subType);
    // ReturnMode and LidarSubType have already been updated even when the datagram is skipped
    // here.
    if (!current)
        return;  // a channel count this lidar never announces: nothing to decode with
    m_pDataDispose = current->decoder.get();

    // Equal azimuths in the first and last block are reported as a frame sync error; the datagram
    // is neither decoded nor counted, and the previous time stays where it was.
    if (cw::le16(packet + kBlockAzimuth) == cw::le16(packet + kLastBlockAzimuth)) {
        MessFunction(LIDAR_MSG_FRAME_SYNC, cw::msg::kFrameSync);
        m_bSyncError = 1;
        return;
    }

    // Only decoded data datagrams are numbered; a frameStart of 0 means the decoder has no
    // unfinished frame.
    current->lastDatagram = ++m_DataDatagrams;
    if (current->frameStart == 0)
        current->frameStart = m_DataDatagrams;

    // The first datagram has no predecessor to spread its records over: they all take its time.
    const double previous = m_bHavePreviousTime ? m_PacketTime.previousTime : m_PacketTime.time;
    const DataDispose::Settings settings = TakeSettings();
    if (IsDualEcho(mode)) {
        // 12 blocks of 32 records give 384 single-echo times, or 192 for paired dual-echo blocks.
        // Example: a previous time of 10.0000 s and a time of 10.0384 s give a single-echo step of
        // 0.0001 s, so the last record lands on 10.0384.
        m_PacketTime.step = (m_PacketTime.time - previous) / 192.0;
        m_pDataDispose->ParseDoubleEcho(packet, settings, previous, m_PacketTime.step);
    } else {
        // The engine's own echo selection is set to 1 and stays 1, so later dual-echo datagrams
        // also get 1 unless it is set again.
        m_EchoSelect = 1;
        DataDispose::Settings single = settings;
        single.echoSelect = 1;
        m_PacketTime.step = (m_PacketTime.time - previous) / 384.0;
        m_pDataDispose->ParseSingleEcho(packet, single, previous, m_PacketTime.step);
    }
    // The previous time advances only after decoding, because the step above needs the earlier
    // value.
    m_PacketTime.previousTime = m_PacketTime.time;
    m_bHavePreviousTime = true;

    FrameOverLimit(m_pDataDispose->FrameCloud()->size());
    if (m_pDataDispose->FrameCut()) {
        HandOverFrame();
        DropIdleFrame(*current);
        // The points past the cut belong to this datagram, so the next frame starts with its
        // number.
        current->frameStart = m_DataDatagrams;  // the points past the cut begin the next frame
    }
}

void LIDAR_TQ_v3_0::DropIdleFrame(CountDecoder& current)
{
    CountDecoder& other = &current == &m_Decoders[0] ? m_Decoders[1] : m_Decoders[0];
    // The other frame is dropped only if it exists, is unfinished, and got no datagram since the
    // current frame began. Example: the 32-channel decoder last decoded datagram 40 and the
    // 16-channel frame began at 41, so its frame is dropped; had it decoded datagram 500, it would
    // stay.
    if (other.decoder && other.frameStart != 0 && other.lastDatagram < current.frameStart) {
        other.decoder->DropFrame();
        other.frameStart = 0;
    }
}

void LIDAR_TQ_v3_0::HandOverFrame()
{
    // Index 0 receives the whole frame and index 1 the points inside the select box.
    m_Cloud[0] = m_pDataDispose->FrameCloud();
    m_Cloud[1] = m_pDataDispose->FrameSelectCloud();
    PublishFrame();
    // A published frame clears the sync error flag that the azimuth check sets.
    m_bSyncError = 0;
    // The fresh working clouds the publication left become the decoder's next clouds.
    m_pDataDispose->StartNextFrame(m_Cloud[0], m_Cloud[1]);
}

bool LIDAR_TQ_v3_0::setLidarRotateState(int value)
{
    if (!StartModelCommand())
        return false;
    // Byte 40 is cleared and byte 41 takes the low 8 bits of value; unlike the work state, no
    // range is checked.
    SetCommandByte(40, 0);
    SetCommandByte(41, static_cast<uint8_t>(value));
    return true;
}

bool LIDAR_TQ_v3_0::setLidarWorkState(int value)
{
    if (!StartModelCommand())
        return false;
    if (value != 0 && value != 1) {
        MessFunction(LIDAR_MSG_NOTICE, kWorkStateRange);
        return false;
    }
    // Byte 44 is cleared and byte 45 takes the state, which is 0 or 1 here.
    SetCommandByte(44, 0);
    SetCommandByte(45, static_cast<uint8_t>(value));
    return true;
}
