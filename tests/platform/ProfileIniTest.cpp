#include <ProfileIni.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

class ProfileIniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = ::testing::TempDir() + "profile_test.ini";
        std::ofstream(path) << "; comment\r\n"
                               "[SetD]\r\n"
                               "OriginalAngleOutput = 1\r\n"
                               "offsetAngle_V=-12.5\r\n"
                               "Speed=600rpm\r\n"
                               "Word=abc\r\n"
                               "Negative=-42\r\n"
                               "Quoted=\"192.168.1.102\"\r\n"
                               "Dup=first\r\n"
                               "Dup=second\r\n"
                               "[pd06]\r\n"
                               "ISUSERPD06=3\r\n"
                               "[Empty]\r\n";
    }
    void TearDown() override { std::remove(path.c_str()); }
    std::string path;
};

TEST_F(ProfileIniTest, IntegerValues)
{
    const struct {
        const char* section;
        const char* key;
        int fallback;
        int expected;
    } cases[] = {
        {"SetD", "OriginalAngleOutput", 0, 1},
        {"setd", "originalangleoutput", 0, 1},   // names compare case-insensitively
        {"PD06", "isUserPD06", 0, 3},
        {"SetD", "Speed", 0, 600},               // leading digits
        {"SetD", "Word", 7, 0},                  // no digits at all
        {"SetD", "Negative", 0, -42},
        {"SetD", "Missing", 9, 9},
        {"Nowhere", "OriginalAngleOutput", 5, 5},
        {"Empty", "Anything", -1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cw::profileInt(path, c.section, c.key, c.fallback), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(cw::profileInt(path + ".missing", "SetD", "OriginalAngleOutput", 4), 4);
}

TEST_F(ProfileIniTest, TextValues)
{
    EXPECT_EQ(cw::profileString(path, "SetD", "offsetAngle_V", "-28.0"), "-12.5");
    EXPECT_EQ(cw::profileString(path, "SetD", "Quoted", ""), "192.168.1.102");
    EXPECT_EQ(cw::profileString(path, "SetD", "Dup", ""), "first");
    EXPECT_EQ(cw::profileString(path, "SetD", "absent", "-28.0"), "-28.0");
    EXPECT_EQ(cw::profileString(path + ".missing", "SetD", "offsetAngle_V", "-28.0"), "-28.0");
    EXPECT_EQ(cw::profileString(path, "SetD", "offsetAngle_V", "", 3), "-1");  // buffer of 3 holds 2 characters
}

}  // namespace
