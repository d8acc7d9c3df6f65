#pragma once
// Whole-file reads for the tests that look at the library's logs.
#include <fstream>
#include <iterator>
#include <string>

namespace motion_test {

inline std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

}  // namespace motion_test
