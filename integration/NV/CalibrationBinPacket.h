#pragma once
// The datagrams that write a calibration table into the lidar's memory: the table cut into
// 256-byte chunks, each with its write address. Pure functions; the sender paces them.
//
//   CalibrationBinPacket (267 + n bytes):
//   | 0-8 AA 11 AA 11 22 22 CC CC 69 | n address bytes | 256 table bytes | 0F F0 |
//   The address: big-endian, in the fewest bytes that hold its hexadecimal digits (FF1000
//   gives FF 10 00, 0 gives 00). The last chunk is filled up with zeros; an empty table
//   gives one datagram without table bytes.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace cw::tablewrite {

constexpr size_t kChunkSize = 256;
constexpr uint32_t kLargestWriteAddress = 0x7FFFFFFF;
// The largest table one write puts into the lidar's memory: 256 datagrams.
constexpr qint64 kLargestTable = 64 * 1024;

// The address bytes of a write address.
QByteArray calibrationAddressBytes(uint32_t address);

// One datagram: header, address, the chunk filled up to 256 bytes (none when empty), tail.
QByteArray calibrationBinPacket(uint32_t address, const QByteArray& chunk);

// The datagrams of a whole table, the address advancing by 256 from one to the next.
std::vector<QByteArray> calibrationBinPackets(const QByteArray& table, uint32_t startAddress);

// A start address typed in hexadecimal; nothing for text that is no hexadecimal number or
// lies above 7FFFFFFF.
std::optional<uint32_t> calibrationStartAddress(const QString& text);

}  // namespace cw::tablewrite
