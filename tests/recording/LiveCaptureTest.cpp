// Live capture on the loopback interface: datagrams from a loopback UDP peer end up in
// the pcap file with their payloads; the filter choices keep out what they should; a
// stop is seen without traffic; failures are reported and leave no file; a full disk
// ends the capture with a whole file.
#include "PipeWatchdog.h"
#include "RecordingTestHelpers.h"
#include "SmallDisk.h"

#include <LiveCapture.h>
#include <RecordingNames.h>
#include <UdpSocket.h>

#include <pcap/pcap.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

// Peers bound to these two ports send as if from the lidar, so a filter built from 2368 and 2369
// keeps their datagrams by source port.
constexpr uint16_t LidarDataPort = 2368;
constexpr uint16_t LidarDevPort = 2369;

// One UDP datagram as read back from a capture file. Equality compares both ports and the payload,
// so whole expected vectors can be checked with EXPECT_EQ and printed through operator<< when they
// differ.
struct CapturedDatagram {
    uint16_t sourcePort, destinationPort;
    std::string payload;
    bool operator==(const CapturedDatagram& o) const
    {
        return sourcePort == o.sourcePort && destinationPort == o.destinationPort && payload == o.payload;
    }
};

// Lets gtest print a datagram in a failure message, as "source->destination 'payload'".
std::ostream& operator<<(std::ostream& out, const CapturedDatagram& d)
{
    return out << d.sourcePort << "->" << d.destinationPort << " '" << d.payload << "'";
}

// Reads the UDP datagrams of an Ethernet-framed pcap file back through libpcap.
std::vector<CapturedDatagram> readCapture(const std::string& path, int* linkType = nullptr)
{
    char error[PCAP_ERRBUF_SIZE] = {};
    // If the file cannot be opened, the EXPECT records the failure with libpcap's message and the
    // function returns an empty vector, so callers go on to fail their own comparisons.
    pcap_t* file = pcap_open_offline(path.c_str(), error);
    EXPECT_NE(file, nullptr) << error;
    std::vector<CapturedDatagram> result;
    if (!file)
        return result;
    if (linkType)
        *linkType = pcap_datalink(file);
    pcap_pkthdr* header;
    const u_char* bytes;
    // pcap_next_ex returns 1 for each record read. End of file or an error gives another value and
    // ends the loop.
    while (pcap_next_ex(file, &header, &bytes) == 1) {
        // Skips records too short for an Ethernet header (14 bytes), a minimal IPv4 header (20)
        // and a UDP header (8). Also skips records whose EtherType is not 0x0800 (IPv4) and whose
        // IP protocol byte, at offset 9 of the IP header, is not 17 (UDP).
        if (header->caplen < 14 + 20 + 8 || bytes[12] != 0x08 || bytes[13] != 0x00 || bytes[14 + 9] != 17)
            continue;
        // The UDP header starts after the IP header. Its length is the low nibble of the IP
        // header's first byte, counted in 4-byte words: a first byte of 0x45 gives 5 * 4 = 20, so
        // udp = 14 + 20 = 34.
        const size_t ip = 14, udp = ip + size_t(bytes[ip] & 0x0f) * 4;
        // The big-endian UDP length field includes the 8-byte UDP header itself. A field of 13
        // gives a payload of 5 bytes.
        const size_t length = (size_t(bytes[udp + 4]) << 8 | bytes[udp + 5]) - 8;
        // Records cut short by the snapshot length, where the payload would run past caplen, are
        // skipped rather than read beyond the captured bytes.
        if (udp + 8 + length > header->caplen)
            continue;
        // Both ports are big-endian in the UDP header, so the high byte comes first.
        result.push_back({uint16_t(bytes[udp] << 8 | bytes[udp + 1]), uint16_t(bytes[udp + 2] << 8 | bytes[udp + 3]),
                          std::string(reinterpret_cast<const char*>(bytes + udp + 8), length)});
    }
    pcap_close(file);
    return result;
}

// Every peer binds to and sends to this address, so all test traffic crosses the "lo" interface
// the captures listen on.
in_addr_t loopback() { return *cw::parseIPv4("127.0.0.1"); }

// A UDP socket on 127.0.0.1 with a fixed source port (0: any).
struct Peer {
    cw::UdpSocket socket;
    // The bind is only checked with EXPECT: a port held elsewhere fails the test, but the Peer is
    // still built. Port 0 lets the system choose, and port() reads the chosen port back.
    explicit Peer(uint16_t port = 0)
    {
        socket.open();
        EXPECT_TRUE(socket.bind(loopback(), port)) << "port " << port;
    }
    uint16_t port() const { return socket.localPort(); }
    void send(uint16_t toPort, const std::string& payload)
    {
        // A send that reports fewer bytes than the payload fails the test.
        EXPECT_EQ(socket.sendTo(loopback(), toPort, reinterpret_cast<const uint8_t*>(payload.data()), payload.size()),
                  long(payload.size()));
    }
};

// folder is declared before capture, so capture is destroyed first, before the temporary folder it
// writes into is removed.
class LoopbackCapture : public ::testing::Test {
protected:
    // Starts a capture on lo; skips the test, saying why, where capture rights are missing.
    void startCapture(const std::string& filter)
    {
        path = folder.file("capture.pcap");
        const std::string error = capture.start({"lo", path, filter}).english();
        // GTEST_SKIP inside a helper only returns from the helper. This is why every test checks
        // IsSkipped right after calling startCapture.
        if (error.find("No permission") != std::string::npos)
            GTEST_SKIP() << "Live capture needs CAP_NET_RAW here: " << error;
        ASSERT_EQ(error, "");
    }
    // Waits until the capture has written the given number of frames, then stops it.
    void stopAfter(long frames)
    {
        // Polls each millisecond, at most 3000 times (some three seconds). A frame that never
        // arrives therefore ends in a failed comparison rather than a hang. stopAfter(0) stops at
        // once.
        for (int i = 0; i < 3000 && capture.framesWritten() < frames; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // requestStop only asks the capture to stop. wait blocks until it has ended, after which
        // the file at path can be read.
        capture.requestStop();
        capture.wait();
    }

    TempFolder folder;
    std::string path;
    cw::LiveCapture capture;
};

}  // namespace

TEST(CaptureFilter, ExpressionsAndDefaultName)
{
    using Choice = cw::CaptureFilterChoice;
    // The expected strings end in a space, as captureFilterExpression returns them. AllData
    // matches the given ports as source ports; CurrentDisplayOnly matches them as destination
    // ports.
    EXPECT_EQ(cw::captureFilterExpression(1, Choice::AllData, 2368, 2369), "udp src port 2368 or udp src port 2369 ");
    EXPECT_EQ(cw::captureFilterExpression(0, Choice::CurrentDisplayOnly, 2368, 2369),
              "udp dst port 2368 or udp dst port 2369 ");
    EXPECT_EQ(cw::captureFilterExpression(3, Choice::CurrentDisplayOnly, 0, 7000), "udp dst port 0 or udp dst port 7000 ");
    // With 4 as the first argument, both choices give the same host-based expression, which names
    // no port.
    for (auto choice : {Choice::AllData, Choice::CurrentDisplayOnly})
        EXPECT_EQ(cw::captureFilterExpression(4, choice, 2368, 2369), "host 192.168.10.102 and (udp and !icmp) ");
}

TEST_F(LoopbackCapture, AllDataKeepsWhatComesFromTheLidarPorts)
{
    startCapture(cw::captureFilterExpression(1, cw::CaptureFilterChoice::AllData, 2368, 2369));
    if (IsSkipped())
        return;
    // other gets a system-chosen port. Its datagram goes to 2368 but does not come from a filtered
    // port, so it must be left out.
    Peer dataPort(LidarDataPort), devPort(LidarDevPort), other;
    Peer receiver;
    // A longer payload checks that larger datagrams come back whole, not only short texts.
    const std::string lidarLike(1206, '\x5a');
    other.send(LidarDataPort, "to the lidar port, from elsewhere"); // kept out
    dataPort.send(receiver.port(), "first");
    devPort.send(receiver.port(), "from the device port");
    dataPort.send(4321, lidarLike); // any destination port
    stopAfter(3);

    int linkType = 0;
    const auto datagrams = readCapture(path, &linkType);
    // The loopback capture is stored as Ethernet frames (DLT_EN10MB), which readCapture's fixed
    // 14-byte link header offset relies on.
    EXPECT_EQ(linkType, DLT_EN10MB);
    const std::vector<CapturedDatagram> expected = {
        {LidarDataPort, receiver.port(), "first"},
        {LidarDevPort, receiver.port(), "from the device port"},
        {LidarDataPort, 4321, lidarLike},
    };
    EXPECT_EQ(datagrams, expected);
}

TEST_F(LoopbackCapture, CurrentDisplayKeepsWhatGoesToTheReceivingPorts)
{
    // These peers are created before the capture starts because the filter is built from their
    // system-chosen ports.
    Peer data, dev, lidar(LidarDataPort), sender;
    startCapture(cw::captureFilterExpression(1, cw::CaptureFilterChoice::CurrentDisplayOnly, data.port(), dev.port()));
    if (IsSkipped())
        return;
    // This datagram comes from 2368 but goes to sender's port, which is not in this filter, so it
    // is left out.
    lidar.send(sender.port(), "from the lidar port elsewhere"); // kept out
    sender.send(data.port(), "to the data port");
    sender.send(dev.port(), "to the device port");
    stopAfter(2);
    const std::vector<CapturedDatagram> expected = {
        {sender.port(), data.port(), "to the data port"},
        {sender.port(), dev.port(), "to the device port"},
    };
    EXPECT_EQ(readCapture(path), expected);
}

TEST_F(LoopbackCapture, HvwFilterKeepsOutLoopbackTraffic)
{
    startCapture(cw::captureFilterExpression(4, cw::CaptureFilterChoice::AllData, 2368, 2369));
    if (IsSkipped())
        return;
    Peer lidar(LidarDataPort), receiver;
    lidar.send(receiver.port(), "not from 192.168.10.102");
    // Gives the datagram time to reach the capture before stopping. A zero count then shows it was
    // filtered out, not that it had not arrived yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    stopAfter(0);
    EXPECT_EQ(capture.framesWritten(), 0);
    EXPECT_TRUE(readCapture(path).empty());
}

TEST_F(LoopbackCapture, StopWithoutTrafficClosesTheFileWithinASecond)
{
    // The test sends nothing from port 9, so no packet arrives and the stop must be noticed
    // without traffic.
    startCapture("udp src port 9 ");
    if (IsSkipped())
        return;
    const auto begin = std::chrono::steady_clock::now();
    capture.requestStop();
    capture.wait();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));
    EXPECT_FALSE(capture.isRunning());
    // A pcap file with no records consists of its 24-byte global header alone.
    EXPECT_EQ(readBytes(path).size(), 24u); // the file header alone, readable
    EXPECT_TRUE(readCapture(path).empty());

    // A capture started afterwards has its own stop token and runs until it is stopped.
    cw::LiveCapture later;
    ASSERT_EQ(later.start({"lo", folder.file("later.pcap"), "udp src port 9 "}).english(), "");
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_TRUE(later.isRunning());
}

TEST_F(LoopbackCapture, TsharkReadsThePayloadsBack)
{
    // command -v exits with a nonzero status when tshark is not on the PATH.
    if (std::system("command -v tshark >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "tshark is not installed";
    startCapture("udp src port 2368 ");
    if (IsSkipped())
        return;
    Peer lidar(LidarDataPort), receiver;
    lidar.send(receiver.port(), "ABC");
    stopAfter(1);
    // tshark prints each packet's udp.payload field as hex on its own line. Any colons are removed
    // below, so the single payload "ABC" compares as 414243.
    FILE* out = popen(("tshark -r '" + path + "' -T fields -e udp.payload 2>/dev/null").c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, out))
        text += buffer;
    pclose(out);
    text.erase(std::remove(text.begin(), text.end(), ':'), text.end());
    EXPECT_EQ(text, "414243\n");
}

TEST(LiveCapture, FailuresAreReportedAndLeaveNoFile)
{
    TempFolder folder;
    const std::string path = folder.file("capture.pcap");
    // The three cases are an adapter that does not exist, a filter whose port number is missing,
    // and a file inside a folder that does not exist.
    struct Case {
        cw::CaptureSettings settings;
        const char* expectedText;
    } const cases[] = {
        {{"cw-no-such-adapter0", path, "udp "}, "cw-no-such-adapter0"},
        {{"lo", path, "udp src port "}, "Cannot compile the capture filter"},
        {{"lo", folder.file("missing/capture.pcap"), "udp "}, "Cannot create the capture file"},
    };
    // Each case uses a fresh capture. The error must contain the expected text, and no case may
    // leave a running capture or a file in the folder.
    for (const auto& c : cases) {
        cw::LiveCapture capture;
        const std::string error = capture.start(c.settings).english();
        if (error.find("No permission") != std::string::npos)
            GTEST_SKIP() << "Live capture needs CAP_NET_RAW here: " << error;
        EXPECT_NE(error.find(c.expectedText), std::string::npos) << error;
        EXPECT_FALSE(capture.isRunning());
    }
    EXPECT_TRUE(folder.names().empty());
}

// The capture opens its file only when it starts, after the adapter was chosen: a path that
// has become a named pipe, a folder or a device since is refused at once, never waited on or
// written into, and nothing runs; a link that leads nowhere is refused as such, and no file
// is made where it points.
TEST(LiveCapture, ASavePathThatIsNoRegularFileIsRefusedAtOnce)
{
    TempFolder folder;
    const std::string pipe = folder.file("pipe.pcap");
    const std::string directory = folder.file("folder.pcap");
    const std::string device = folder.file("device.pcap");
    const std::string dangling = folder.file("dangling.pcap");
    const std::string nowhere = folder.file("nowhere.pcap");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(directory.c_str(), 0700), 0);
    ASSERT_EQ(::symlink("/dev/zero", device.c_str()), 0);
    ASSERT_EQ(::symlink(nowhere.c_str(), dangling.c_str()), 0);
    const std::string notRegular = " is not a regular file (it is a folder, a device or a named pipe) and is not opened.";
    const std::pair<std::string, std::string> cases[] = {
        {pipe, notRegular},
        {directory, notRegular},
        {device, notRegular},
        {dangling, " is a symbolic link that leads nowhere (what it points to does not exist) and is not opened."},
    };
    for (const auto& [path, refusal] : cases) {
        SCOPED_TRACE(path);
        cw::LiveCapture capture;
        std::string error;
        // The start runs inside openersFreedFromPipes, given the pipe path. The test expects freed
        // to stay 0, together with the exact refusal text, for every path.
        const int freed =
            openersFreedFromPipes([&] { error = capture.start({"lo", path, "udp src port 9 "}).english(); }, {pipe});
        if (error.find("No permission") != std::string::npos)
            GTEST_SKIP() << "Live capture needs CAP_NET_RAW here: " << error;
        EXPECT_EQ(freed, 0);
        EXPECT_EQ(error, path + refusal);
        EXPECT_FALSE(capture.isRunning());
    }
    // No file appears where the dangling link points. The pipe is still a FIFO afterwards, not
    // replaced by a regular file.
    EXPECT_NE(::access(nowhere.c_str(), F_OK), 0);
    struct stat info {};
    ASSERT_EQ(::stat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A full disk ends the capture: the failure is reported with the number of frames in the
// file, and the file holds exactly those frames, the last one whole.
TEST(RecordersOnAFullDisk, CaptureStopsAndReportsTheFramesInTheFile)
{
    SmallDisk disk(64 * 1024);
    const std::string path = disk.folder() + "/capture.pcap";
    // The lambda returns one string: the frame count first, then a newline and the error text.
    // atol and find read it back below.
    const std::string report = disk.run([&](const std::string&) -> std::string {
        cw::LiveCapture capture;
        std::mutex mutex;
        std::string error;
        // The error text is guarded by the same mutex that is taken before it is read at the end
        // of the lambda.
        capture.setErrorCallback([&](const cw::UserText& e) {
            std::lock_guard<std::mutex> lock(mutex);
            error = e.english();
        });
        // A sender on a port of its own: no fixed port that another test may hold.
        Peer lidar, receiver;
        const std::string refused =
            capture.start({"lo", path, "udp src port " + std::to_string(lidar.port()) + " "}).english();
        if (!refused.empty())
            return "not started: " + refused;
        // Some 1 KB a frame: the disk is full after about sixty.
        for (int i = 0; i < 200 && capture.isRunning(); ++i) {
            lidar.send(receiver.port(), std::to_string(i) + std::string(1000, 'x'));
            if (i % 10 == 9)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Waits up to about three seconds for the disk failure to end the capture on its own,
        // before stopping it explicitly.
        for (int i = 0; i < 3000 && capture.isRunning(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        capture.requestStop();
        capture.wait();
        std::lock_guard<std::mutex> lock(mutex);
        return std::to_string(capture.framesWritten()) + "\n" + error;
    });
    if (report.find("No permission") != std::string::npos)
        GTEST_SKIP() << "Live capture needs CAP_NET_RAW here: " << report;
    ASSERT_EQ(report.find("not started"), std::string::npos) << report;

    // atol reads the leading frame count and stops at the newline.
    const long written = std::atol(report.c_str());
    EXPECT_GT(written, 0) << report;
    EXPECT_LT(written, 200) << report;
    EXPECT_NE(report.find("Capturing stopped: cannot write the capture file " + path), std::string::npos) << report;
    // The expected system error text depends on whether the small disk is tmpfs.
    EXPECT_NE(report.find(disk.isTmpfs() ? "No space left on device" : "File too large"), std::string::npos) << report;
    EXPECT_NE(report.find("The file keeps the " + std::to_string(written) + " frames"), std::string::npos) << report;

    char errorText[PCAP_ERRBUF_SIZE] = {};
    pcap_t* file = pcap_open_offline(path.c_str(), errorText);
    ASSERT_NE(file, nullptr) << errorText;
    pcap_pkthdr* header;
    const u_char* bytes;
    long records = 0;
    int status;
    while ((status = pcap_next_ex(file, &header, &bytes)) == 1)
        ++records;
    // At the end of a savefile, pcap_next_ex returns PCAP_ERROR_BREAK. A last record cut short
    // would give an error instead, so this shows the file ends on a whole record.
    EXPECT_EQ(status, PCAP_ERROR_BREAK) << "the file ends after a whole record: " << pcap_geterr(file);
    pcap_close(file);
    EXPECT_EQ(records, written);
    const auto datagrams = readCapture(path);
    ASSERT_EQ(long(datagrams.size()), written);
    // Each payload begins with its send index, so record i must hold datagram i. The file
    // therefore keeps the first frames in order, none missing.
    for (long i = 0; i < written; ++i)
        EXPECT_EQ(datagrams[size_t(i)].payload, std::to_string(i) + std::string(1000, 'x')) << i;
}
