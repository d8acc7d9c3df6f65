// The main window under a lidar that sends more than the 3D view can draw: the real window
// connects to an RK16 lidar on loopback, a sender thread plays 1,000-datagram frames
// (171,000 points) at 20,000 datagrams a second, and once a second a sampler thread writes
// the window's resident memory, the paints of the 3D view (what reaches the screen), the
// renders of its scene (a paint without a new render shows the same frame again), the
// frames the driver published and the frames the window's thread has taken from its queue.
// Needs an X display: xvfb-run -a -s "-screen 0 1280x800x24" live_view_overload_bench
// Usage: live_view_overload_bench [seconds, default 60] [datagrams per second, default 20000]
//                                 [datagrams per frame, default 1000] [memory limit MB, default 4096]
// A run whose memory passes the limit ends there, so that an unbounded queue cannot take the
// machine down.
#include <GetLidarData.h>
#include <LidarIntegration.h>
#include <ProgramSettings.h>
#include <Rk16Datagrams.h>
#include <TestHelpers.h>
#include <UdpSocket.h>
#include <UiSeams.h>
#include <manwindow.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QVTKOpenGLNativeWidget.h>
#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkRenderWindow.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Cloud = pcl::PointCloud<PointInfo>;

long residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6) / 1024;
    }
    return -1;
}

std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

class PaintCounter : public QObject {
public:
    std::atomic<long> paints{0};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Renders of the view's scene, counted when the render window finishes one.
void countRender(vtkObject*, unsigned long, void* counter, void*)
{
    ++*static_cast<std::atomic<long>*>(counter);
}

struct Sample {
    int second;
    long residentMb;
    long paints;
    long renders;
    long published;
    long taken;
    long behind;  // published but not yet taken by the window's thread, at the sample
};

// Memory from the 10th second on against the 10-s value, and the paints a second.
void summarise(const std::vector<Sample>& samples)
{
    const auto after10 = std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.second >= 10; });
    if (after10 == samples.end())
        return;
    long low = after10->residentMb, high = after10->residentMb, paints = 0, renders = 0, fewest = after10->paints;
    for (auto s = after10; s != samples.end(); ++s) {
        low = std::min(low, s->residentMb);
        high = std::max(high, s->residentMb);
        paints += s->paints;
        renders += s->renders;
        fewest = std::min(fewest, s->paints);
    }
    const double spread = 100.0 * static_cast<double>(high - low) / static_cast<double>(after10->residentMb);
    const double seconds = static_cast<double>(samples.end() - after10);
    const double meanPaints = static_cast<double>(paints) / seconds;
    std::printf("from 10 s on: memory %ld to %ld MB (spread %.1f %% of the 10-s value: %s), "
                "paints %.1f a second on average, %ld in the slowest second (%s), renders %.1f a second\n",
                low, high, spread, spread <= 10.0 ? "flat" : "NOT flat", meanPaints, fewest,
                meanPaints >= 5.0 ? "5 or more" : "FEWER than 5", static_cast<double>(renders) / seconds);
}

}  // namespace

int main(int argc, char* argv[])
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    const double rate = argc > 2 ? std::atof(argv[2]) : 20000.0;
    const int perFrame = argc > 3 ? std::atoi(argv[3]) : 1000;
    const long limitMb = argc > 4 ? std::atol(argv[4]) : 4096;

    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
    QApplication app(argc, argv);

    QTemporaryDir folder;
    const uint16_t dataPort = FreePort(), devPort = FreePort();
    const QString config = folder.filePath(QStringLiteral("config.ini"));
    {
        QFile file(config);
        file.open(QIODevice::WriteOnly | QIODevice::Text);
        file.write(QStringLiteral("[Config]\nLidarType_RK=GetLidarDataType_RK16\nLidarDestIP=127.0.0.1\n"
                                  "LidarDataPort=%1\nLidarDevPort=%2\n")
                       .arg(dataPort)
                       .arg(devPort)
                       .toUtf8());
    }
    setProgramConfigPath(config);
    readProgramSettings(config);
    qputenv("CLOUDWRIGHT_RESULT_ROOT", folder.path().toUtf8());
    cw::ui::setBoxHook([](cw::ui::BoxKind, QWidget*, const QString& title, const QString& text) {
        std::printf("box: %s: %s\n", qPrintable(title), qPrintable(text));
    });
    cw::seam::setMessageBoxHook([](cw::seam::BoxKind, const QString& title, const QString& text) {
        std::printf("box: %s: %s\n", qPrintable(title), qPrintable(text));
    });

    manwindow window;
    window.show();
    auto* screen = window.findChild<QVTKOpenGLNativeWidget*>(QStringLiteral("screen"));
    PaintCounter counter;
    screen->installEventFilter(&counter);
    std::atomic<long> renders{0};
    auto renderCounter = vtkSmartPointer<vtkCallbackCommand>::New();
    renderCounter->SetCallback(countRender);
    renderCounter->SetClientData(&renders);
    screen->renderWindow()->AddObserver(vtkCommand::EndEvent, renderCounter);
    window.onConnect();
    if (!window.isLidarRunning()) {
        std::printf("the window did not connect\n");
        return 1;
    }
    std::atomic<long> published{0}, taken{0};
    using FrameSignal = void (GetLidarData::*)(Cloud::Ptr, Cloud::Ptr, int, QString);
    GetLidarData* relay = window.integration()->m_GetLidarData;
    QObject::connect(relay, static_cast<FrameSignal>(&GetLidarData::SendLidarDataPrt), relay,
                     [&published] { ++published; }, Qt::DirectConnection);
    // Behind the window's own handler in the same queue: what the window's thread has taken.
    QObject::connect(relay, static_cast<FrameSignal>(&GetLidarData::SendLidarDataPrt), &window,
                     [&taken] { ++taken; }, Qt::QueuedConnection);

    std::printf("live view overload: %d s, %.0f datagrams/s, %d datagrams a frame (%zu points), memory limit %ld MB\n",
                seconds, rate, perFrame, static_cast<size_t>(perFrame) * rk16::kRecords - 1, limitMb);
    std::printf("load average at start: %s\n", loadAverage().c_str());

    std::atomic<bool> sending{true};
    std::atomic<long> sent{0};
    std::thread sender([&] {
        const auto frame = rk16::frameDatagrams(perFrame, 100);
        cw::UdpSocket socket;
        socket.open();
        const in_addr_t loopback = htonl(INADDR_LOOPBACK);
        const auto start = Clock::now();
        constexpr int kBatch = 20;  // datagrams per wake-up, so the pace holds without a busy wait
        for (long i = 0; sending.load(); i += kBatch) {
            std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(i / rate)));
            for (int k = 0; k < kBatch; ++k) {
                const auto& packet = frame[static_cast<size_t>((i + k) % perFrame)];
                sent += socket.sendTo(loopback, dataPort, packet.data(), packet.size()) > 0;
            }
        }
    });

    std::thread sampler([&] {
        std::vector<Sample> samples;
        const auto start = Clock::now();
        long lastPaints = 0, lastRenders = 0, lastPublished = 0, lastTaken = 0;
        for (int second = 1; second <= seconds; ++second) {
            std::this_thread::sleep_until(start + std::chrono::seconds(second));
            const long paints = counter.paints.load(), rendered = renders.load(), frames = published.load(),
                       got = taken.load();
            samples.push_back({second, residentMegabytes(), paints - lastPaints, rendered - lastRenders,
                               frames - lastPublished, got - lastTaken, frames - got});
            const Sample& s = samples.back();
            std::printf("%4d s  %6ld MB  %4ld paints  %4ld renders  %4ld frames published  %4ld taken  %5ld behind\n",
                        s.second, s.residentMb, s.paints, s.renders, s.published, s.taken, s.behind);
            std::fflush(stdout);
            lastPaints = paints;
            lastRenders = rendered;
            lastPublished = frames;
            lastTaken = got;
            if (s.residentMb > limitMb) {
                std::printf("memory passed the limit of %ld MB: the run ends here\n", limitMb);
                break;
            }
        }
        sending = false;
        sender.join();
        summarise(samples);
        std::printf("load average at end: %s\n", loadAverage().c_str());
        std::printf("datagrams sent: %ld\n", sent.load());
        // A window that fell behind would take minutes to work off its queue: the figures
        // are written, so the process ends here without taking the window down in order.
        std::fflush(stdout);
        std::_Exit(0);
    });
    app.exec();
    return 0;
}
