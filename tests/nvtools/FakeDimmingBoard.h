#pragma once
// The dimming board on the far end of a pseudo-terminal, written from the serial protocol:
// it collects the tool's frames (control records, calibration frames and queries, mirror
// steps), answers each status query with its status reply, and streams whatever bytes a
// test gives it, in the pieces the test chooses.
#include <QByteArray>
#include <QList>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class FakeDimmingBoard {
public:
    FakeDimmingBoard();
    ~FakeDimmingBoard();
    FakeDimmingBoard(const FakeDimmingBoard&) = delete;
    FakeDimmingBoard& operator=(const FakeDimmingBoard&) = delete;

    const std::string& devicePath() const { return m_devicePath; }

    // The 95-byte reply sent for each status query; empty: queries go unanswered.
    void setStatusReply(const QByteArray& reply);
    // Writes the bytes to the line in pieces of the given sizes (the rest in one piece).
    void stream(const QByteArray& bytes, const QList<int>& pieces = {});

    QList<QByteArray> frames() const;
    bool waitForFrames(int count, std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) const;

    // Closes the board's end of the line: the tool's writes fail from then on.
    void hangUp();

    static int length(const QByteArray& pending);  // of the frame at the front; 0 while unknown

private:
    void serve();

    int m_master = -1;
    int m_slave = -1;
    std::string m_devicePath;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_arrived;
    QByteArray m_statusReply;
    QByteArray m_pending;
    QList<QByteArray> m_frames;
    bool m_stop = false;
    std::thread m_server;
};
