#pragma once
// Modbus RTU requests for slaves on the controller's serial line. Fields are big-endian;
// the CRC (CRC-16/MODBUS) follows, low byte first. 32-bit values travel as two registers,
// the low 16 bits in the first.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace motion::modbus {

namespace function {
constexpr uint8_t kReadCoils = 0x01;
constexpr uint8_t kReadInputRegisters = 0x04;
constexpr uint8_t kWriteSingleCoil = 0x05;
constexpr uint8_t kWriteMultipleRegisters = 0x10;
}  // namespace function

// Reply lengths the exports read: a write's echo, and a two-register reply.
constexpr size_t kWriteReplySize = 8;
constexpr size_t kRegisterReplySize = 9;

// Start 0xFFFF, reflected polynomial 0xA001, no final XOR.
uint16_t crc16(const uint8_t* bytes, size_t length);

// slave, function, a 16-bit address, a 16-bit second field, CRC: eight bytes.
std::vector<uint8_t> addressedRequest(uint8_t slave, uint8_t function, uint16_t address, uint16_t field);

// Writes `registers` (one or two) 16-bit values from `address` on.
std::vector<uint8_t> writeRegistersRequest(uint8_t slave, uint16_t address, const std::vector<uint16_t>& registers);

// Low and high halves of a 32-bit value in register order.
std::vector<uint16_t> splitLong(uint32_t value);
// The 32-bit value of a two-register reply (bytes 3-4 low half, 5-6 high half).
uint32_t replyLong(const uint8_t* reply);

}  // namespace motion::modbus
