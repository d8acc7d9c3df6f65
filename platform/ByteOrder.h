#pragma once
// Reading and writing numbers by byte offset with an explicit byte order. Callers check
// the buffer's length once at their entry; these helpers never cast a struct over bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace cw {

inline uint32_t be16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
inline uint32_t be24(const uint8_t* p) { return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]; }
inline uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | be24(p + 1); }
inline uint64_t be40(const uint8_t* p) { return uint64_t(p[0]) << 32 | be32(p + 1); }
inline uint32_t le16(const uint8_t* p) { return uint32_t(p[1]) << 8 | p[0]; }
inline uint32_t le32(const uint8_t* p) { return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | le16(p); }

// High byte first: the value divided by 256 (truncated), then the value modulo 256.
inline void putBe16(uint8_t* p, uint32_t value)
{
    p[0] = uint8_t(value / 256 % 256);
    p[1] = uint8_t(value % 256);
}

// Low byte first, for the file formats that store numbers that way (LAS).
inline void putLe16(uint8_t* p, uint16_t value)
{
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
}

inline void putLe32(uint8_t* p, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(value >> (8 * i));
}

inline void putLe64(uint8_t* p, uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        p[i] = uint8_t(value >> (8 * i));
}

// IEEE 754 double, as LAS stores scales, offsets, bounds and GPS time.
inline void putLeDouble(uint8_t* p, double value)
{
    static_assert(sizeof(double) == sizeof(uint64_t), "IEEE 754 double expected");
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    putLe64(p, bits);
}

}  // namespace cw
