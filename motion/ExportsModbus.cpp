// Modbus RTU exports: one request, one read of fixed length, no lock. Replies are taken as
// they come (no CRC, address or exception check), as the slaves on this line need.
#include "ByteOrder.h"
#include "ModbusRtu.h"
#include "MotionLibrary.h"
#include "Torvik_QMC_Lib.h"

#include <array>
#include <cstring>

namespace modbus = motion::modbus;

namespace {

// Writes the request when a port is open, then reads `replySize` bytes into `reply`
// (whether or not a port is open: a closed port reads nothing). A complete reply is logged.
void exchange(const std::vector<uint8_t>& request, uint8_t* reply, size_t replySize)
{
    auto& ports = motion::library().ports;
    if (ports.hasOpenPort())
        ports.writeComData(request.data(), request.size());
    if (ports.read(reply, replySize) == replySize)
        ports.logReceived(reply, replySize);
}

// A write's reply (the slave's echo) is read and, when complete, logged; nothing else.
void exchangeWrite(const std::vector<uint8_t>& request)
{
    std::array<uint8_t, modbus::kWriteReplySize> reply{};
    exchange(request, reply.data(), reply.size());
}

// A register read; bytes that did not arrive read as 0.
std::array<uint8_t, modbus::kRegisterReplySize> readRegisters(uint8_t slave, int reg, uint16_t count)
{
    std::array<uint8_t, modbus::kRegisterReplySize> reply{};
    exchange(modbus::addressedRequest(slave, modbus::function::kReadInputRegisters, static_cast<uint16_t>(reg), count),
             reply.data(), reply.size());
    return reply;
}

}  // namespace

extern "C" {

int Modbus_WriteCoil(unsigned char slave, int coil, unsigned char on)
{
    exchangeWrite(modbus::addressedRequest(slave, modbus::function::kWriteSingleCoil, static_cast<uint16_t>(coil),
                                             on ? 0xFF00 : 0x0000));
    return 0;
}

bool Modbus_ReadCoil(unsigned char slave, int coil)
{
    // The reply lands over the request: without one, byte 3 still holds the coil
    // address's low byte.
    std::vector<uint8_t> buffer =
        modbus::addressedRequest(slave, modbus::function::kReadCoils, static_cast<uint16_t>(coil), 1);
    exchange(buffer, buffer.data(), buffer.size());
    return buffer[3] != 0;
}

unsigned short Modbus_ReadShort(unsigned char slave, int reg)
{
    return static_cast<unsigned short>(cw::be16(&readRegisters(slave, reg, 1)[3]));
}

int Modbus_ReadLong(unsigned char slave, int reg)
{
    return static_cast<int>(modbus::replyLong(readRegisters(slave, reg, 2).data()));
}

float Modbus_ReadFloat(unsigned char slave, int reg)
{
    const uint32_t bits = modbus::replyLong(readRegisters(slave, reg, 2).data());
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int Modbus_WriteShort(unsigned char slave, int reg, int value)
{
    exchangeWrite(modbus::writeRegistersRequest(slave, static_cast<uint16_t>(reg), {static_cast<uint16_t>(value)}));
    return 0;
}

int Modbus_WriteLong(unsigned char slave, int reg, int value)
{
    exchangeWrite(
        modbus::writeRegistersRequest(slave, static_cast<uint16_t>(reg), modbus::splitLong(static_cast<uint32_t>(value))));
    return 0;
}

int Modbus_WriteFloat(unsigned char slave, int reg, float value)
{
    int bits;
    std::memcpy(&bits, &value, sizeof bits);
    return Modbus_WriteLong(slave, reg, bits);
}

}  // extern "C"
