/*
 * Wraps IPv4 UDP sockets in POSIX calls. Free functions parse and format addresses and search the
 * computer's IPv4 interfaces. UdpSocket owns one descriptor and its options, and it receives
 * through recvmsg so that the destination address and drop count can come back with each datagram.
 * SocketWaiter polls up to two sockets together with an eventfd that wake() signals from another
 * thread. enableDestinationInfo and enableDropCount must be called before the receives whose extra
 * data they ask for.
 */
#include "UdpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cw {

std::optional<in_addr_t> parseIPv4(const std::string& text)
{
    in_addr address{};
    // inet_pton with AF_INET accepts only the dotted-quad form, so "1.2.3" or a host name gives
    // nullopt.
    if (text.empty() || inet_pton(AF_INET, text.c_str(), &address) != 1)
        return std::nullopt;
    return address.s_addr;
}

std::string formatIPv4(in_addr_t address)
{
    // INET_ADDRSTRLEN holds the longest dotted quad and its terminator; the zero fill leaves an
    // empty string if inet_ntop fails.
    char text[INET_ADDRSTRLEN] = {};
    in_addr value{};
    value.s_addr = address;
    inet_ntop(AF_INET, &value, text, sizeof(text));
    return text;
}

namespace {

template <typename Visit>
void forEachIPv4Interface(Visit visit)
{
    ifaddrs* list = nullptr;
    // If getifaddrs fails nothing is visited, so isLocalAddress gives false and broadcastAddressOf
    // gives nullopt.
    if (getifaddrs(&list) != 0)
        return;
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET)
            visit(*entry);
    }
    freeifaddrs(list);
}

in_addr_t addressOf(const sockaddr* socketAddress)
{
    // Used only on addresses of AF_INET entries, the only ones forEachIPv4Interface passes on.
    return reinterpret_cast<const sockaddr_in*>(socketAddress)->sin_addr.s_addr;
}

}  // namespace

bool isLocalAddress(in_addr_t address)
{
    bool found = false;
    forEachIPv4Interface([&](const ifaddrs& entry) { found = found || addressOf(entry.ifa_addr) == address; });
    return found;
}

std::optional<in_addr_t> broadcastAddressOf(in_addr_t address)
{
    std::optional<in_addr_t> broadcast;
    forEachIPv4Interface([&](const ifaddrs& entry) {
        // The first interface holding the address decides; one without IFF_BROADCAST or without a
        // broadcast address leaves nullopt.
        if (!broadcast && addressOf(entry.ifa_addr) == address && (entry.ifa_flags & IFF_BROADCAST)
            && entry.ifa_broadaddr)
            broadcast = addressOf(entry.ifa_broadaddr);
    });
    return broadcast;
}

UdpSocket::~UdpSocket()
{
    close();
}

UdpSocket::UdpSocket(UdpSocket&& other) noexcept : m_fd(other.m_fd), m_CountsDrops(other.m_CountsDrops)
{
    // The moved-from socket gets -1, so its destructor closes nothing.
    other.m_fd = -1;
    other.m_CountsDrops = false;
}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept
{
    // The self check keeps a self-move from closing the very descriptor it would keep.
    if (this != &other) {
        close();
        m_fd = other.m_fd;
        m_CountsDrops = other.m_CountsDrops;
        other.m_fd = -1;
        other.m_CountsDrops = false;
    }
    return *this;
}

bool UdpSocket::open()
{
    // Reopening closes any earlier descriptor, which also clears the drop-count flag, so
    // enableDropCount must be called again.
    close();
    m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    return m_fd >= 0;
}

void UdpSocket::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_CountsDrops = false;
}

bool UdpSocket::setBlocking(bool blocking)
{
    const int flags = fcntl(m_fd, F_GETFL, 0);
    if (flags < 0)
        return false;
    // Only O_NONBLOCK changes; the other status flags are written back as read.
    return fcntl(m_fd, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK) == 0;
}

bool UdpSocket::setReceiveBufferSize(int bytes)
{
    // Linux caps SO_RCVBUF at net.core.rmem_max; a process allowed to exceed it gets the
    // full size asked for, which is what absorbs the lidar's bursts.
    if (setsockopt(m_fd, SOL_SOCKET, SO_RCVBUFFORCE, &bytes, sizeof(bytes)) == 0)
        return true;
    return setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof(bytes)) == 0;
}

int UdpSocket::receiveBufferSize() const
{
    int bytes = 0;
    socklen_t length = sizeof(bytes);
    // Gives -1 when the query fails; on Linux the size read back is twice the size granted, since
    // the kernel counts its bookkeeping.
    return getsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &bytes, &length) == 0 ? bytes : -1;
}

bool UdpSocket::enableDestinationInfo()
{
    const int on = 1;
    return setsockopt(m_fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof(on)) == 0;
}

bool UdpSocket::enableDropCount()
{
    const int on = 1;
    // Remembers whether SO_RXQ_OVFL took effect, so receives report a count of 0 until the kernel
    // sends one.
    m_CountsDrops = setsockopt(m_fd, SOL_SOCKET, SO_RXQ_OVFL, &on, sizeof(on)) == 0;
    return m_CountsDrops;
}

bool UdpSocket::bind(in_addr_t address, uint16_t port)
{
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = address;
    // Only the port is converted; the address arrives already in network order.
    local.sin_port = htons(port);
    return ::bind(m_fd, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) == 0;
}

uint16_t UdpSocket::localPort() const
{
    sockaddr_in local{};
    socklen_t length = sizeof(local);
    if (getsockname(m_fd, reinterpret_cast<sockaddr*>(&local), &length) != 0)
        return 0;
    // Gives 0 when getsockname fails; after binding to port 0 this reads the port the kernel
    // chose.
    return ntohs(local.sin_port);
}

bool UdpSocket::joinGroup(in_addr_t group, in_addr_t interfaceAddress)
{
    ip_mreq request{};
    request.imr_multiaddr.s_addr = group;
    request.imr_interface.s_addr = interfaceAddress;
    return setsockopt(m_fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof(request)) == 0;
}

bool UdpSocket::setMulticastInterface(in_addr_t interfaceAddress)
{
    in_addr value{};
    value.s_addr = interfaceAddress;
    return setsockopt(m_fd, IPPROTO_IP, IP_MULTICAST_IF, &value, sizeof(value)) == 0;
}

std::optional<ReceivedDatagram> UdpSocket::receive(uint8_t* buffer, size_t capacity)
{
    bool error = false;
    // The error flag is dropped, so nullopt covers both a failure and, on a non-blocking socket,
    // no waiting datagram.
    return receiveWithFlags(buffer, capacity, 0, error);
}

std::optional<ReceivedDatagram> UdpSocket::tryReceive(uint8_t* buffer, size_t capacity, bool& error)
{
    error = false;
    return receiveWithFlags(buffer, capacity, MSG_DONTWAIT, error);
}

std::optional<ReceivedDatagram> UdpSocket::receiveWithFlags(uint8_t* buffer, size_t capacity, int flags, bool& error)
{
    sockaddr_in source{};
    iovec io{buffer, capacity};
    // Room for one in_pktinfo and one 32-bit drop counter, the two control messages that
    // enableDestinationInfo and enableDropCount ask for.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo)) + CMSG_SPACE(sizeof(uint32_t))];
    msghdr message{};
    message.msg_name = &source;
    message.msg_namelen = sizeof(source);
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof(control);

    ssize_t received;
    do {
        received = recvmsg(m_fd, &message, flags);
    } while (received < 0 && errno == EINTR);
    if (received < 0) {
        // EAGAIN or EWOULDBLOCK only means that no datagram was waiting, so error stays false.
        error = !(errno == EAGAIN || errno == EWOULDBLOCK);
        return std::nullopt;
    }

    ReceivedDatagram datagram;
    datagram.length = static_cast<size_t>(received);
    // MSG_TRUNC means the datagram exceeded capacity and its tail was lost; length still counts
    // only the bytes stored.
    datagram.truncated = (message.msg_flags & MSG_TRUNC) != 0;
    datagram.source = source.sin_addr.s_addr;
    datagram.sourcePort = ntohs(source.sin_port);
    // The kernel leaves the count out until the first drop.
    if (m_CountsDrops)
        datagram.droppedBefore = 0;
    // destination stays 0 when IP_PKTINFO was not enabled, as no such control message arrives.
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level == IPPROTO_IP && header->cmsg_type == IP_PKTINFO) {
            in_pktinfo info{};
            // memcpy, because CMSG_DATA need not be aligned for the structure read from it.
            std::memcpy(&info, CMSG_DATA(header), sizeof(info));
            datagram.destination = info.ipi_addr.s_addr;
        } else if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SO_RXQ_OVFL) {
            uint32_t dropped = 0;
            std::memcpy(&dropped, CMSG_DATA(header), sizeof(dropped));
            datagram.droppedBefore = dropped;
        }
    }
    return datagram;
}

long UdpSocket::sendTo(in_addr_t address, uint16_t port, const uint8_t* data, size_t length)
{
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_addr.s_addr = address;
    target.sin_port = htons(port);
    const ssize_t sent = ::sendto(m_fd, data, length, 0, reinterpret_cast<const sockaddr*>(&target), sizeof(target));
    return sent < 0 ? -1 : static_cast<long>(sent);
}

// The eventfd is non-blocking so clear() on an unsignalled waiter returns at once; when eventfd
// fails, the -1 kept here makes isValid false.
SocketWaiter::SocketWaiter() : m_wakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

SocketWaiter::~SocketWaiter()
{
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

SocketWaiter::Result SocketWaiter::wait(const int fds[2], bool readable[2], int timeoutMs)
{
    // poll ignores a pollfd whose descriptor is -1, so an unused slot never reports an event.
    pollfd entries[3] = {{fds[0], POLLIN, 0}, {fds[1], POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    readable[0] = readable[1] = false;
    int ready;
    do {
        ready = poll(entries, 3, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0)
        return Result::Error;
    // A wake comes before readable sockets and is not consumed here: the eventfd stays readable,
    // ending every wait, until clear() reads it.
    if (entries[2].revents & POLLIN)
        return Result::Woken;
    if (ready == 0)
        return Result::Timeout;
    for (int i = 0; i < 2; ++i) {
        // POLLNVAL marks a descriptor that is not open; POLLERR counts as readable, so the next
        // receive reports the socket's error.
        if (fds[i] >= 0 && (entries[i].revents & (POLLNVAL)))
            return Result::Error;
        readable[i] = fds[i] >= 0 && (entries[i].revents & (POLLIN | POLLERR)) != 0;
    }
    // Events that are neither input nor error, such as POLLHUP alone, end up as Error.
    return readable[0] || readable[1] ? Result::Readable : Result::Error;
}

void SocketWaiter::wake()
{
    const uint64_t one = 1;
    // Adds 1 to the eventfd counter; several wakes add up until a single read in clear() resets it
    // to 0.
    [[maybe_unused]] ssize_t written = ::write(m_wakeFd, &one, sizeof(one));
}

void SocketWaiter::clear()
{
    uint64_t count = 0;
    [[maybe_unused]] ssize_t got = ::read(m_wakeFd, &count, sizeof(count));
}

}  // namespace cw
