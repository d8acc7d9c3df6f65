// Point colours, the angle table index and the driver settings read from the working
// directory (colour-bar file and config.ini).
#include "TestEngine.h"
#include "TestHelpers.h"

#include <Folders.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Colour triple with field-by-field equality, so EXPECT_EQ can compare a whole result against a
// case.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
// Printing as (r,g,b) lets a failed EXPECT_EQ show both colours.
std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// Presets the colour to 1,1,1 and alpha to 0, so a kind that leaves the colour alone returns
// {1,1,1}. The alpha check runs on every call, the unknown kind included. The point is taken by
// value, so the case tables stay untouched.
Rgb Colour(LIDAR_Template& engine, _SetRGB_Type type, PointInfo p)
{
    p.r = p.g = p.b = 1;
    p.a = 0;
    engine.SetPointRGB(&p, type);
    EXPECT_EQ(p.a, 255);
    return {p.r, p.g, p.b};
}

PointInfo At(float z, float hAngle, uint8_t channel, uint8_t intensity)
{
    PointInfo p{};
    p.z = z;
    p.H_angle = hAngle;
    p.Channel = channel;
    p.Intensity = intensity;
    return p;
}

// Neighbouring cases pin each boundary: z -2.0 and -1.99 differ, and so do 5.0 and 5.01, which
// places both bounds in the lower band. The intensity rows step by 8 per unit in the first two
// quarters (31 gives 248, 63 gives 255-31*8=7), by 4 in the third (127 gives 63*4=252) and by 2 in
// the last (255 gives 255-127*2=1).
TEST(Colour, RulesByKind)
{
    NoLongWaits fast;
    GetLidarDataDll_Test driver;
    LIDAR_Template& engine = *driver.Engine();
    const struct {
        _SetRGB_Type type;
        PointInfo point;
        Rgb expected;
    } cases[] = {
        {RGB_WHITE, At(0, 0, 0, 0), {255, 255, 255}},
        {RGB_HEIGHT, At(-2.0f, 0, 0, 0), {139, 69, 19}},
        {RGB_HEIGHT, At(-1.99f, 0, 0, 0), {255, 255, 0}},
        {RGB_HEIGHT, At(0.0f, 0, 0, 0), {255, 255, 0}},
        {RGB_HEIGHT, At(0.5f, 0, 0, 0), {255, 255, 255}},
        {RGB_HEIGHT, At(1.0f, 0, 0, 0), {255, 255, 255}},
        {RGB_HEIGHT, At(5.0f, 0, 0, 0), {0, 128, 0}},
        {RGB_HEIGHT, At(5.01f, 0, 0, 0), {0, 0, 255}},
        {RGB_AZIMUTH, At(0, 89.99f, 0, 0), {0, 255, 255}},
        {RGB_AZIMUTH, At(0, 90.0f, 0, 0), {0, 125, 192}},
        {RGB_AZIMUTH, At(0, 180.0f, 0, 0), {0, 255, 0}},
        {RGB_AZIMUTH, At(0, 270.0f, 0, 0), {255, 255, 0}},
        {RGB_INTENSITY, At(0, 0, 0, 0), {0, 0, 255}},
        {RGB_INTENSITY, At(0, 0, 0, 31), {0, 248, 255}},
        {RGB_INTENSITY, At(0, 0, 0, 32), {0, 255, 255}},
        {RGB_INTENSITY, At(0, 0, 0, 63), {0, 255, 7}},
        {RGB_INTENSITY, At(0, 0, 0, 64), {0, 255, 0}},
        {RGB_INTENSITY, At(0, 0, 0, 127), {252, 255, 0}},
        {RGB_INTENSITY, At(0, 0, 0, 128), {255, 255, 0}},
        {RGB_INTENSITY, At(0, 0, 0, 255), {255, 1, 0}},
        {RGB_CHANNEL, At(0, 0, 1, 0), {0, 64, 255}},
        {RGB_CHANNEL, At(0, 0, 5, 0), {0, 255, 191}},
        {RGB_CHANNEL, At(0, 0, 9, 0), {32, 255, 0}},
        {RGB_CHANNEL, At(0, 0, 16, 0), {255, 255, 0}},
        {RGB_CHANNEL, At(0, 0, 17, 0), {255, 239, 0}},
        {RGB_CHANNEL, At(0, 0, 33, 0), {255, 239, 0}},  // repeats every 16 channels
        {static_cast<_SetRGB_Type>(9), At(0, 0, 0, 0), {1, 1, 1}},  // unknown kind: unchanged
    };
    for (const auto& c : cases)
        EXPECT_EQ(Colour(engine, c.type, c.point), c.expected)
            << "type " << c.type << " z " << c.point.z << " h " << c.point.H_angle << " ch " << int(c.point.Channel)
            << " i " << int(c.point.Intensity);

    // The table switch without a colour-bar file colours by kind.
    driver.SetRGB_TypeSelection(RGB_WHITE, 1);
    engine.m_bUseColorTable = 1;
    EXPECT_EQ(Colour(engine, RGB_WHITE, At(0, 0, 0, 0)), (Rgb{255, 255, 255}));
}

// The index is thousandths of a degree wrapped into 0..359999, and the cases fit truncation toward
// zero: 0.0019 gives 1, 359.9999 gives 359999 rather than wrapping to 0, -0.0005 gives 0, and -1
// gives -1000, wrapped to 359000.
TEST(Colour, AngleToTableIndex)
{
    const struct {
        float degrees;
        int index;
    } cases[] = {{0.0f, 0},      {360.0f, 0},          {359.9999f, 359999}, {-0.0005f, 0},
                 {-720.0f, 0},   {-1.0f, 359000},      {720.5f, 500},       {45.0f, 45000},
                 {0.0019f, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(LIDAR_Template::AngleToTableIndex(c.degrees), c.index) << c.degrees;
    // Index 60000 is 60 degrees (cosine 0.5), and 90000 below is 90 degrees (sine 1).
    EXPECT_NEAR(LIDAR_Template::CosTable()[60000], 0.5, 1e-6);
    EXPECT_NEAR(LIDAR_Template::SinTable()[90000], 1.0, 1e-12);
}

// Runs the body with a temporary working directory holding the given files.
class WorkingDirectory : public ::testing::Test {
protected:
    // The pid in the folder name keeps separate test processes apart. The old working directory is
    // saved because the settings are read from the current one.
    void SetUp() override
    {
        folder = std::filesystem::path(::testing::TempDir()) / ("cw_settings_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder / "colorbar");
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
    }
    // The working directory is restored first, so the process never sits in a removed folder.
    void TearDown() override
    {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
    // Fills each 4-byte entry n with 0, n mod 256, n/256 and 7, and leaves a tail shorter than 4
    // bytes as zeros. With 1024-byte tables, byte 2 is the table number: entry 3 of table 1
    // (n=259) holds 0,3,1,7, which the engine test reads as (3,1,7).
    void WriteColorbar(size_t size)
    {
        std::vector<char> bytes(size, 0);
        for (size_t i = 0; i + 3 < size; i += 4)
            bytes[i + 1] = char(i / 4 % 256), bytes[i + 2] = char(i / 1024), bytes[i + 3] = 7;
        // Entry 200 of table 0 starts at byte 4*200=800, and the engine test reads its value as
        // (255,128,16).
        if (size >= 4 * 201) {  // table 0, entry 200: 00 FF 80 10
            bytes[800] = 0, bytes[801] = char(0xFF), bytes[802] = char(0x80), bytes[803] = 0x10;
        }
        std::ofstream(folder / "colorbar" / "colorbar.bin", std::ios::binary).write(bytes.data(), bytes.size());
    }
    std::filesystem::path folder, previous;
    NoLongWaits fast;
};

// Each size gets a fresh config, and the count is whole 1024-byte blocks: 3100 gives 3 and 1000
// gives 0.
TEST_F(WorkingDirectory, ColourBarTablesCountWholeKilobytes)
{
    const struct {
        size_t size;
        int tables;
    } cases[] = {{0, 0}, {1000, 0}, {1024, 1}, {1500, 1}, {2048, 2}, {3100, 3}};
    for (const auto& c : cases) {
        WriteColorbar(c.size);
        LidarConfig config;
        config.LoadColorbar();
        EXPECT_EQ(config.TableCount(), c.tables) << c.size;
    }
    std::filesystem::remove(folder / "colorbar" / "colorbar.bin");
    LidarConfig missing;
    missing.LoadColorbar();
    EXPECT_EQ(missing.TableCount(), 0);
}

TEST_F(WorkingDirectory, EngineColoursFromTheChosenTableByIntensity)
{
    // 2048 bytes give two tables, numbered 0 and 1.
    WriteColorbar(2048);
    GetLidarDataDll_Test driver;
    LIDAR_Template& engine = *driver.Engine();
    ASSERT_EQ(engine.Config().TableCount(), 2);
    engine.m_bUseColorTable = 1;
    // With the switch on, the kind value picks the table and the intensity picks the entry: kind 0
    // at intensity 200 reads the overwritten entry 200.
    EXPECT_EQ(Colour(engine, static_cast<_SetRGB_Type>(0), At(0, 0, 0, 200)), (Rgb{255, 128, 16}));
    EXPECT_EQ(Colour(engine, static_cast<_SetRGB_Type>(1), At(0, 0, 0, 3)), (Rgb{3, 1, 7}));
    // A table number past the loaded tables falls back to the colouring by kind.
    EXPECT_EQ(Colour(engine, RGB_HEIGHT, At(0.5f, 0, 0, 3)), (Rgb{255, 255, 255}));
    // Switched off, the same kind and point give white by the kind's own rule instead of the
    // table's (3,1,7).
    engine.m_bUseColorTable = 0;
    EXPECT_EQ(Colour(engine, static_cast<_SetRGB_Type>(1), At(0, 0, 0, 3)), (Rgb{255, 255, 255}));
}

TEST_F(WorkingDirectory, ConfigIniKeysAndDefaults)
{
    {
        LidarConfig defaults;
        defaults.LoadConfigIni();  // no config.ini at all
        EXPECT_EQ(defaults.OriginalAngleOutput, 0);
        EXPECT_EQ(defaults.isUserPD06, 0);
        EXPECT_EQ(defaults.isUserNewShowLidarParamStatus, 0);
        EXPECT_EQ(defaults.isUser160_or_200, 0);
        EXPECT_DOUBLE_EQ(defaults.offsetAngle_V, -28.0);
    }
    // OriginalAngleOutput is given as 5 under [Config] and as 1 under [SetD], and 1 is expected,
    // so the key is taken from [SetD]. isUserPD06 sits under [PD06]. isUserNewShowLidarParamStatus
    // is absent, so it keeps its default 0.
    std::ofstream(folder / "config.ini") << "[Config]\nOriginalAngleOutput=5\n[SetD]\nOriginalAngleOutput=1\n"
                                            "isUser160_or_200=2\noffsetAngle_V=-30.5\n[PD06]\nisUserPD06=1\n";
    GetLidarDataDll_Test driver;  // the engine reads the working directory's file
    const LidarConfig& config = driver.Engine()->Config();
    EXPECT_EQ(config.OriginalAngleOutput, 1);
    EXPECT_EQ(config.isUserPD06, 1);
    EXPECT_EQ(config.isUser160_or_200, 2);
    EXPECT_EQ(config.isUserNewShowLidarParamStatus, 0);
    EXPECT_DOUBLE_EQ(config.offsetAngle_V, -30.5);
}

}  // namespace
