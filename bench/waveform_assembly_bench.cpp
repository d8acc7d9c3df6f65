// The network dimming tool's frame cutting on its own, without sockets: time per 64 kB
// datagram packed with frames (8,000 empty ones, and 37 of 1,700 samples), and the player's
// memory for a 30 MB recording of 1-byte frames (resident memory before and after it is cut,
// against the file's size). Run by hand:
//   waveform_assembly_bench [datagrams per figure, default 2000]
#include <DimmingRecordFile.h>
#include <WaveformDatagramAssembler.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using cw::dimming::DatagramSender;
using cw::dimming::WaveformDatagramAssembler;

QByteArray frame(const QByteArray& body, bool network)
{
    return network ? QByteArray::fromHex("A55A1122") + body + QByteArray::fromHex("FAFB3344")
                   : QByteArray::fromHex("AA11BB") + body + QByteArray::fromHex("CC22DD");
}

// The cut alone, each frame only counted where it lies; and the cut with the receiver's
// copy of every payload, as it hands them on.
void timeCut(const char* name, const QByteArray& datagram, int repeats, bool copyPayloads)
{
    WaveformDatagramAssembler assembler;
    const DatagramSender sender{0x0100007F, 5000};
    size_t frames = 0;
    std::vector<QByteArray> payloads;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) {
        payloads.clear();
        assembler.add(datagram, sender, [&](const char* frame, int size) {
            ++frames;
            if (copyPayloads)
                payloads.push_back(WaveformDatagramAssembler::payloadOf(frame, size));
        });
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-34s %-15s %6d bytes  %5zu frames/datagram  %8.1f us/datagram  %8.0f datagrams/s\n", name,
                copyPayloads ? "cut and copy" : "cut", int(datagram.size()), frames / size_t(repeats),
                seconds / repeats * 1e6, repeats / seconds);
}

// Resident set size of this process, kB.
long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 20, '\n');
    }
    return -1;
}

void playerMemory()
{
    const int frameCount = 30 * 1000 * 1000 / 7;  // 7 bytes per serial frame of 1 byte
    const long before = residentKb();
    QByteArray recording;
    recording.reserve(frameCount * 7);
    for (int i = 0; i < frameCount; ++i)
        recording += frame(QByteArray(1, char(i % 100)), false);
    const long withFile = residentKb();
    const auto start = std::chrono::steady_clock::now();
    const cw::dimming::RecordedFrames frames(std::move(recording));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long after = residentKb();
    const double fileMb = frameCount * 7 / 1e6;
    std::printf("player: %.1f MB recording, %d frames of 1 byte, cut in %.0f ms\n", fileMb, frames.size(),
                seconds * 1e3);
    std::printf("player: resident %.1f MB with the file, %.1f MB with the frames (%.2fx the file); held %.1f MB "
                "(index %.1f MB)\n",
                (withFile - before) / 1e3, (after - before) / 1e3, (after - before) / 1e3 / fileMb,
                frames.heldBytes() / 1e6, frames.indexBytes() / 1e6);
}

}  // namespace

int main(int argc, char** argv)
{
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 2000;
    for (bool copy : {false, true}) {
        timeCut("8,000 empty frames", frame({}, true).repeated(8000), repeats, copy);
        timeCut("37 frames of 1,700 samples", frame(QByteArray(1700, '\x11'), true).repeated(37), repeats, copy);
    }
    playerMemory();
    return 0;
}
