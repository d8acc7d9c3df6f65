// Frames per second of the dimming tool's serial stream cutter, and end to end through the
// serial link on a pseudo-terminal at full speed. Run by hand:
//   dimming_serial_bench [megabytes through the cutter, default 200] [frames end to end, default 2000]
// A frame carries 1700 samples; a status reply follows every tenth frame.
#include <SerialPort.h>
#include <SerialStreamCutter.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <thread>

namespace {

// Samples per frame; each frame adds three bytes before and three after them, 1706 bytes in all.
constexpr int kSamples = 1700;

QByteArray statusReply()
{
    // A 95-byte reply that is zero except for its two leading bytes, byte 6 (set to 3) and its two
    // closing bytes.
    QByteArray r(95, '\0');
    r[0] = char(0xA5), r[1] = 0x5A, r[6] = 3, r[93] = char(0xFA), r[94] = char(0xFB);
    return r;
}

// Frames with samples that are never a marker byte, and a reply after every tenth.
QByteArray stream(int frames, std::mt19937& random, QByteArray& payloads)
{
    QByteArray out;
    // Samples run from 0 to 0x9F, so none of them equals the reply's 0xA5, 0xFA or 0xFB.
    std::uniform_int_distribution<int> sample(0, 0x9F);
    for (int f = 0; f < frames; ++f) {
        QByteArray body(kSamples, '\0');
        for (char& s : body)
            s = char(sample(random));
        const QByteArray frame = QByteArray::fromHex("AA11BB") + body + QByteArray::fromHex("CC22DD");
        out += frame;
        // Each expected payload is the frame without its three leading bytes: 1700 samples plus
        // the three closing bytes, 1703 bytes.
        payloads += frame.mid(3);
        // f % 10 == 9 puts a reply after frames 9, 19, 29 and so on, so 1000 frames carry 100
        // replies.
        if (f % 10 == 9)
            out += statusReply();
    }
    return out;
}

int cutterBench(double megabytes)
{
    std::mt19937 random(7);
    QByteArray expected;
    const int framesPerBlock = 1000;
    // 1000 frames make a block of 1000 × 1706 + 100 × 95 = 1,715,500 bytes; expected holds the
    // payloads of this one block only.
    const QByteArray block = stream(framesPerBlock, random, expected);
    // At the default 200 MB: 200e6 / 1,715,500 = 116.6, so 116 blocks. A size of zero or a
    // non-numeric argument still runs one block.
    const int blocks = std::max(1, int(megabytes * 1e6 / block.size()));
    std::uniform_int_distribution<int> chunk(1, 4096);
    std::vector<int> chunks;
    // Chunks of 1 to 4096 bytes, the last one clipped so they add up to exactly the block. The
    // same split is reused for every block, so frames and replies are cut across feed calls at the
    // same offsets each time.
    for (int at = 0; at < block.size();) {
        chunks.push_back(std::min(chunk(random), int(block.size()) - at));
        at += chunks.back();
    }

    cw::dimming::SerialStreamCutter cutter;
    QCryptographicHash got(QCryptographicHash::Md5);
    long long frames = 0;
    long long replies = 0;
    QElapsedTimer timer;
    timer.start();
    for (int b = 0; b < blocks; ++b) {
        int at = 0;
        for (int size : chunks) {
            // The cutter gets one chunk per call and has to join frames that span calls.
            // fromRawData wraps the block's bytes in place, so no copy of the input is made here.
            for (const auto& out : cutter.feed(QByteArray::fromRawData(block.constData() + at, size))) {
                if (out.kind == cw::dimming::SerialStreamCutter::Output::Kind::Waveform) {
                    ++frames;
                    // Only block 0 is hashed, because expected covers a single block; later blocks
                    // repeat the same bytes and are only counted.
                    if (b == 0)
                        got.addData(out.payload());
                } else if (out.kind == cw::dimming::SerialStreamCutter::Output::Kind::ControlReply) {
                    ++replies;
                }
            }
            at += size;
        }
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    // A lost, extra or altered byte in block 0's payloads changes the MD5, so the two hashes
    // differ.
    const bool equal = got.result() == QCryptographicHash::hash(expected, QCryptographicHash::Md5);
    const double bytes = double(block.size()) * blocks;
    std::printf("cutter: %lld frames of %d samples (%lld replies between) in %.3f s: %.0f frames/s, %.1f MB/s, "
                "%s, payloads %s\n",
                frames, kSamples, replies, seconds, frames / seconds, bytes / seconds / 1e6,
                frames == (long long)framesPerBlock * blocks ? "no frame lost" : "FRAMES LOST",
                equal ? "equal" : "DIFFERENT");
    // Returns 1 if any block lost a frame or block 0's payloads differ; main adds up these
    // results.
    return frames == (long long)framesPerBlock * blocks && equal ? 0 : 1;
}

int endToEndBench(int frameCount)
{
    int master = -1;
    int slave = -1;
    char name[256] = {};
    // openpty returns both ends and the slave's name; the link opens the slave by that name while
    // the writer thread fills the master.
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        std::perror("openpty");
        return 1;
    }
    std::mt19937 random(11);
    QByteArray expected;
    // At the default 2000 frames: 2000 × 1706 + 200 × 95 = 3,431,000 bytes.
    const QByteArray bytes = stream(frameCount, random, expected);

    QThread linkThread;
    auto* link = new SerialPort;
    // link runs on linkThread. With qApp as their context, its signals reach the lambdas below
    // queued on the main thread, so received, payloads and opened are touched only during
    // processEvents.
    link->moveToThread(&linkThread);
    linkThread.start();
    QByteArray received;
    int payloads = 0;
    bool opened = false;
    QObject::connect(link, &SerialPort::sendShowData, qApp, [&](const QByteArray& payload) {
        received += payload;
        ++payloads;
    });
    QObject::connect(link, &SerialPort::sendSerialPortError, qApp, [&](const QString& text) {
        // opened latches: it turns true on that exact status text, and no later message turns it
        // false.
        opened = opened || text == QStringLiteral("串口打开成功");
    });
    // The call is made by name and queued to linkThread, where link lives.
    QMetaObject::invokeMethod(link, "getSerialPortInfo", Q_ARG(QString, QString::fromLatin1(name)));
    QElapsedTimer timer;
    timer.start();
    // Pumps events for up to 5 s so that the queued status signal can arrive.
    while (!opened && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!opened) {
        std::printf("end to end: the link did not open %s\n", name);
        return 1;
    }

    // Timing starts just before the writer, so it covers both writing and delivery.
    timer.restart();
    std::thread writer([&] {
        for (int at = 0; at < bytes.size();) {
            // Writes at most 4096 bytes per call and moves on by what the pseudo-terminal took. A
            // zero or negative result waits 100 µs and retries at the same offset.
            const ssize_t n = write(master, bytes.constData() + at, size_t(std::min<int>(4096, bytes.size() - at)));
            if (n > 0)
                at += int(n);
            else
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    // Ends when every frame's payload has arrived or after 60 s. The time is read before the
    // writer is joined.
    while (payloads < frameCount && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const double seconds = timer.nsecsElapsed() / 1e9;
    writer.join();
    std::printf("end to end: %d of %d frames through the pseudo-terminal in %.3f s: %.0f frames/s, %.1f MB/s, "
                "payload bytes %s\n",
                payloads, frameCount, seconds, payloads / seconds, bytes.size() / seconds / 1e6,
                received == expected ? "equal" : "DIFFERENT");
    // link belongs to linkThread, so it is deleted there. The blocking connection waits for the
    // delete to finish before the thread is told to quit.
    QMetaObject::invokeMethod(link, [link] { delete link; }, Qt::BlockingQueuedConnection);
    linkThread.quit();
    linkThread.wait();
    close(master);
    close(slave);
    return payloads == frameCount && received == expected ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 200;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 2000;
    int failures = cutterBench(megabytes);
    failures += endToEndBench(frames);
    return failures;
}
