/*
 * Backs the shared test pieces: a sleep hook collects the library's waits into one mutex-guarded
 * list that SleepRecorder drains, LogTail notes a log's size at construction and later returns
 * only the text past it, and MotionTest resets the library before each test and points COM numbers
 * at fake controllers' terminals. attach registers a fake's path before any open of that number,
 * and connect opens it only afterwards.
 */
#include "MotionTestSupport.h"

#include "Folders.h"
#include "Sleep.h"
#include "Torvik_QMC_Lib.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>

namespace motion_test {
namespace {

// One list for the whole process, because the hook may run on any thread that makes the library
// wait; hence the mutex.
std::mutex g_sleepMutex;
std::vector<std::chrono::milliseconds> g_sleeps;

void recordSleep(std::chrono::milliseconds duration)
{
    std::lock_guard<std::mutex> guard(g_sleepMutex);
    g_sleeps.push_back(duration);
}

std::streamoff fileSize(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // A missing or unreadable file counts as size 0, so all of its later text counts as appended.
    return file ? static_cast<std::streamoff>(file.tellg()) : 0;
}

}  // namespace

SleepRecorder::SleepRecorder()
{
    // Drops waits left over from an earlier recorder before this one starts collecting.
    take();
    cw::setSleepHook(recordSleep);
}

SleepRecorder::~SleepRecorder()
{
    cw::setSleepHook(nullptr);
}

std::vector<std::chrono::milliseconds> SleepRecorder::take()
{
    std::lock_guard<std::mutex> guard(g_sleepMutex);
    std::vector<std::chrono::milliseconds> taken;
    taken.swap(g_sleeps);
    return taken;
}

LogTail::LogTail(std::string fileName)
    : path_(pathOf(fileName))
    , start_(fileSize(path_))
{
}

std::string LogTail::pathOf(const std::string& fileName)
{
    return cw::joinPath(cw::programFolder(), fileName);
}

std::string LogTail::appended() const
{
    const std::string text = readFile(path_);
    // If the file is now shorter than it was at construction, the whole text is returned.
    return static_cast<std::streamoff>(text.size()) >= start_ ? text.substr(static_cast<size_t>(start_)) : text;
}

uint32_t bitsOf(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::string hex(const Bytes& bytes)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
        text += ' ';
    }
    return text;
}

void MotionTest::SetUp()
{
    // The library's read time-outs pass only while a fake leaves a request unanswered.
    cw::holdMonotonicClock(true);
    for (int com : {kControllerCom, kSecondCom, kMissingCom})
        RegisterComPortPath(com, "/nonexistent/motion-test-port");
    CloseSericalPort();
    for (int key = 0; key < 4; ++key)
        CloseSericalPortWithNo(key);
    OpenExecuteCommand();
    EndRecordProgram();
    SetUserProgram(nullptr, 0);
    // Discards the waits the reset calls above recorded, so each test sees only its own.
    sleeps_.take();
}

void MotionTest::TearDown()
{
    CloseSericalPort();
    for (int key = 0; key < 4; ++key)
        CloseSericalPortWithNo(key);
    // The fakes are destroyed only after every port is closed, and the clock is released last.
    fakes_.clear();
    cw::holdMonotonicClock(false);
}

FakeController& MotionTest::attach(int com)
{
    fakes_.push_back(std::make_unique<FakeController>());
    fakes_.back()->letClockRunWhileSilent(true);
    RegisterComPortPath(com, fakes_.back()->devicePath().c_str());
    return *fakes_.back();
}

FakeController& MotionTest::connect(int com)
{
    FakeController& fake = attach(com);
    EXPECT_EQ(OpenSericalPort(com), 0);
    return fake;
}

}  // namespace motion_test
