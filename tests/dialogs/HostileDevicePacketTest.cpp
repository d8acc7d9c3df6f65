// Device packets of any content through the windows of every model type: the settings,
// advanced and About windows the factory builds (the NV form with its real hosted tools),
// fed the lidar's 1206-byte packet with random and boundary fields, the driver's UTC-time
// and parameter-status texts, refreshes and Set presses with the sends caught. A packet the
// windows cannot make sense of is shown as it comes or refused; it never crashes them, reads
// past the packet or hangs a write.
//
// A longer run, by hand (seeded): CLOUDWRIGHT_HOSTILE_PACKETS=<count> CLOUDWRIGHT_HOSTILE_SEED=<n>.
#include "DialogTestSupport.h"

#include <About.h>
#include <InteractionMuchSetInit.h>
#include <LidarTypeTable.h>
#include <ModelWindowFactory.h>

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The driver hands the windows only packets that start with the device header (first byte
// 0xA5 or 0x00), always 1206 bytes: a short datagram is padded with zeros.
Bytes withHeader(Bytes packet, bool zeroFirst = false)
{
    const unsigned char header[8] = {0xA5, 0xFF, 0x00, 0x5A, 0x11, 0x11, 0x55, 0x55};
    std::copy(header, header + 8, packet.begin());
    if (zeroFirst)
        packet[0] = 0x00;
    return packet;
}

// The addresses and ports every family keeps in bytes 10-31, sane, so that a Set press gets
// past the address checks to the packet's other fields.
Bytes withSaneNetwork(Bytes packet)
{
    const unsigned char network[] = {192, 168, 1, 200, 192, 168, 1, 102, 0x00, 0x21, 0x66, 0x01, 0x02, 0x03,
                                     0x09, 0x40, 0x09, 0x41, 192, 168, 1, 1};
    std::copy(std::begin(network), std::end(network), packet.begin() + 10);
    return packet;
}

// Every byte one boundary value; then each 16-bit field at a boundary (rpm 0 and 65535,
// signed extremes); then runs of random bytes and of random boundary words.
std::vector<Bytes> hostilePackets(unsigned seed, int randomCount)
{
    std::vector<Bytes> packets;
    for (unsigned char v : {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF}) {
        packets.push_back(withHeader(Bytes(1206, v)));
        packets.push_back(withSaneNetwork(withHeader(Bytes(1206, v))));
    }
    for (uint16_t word : {0x0000, 0xFFFF, 0x8000, 0x7FFF}) {
        Bytes packet(1206);
        for (size_t i = 0; i + 1 < packet.size(); i += 2)
            packet[i] = static_cast<unsigned char>(word >> 8), packet[i + 1] = static_cast<unsigned char>(word);
        packets.push_back(withHeader(packet));
        std::rotate(packet.begin(), packet.begin() + 1, packet.end());  // the odd offsets too
        packets.push_back(withHeader(packet));
    }
    std::mt19937 random(seed);
    const unsigned char boundary[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF, 0x0A, 0x64};
    for (int n = 0; n < randomCount; ++n) {
        Bytes packet(1206);
        const bool boundaryBytes = n % 2 == 1;
        for (auto& b : packet)
            b = boundaryBytes ? boundary[random() % sizeof boundary] : static_cast<unsigned char>(random());
        Bytes framed = withHeader(packet, n % 3 == 2);
        packets.push_back(n % 4 < 2 ? withSaneNetwork(framed) : framed);
    }
    return packets;
}

// A text of the driver as a byte string of the packet: no terminator, invalid UTF-8.
std::string driverText(const Bytes& packet, size_t from, size_t length)
{
    return std::string(reinterpret_cast<const char*>(packet.data() + from), length);
}

void press(QObject* window, const char* slot)
{
    if (window && window->metaObject()->indexOfSlot(slot) >= 0)
        QMetaObject::invokeMethod(window, QByteArray(slot).chopped(2).constData(), Qt::DirectConnection);
}

class HostileDevicePacketTest : public DialogFixture, public ::testing::WithParamInterface<int> {};

TEST_P(HostileDevicePacketTest, WindowsTakeAnyPacketAndKeepTheLastOne)
{
    const int type = GetParam();
    const LidarTypeRow* row = lidarTypeRow(type);
    ASSERT_NE(row, nullptr);
    FactoryWindows windows(row->windows, false);
    ASSERT_NE(windows.settings, nullptr);
    if (windows.about)
        QObject::connect(windows.settings, &InteractionMuchSetInit::sendHardwareInfo, windows.about,
                         &About::displayHardwareVersion);
    std::vector<InteractionMuchSetInit*> forms{windows.settings};
    if (windows.advanced)
        forms.push_back(windows.advanced);
    for (InteractionMuchSetInit* form : forms) {
        form->setLidarType(type, QString::fromLatin1(row->typeString));
        form->setOffLineMode(false);
    }

    const auto packets = hostilePackets(static_cast<unsigned>(EnvironmentNumber("CLOUDWRIGHT_HOSTILE_SEED", 11)),
                                        EnvironmentNumber("CLOUDWRIGHT_HOSTILE_PACKETS", 24));
    for (size_t n = 0; n < packets.size(); ++n) {
        SCOPED_TRACE("packet " + std::to_string(n));
        const Bytes& packet = packets[n];
        for (InteractionMuchSetInit* form : forms) {
            form->refreshRequest = static_cast<int>(n % 3);  // none, asked by the main window, silent
            form->onLidarDifoData(packet.data());
        }
        windows.settings->getUTCTime(driverText(packet, 20 + n % 40, n % 64));
        windows.settings->getLidarParamStatus(driverText(packet, 100 + n % 40, n % 200));
        if (n % 4 == 3) {
            for (InteractionMuchSetInit* form : forms) {
                press(form, "onRefreshCilcked()");
                press(form, "onOK_Clicked()");
            }
            clock.advanceMs(3000);
        }
    }
    for (InteractionMuchSetInit* form : forms)
        EXPECT_TRUE(std::equal(packets.back().begin(), packets.back().end(), form->difopPacket.begin()))
            << form->metaObject()->className();
    // The packets with sane addresses let the writes through to the hostile fields: each
    // write carries a whole configuration packet (the HVW form has no Set of this kind).
    const bool writes = windows.settings->metaObject()->indexOfSlot("onOK_Clicked()") >= 0;
    EXPECT_EQ(sends.sent.empty(), !writes);
    for (const auto& sent : sends.sent)
        EXPECT_EQ(sent.bytes.size(), InteractionMuchSetInit::kPacketSize) << sent.address;
}

INSTANTIATE_TEST_SUITE_P(EveryLidarType, HostileDevicePacketTest, ::testing::Range(0, kLidarTypeCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(lidarTypeRow(info.param)->typeString);
                         });

}  // namespace
