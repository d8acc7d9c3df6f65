// The main window under a lidar that sends more than the 3D view can draw: the real window
// connects to an RK16 lidar on loopback, a sender thread plays 1,000-datagram frames
// (171,000 points) at 20,000 datagrams a second, and once a second a sampler thread writes
// the window's resident memory, the paints of the 3D view (what reaches the screen), the
// renders of its scene (a paint without a new render shows the same frame again), the
// frames the driver published and the frames the window's thread has taken from its queue.
// Needs an X display: xvfb-run -a -s "-screen 0 1280x800x24" live_view_overload_bench
// Usage: live_view_overload_bench [seconds, default 60] [datagrams per second, default 20000]
//                                 [datagrams per frame, default 1000] [memory limit MB, default 4096]
//                                 [record [rounds, default 2]]
// A run whose memory passes the limit ends there, so that an unbounded queue cannot take the
// machine down.
// With "record" the seconds are ignored: after 10 s of live view the window records, as a
// user starts them, a CSV file of 100 frames, 200 PCD files and 15 s of LAS files at once,
// into a temporary folder (each round's files are deleted after it), and does so again in
// every further round. For each round the bench writes the resident memory before, during
// (the highest sample; also the most the allocator had handed out then, the frames the
// recorders were behind on) and 10 s after the recordings ended, the process's peak
// (VmHWM), and the allocator's state: in use, free in its arenas, in blocks of their own
// mapping, and its number of arenas. Memory in use that grows from round to round is a
// leak; resident memory far above the allocator's use after a round is memory it keeps.
#include <GetLidarData.h>
#include <LidarIntegration.h>
#include <ProgramSettings.h>
#include <Rk16Datagrams.h>
#include <SaveData.h>
#include <TestHelpers.h>
#include <UdpSocket.h>
#include <UiSeams.h>
#include <manwindow.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVTKOpenGLNativeWidget.h>
#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkRenderWindow.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <unistd.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Cloud = pcl::PointCloud<PointInfo>;

// A value in kB of /proc/self/status ("VmRSS", "VmHWM"), in MB.
long statusMegabytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(key) + ":";
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::atol(line.c_str() + prefix.size()) / 1024;
    }
    return -1;
}

long residentMegabytes()
{
    return statusMegabytes("VmRSS");
}

// What glibc's allocator holds: the bytes handed out and not freed; the free bytes in its
// arenas (resident until their pages are given back, and counted here also after that); the
// bytes in blocks of their own mapping; and the number of arenas (one per thread that
// allocated, up to 8 per core).
struct AllocatorState {
    long inUseMb;
    long keptFreeMb;
    long mappedMb;
    int arenas;
};

AllocatorState allocatorState()
{
    const struct mallinfo2 info = mallinfo2();
    AllocatorState state{static_cast<long>(info.uordblks >> 20), static_cast<long>(info.fordblks >> 20),
                         static_cast<long>(info.hblkhd >> 20), 0};
    char* text = nullptr;
    size_t size = 0;
    if (FILE* stream = open_memstream(&text, &size)) {
        malloc_info(0, stream);
        std::fclose(stream);
        for (const char* at = text; (at = std::strstr(at, "<heap nr=")) != nullptr; ++at)
            ++state.arenas;
        std::free(text);
    }
    return state;
}

std::string describe(const AllocatorState& state)
{
    char text[160];
    std::snprintf(text, sizeof text, "allocator: %ld MB in use, %ld MB free in its arenas, %ld MB in own mappings, %d arenas",
                  state.inUseMb, state.keptFreeMb, state.mappedMb, state.arenas);
    return text;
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

// Runs fn on the window's thread and waits for it.
void onWindowThread(manwindow& window, const std::function<void()>& fn)
{
    QMetaObject::invokeMethod(&window, fn, Qt::BlockingQueuedConnection);
}

// The three recordings of one round, as a user starts them: the CSV form's OK with 100
// frames, the record button's PCD choice with 200 files, the LAS button on for 15 s.
class RecordingRounds {
public:
    static constexpr int kCsvFrames = 100;
    static constexpr int kPcdFiles = 200;
    static constexpr int kLasSeconds = 15;
    static constexpr int kWarmUpSeconds = 10;
    static constexpr int kSettleSeconds = 10;

    // behind: frames the driver published that the window's thread has not taken yet.
    RecordingRounds(manwindow& window, SaveData& form, const std::filesystem::path& folder,
                    std::function<long()> behind)
        : m_Window(window), m_Form(form), m_Folder(folder), m_Behind(std::move(behind))
    {
        // The CSV file first (its save dialog), then the PCD folder, then the LAS folder.
        cw::ui::setPathHook([this](QWidget*, const cw::ui::PathQuestion& question) {
            if (question.kind == cw::ui::PathKind::SaveFile)
                return QString::fromStdString((m_Folder / "frames.csv").string());
            if (m_Folders.empty())
                return QString();
            const std::filesystem::path next = m_Folders.front();
            m_Folders.pop_front();
            return QString::fromStdString(next.string());
        });
    }

    // A box titled "information" ends the CSV and the PCD recording ("Save file finished").
    void countBox(const QString& title)
    {
        if (title == QLatin1String("information"))
            ++m_FinishBoxes;
    }

    // One round: before, during (highest sample), after; the figures are printed.
    void run(int round, long limitMb)
    {
        const auto pcd = m_Folder / "pcd", las = m_Folder / "las";
        std::filesystem::create_directories(pcd);
        std::filesystem::create_directories(las);
        // Every round starts with the disk idle: a round still flushing the files of the one
        // before would write more slowly and fall further behind.
        ::sync();
        const long before = residentMegabytes();
        const AllocatorState allocatorBefore = allocatorState();
        std::printf("round %d: before %ld MB (peak so far %ld MB); %s\n", round, before, statusMegabytes("VmHWM"),
                    describe(allocatorBefore).c_str());
        const int boxesBefore = m_FinishBoxes.load();
        int tipsBefore = 0;
        onWindowThread(m_Window, [&] {
            tipsBefore = m_Window.tipsLog().count();
            m_Folders = {pcd, las};
            m_Form.findChild<QLineEdit*>(QStringLiteral("lineEdit_DataFrameNum"))->setText(QString::number(kCsvFrames));
            m_Form.findChild<QPushButton*>(QStringLiteral("pushButton_OK"))->click();
            m_Window.getSelectPacketType(1, kPcdFiles);
            lasButton()->click();
        });
        const auto start = Clock::now();
        long peak = before, mostAllocated = allocatorBefore.inUseMb + allocatorBefore.mappedMb;
        bool lasStopped = false, lasDone = false;
        int second = 0;
        while (m_FinishBoxes.load() - boxesBefore < 2 || !lasDone) {
            std::this_thread::sleep_until(start + std::chrono::seconds(++second));
            const long resident = residentMegabytes();
            const AllocatorState allocator = allocatorState();
            const long inUse = allocator.inUseMb + allocator.mappedMb;
            peak = std::max(peak, resident);
            mostAllocated = std::max(mostAllocated, inUse);
            std::printf("round %d %4d s  %6ld MB  %6ld MB allocated  %5ld frames behind\n", round, second, resident,
                        inUse, m_Behind());
            std::fflush(stdout);
            if (resident > limitMb) {
                std::printf("memory passed the limit of %ld MB: the run ends here\n", limitMb);
                std::fflush(stdout);
                std::_Exit(1);
            }
            if (!lasStopped && second >= kLasSeconds) {
                onWindowThread(m_Window, [&] { lasButton()->click(); });
                lasStopped = true;
            }
            if (lasStopped && !lasDone)
                onWindowThread(m_Window, [&] { lasDone = lasFinishedSince(tipsBefore); });
        }
        const double recordingSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::this_thread::sleep_for(std::chrono::seconds(kSettleSeconds));
        const long after = residentMegabytes();
        std::printf("round %d: recordings ended after %.1f s; during (highest sample) %ld MB, most allocated %ld MB; "
                    "%d s after the end %ld MB; peak of the process (VmHWM) %ld MB; %s\n",
                    round, recordingSeconds, peak, mostAllocated, kSettleSeconds, after, statusMegabytes("VmHWM"),
                    describe(allocatorState()).c_str());
        std::printf("round %d: files: %zu PCD, %zu LAS, CSV %.0f MB\n", round, count(pcd), count(las),
                    static_cast<double>(std::filesystem::file_size(m_Folder / "frames.csv")) / 1e6);
        std::fflush(stdout);
        std::filesystem::remove_all(pcd);
        std::filesystem::remove_all(las);
        std::filesystem::remove(m_Folder / "frames.csv");
        m_Rounds.push_back({before, peak, mostAllocated, after, statusMegabytes("VmHWM")});
    }

    void summarise() const
    {
        for (size_t i = 0; i < m_Rounds.size(); ++i) {
            const Round& r = m_Rounds[i];
            std::printf("summary round %zu: before %ld MB, during %ld MB (most allocated %ld MB), after %ld MB, "
                        "VmHWM %ld MB\n",
                        i + 1, r.before, r.peak, r.mostAllocated, r.after, r.hwm);
        }
    }

private:
    struct Round {
        long before, peak, mostAllocated, after, hwm;
    };

    QToolButton* lasButton() const
    {
        return m_Window.findChild<QToolButton*>(QStringLiteral("toolButton_SaveLasPacket"));
    }

    // The LAS recorder's finish line among the tips written since the round began.
    bool lasFinishedSince(int tipsBefore) const
    {
        const NumberedLog& log = m_Window.tipsLog();
        const int fresh = log.count() >= tipsBefore ? log.count() - tipsBefore : log.lines().size();
        const QStringList& lines = log.lines();
        for (int i = std::max(0, static_cast<int>(lines.size()) - fresh); i < lines.size(); ++i)
            if (lines[i].contains(QLatin1String("LAS recording finished")))
                return true;
        return false;
    }

    static size_t count(const std::filesystem::path& folder)
    {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }

    manwindow& m_Window;
    SaveData& m_Form;
    std::filesystem::path m_Folder;
    std::deque<std::filesystem::path> m_Folders;  // window's thread
    std::atomic<int> m_FinishBoxes{0};
    std::function<long()> m_Behind;
    std::vector<Round> m_Rounds;
};

}  // namespace

int main(int argc, char* argv[])
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    const double rate = argc > 2 ? std::atof(argv[2]) : 20000.0;
    const int perFrame = argc > 3 ? std::atoi(argv[3]) : 1000;
    const long limitMb = argc > 4 ? std::atol(argv[4]) : 4096;
    const bool recordRounds = argc > 5 && std::string(argv[5]) == "record";
    const int roundCount = argc > 6 ? std::atoi(argv[6]) : 2;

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
    std::unique_ptr<RecordingRounds> rounds;
    cw::ui::setBoxHook([&rounds](cw::ui::BoxKind, QWidget*, const QString& title, const QString& text) {
        std::printf("box: %s: %s\n", qPrintable(title), qPrintable(text));
        if (rounds)
            rounds->countBox(title);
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

    if (recordRounds) {
        SaveData* form = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<SaveData*>(widget))
                form = candidate;
        if (!form) {
            std::printf("the window has no CSV form\n");
            return 1;
        }
        rounds = std::make_unique<RecordingRounds>(window, *form, folder.path().toStdString(),
                                                   [&] { return published.load() - taken.load(); });
    }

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

    std::thread director([&] {
        if (!recordRounds)
            return;
        std::this_thread::sleep_for(std::chrono::seconds(RecordingRounds::kWarmUpSeconds));
        for (int round = 1; round <= roundCount; ++round)
            rounds->run(round, limitMb);
        sending = false;
        sender.join();
        rounds->summarise();
        std::printf("datagrams sent: %ld\n", sent.load());
        std::fflush(stdout);
        std::_Exit(0);
    });
    std::thread sampler([&] {
        if (recordRounds)
            return;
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
    director.join();
    sampler.join();
    return 0;
}
