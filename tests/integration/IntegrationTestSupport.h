#pragma once
// Seams and fakes the integration tests share: answered message boxes, a settable clock,
// a temporary result root, event waiting and stand-ins for the per-model windows.
#include <About.h>
#include <IntegrationSeams.h>
#include <InteractionMuchSetInit.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// Processes events until the condition holds or the time is up. A wait for what threads and
// fake devices answer ends as soon as the answer is there; the bound is generous, as a
// loaded machine runs them late.
inline bool processEventsUntil(const std::function<bool()>& condition, int limitMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Answers every box with OK and keeps what it showed, and over which window.
struct BoxLog {
    struct Box {
        cw::seam::BoxKind kind;
        QString title;
        QString text;
        QWidget* parent;
    };
    std::vector<Box> boxes;
    cw::seam::MessageBoxParentHook previous;
    BoxLog()
    {
        previous = cw::seam::setMessageBoxParentHook(
            [this](cw::seam::BoxKind kind, const QString& title, const QString& text, QWidget* parent) {
                boxes.push_back({kind, title, text, parent});
            });
    }
    ~BoxLog() { cw::seam::setMessageBoxParentHook(previous); }
};

// Catches every datagram the library would send; `succeed` decides what the send reports.
struct SendLog {
    struct Sent {
        std::string address;
        uint16_t port;
        std::vector<uint8_t> bytes;
    };
    std::vector<Sent> sent;
    bool succeed = true;
    cw::seam::UdpSendHook previous;
    SendLog()
    {
        previous = cw::seam::setUdpSendHook([this](const std::string& address, uint16_t port, const uint8_t* data,
                                                   size_t length) {
            sent.push_back({address, port, std::vector<uint8_t>(data, data + length)});
            return succeed;
        });
    }
    ~SendLog() { cw::seam::setUdpSendHook(previous); }
};

// The wall clock of the library, moved by the test.
struct FakeClock {
    QDateTime now = QDateTime(QDate(2024, 3, 20), QTime(10, 0, 0, 500));
    cw::seam::ClockHook previous;
    FakeClock() { previous = cw::seam::setClockHook([this] { return now; }); }
    ~FakeClock() { cw::seam::setClockHook(previous); }
    void advanceMs(qint64 ms) { now = now.addMSecs(ms); }
};

// Result and log folders ("D:/...") go to a temporary folder for the test's life.
struct TempResultRoot {
    QTemporaryDir dir;
    std::string previous;
    bool hadPrevious = false;
    TempResultRoot()
    {
        if (const char* value = std::getenv("CLOUDWRIGHT_RESULT_ROOT")) {
            hadPrevious = true;
            previous = value;
        }
        setenv("CLOUDWRIGHT_RESULT_ROOT", dir.path().toUtf8().constData(), 1);
    }
    ~TempResultRoot()
    {
        if (hadPrevious)
            setenv("CLOUDWRIGHT_RESULT_ROOT", previous.c_str(), 1);
        else
            unsetenv("CLOUDWRIGHT_RESULT_ROOT");
    }
};

// A settings or advanced window that records what the integration object does to it.
class RecordingWindow : public InteractionMuchSetInit {
public:
    std::vector<std::vector<unsigned char>> devicePackets;
    std::vector<std::string> utcTimes;
    std::vector<std::string> paramStatus;
    std::vector<bool> offLineModes;
    int retranslations = 0;

    void setOffLineMode(bool offLine) override { offLineModes.push_back(offLine); }
    void retranslate() override { ++retranslations; }
    void onLidarDifoData(const unsigned char* data) override
    {
        InteractionMuchSetInit::onLidarDifoData(data);
        devicePackets.emplace_back(data, data + kPacketSize);
    }
    void getUTCTime(std::string text) override { utcTimes.push_back(text); }
    void getLidarParamStatus(std::string text) override { paramStatus.push_back(text); }
};

class RecordingAbout : public About {
public:
    QString softwareVersion;
    QStringList dllVersions;
    QStringList hardwareInfo;
    int retranslations = 0;

    void setSoftwareVersion(QString version) override { softwareVersion = version; }
    void setInfoLabelsHidden(bool) override {}
    void setDllVersion(QString version) override { dllVersions << version; }
    void retranslate() override { ++retranslations; }
    void displayHardwareVersion(QStringList info) override { hardwareInfo = info; }
};

// A 1206-byte device-information packet with the lidar address a.b.c.d in bytes 10-13.
inline std::vector<unsigned char> devicePacketFixture(unsigned char a, unsigned char b, unsigned char c,
                                                      unsigned char d)
{
    std::vector<unsigned char> packet(1206, 0);
    const unsigned char header[8] = {0xA5, 0xFF, 0x00, 0x5A, 0x11, 0x11, 0x55, 0x55};
    std::copy(header, header + 8, packet.begin());
    packet[10] = a, packet[11] = b, packet[12] = c, packet[13] = d;
    for (size_t i = 28; i < 1204; ++i)
        packet[i] = static_cast<unsigned char>(i * 7);  // recognisable model fields
    return packet;
}
