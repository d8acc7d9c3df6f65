// The network dimming tool's receiver under a loopback sender of 1700-sample frames at rising
// rates: payloads out against frames sent, one datagram per frame and each frame split in
// three; then the window itself (one replot per payload) at rising rates, with the hand-off's
// drops. Run by hand (binds UDP port 1234 for the window part):
//   dimming_udp_bench [seconds per rate, default 10] [highest rate, default 80000]
#include <DimmingTool_NV_Net.h>
#include <getDevData.h>

#include <UdpSocket.h>

#include <QApplication>
#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

constexpr int kSamples = 1700;

QByteArray frame(int sequence)
{
    // The body repeats the low seven bits of sequence. The frame is 4 + 1700 + 4 = 1708 bytes;
    // receiverBench expects kSamples + 4 = 1704 payload bytes per frame.
    QByteArray body(kSamples, char(sequence & 0x7F));
    return QByteArray::fromHex("A55A1122") + body + QByteArray::fromHex("FAFB3344");
}

// frames counts frames whose every piece went out. seconds is the measured sending time, which can
// run past the asked time by the last frame.
struct SendResult {
    long long frames = 0;
    double seconds = 0;
};

// Sends frames to 127.0.0.1:port at the rate for the time, each in `pieces` datagrams.
SendResult sendAtRate(uint16_t port, int rate, double seconds, int pieces)
{
    cw::UdpSocket socket;
    socket.open();
    const QByteArray f = frame(1);
    // Division rounded up: for three pieces, 1708 bytes give pieces of 570, 570 and 568.
    const int pieceSize = (f.size() + pieces - 1) / pieces;
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    SendResult result;
    for (auto now = start; now < end; now = std::chrono::steady_clock::now()) {
        const double elapsed = std::chrono::duration<double>(now - start).count();
        // due is how many frames should have gone out by now; at 10000 frames/s after 0.25 s that
        // is 2500. A sender that is behind sends back to back until it catches up; one that is
        // ahead sleeps 50 µs.
        const long long due = (long long)(elapsed * rate);
        if (result.frames >= due) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            continue;
        }
        for (int at = 0; at < f.size(); at += pieceSize) {
            const int size = std::min(pieceSize, int(f.size()) - at);
            // A failed send is retried after a yield, so no piece is skipped, and the frame is
            // counted only after all its pieces.
            while (socket.sendTo(htonl(INADDR_LOOPBACK), port, reinterpret_cast<const uint8_t*>(f.constData() + at),
                                 size_t(size)) < 0)
                std::this_thread::yield();
        }
        ++result.frames;
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

// Runs the sender on its own thread while this thread's event loop delivers the payloads.
SendResult runSender(uint16_t port, int rate, double seconds, int pieces, const std::function<long long()>& out)
{
    SendResult sent;
    // done is atomic because the sender thread sets it while this thread polls it between event
    // batches.
    std::atomic<bool> done{false};
    std::thread sender([&] {
        sent = sendAtRate(port, rate, seconds, pieces);
        done = true;
    });
    // Pumps this thread's events every 5 ms, so payloads are counted while sending goes on.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    sender.join();
    // The last frames on their way: until the count stands still for 200 ms (2 s at most).
    QElapsedTimer settle;
    settle.start();
    QElapsedTimer quiet;
    quiet.start();
    long long last = out();
    // Example: if the count last changes at 150 ms, the loop ends at about 350 ms; a count that
    // keeps changing stops the wait at 2 s.
    while (settle.elapsed() < 2000 && quiet.elapsed() < 200) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (out() != last) {
            last = out();
            quiet.restart();
        }
    }
    return sent;
}

void receiverBench(double seconds, int highest)
{
    // One series sends each frame in a single datagram, the other splits it in three.
    for (int pieces : {1, 3}) {
        int lastLossless = 0;
        // Rates double from 2500: 2500, 5000 and so on up to 80000 at the default. The first rate
        // with loss ends the series.
        for (int rate = 2500; rate <= highest; rate *= 2) {
            // A fresh receiver for each rate, so its payload and drop counters start at zero.
            getDevData receiver;
            long long payloads = 0;
            long long bytes = 0;
            QObject::connect(&receiver, &getDevData::sendShowData, &receiver, [&](const QByteArray& p) {
                ++payloads;
                bytes += p.size();
            });
            cw::UdpSocket probe;
            probe.open();
            // Binding to port 0 lets the system choose a port. The probe is then closed so that
            // the receiver can bind the same number.
            probe.bind(INADDR_ANY, 0);
            const uint16_t port = probe.localPort();
            probe.close();
            // A rate whose port cannot be set up is skipped without printing a line.
            if (!receiver.InitClass(port))
                continue;
            receiver.start();
            const SendResult sent = runSender(port, rate, seconds, pieces, [&] { return payloads; });
            receiver.requestStop();
            receiver.wait();
            // No loss means exactly one payload for each frame sent, and 1704 bytes for each of
            // them in total.
            const bool lossless = payloads == sent.frames && bytes == sent.frames * (kSamples + 4);
            if (lossless)
                lastLossless = rate;
            std::printf("receiver, %d datagram(s) a frame, %6d frames/s asked: %lld sent (%.0f/s), %lld out, "
                        "%llu lost in the hand-off, %llu datagrams dropped: %s\n",
                        pieces, rate, sent.frames, sent.frames / sent.seconds, payloads,
                        (unsigned long long)receiver.droppedPayloads(),
                        (unsigned long long)receiver.droppedDatagrams(), lossless ? "no loss" : "LOSS");
            std::fflush(stdout);
            if (!lossless)
                break;
        }
        std::printf("receiver, %d datagram(s) a frame: highest rate without loss %d frames/s\n", pieces, lastLossless);
    }
}

void windowBench(double seconds, int highest)
{
    DimmingTool_NV_Net window;
    window.show();
    // Invoked by slot name. The window lives on this thread, so the slot runs before the call
    // returns.
    QMetaObject::invokeMethod(&window, "on_pushButton_Open_clicked");
    if (!window.isOpen()) {
        std::printf("window: port %d could not be bound\n", DimmingTool_NV_Net::kReceivePort);
        return;
    }
    getDevData* receiver = window.receiver();
    long long shown = 0;
    QObject::connect(receiver, &getDevData::sendShowData, &window, [&](const QByteArray&) { ++shown; });
    // At the default, rates run 50, 100 and so on up to 51200, the last doubling at or below
    // 80000.
    for (int rate = 50; rate <= highest; rate *= 2) {
        // The window and its receiver stay the same for all rates, so each row uses differences of
        // the running counts.
        const long long shownBefore = shown;
        const uint64_t droppedBefore = receiver->droppedPayloads();
        const SendResult sent = runSender(DimmingTool_NV_Net::kReceivePort, rate, seconds, 1, [&] { return shown; });
        const long long frames = shown - shownBefore;
        const uint64_t dropped = receiver->droppedPayloads() - droppedBefore;
        std::printf("window, %6d frames/s asked: %lld sent, %lld shown (%.0f replots/s), %llu dropped in the hand-off\n",
                    rate, sent.frames, frames, frames / sent.seconds, (unsigned long long)dropped);
        std::fflush(stdout);
        // Stops once the hand-off drops payloads and the asked rate is at least four times the
        // replot rate reached. Example: 1600 asked with 300 replots/s gives 4 × 300 = 1200 ≤ 1600,
        // so the loop stops.
        if (dropped > 0 && rate >= 4 * (frames / sent.seconds))
            break;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Overwrite flag 0 keeps a platform already set in the environment; otherwise the window is
    // drawn offscreen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    const int highest = argc > 2 ? std::atoi(argv[2]) : 80000;
    receiverBench(seconds, highest);
    windowBench(seconds, highest);
    return 0;
}
