// The current port, the numbered ports and the COM number registry, with fake controllers
// on pseudo-terminals.
#include "ComPortRegistry.h"
#include "MotionLibrary.h"
#include "MotionTestSupport.h"
#include "Torvik_QMC_Lib.h"

#include <cstdio>
#include <cstdlib>
#include <termios.h>
#include <unistd.h>

namespace motion_test {
namespace {

using namespace std::chrono_literals;
using Ports = MotionTest;

// True when a command reaches `controller` (it answers) through the current port.
bool commandReaches(FakeController& controller)
{
    // The count is taken first, so only a new request counts and earlier traffic on this fake
    // cannot satisfy the wait.
    const size_t before = controller.requests().size();
    return SetMotorSpeed(1, 1, 0x41200000) == 0 && controller.waitForRequests(before + 1, kAnswerWait);
}

TEST_F(Ports, OpeningSetsTheLineTo9600BaudEightBitsNoParityOneStopRaw)
{
    FakeController& controller = connect();
    termios line{};
    ASSERT_EQ(tcgetattr(controller.terminalDescriptor(), &line), 0);
    EXPECT_EQ(cfgetispeed(&line), static_cast<speed_t>(B9600));
    EXPECT_EQ(cfgetospeed(&line), static_cast<speed_t>(B9600));
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    // Parity and two stop bits must both be off.
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB), 0u);
    EXPECT_EQ(line.c_iflag & (INPCK | IXON | IXOFF | ICRNL), 0u) << "frames carry 0x0d, 0x11 and 0x13 unchanged";
    EXPECT_EQ(line.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(line.c_oflag & OPOST, 0u);
}

TEST_F(Ports, FailedOpenReturnsTwoAndLeavesNoCurrentPort)
{
    // mkstemp creates a regular file that exists but is no terminal. Only its path is used, so the
    // descriptor is closed at once.
    char regularFile[] = "/tmp/motion-not-a-terminal-XXXXXX";
    const int fileDescriptor = mkstemp(regularFile);
    ASSERT_GE(fileDescriptor, 0);
    close(fileDescriptor);
    // The second COM stays held under key 1 for the whole test, which makes its device busy for
    // the third case.
    FakeController& busy = attach(kSecondCom);
    ASSERT_EQ(OpenSericalPortWithNo(1, kSecondCom), 0);

    struct Case {
        const char* what;
        std::string path;
    };
    const Case cases[] = {
        {"absent device", "/nonexistent/motion-test-port"},
        {"not a terminal", regularFile},
        {"in use under a key", busy.devicePath()},
    };
    for (const Case& c : cases) {
        FakeController& controller = connect();
        RegisterComPortPath(kMissingCom, c.path.c_str());
        EXPECT_EQ(OpenSericalPort(kMissingCom), 2) << c.what;
        // 4 is the result of a command when no current port is open.
        EXPECT_EQ(SetMotorSpeed(1, 1, 0x41200000), 4) << c.what << ": the old port was closed first";

        // A failed numbered open keeps the current port and leaves its key absent.
        ASSERT_EQ(OpenSericalPort(kControllerCom), 0);
        EXPECT_EQ(OpenSericalPortWithNo(3, kMissingCom), 2) << c.what;
        // SetSericalConNo returns 1 for a key that was never stored.
        EXPECT_EQ(SetSericalConNo(3), 1);
        EXPECT_TRUE(commandReaches(controller)) << c.what;
        CloseSericalPort();
    }
    std::remove(regularFile);
}

TEST_F(Ports, ReopeningTheCurrentPortClosesItFirst)
{
    FakeController& controller = connect();
    EXPECT_EQ(OpenSericalPort(kControllerCom), 0) << "the device would still be in use otherwise";
    EXPECT_TRUE(commandReaches(controller));
    CloseSericalPort();
    // A single close undoes the repeated open, leaving no current port.
    EXPECT_EQ(SetMotorSpeed(1, 1, 0x41200000), 4);
}

TEST_F(Ports, NumberedPortStaysOpenWhileAnotherIsCurrent)
{
    FakeController& first = attach(kControllerCom);
    FakeController& second = attach(kSecondCom);
    ASSERT_EQ(OpenSericalPortWithNo(1, kControllerCom), 0);
    EXPECT_EQ(SetMotorSpeed(1, 1, 0x41200000), 4) << "opening under a key does not make it current";

    ASSERT_EQ(SetSericalConNo(1), 0);
    EXPECT_TRUE(commandReaches(first));
    ASSERT_EQ(OpenSericalPort(kSecondCom), 0);
    EXPECT_TRUE(commandReaches(second));
    ASSERT_EQ(SetSericalConNo(1), 0);
    EXPECT_TRUE(commandReaches(first)) << "key 1 kept its port open";
    // The second fake received only the one command sent while it was current.
    EXPECT_EQ(second.requests().size(), 1u);
}

TEST_F(Ports, MakingANumberedPortCurrentReleasesThePreviousCurrentPort)
{
    FakeController& first = attach(kControllerCom);
    attach(kSecondCom);
    ASSERT_EQ(OpenSericalPort(kControllerCom), 0);
    ASSERT_EQ(OpenSericalPortWithNo(1, kSecondCom), 0);
    ASSERT_EQ(SetSericalConNo(1), 0);
    // kControllerCom was current before key 1 took over, so opening it again needs that earlier
    // descriptor closed.
    EXPECT_EQ(OpenSericalPort(kControllerCom), 0) << "the replaced port must not stay held";
    EXPECT_TRUE(commandReaches(first));
}

TEST_F(Ports, ClosingTheCurrentNumberedPortClosesBothAndKeepsTheKey)
{
    attach(kControllerCom);
    ASSERT_EQ(OpenSericalPortWithNo(1, kControllerCom), 0);
    ASSERT_EQ(SetSericalConNo(1), 0);
    // Closing key 1 while it is current leaves no current port (4), yet key 1 is still stored.
    EXPECT_EQ(CloseSericalPortWithNo(1), 0);
    EXPECT_EQ(SetMotorSpeed(1, 1, 0x41200000), 4);
    EXPECT_EQ(SetSericalConNo(1), 0) << "the key stays, holding a closed port";
    EXPECT_EQ(SetMotorSpeed(1, 1, 0x41200000), 4);

    // Key 9 was never opened, so both calls return 1.
    EXPECT_EQ(SetSericalConNo(9), 1);
    EXPECT_EQ(CloseSericalPortWithNo(9), 1);
}

// Closing the current port also closes a numbered entry that shares it. The system hands
// the freed descriptor number to the next port opened; the entry must not reach that port.
TEST_F(Ports, ClosedPortIsNeverUsedAfterItsDescriptorNumberIsReused)
{
    FakeController& first = attach(kControllerCom);
    FakeController& second = attach(kSecondCom);
    ASSERT_EQ(OpenSericalPortWithNo(1, kControllerCom), 0);
    ASSERT_EQ(SetSericalConNo(1), 0);
    CloseSericalPort();
    // This open may receive the descriptor number that key 1 held.
    ASSERT_EQ(OpenSericalPortWithNo(2, kSecondCom), 0);

    ASSERT_EQ(SetSericalConNo(1), 0);
    // Key 1 is still stored but holds a closed port: the command fails with 4, and neither fake
    // may see it.
    EXPECT_EQ(SetMotorSpeed(1, 1, 0x41200000), 4);
    EXPECT_FALSE(second.waitForRequests(1, 100ms));
    EXPECT_TRUE(first.requests().empty());
    EXPECT_EQ(OpenSericalPort(kControllerCom), 0) << "the closed port is free again";
}

TEST_F(Ports, UnregisteredNumbersMapToTheSerialPortsInOrder)
{
    // An unregistered number n maps to /dev/ttyS(n-1).
    EXPECT_EQ(motion::ComPortRegistry::defaultPath(1), "/dev/ttyS0");
    EXPECT_EQ(motion::ComPortRegistry::defaultPath(4), "/dev/ttyS3");

    const auto& registry = motion::library().registry;
    RegisterComPortPath(kMissingCom, "/dev/pts/77");
    EXPECT_EQ(registry.devicePath(kMissingCom), "/dev/pts/77");
    // A null path drops the registration and falls back to the default name.
    RegisterComPortPath(kMissingCom, nullptr);
    EXPECT_EQ(registry.devicePath(kMissingCom), "/dev/ttyS102");
    // Leaves kMissingCom registered to an absent device again.
    RegisterComPortPath(kMissingCom, "/nonexistent/motion-test-port");
}

}  // namespace
}  // namespace motion_test
