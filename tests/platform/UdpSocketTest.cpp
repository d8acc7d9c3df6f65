/*
 * Checks the UDP socket wrapper and its waiter over loopback: dotted-quad text parsed and
 * formatted, datagrams received with their source, destination and a truncation flag, a refused
 * second bind, multicast on a group joined on loopback, and the waiter's timeout, per-socket
 * readiness, wake and clear. Each receiving socket binds port 0 and reads its port back with
 * localPort(), so no test depends on a fixed port being free.
 */
#include <UdpSocket.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Dereferenced without a check, which holds because the literal is a well-formed dotted quad.
const in_addr_t kLoopback = *cw::parseIPv4("127.0.0.1");

TEST(UdpSocket, AddressTextRoundTripAndLocalAddresses)
{
    EXPECT_EQ(cw::formatIPv4(*cw::parseIPv4("192.168.1.102")), "192.168.1.102");
    // Refused here: empty text, three parts, an octet above 255, letters and five parts; each
    // gives a result that tests false.
    for (const char* bad : {"", "192.168.1", "192.168.1.256", "abc", "1.2.3.4.5"})
        EXPECT_FALSE(cw::parseIPv4(bad)) << bad;
    EXPECT_TRUE(cw::isLocalAddress(kLoopback));
    EXPECT_FALSE(cw::isLocalAddress(*cw::parseIPv4("203.0.113.7")));
}

TEST(UdpSocket, ReceivesWithDestinationAndReportsTruncation)
{
    cw::UdpSocket receiver, sender;
    ASSERT_TRUE(receiver.open() && sender.open());
    ASSERT_TRUE(receiver.enableDestinationInfo());
    // Only a lower bound is checked, since the size read back may be larger than the one asked
    // for.
    ASSERT_TRUE(receiver.setReceiveBufferSize(1 << 20));
    EXPECT_GE(receiver.receiveBufferSize(), 1 << 20);
    ASSERT_TRUE(receiver.bind(INADDR_ANY, 0));
    const uint16_t port = receiver.localPort();

    const uint8_t data[5] = {1, 2, 3, 4, 5};
    ASSERT_EQ(sender.sendTo(kLoopback, port, data, sizeof(data)), 5);
    uint8_t buffer[16] = {};
    auto got = receiver.receive(buffer, sizeof(buffer));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->length, 5u);
    EXPECT_FALSE(got->truncated);
    // The destination is filled in because enableDestinationInfo was called on this socket.
    EXPECT_EQ(got->destination, kLoopback);
    EXPECT_EQ(got->source, kLoopback);
    EXPECT_EQ(buffer[4], 5);

    ASSERT_EQ(sender.sendTo(kLoopback, port, data, sizeof(data)), 5);
    // A capacity of 3 for the 5-byte datagram sets truncated.
    got = receiver.receive(buffer, 3);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->truncated);
}

TEST(UdpSocket, SecondBindOnAPortInUseFails)
{
    cw::UdpSocket first, second;
    ASSERT_TRUE(first.open() && second.open());
    ASSERT_TRUE(first.bind(kLoopback, 0));
    // The wildcard address on the same port overlaps the first socket's loopback bind, so this
    // bind fails.
    EXPECT_FALSE(second.bind(INADDR_ANY, first.localPort()));
}

TEST(UdpSocket, JoinedGroupOnLoopbackReceivesMulticast)
{
    const in_addr_t group = *cw::parseIPv4("224.1.1.1");
    cw::UdpSocket receiver, sender;
    ASSERT_TRUE(receiver.open() && sender.open());
    receiver.enableDestinationInfo();
    ASSERT_TRUE(receiver.bind(INADDR_ANY, 0));
    // The group is joined on the loopback interface, and the sender sends multicast out of
    // loopback too, so the datagram comes back without any network.
    ASSERT_TRUE(receiver.joinGroup(group, kLoopback));
    ASSERT_TRUE(sender.setMulticastInterface(kLoopback));
    const uint8_t data[3] = {9, 8, 7};
    ASSERT_EQ(sender.sendTo(group, receiver.localPort(), data, sizeof(data)), 3);
    cw::SocketWaiter waiter;
    const int fds[2] = {receiver.fd(), -1};
    bool readable[2];
    ASSERT_EQ(waiter.wait(fds, readable, 2000), cw::SocketWaiter::Result::Readable);
    uint8_t buffer[8];
    const auto got = receiver.receive(buffer, sizeof(buffer));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->destination, group);
}

TEST(SocketWaiter, TimesOutReportsReadableAndWakesAtOnce)
{
    cw::UdpSocket a, b, sender;
    ASSERT_TRUE(a.open() && b.open() && sender.open());
    ASSERT_TRUE(a.bind(kLoopback, 0) && b.bind(kLoopback, 0));
    cw::SocketWaiter waiter;
    ASSERT_TRUE(waiter.isValid());
    const int fds[2] = {a.fd(), b.fd()};
    bool readable[2];
    EXPECT_EQ(waiter.wait(fds, readable, 20), cw::SocketWaiter::Result::Timeout);

    const uint8_t byte = 1;
    sender.sendTo(kLoopback, b.localPort(), &byte, 1);
    ASSERT_EQ(waiter.wait(fds, readable, 2000), cw::SocketWaiter::Result::Readable);
    EXPECT_FALSE(readable[0]);
    EXPECT_TRUE(readable[1]);

    uint8_t buffer[4];
    // Reading b's datagram first keeps the next wait from reporting Readable before the wake
    // arrives.
    b.receive(buffer, sizeof(buffer));
    std::thread waker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        waiter.wake();
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(waiter.wait(fds, readable, 10000), cw::SocketWaiter::Result::Woken);
    // Far below the 10 s timeout, which shows the wait ended because of wake().
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    waker.join();
    // After clear() the earlier wake no longer ends a wait, so a short wait times out.
    waiter.clear();
    EXPECT_EQ(waiter.wait(fds, readable, 10), cw::SocketWaiter::Result::Timeout);
}

}  // namespace
