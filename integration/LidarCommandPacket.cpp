/*
 * Frames, addresses and prints the 1206-byte configuration packets: header and tail bytes, the
 * list of timed sends, the destination taken from the device packet, and the hex text of the
 * packet logs.
 */
#include "LidarCommandPacket.h"

#include <algorithm>
#include <iterator>

namespace cw::config {

void frameCommandPacket(uint8_t* packet)
{
    std::copy(std::begin(devpkt::kCommandHeader), std::end(devpkt::kCommandHeader), packet);
    packet[kPacketSize - 2] = 0x0F;
    packet[kPacketSize - 1] = 0xF0;
}

SendPlan repeatedSends(int count, int pauseMs)
{
    // A negative count gives no sends; every send has no pause before it and no standby value of
    // its own.
    return SendPlan(static_cast<size_t>(std::max(count, 0)), PlannedSend{0, std::nullopt, pauseMs});
}

std::string commandDestination(const uint8_t* devicePacket)
{
    const uint8_t* address = devicePacket + kLidarAddressOffset;
    const bool allZero = std::all_of(address, address + 4, [](uint8_t b) { return b == 0x00; });
    const bool allOnes = std::all_of(address, address + 4, [](uint8_t b) { return b == 0xFF; });
    if (allZero || allOnes)
        return kFallbackLidarAddress;
    return std::to_string(address[0]) + "." + std::to_string(address[1]) + "." + std::to_string(address[2]) + "."
        + std::to_string(address[3]);
}

bool startsLikeDevicePacket(const uint8_t* data, size_t length)
{
    return data && length >= 4 && (data[0] == 0xA5 || data[0] == 0x00) && data[1] == 0xFF && data[2] == 0x00
        && data[3] == 0x5A;
}

QString packetLogText(const uint8_t* packet, size_t length, const QString& lineEnd)
{
    QString text;
    text.reserve(static_cast<int>(length * 3 + (length / 16 + 1) * lineEnd.size()));
    for (size_t i = 0; i < length; ++i) {
        // Breaks come before bytes 6, 22, 38 and so on, so the first line holds bytes 0-5 and
        // every later line holds 16 bytes.
        if (i == 6 || (i > 6 && i % 16 == 6))
            text += lineEnd;
        text += QStringLiteral("%1 ").arg(packet[i], 2, 16, QLatin1Char('0'));
    }
    return text;
}

}  // namespace cw::config
