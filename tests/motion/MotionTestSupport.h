#pragma once
// Shared pieces of the motion-controller tests: a fixture that starts every test from
// the library's load-time state with no real serial device in reach and its monotonic
// clock held (a read time-out passes only while a fake leaves a request unanswered, never
// because a thread was slow), a recorder for the library's waits, and a view of what a
// test appended to a log.
#include "FakeController.h"
#include "ReadFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace motion_test {

// COM numbers the tests use; each is registered before use, so no test ever reaches a
// real /dev/ttyS device through the default mapping.
constexpr int kControllerCom = 101;
constexpr int kSecondCom = 102;
constexpr int kMissingCom = 103;

// Replaces the library's waits: they are recorded and return at once.
class SleepRecorder {
public:
    SleepRecorder();
    ~SleepRecorder();
    std::vector<std::chrono::milliseconds> take();  // the waits so far, emptied
};

// Text appended to a log file since construction (the traffic log stays open for the
// whole test process, so each test looks only at its own part).
class LogTail {
public:
    explicit LogTail(std::string fileName);
    std::string appended() const;
    static std::string pathOf(const std::string& fileName);

private:
    std::string path_;
    std::streamoff start_ = 0;
};

std::string hex(const Bytes& bytes);
uint32_t bitsOf(float value);  // the single-precision bit pattern  // "aa 01 ..." as the traffic log writes bytes

class MotionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fake controller registered as `com` and opened as the current port.
    FakeController& connect(int com = kControllerCom);
    // A fake controller registered as `com`, not opened.
    FakeController& attach(int com);

    SleepRecorder sleeps_;
    std::vector<std::unique_ptr<FakeController>> fakes_;
};

}  // namespace motion_test
