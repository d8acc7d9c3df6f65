#pragma once
// Live capture of the lidar's UDP traffic from one adapter into a pcap file, on libpcap.
// Each object is one capture with its own stop token: stopping one can never be undone
// by starting another. The device, filter and file are all set up in start(), so every
// failure is reported before anything counts as recording.
#include <UserText.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

struct pcap;
struct pcap_dumper;
struct pcap_pkthdr;

namespace cw {

// The save strategies of the packet-type chooser.
enum class CaptureFilterChoice : int { AllData = 0, CurrentDisplayOnly = 1 };

constexpr int HvwPacketFormatFamily = 4;

// The capture filter: the HVW family is filtered by its lidar's address, every other
// family by the lidar's source ports (all the data) or by the two receiving ports.
// Each expression ends with a blank.
std::string captureFilterExpression(int packetFormatFamily, CaptureFilterChoice choice, int dataPort, int devPort);

struct CaptureSettings {
    std::string deviceName; // as libpcap names it
    std::string savePath;
    std::string filter;
};

class LiveCapture {
public:
    static constexpr int BufferBytes = 40960000;  // kernel buffer and snapshot length asked for
    static constexpr int ReadTimeoutMs = 100;     // how long a stop request can go unseen

    using ErrorCallback = std::function<void(const UserText&)>;

    LiveCapture() = default;
    ~LiveCapture();
    LiveCapture(const LiveCapture&) = delete;
    LiveCapture& operator=(const LiveCapture&) = delete;

    // Called on the capture thread when capturing fails after it has started (the
    // adapter went away, the disk is full); the capture then ends, and the file keeps
    // every whole frame written until then.
    void setErrorCallback(ErrorCallback callback) { m_onError = std::move(callback); }

    // Opens the device, installs the filter, creates the file and starts the capture
    // thread. Returns an empty text on success, else what failed; nothing then runs and
    // no file is left behind.
    UserText start(const CaptureSettings& settings);
    // Asks the thread to stop; it closes the file within one read timeout, traffic or not.
    void requestStop();
    // Waits until the thread has closed the file.
    void wait();

    bool isRunning() const { return m_running; }
    // Frames in the file, each written and flushed.
    long framesWritten() const { return m_framesWritten; }

private:
    void captureLoop();
    void release();
    static void dumpFrame(unsigned char* user, const pcap_pkthdr* header, const unsigned char* bytes);

    std::mutex m_handleMutex; // a stop request may come while the thread closes the handle
    pcap* m_handle = nullptr;
    pcap_dumper* m_dumper = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
    std::atomic<long> m_framesWritten{0};
    // Capture thread only, while it runs.
    std::string m_savePath;
    int64_t m_completeSize = 0; // file size after the last frame written whole
    int m_writeError = 0;       // errno of the first failed write
    ErrorCallback m_onError;
};

}  // namespace cw
