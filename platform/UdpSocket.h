#pragma once
// IPv4 UDP sockets on POSIX, in place of the Windows socket calls of the drivers,
// the settings windows and the calibration bench. Addresses are kept in network order
// (in_addr_t) as they travel in the lidar's packets.
#include <netinet/in.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace cw {

// Parses dotted-quad text ("192.168.1.102"); nullopt for anything else.
std::optional<in_addr_t> parseIPv4(const std::string& text);
std::string formatIPv4(in_addr_t address);

// True when the address belongs to an interface of this computer.
bool isLocalAddress(in_addr_t address);
// Directed broadcast address of the interface that holds the address, if it has one.
std::optional<in_addr_t> broadcastAddressOf(in_addr_t address);

struct ReceivedDatagram {
    size_t length = 0;           // bytes stored in the caller's buffer
    bool truncated = false;      // the datagram was longer than the buffer
    in_addr_t destination = 0;   // destination address of the datagram's IP header
    in_addr_t source = 0;
    uint16_t sourcePort = 0;
    // With enableDropCount(): how many datagrams the kernel has dropped for this socket
    // since it was opened (its receive buffer was full), as of this datagram.
    std::optional<uint32_t> droppedBefore;
};

class UdpSocket {
public:
    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;

    bool open();
    void close();
    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    bool setBlocking(bool blocking);
    bool setReceiveBufferSize(int bytes);
    int receiveBufferSize() const;
    // Reports each datagram's destination address with receive().
    bool enableDestinationInfo();
    // Reports the kernel's drop count with every datagram receive() returns.
    bool enableDropCount();
    bool bind(in_addr_t address, uint16_t port);
    uint16_t localPort() const;
    // Joins a multicast group on the interface that holds interfaceAddress (INADDR_ANY: any).
    bool joinGroup(in_addr_t group, in_addr_t interfaceAddress);
    // Interface used for sending multicast datagrams (tests send on loopback).
    bool setMulticastInterface(in_addr_t interfaceAddress);

    // Receives one datagram into the buffer; nullopt on a receive error.
    std::optional<ReceivedDatagram> receive(uint8_t* buffer, size_t capacity);
    // Receives one datagram if one is waiting, without blocking; nullopt when none is
    // (error stays false) or on a receive error (error set).
    std::optional<ReceivedDatagram> tryReceive(uint8_t* buffer, size_t capacity, bool& error);
    // Sends one datagram; the number of bytes sent, or -1.
    long sendTo(in_addr_t address, uint16_t port, const uint8_t* data, size_t length);

private:
    std::optional<ReceivedDatagram> receiveWithFlags(uint8_t* buffer, size_t capacity, int flags, bool& error);

    int m_fd = -1;
    bool m_CountsDrops = false;
};

// Waits on up to two sockets with a time limit and can be woken at once from another
// thread, so a receive loop that waits 3 s still stops without delay.
class SocketWaiter {
public:
    enum class Result { Readable, Timeout, Woken, Error };

    SocketWaiter();
    ~SocketWaiter();
    SocketWaiter(const SocketWaiter&) = delete;
    SocketWaiter& operator=(const SocketWaiter&) = delete;

    bool isValid() const { return m_wakeFd >= 0; }
    // Waits until one of the descriptors (-1 = unused) is readable, the time passes or
    // wake() is called. readable[i] tells which descriptors are readable.
    Result wait(const int fds[2], bool readable[2], int timeoutMs);
    void wake();
    // Forgets earlier wake() calls.
    void clear();

private:
    int m_wakeFd = -1;
};

}  // namespace cw
