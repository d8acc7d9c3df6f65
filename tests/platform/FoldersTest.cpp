/*
 * Checks the platform helpers against fixed inputs: the result root comes from an environment
 * variable or a folder under HOME, and Windows D: paths are rewritten under that root. It also
 * checks the program folder, the working directory and path joining. The sleep hook must catch
 * requested sleeps until it is removed, and the monotonic clock must move forward by the steps
 * added to it. ScopedEnv sets variables for one scope so the tests can change the environment
 * without affecting each other.
 */
#include <Folders.h>
#include <Sleep.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace {

struct ScopedEnv {
    // Keeps any earlier value before changing the variable. A null value unsets it, while an empty
    // string still sets it.
    ScopedEnv(const char* name, const char* value) : name(name)
    {
        if (const char* old = std::getenv(name))
            previous = old, hadPrevious = true;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // Puts back the earlier value, or unsets the variable if it had none, so later tests see the
    // environment as it was.
    ~ScopedEnv() { hadPrevious ? setenv(name, previous.c_str(), 1) : unsetenv(name); }
    const char* name;
    std::string previous;
    bool hadPrevious = false;
};

TEST(Folders, ResultRootFollowsEnvironmentThenHome)
{
    {
        ScopedEnv root("CLOUDWRIGHT_RESULT_ROOT", "/tmp/results/");
        // The trailing slash of the variable's value is dropped.
        EXPECT_EQ(cw::resultRoot(), "/tmp/results");
    }
    // Set but empty counts as absent: the root then falls back to a fixed folder under HOME.
    ScopedEnv root("CLOUDWRIGHT_RESULT_ROOT", "");
    ScopedEnv home("HOME", "/home/bench");
    EXPECT_EQ(cw::resultRoot(), "/home/bench/CloudwrightData");
}

TEST(Folders, DriveDPathsMapUnderTheResultRoot)
{
    ScopedEnv root("CLOUDWRIGHT_RESULT_ROOT", "/r");
    // Only paths that start with D: or d: and have something after the colon are mapped, with
    // backslashes turned into slashes. Other drives, relative paths and a bare "D:" pass through
    // unchanged.
    const struct {
        const char* windows;
        const char* mapped;
    } cases[] = {
        {"D:/NVLidar_Log/a.txt", "/r/NVLidar_Log/a.txt"},
        {"D:\\LidarCalibrationData\\x\\y.csv", "/r/LidarCalibrationData/x/y.csv"},
        {"d:/PointDetectioRateTest/", "/r/PointDetectioRateTest/"},
        {"C:/other.txt", "C:/other.txt"},
        {"relative/file", "relative/file"},
        {"D:", "D:"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cw::mapResultPath(c.windows), c.mapped) << c.windows;
}

TEST(Folders, ProgramFolderHoldsThisExecutableAndWorkingDirectoryIsCwd)
{
    const std::string folder = cw::programFolder();
    // The test binary is expected to be named platform_tests, and it must be executable inside the
    // returned folder.
    EXPECT_EQ(access(cw::joinPath(folder, "platform_tests").c_str(), X_OK), 0) << folder;
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
    EXPECT_EQ(cw::workingDirectory(), std::string(cwd));
    // A slash at the end of the first part and at the start of the second collapse into one.
    EXPECT_EQ(cw::joinPath("/a/", "/b"), "/a/b");
    EXPECT_EQ(cw::joinPath("/a", "b"), "/a/b");
}

std::chrono::milliseconds g_slept{0};

TEST(Sleep, HookReceivesTheRequestedDurationAndCanBeRemoved)
{
    cw::setSleepHook([](std::chrono::milliseconds d) { g_slept += d; });
    cw::sleepFor(std::chrono::milliseconds(2000));
    cw::sleepFor(std::chrono::milliseconds(200));
    EXPECT_EQ(g_slept.count(), 2200);
    // Removing the hook returns the hook that was installed, so the result is not null here.
    EXPECT_NE(cw::setSleepHook(nullptr), nullptr);
    const auto start = std::chrono::steady_clock::now();
    cw::sleepFor(std::chrono::milliseconds(20));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
    // Once the hook is gone, sleepFor really waits, and the counter stays at 2200.
    EXPECT_EQ(g_slept.count(), 2200);
}

TEST(Sleep, MonotonicClockMovesWithTheStepsAHookAdds)
{
    const auto before = cw::monotonicNow();
    cw::advanceMonotonicClock(std::chrono::milliseconds(10000));
    const auto after = cw::monotonicNow();
    EXPECT_GE(after - before, std::chrono::milliseconds(10000));
    // The upper bound leaves a second of slack for real time passing between the two reads.
    EXPECT_LT(after - before, std::chrono::milliseconds(11000));
    EXPECT_GE(cw::monotonicNow(), after);
}

}  // namespace
