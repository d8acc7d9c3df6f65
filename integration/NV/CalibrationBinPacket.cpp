/*
 * Packs a calibration table into write packets. Each packet carries a fixed header, the start
 * address in minimal big-endian bytes, one zero-padded chunk and a fixed tail.
 */
#include "CalibrationBinPacket.h"

#include <algorithm>

namespace cw::tablewrite {
namespace {

const char kHeader[] = {'\xAA', '\x11', '\xAA', '\x11', '\x22', '\x22', '\xCC', '\xCC', '\x69'};
const char kTail[] = {'\x0F', '\xF0'};

}  // namespace

QByteArray calibrationAddressBytes(uint32_t address)
{
    QByteArray bytes;
    // A do-while loop, so address 0 still yields one byte; 0x1234 becomes the bytes 12 34.
    do {
        bytes.prepend(static_cast<char>(address & 0xFF));
        address >>= 8;
    } while (address != 0);
    return bytes;
}

QByteArray calibrationBinPacket(uint32_t address, const QByteArray& chunk)
{
    QByteArray packet(kHeader, sizeof kHeader);
    packet += calibrationAddressBytes(address);
    if (!chunk.isEmpty()) {
        // Truncates to kChunkSize and zero-pads short chunks, so every data packet carries exactly
        // kChunkSize data bytes.
        packet += chunk.left(static_cast<int>(kChunkSize));
        packet += QByteArray(static_cast<int>(kChunkSize) - std::min<int>(chunk.size(), kChunkSize), '\0');
    }
    packet += QByteArray(kTail, sizeof kTail);
    return packet;
}

std::vector<QByteArray> calibrationBinPackets(const QByteArray& table, uint32_t startAddress)
{
    // An empty table still yields one packet, with no data bytes.
    if (table.isEmpty())
        return {calibrationBinPacket(startAddress, QByteArray())};
    std::vector<QByteArray> packets;
    // Each packet's address is startAddress plus its byte offset.
    for (int offset = 0; offset < table.size(); offset += static_cast<int>(kChunkSize))
        packets.push_back(calibrationBinPacket(startAddress + static_cast<uint32_t>(offset),
                                               table.mid(offset, static_cast<int>(kChunkSize))));
    return packets;
}

std::optional<uint32_t> calibrationStartAddress(const QString& text)
{
    bool ok = false;
    // Parsed as hexadecimal after trimming spaces; values above kLargestWriteAddress are rejected.
    const qulonglong value = text.trimmed().toULongLong(&ok, 16);
    if (!ok || value > kLargestWriteAddress)
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

}  // namespace cw::tablewrite
