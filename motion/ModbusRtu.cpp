/*
 * Assembles Modbus RTU request frames field by field, each ending in a CRC over all bytes before
 * it, and unpacks 32-bit values from register replies.
 */
#include "ModbusRtu.h"

#include "ByteOrder.h"

namespace motion::modbus {
namespace {

void appendBe16(std::vector<uint8_t>& bytes, uint16_t value)
{
    bytes.push_back(static_cast<uint8_t>(value >> 8));
    bytes.push_back(static_cast<uint8_t>(value));
}

void appendCrc(std::vector<uint8_t>& bytes)
{
    // The CRC must be appended last since it covers everything already in the frame; it goes out
    // low byte first, unlike the fields.
    const uint16_t crc = crc16(bytes.data(), bytes.size());
    bytes.push_back(static_cast<uint8_t>(crc));
    bytes.push_back(static_cast<uint8_t>(crc >> 8));
}

}  // namespace

uint16_t crc16(const uint8_t* bytes, size_t length)
{
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        // Each bit shifted out that was 1 folds in the reflected polynomial.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
    }
    return crc;
}

std::vector<uint8_t> addressedRequest(uint8_t slave, uint8_t function, uint16_t address, uint16_t field)
{
    std::vector<uint8_t> request{slave, function};
    appendBe16(request, address);
    appendBe16(request, field);
    appendCrc(request);
    return request;
}

std::vector<uint8_t> writeRegistersRequest(uint8_t slave, uint16_t address, const std::vector<uint16_t>& registers)
{
    std::vector<uint8_t> request{slave, function::kWriteMultipleRegisters};
    appendBe16(request, address);
    appendBe16(request, static_cast<uint16_t>(registers.size()));
    // Two registers give quantity 2 and byte count 4: 7 header bytes, 4 data bytes and the CRC
    // make 13.
    request.push_back(static_cast<uint8_t>(registers.size() * 2));
    for (uint16_t value : registers)
        appendBe16(request, value);
    appendCrc(request);
    return request;
}

std::vector<uint16_t> splitLong(uint32_t value)
{
    // For example, 0x12345678 gives {0x5678, 0x1234}.
    return {static_cast<uint16_t>(value), static_cast<uint16_t>(value >> 16)};
}

uint32_t replyLong(const uint8_t* reply)
{
    return (cw::be16(reply + 5) << 16) | cw::be16(reply + 3);
}

}  // namespace motion::modbus
