#include "SerialLine.h"

#include "Sleep.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

namespace motion {
namespace {

// 9600 baud, 8 data bits, no parity, one stop bit, raw bytes. Software flow control is
// switched off because the frames carry arbitrary bytes (0x11 and 0x13 among them);
// hardware flow control stays as the device had it.
void configureLine(termios& settings)
{
    const tcflag_t hardwareFlowControl = settings.c_cflag & CRTSCTS;
    cfmakeraw(&settings);
    settings.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    settings.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    settings.c_cflag |= CS8 | CLOCAL | CREAD | hardwareFlowControl;
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    cfsetispeed(&settings, B9600);
    cfsetospeed(&settings, B9600);
}

// Waits for the descriptor to become ready; false on time-out or failure.
bool waitFor(int descriptor, short events, SerialLine::Clock::duration timeout)
{
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(timeout).count();
    pollfd entry{descriptor, events, 0};
    int ready;
    do {
        ready = ::poll(&entry, 1, static_cast<int>(std::max<long long>(0, milliseconds)));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

}  // namespace

constexpr std::chrono::milliseconds SerialLine::kInterByteTimeout;
constexpr std::chrono::milliseconds SerialLine::kPerByteTimeout;
constexpr std::chrono::milliseconds SerialLine::kConstantTimeout;
constexpr std::chrono::milliseconds SerialLine::kWaitSlice;

std::chrono::milliseconds SerialLine::totalTimeout(size_t length)
{
    return kPerByteTimeout * static_cast<long long>(length) + kConstantTimeout;
}

std::shared_ptr<SerialLine> SerialLine::open(const std::string& devicePath)
{
    const int descriptor = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    std::shared_ptr<SerialLine> line(new SerialLine(descriptor));  // closes on every failure below
    // Not shared: a second opener of the same device, in this process or another, is refused.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        return nullptr;
    termios settings{};
    if (::tcgetattr(descriptor, &settings) != 0)
        return nullptr;
    configureLine(settings);
    ::tcsetattr(descriptor, TCSANOW, &settings);
    ::tcflush(descriptor, TCIOFLUSH);  // nothing of an earlier user of the device goes out or is read
    return line;
}

SerialLine::SerialLine(int descriptor)
    : descriptor_(descriptor)
{
}

SerialLine::~SerialLine()
{
    close();
}

bool SerialLine::isOpen() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return descriptor_ >= 0;
}

void SerialLine::close()
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
}

void SerialLine::purgeInput()
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (descriptor_ >= 0)
        ::tcflush(descriptor_, TCIFLUSH);
}

long SerialLine::writeSome(const uint8_t* bytes, size_t length, Clock::time_point deadline)
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (descriptor_ < 0)
        return -1;
    for (;;) {
        const ssize_t written = ::write(descriptor_, bytes, length);
        if (written >= 0)
            return static_cast<long>(written);
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return -1;
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero() || !waitFor(descriptor_, POLLOUT, left))
            return -1;
    }
}

size_t SerialLine::read(uint8_t* buffer, size_t wanted)
{
    return read(buffer, wanted, cw::monotonicNow() + totalTimeout(wanted));
}

size_t SerialLine::read(uint8_t* buffer, size_t wanted, Clock::time_point deadline)
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (descriptor_ < 0 || wanted == 0)
        return 0;
    // The whole read is bounded on the monotonic clock, which a test may hold; the gap
    // between bytes is real time: bytes sent together arrive together.
    size_t received = 0;
    while (received < wanted) {
        auto wait = std::chrono::duration_cast<Clock::duration>(deadline - cw::monotonicNow());
        if (wait <= Clock::duration::zero())
            break;
        // The gap between bytes counts only once the first byte has come.
        const bool gapBounded = received > 0 && wait > kInterByteTimeout;
        if (gapBounded)
            wait = kInterByteTimeout;
        else
            wait = std::min<Clock::duration>(wait, kWaitSlice);
        if (!waitFor(descriptor_, POLLIN, wait)) {
            if (gapBounded)
                break;
            continue;
        }
        const ssize_t count = ::read(descriptor_, buffer + received, wanted - received);
        if (count > 0)
            received += static_cast<size_t>(count);
        else if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            break;  // hung up or failed
    }
    return received;
}

}  // namespace motion
