/*
 * Gives each test its own scratch folder under the system temp directory, emptied before use and
 * removed when the fixture goes. Written files can be read back whole, and integers and doubles
 * pulled from fixed byte offsets to check them. Points and frames can be built to feed the
 * recorders.
 */
#pragma once
// Small tools the recording tests share: a temporary folder, whole-file reads, a point
// maker and little-endian reads at the offsets the published formats give.
#include <PointInfo.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

struct TempFolder {
    std::filesystem::path path;
    TempFolder()
    {
        // current_test_info is null outside a running test, hence the fallback name. The process
        // id keeps parallel test binaries apart.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() /
               ("cw-recording-" + std::string(test ? test->name() : "test") + "-" + std::to_string(::getpid()));
        // Clears whatever an earlier crashed run left under the same name.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::string file(const std::string& name) const { return (path / name).string(); }
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto& entry : std::filesystem::directory_iterator(path))
            result.push_back(entry.path().filename().string());
        // Sorted because directory_iterator yields entries in no set order.
        std::sort(result.begin(), result.end());
        return result;
    }
};

inline std::vector<uint8_t> readBytes(const std::string& path)
{
    // A path that cannot be opened reads as an empty vector.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string readText(const std::string& path)
{
    const auto bytes = readBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Reads size bytes from offset, least significant first: bytes 0x34 0x12 with size 2 give 0x1234.
// at() throws out_of_range when the data is shorter than offset + size.
inline uint64_t readLe(const std::vector<uint8_t>& bytes, size_t offset, int size)
{
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes.at(offset + size_t(i));
    return value;
}

inline double readLeDouble(const std::vector<uint8_t>& bytes, size_t offset)
{
    const uint64_t bits = readLe(bytes, offset, 8);
    double value;
    // memcpy moves the bit pattern into the double rather than reading a uint64_t through a double
    // pointer.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline PointInfo makePoint(float x, float y, float z, uint8_t channel = 0, float distance = 1.0f)
{
    // Value-initialised, so every field not set below is zero.
    PointInfo p{};
    p.x = x;
    p.y = y;
    p.z = z;
    p.Channel = channel;
    p.Distance = distance;
    return p;
}

inline std::shared_ptr<PointCloudInfo> makeFrame(std::vector<PointInfo> points)
{
    auto frame = std::make_shared<PointCloudInfo>();
    for (const auto& p : points)
        frame->push_back(p);
    return frame;
}
