/*
 * Loads driver settings from the working directory: the colour-bar file becomes a list of
 * 256-entry colour tables, and config.ini supplies four integer keys and one angle. LoadColorbar
 * reads the whole file as bytes, prints its path and size, and passes the bytes to
 * SetColorbarBytes, which can also be called directly. A missing or unreadable file yields zero
 * bytes and so zero tables.
 */
#include "LidarConfig.h"

#include <Folders.h>
#include <ProfileIni.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

std::string LidarConfig::ColorbarPath()
{
    return cw::joinPath(cw::workingDirectory(), "colorbar/colorbar.bin");
}

std::string LidarConfig::ConfigIniPath()
{
    return cw::joinPath(cw::workingDirectory(), "config.ini");
}

void LidarConfig::LoadColorbar()
{
    const std::string path = ColorbarPath();
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes;
    if (file)
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    std::printf("\n path=%s,size=%d \n", path.c_str(), static_cast<int>(bytes.size()));
    if (bytes.empty())
        std::printf("\n path=%s,size=%d \n", path.c_str(), 0);
    SetColorbarBytes(bytes);
}

void LidarConfig::SetColorbarBytes(const std::vector<uint8_t>& bytes)
{
    // Integer division drops any incomplete last table. For example, 2500 bytes give 2 tables, and
    // the last 452 bytes are ignored.
    m_ColorTables.assign(bytes.size() / kTableBytes, ColorTable{});
    for (size_t t = 0; t < m_ColorTables.size(); ++t) {
        const uint8_t* table = bytes.data() + t * kTableBytes;
        for (size_t i = 0; i < 256; ++i)
            m_ColorTables[t][i] = {table[4 * i + 1], table[4 * i + 2], table[4 * i + 3], table[4 * i]};
    }
}

void LidarConfig::LoadConfigIni()
{
    const cw::ProfileIni ini(ConfigIniPath());
    OriginalAngleOutput = ini.integer("SetD", "OriginalAngleOutput", 0);
    isUserPD06 = ini.integer("PD06", "isUserPD06", 0);
    isUserNewShowLidarParamStatus = ini.integer("SetD", "isUserNewShowLidarParamStatus", 0);
    isUser160_or_200 = ini.integer("SetD", "isUser160_or_200", 0);
    const std::string offset = ini.text("SetD", "offsetAngle_V", "-28.0", 100);
    // atof returns 0.0 for text that does not start with a number, so a malformed value gives an
    // offset of 0.0.
    offsetAngle_V = std::atof(offset.c_str());
    std::printf("\n path=%f \n", offsetAngle_V);
}
