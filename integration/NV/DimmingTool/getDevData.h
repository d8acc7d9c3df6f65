#pragma once
// The network dimming tool's UDP receiver: one socket bound to a port (1234) of every IPv4
// address, a receive loop on this thread that assembles WaveformDatagram frames, records
// whole frames while recording is on, and hands each payload (body and end marker) to the
// window. Payloads wait for the window in a bounded hand-off: a sender faster than the
// window loses payloads (counted), never the window's responsiveness.
#include "DimmingRecordFile.h"
#include "WaveformDatagramAssembler.h"

#include <UdpSocket.h>

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>
#include <deque>
#include <mutex>

class getDevData : public QThread {
    Q_OBJECT
public:
    static constexpr int kDefaultPort = 1234;
    static constexpr size_t kHandOffCapacity = 1024;  // payloads waiting for the window (1.7 MB of frames)
    // How long the loop waits for a datagram before it looks again; a stop wakes it at once.
    static constexpr int kIdleWaitMs = 100;

    explicit getDevData(int idleWaitMs = kIdleWaitMs);
    ~getDevData() override;

    // Stops the loop; it ends within a few milliseconds. The socket keeps its binding.
    void requestStop();
    // on: opens (truncates) fileName first; false when it cannot be opened, and recording
    // stays off. off: closes the file once no frame is being written.
    bool setRecording(bool on, QString fileName);
    bool isRecording() const { return m_recordFile.isOpen(); }

    uint64_t receivedDatagrams() const { return m_receivedDatagrams; }
    uint64_t droppedPayloads() const { return m_droppedPayloads; }
    uint64_t droppedDatagrams() const { return m_droppedDatagrams; }
    uint16_t boundPort() const { return m_socket.isOpen() ? m_socket.localPort() : 0; }

signals:
    void sendMessgeSignal(QString text, int kind);
    void sendShowData(QByteArray data);
    // The record file at path took a frame only in part: it is closed, recording has ended.
    // Emitted on the receive thread.
    void recordingFailed(QString path);

public slots:
    // Binds the socket anew on Port, after a loop told to stop has ended. False when the
    // port cannot be bound (in use): nothing is bound then.
    bool InitClass(int Port);

protected:
    void run() override;

private:
    void handOn(QByteArray payload);
    void deliver();

    int m_port = kDefaultPort;
    int m_idleWaitMs;
    cw::UdpSocket m_socket;
    cw::SocketWaiter m_waiter;
    std::atomic<bool> m_stopRequested{false};
    cw::dimming::WaveformDatagramAssembler m_assembler;  // receive thread only
    cw::dimming::DimmingRecordFile m_recordFile;
    std::mutex m_handOffMutex;
    std::deque<QByteArray> m_handOff;
    bool m_deliveryPosted = false;
    std::atomic<uint64_t> m_receivedDatagrams{0};
    std::atomic<uint64_t> m_droppedPayloads{0};
    std::atomic<uint64_t> m_droppedDatagrams{0};
};
