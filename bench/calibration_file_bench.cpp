// Cost of the calibration acquisition file in the decoder thread: PD06 dual-echo datagrams
// decoded on this thread while an acquisition runs, once with the file written and once
// without a file (empty path: the same points taken into cloud 1, no rows). The difference
// per row is what writing a row costs the decoder. Two window sizes: every record of a
// datagram gives a row, and a tenth of them do.
// Usage: calibration_file_bench [datagrams per run, default 50000] [runs, default 5] [folder, default /tmp]
#include <LIDAR_PD06.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t kRecords = 99;  // dual-echo records of a datagram
constexpr size_t kRecordSize = 12;

constexpr size_t kRing = 16;  // datagrams, the first opening a frame with a marker record

// Dual-echo datagrams of 99 records at azimuths 0.00..0.98 degrees and elevation 1 degree,
// channel cycling, distances around 5 m. A frame marker takes the first record of every
// 16th datagram, so the frames stay small; no callback is registered.
std::vector<std::vector<uint8_t>> Datagrams()
{
    std::vector<std::vector<uint8_t>> ring;
    for (size_t n = 0; n < kRing; ++n) {
        std::vector<uint8_t> p(1206, 0);
        for (size_t k = 0; k < kRecords; ++k) {
            uint8_t* r = p.data() + k * kRecordSize;
            const auto azimuth = static_cast<uint16_t>(k);
            r[0] = uint8_t(azimuth >> 8), r[1] = uint8_t(azimuth);
            r[2] = uint8_t((k % 4) << 6), r[3] = 100;
            const auto d1 = static_cast<uint32_t>(1250 + (k * 7 + n) % 100);
            const uint32_t d2 = d1 / 4;
            r[4] = uint8_t(d1 >> 16), r[5] = uint8_t(d1 >> 8), r[6] = uint8_t(d1), r[7] = 50;
            r[8] = uint8_t(d2 >> 16), r[9] = uint8_t(d2 >> 8), r[10] = uint8_t(d2), r[11] = 9;
        }
        if (n == 0) {
            const uint8_t marker[5] = {0xFF, 0xAA, 0xBB, 0xCC, 0xDD};
            std::memcpy(p.data(), marker, sizeof marker);
        }
        const uint8_t date[6] = {24, 5, 7, 9, 3, 12};
        std::memcpy(p.data() + 1194, date, 6);
        p[1205] = 2;
        ring.push_back(std::move(p));
    }
    return ring;
}

size_t LinesIn(const std::string& path)
{
    std::ifstream in(path);
    return size_t(std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
}

// Microseconds per datagram, the median of the runs. With a file, each run must leave the
// header and `rows` rows per datagram (one less in a marker's datagram), or the figure is
// not what it claims.
double MicrosecondsPerDatagram(const std::vector<std::vector<uint8_t>>& ring, int datagrams, int runs,
                               const std::vector<float>& window, const std::string& path, size_t rows)
{
    std::vector<double> results;
    for (int run = 0; run < runs; ++run) {
        LIDAR_PD06 engine;
        // Raw angles, and a device packet of zero elevation offsets: the window sees the
        // encoder's angles.
        engine.SetLidarSetParam(LIDAR_PD06Family::kRawAngleKind, {});
        std::vector<uint8_t> device(1206, 0);
        const uint8_t header[8] = {0xA5, 0xFF, 0x00, 0x5A, 0x11, 0x11, 0x55, 0x55};
        std::memcpy(device.data(), header, sizeof header);
        engine.DecodeDatagram(device.data());
        engine.SetCalibrationParam(0, true, 5000, window, path, false);
        const auto begin = Clock::now();
        for (int i = 0; i < datagrams; ++i)
            engine.DecodeDatagram(ring[size_t(i) % ring.size()].data());
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        engine.SetCalibrationParam(0, false, 0, {}, path, true);
        results.push_back(seconds * 1e6 / datagrams);
        if (path.empty())
            continue;
        const size_t markers = (size_t(datagrams) + kRing - 1) / kRing;
        const size_t expected = 1 + rows * size_t(datagrams) - markers;
        if (const size_t lines = LinesIn(path); lines != expected) {
            std::fprintf(stderr, "the file holds %zu lines, not %zu\n", lines, expected);
            std::exit(1);
        }
        std::filesystem::remove(path);
    }
    std::sort(results.begin(), results.end());
    return results[results.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const int datagrams = argc > 1 ? std::atoi(argv[1]) : 50000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::string folder = argc > 3 ? argv[3] : "/tmp";
    const std::string path = folder + "/cw_calibration_bench_" + std::to_string(::getpid()) + ".csv";
    const auto ring = Datagrams();

    struct Window {
        const char* name;
        std::vector<float> values;  // degrees: horizontal low, high, vertical low, high
        size_t rows;                // rows per datagram
    };
    // Azimuths run 0.00..0.98 degrees: (-1, 1) takes all 99 records, (-1, 0.095) the first ten.
    const Window windows[] = {{"99 rows a datagram", {-1, 1, -90, 90}, kRecords},
                              {"10 rows a datagram", {-1, 0.095f, -90, 90}, 10}};
    std::printf("%d datagrams a run, median of %d runs, file in %s\n", datagrams, runs, folder.c_str());
    for (const Window& w : windows) {
        const double withFile = MicrosecondsPerDatagram(ring, datagrams, runs, w.values, path, w.rows);
        const double without = MicrosecondsPerDatagram(ring, datagrams, runs, w.values, "", 0);
        std::printf("%-20s %7.2f us a datagram with the file, %7.2f without: %5.2f us a row\n", w.name, withFile,
                    without, (withFile - without) / double(w.rows));
    }
    return 0;
}
