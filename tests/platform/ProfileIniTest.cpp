/*
 * Writes a small INI file with CRLF line ends and reads it back through ProfileIni. It checks that
 * section and key names match whatever their case and that integers are read from their leading
 * digits. Missing keys, sections or files give the fallback. Text values lose their quotes, the
 * first of two duplicate keys wins, and a short buffer cuts the text. The file also covers a byte
 * order mark, and the reader must keep its data after the file is deleted.
 */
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
        // The lines cover a comment, spaces around the equals sign, a unit after digits, a word
        // with no digits, a quoted value, a duplicate key and a section with no keys.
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
    // Removes the file so the next test's SetUp starts from a fresh one.
    void TearDown() override { std::remove(path.c_str()); }
    std::string path;
};

TEST_F(ProfileIniTest, IntegerValues)
{
    const cw::ProfileIni ini(path);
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
        EXPECT_EQ(ini.integer(c.section, c.key, c.fallback), c.expected) << c.section << "/" << c.key;
    // A reader built on a file that does not exist answers every lookup with its fallback.
    EXPECT_EQ(cw::ProfileIni(path + ".missing").integer("SetD", "OriginalAngleOutput", 4), 4);
}

TEST_F(ProfileIniTest, TextValues)
{
    const cw::ProfileIni ini(path);
    EXPECT_EQ(ini.text("SetD", "offsetAngle_V", "-28.0"), "-12.5");
    EXPECT_EQ(ini.text("SetD", "Quoted", ""), "192.168.1.102");
    // Of the two Dup lines, the first one is returned.
    EXPECT_EQ(ini.text("SetD", "Dup", ""), "first");
    EXPECT_EQ(ini.text("SetD", "absent", "-28.0"), "-28.0");
    EXPECT_EQ(cw::ProfileIni(path + ".missing").text("SetD", "offsetAngle_V", "-28.0"), "-28.0");
    EXPECT_EQ(ini.text("SetD", "offsetAngle_V", "", 3), "-1");  // buffer of 3 holds 2 characters
}

TEST_F(ProfileIniTest, SectionRightAfterAByteOrderMarkIsFound)
{
    // Overwrites the SetUp file so that the first section header follows the three byte-order-mark
    // bytes directly.
    std::ofstream(path) << "\xEF\xBB\xBF[SetD]\r\nOriginalAngleOutput=1\r\n";
    EXPECT_EQ(cw::ProfileIni(path).integer("SetD", "OriginalAngleOutput", 0), 1);
}

TEST_F(ProfileIniTest, TheFileIsReadOnceWhenTheReaderIsBuilt)
{
    // The reader is built before the file is removed. It must still answer both kinds of lookup,
    // so its contents are loaded at construction.
    const cw::ProfileIni ini(path);
    std::remove(path.c_str());
    EXPECT_EQ(ini.integer("PD06", "isUserPD06", 0), 3);
    EXPECT_EQ(ini.text("SetD", "offsetAngle_V", "-28.0"), "-12.5");
}

}  // namespace
