#pragma once
// Driver settings read once per engine from the working directory: the colour tables of
// colorbar/colorbar.bin and the drivers' keys of config.ini.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ColorEntry {
    uint8_t r, g, b, spare;
};
using ColorTable = std::array<ColorEntry, 256>;

class LidarConfig {
public:
    static constexpr size_t kTableBytes = 1024;  // 256 entries of 4 bytes, no header

    // Paths relative to the working directory, as the drivers always took them.
    static std::string ColorbarPath();
    static std::string ConfigIniPath();

    void LoadColorbar();
    void LoadConfigIni();
    // Parses the bytes of a colour-bar file: size / 1024 tables, a last incomplete table ignored.
    void SetColorbarBytes(const std::vector<uint8_t>& bytes);

    const std::vector<ColorTable>& ColorTables() const { return m_ColorTables; }
    int TableCount() const { return static_cast<int>(m_ColorTables.size()); }

    int OriginalAngleOutput = 0;
    int isUserPD06 = 0;
    int isUser160_or_200 = 0;
    int isUserNewShowLidarParamStatus = 0;
    double offsetAngle_V = -28.0;

private:
    std::vector<ColorTable> m_ColorTables;
};
