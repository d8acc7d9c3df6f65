// Datagrams per second read and extracted from a large generated pcap file by the playback
// core (no pacing, no driver), against tshark reading the same file for its UDP lengths.
// Run by hand: pcap_read_bench [records]. tshark is optional; without it only our figure
// is printed. The capture (1.15 GB for the default million records) goes to the temporary
// folder ($TMPDIR, else /tmp); the bench says where and removes it when it ends, also when
// it is interrupted.
#include <LidarDatagram.h>
#include <PcapRecordReader.h>

#include <pcap/pcap.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace cw::playback;

namespace {

// Writes records of 1206-byte lidar datagrams (every fourth VLAN-tagged, every tenth an ARP
// frame) with libpcap's dump functions.
bool writeCapture(const std::string& path, int records)
{
    pcap_t* dead = pcap_open_dead(DLT_EN10MB, 262144);
    pcap_dumper_t* dumper = pcap_dump_open(dead, path.c_str());
    if (!dumper) {
        std::fprintf(stderr, "%s\n", pcap_geterr(dead));
        pcap_close(dead);
        return false;
    }
    std::vector<uint8_t> plain(14 + 28 + 1206, 0), tagged(18 + 28 + 1206, 0), arp(60, 0);
    auto fill = [](std::vector<uint8_t>& f, size_t ip) {
        f[ip - 2] = 0x08;
        f[ip] = 0x45;
        f[ip + 2] = uint8_t((28 + 1206) >> 8), f[ip + 3] = uint8_t(28 + 1206);
        f[ip + 9] = 17;
        f[ip + 20] = 0x09, f[ip + 21] = 0x40;  // 2368
        f[ip + 24] = uint8_t((8 + 1206) >> 8), f[ip + 25] = uint8_t(8 + 1206);
    };
    fill(plain, 14);
    tagged[12] = 0x81;
    fill(tagged, 18);
    arp[12] = 0x08, arp[13] = 0x06;
    for (int i = 0; i < records; ++i) {
        const auto& f = i % 10 == 9 ? arp : i % 4 == 3 ? tagged : plain;
        pcap_pkthdr h{};
        h.ts.tv_sec = 1700000000 + i / 1000;
        h.caplen = h.len = uint32_t(f.size());
        pcap_dump(reinterpret_cast<u_char*>(dumper), &h, f.data());
    }
    pcap_dump_close(dumper);
    pcap_close(dead);
    return true;
}

// The capture's path, for the signal handler (which may only unlink and exit).
char g_capturePath[4096];

void removeCaptureAndExit(int signal)
{
    unlink(g_capturePath);
    _exit(128 + signal);
}

// Removes the capture when the bench ends, however it ends.
struct CaptureFile {
    explicit CaptureFile(std::string where) : path(std::move(where))
    {
        std::snprintf(g_capturePath, sizeof g_capturePath, "%s", path.c_str());
        std::signal(SIGINT, removeCaptureAndExit);
        std::signal(SIGTERM, removeCaptureAndExit);
    }
    ~CaptureFile()
    {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        std::printf("removed %s\n", path.c_str());
    }
    const std::string path;
};

}  // namespace

int main(int argc, char** argv)
{
    const int records = argc > 1 ? std::atoi(argv[1]) : 1000000;
    std::error_code noTemp;
    std::filesystem::path folder = std::filesystem::temp_directory_path(noTemp);
    if (noTemp)
        folder = "/tmp";
    const CaptureFile capture((folder / ("cw_pcap_read_bench_" + std::to_string(getpid()) + ".pcap")).string());
    const std::string& path = capture.path;
    std::printf("writing %d records to %s\n", records, path.c_str());
    std::fflush(stdout);
    if (!writeCapture(path, records))
        return 1;

    const auto start = std::chrono::steady_clock::now();
    PcapRecordReader reader;
    if (!reader.open(path)) {
        std::fprintf(stderr, "%s\n", reader.errorMessage().c_str());
        return 1;
    }
    PcapRecord record;
    long datagrams = 0, bytes = 0;
    while (reader.next(record) == PcapReadStatus::Record) {
        if (auto d = extractUdpPayload(record)) {
            ++datagrams;
            bytes += long(d->length);
        }
    }
    const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("playback core: %ld datagrams (%ld payload bytes) in %.3f s = %.0f datagrams/s\n", datagrams, bytes,
                ours, datagrams / ours);

    const std::string command = "tshark -r " + path + " -T fields -e udp.length 2>/dev/null | grep -c .";
    const auto tsharkStart = std::chrono::steady_clock::now();
    FILE* pipe = popen(command.c_str(), "r");
    long tsharkCount = -1;
    if (pipe) {
        if (std::fscanf(pipe, "%ld", &tsharkCount) != 1)
            tsharkCount = -1;
        pclose(pipe);
    }
    const double theirs = std::chrono::duration<double>(std::chrono::steady_clock::now() - tsharkStart).count();
    if (tsharkCount <= 0) {
        std::printf("tshark: not available\n");
        return 0;
    }
    std::printf("tshark:        %ld records in %.3f s = %.0f records/s (%.1fx slower)\n", tsharkCount, theirs,
                tsharkCount / theirs, theirs / ours);
    return 0;
}
