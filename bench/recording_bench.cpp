// Frames per second written for 100,000-point frames: LAS (own writer), CSV (full form)
// and PCD binary (PCL) for comparison, each against the 20 frames per second a 20 Hz
// lidar sends. Run by hand: recording_bench [frames] [folder].
#include <CsvFrameFormat.h>
#include <LasFileWriter.h>
#include <WholeFile.h>

#include <pcl/io/pcd_io.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

constexpr size_t PointsPerFrame = 100000;
constexpr double LidarFramesPerSecond = 20;

// A synthetic frame: 2000 angle steps of 0.18 degrees around the full circle, 32 channels,
// distances from 5 m to about 40.5 m.
PointCloudInfo benchFrame()
{
    PointCloudInfo frame;
    frame.points.resize(PointsPerFrame);
    for (size_t i = 0; i < PointsPerFrame; ++i) {
        PointInfo& p = frame.points[i];
        const float angle = float(i % 2000) * 0.18f * 3.14159265f / 180.0f;
        const float distance = 5.0f + float(i % 97) * 0.37f;
        p.x = distance * std::cos(angle);
        p.y = distance * std::sin(angle);
        // Height grows with the channel and the distance: channel 0 at 5 m gives -4 m.
        p.z = float(int(i % 32) - 16) * 0.05f * distance;
        p.Channel = uint8_t(i % 32);
        p.H_angle = float(i % 2000) * 0.18f - 180.0f;
        p.V_angle = float(int(i % 32) - 16);
        p.Distance = distance;
        p.Intensity = uint8_t(i % 256);
        p.Mtimestamp_nsce = 1716213787.0 + double(i) * 1e-6;
        p.r = p.g = p.b = uint8_t(i);
    }
    // Width times height is the point count; height 1 marks an unorganised cloud.
    frame.width = uint32_t(PointsPerFrame);
    frame.height = 1;
    return frame;
}

// Each writer runs the same number of frames; 40 frames in 0.5 s print 80 frames/s, 4.00x real
// time.
void report(const char* name, int frames, const std::function<void(int)>& writeFrame)
{
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        writeFrame(i);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const double fps = frames / seconds;
    std::printf("%-12s %7.1f frames/s  %5.2fx real time (20 Hz)\n", name, fps, fps / LidarFramesPerSecond);
}

}  // namespace

int main(int argc, char** argv)
{
    // Defaults: 40 frames, written under the system's temporary folder.
    const int frames = argc > 1 ? std::atoi(argv[1]) : 40;
    const std::filesystem::path folder =
        argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::temp_directory_path() / "cw-recording-bench";
    std::filesystem::create_directories(folder);
    const PointCloudInfo frame = benchFrame();
    // Each frame gets its own file, such as frame3.csv.
    auto file = [&](const char* stem, int i, const char* extension) {
        return (folder / (stem + std::to_string(i) + extension)).string();
    };

    cw::LasFileWriter las;
    report("LAS", frames, [&](int i) { las.write(file("frame", i, ".las"), frame); });

    const cw::CsvPointFilter filter(cw::CsvOptions(), cw::SelectionBox(), "");
    std::string rows;
    report("CSV", frames, [&](int i) {
        // rows is reused across frames, so after the first frame its storage is already grown.
        rows.clear();
        cw::appendCsvRows(rows, frame.points.data(), frame.points.size(), i + 1, filter);
        cw::writeWholeFile(file("frame", i, ".csv"), reinterpret_cast<const uint8_t*>(rows.data()), rows.size());
    });

    // PCL writes the same PointCloudInfo frame, with no conversion in this code.
    report("PCD binary", frames, [&](int i) { pcl::io::savePCDFileBinary(file("frame", i, ".pcd"), frame); });

    // Removes the folder with everything in it, including a folder given on the command line.
    std::filesystem::remove_all(folder);
    return 0;
}
