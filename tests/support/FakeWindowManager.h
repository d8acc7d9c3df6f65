#pragma once
// A window manager of a test's own, on an X display where no other runs: it announces itself
// as desktop window managers do (a check window, what it supports on the root window), lists
// the request for a frame among what it supports or not, hears every ask for a window's frame
// (_NET_REQUEST_FRAME_EXTENTS) and answers it or, as fluxbox does for a window it has not
// mapped yet, stays silent. Its answer is the frame for the window's size hints as the X
// server has them at the ask: a window of fixed height gets one without a resize grip at
// its bottom. It frames, places and maps nothing: the windows map as they are, unframed.
// XCB, on a connection and a thread of its own: it answers while the program waits.
#include <QByteArray>
#include <QMargins>

#include <condition_variable>
#include <mutex>
#include <thread>

struct xcb_connection_t;

class FakeWindowManager {
public:
    enum class Conduct {
        Answers,         // lists the request and announces the frame
        NeverAnswers,    // lists the request and never announces a frame
        ListsNoRequest,  // does not list the request (and would not answer)
    };
    static constexpr QMargins kResizableFrame{2, 24, 2, 6};
    static constexpr QMargins kFixedHeightFrame{2, 24, 2, 2};  // no resize grip at the bottom

    // Runs on the X display named (":1") until it is destroyed.
    FakeWindowManager(const QByteArray& display, Conduct conduct);
    ~FakeWindowManager();  // quits: its check window goes, the root's properties with it
    FakeWindowManager(const FakeWindowManager&) = delete;
    FakeWindowManager& operator=(const FakeWindowManager&) = delete;

    // Quits as a window manager may: the root's properties left behind, naming its check
    // window, which is gone with it.
    void quitLeavingItsProperties();
    // The asks for a frame it has heard, every one the X server delivered before the call,
    // and the frame it announced last (none before its first answer).
    int asks();
    QMargins lastAnswer();

private:
    void run();
    void quit(bool clearingRoot);
    void hear(const void* event);
    void answer(unsigned window);
    // Until it has heard every event the X server delivered to it before the call.
    void hearAllSent(std::unique_lock<std::mutex>& lock);

    const Conduct m_conduct;
    xcb_connection_t* m_connection = nullptr;
    unsigned m_root = 0;
    unsigned m_check = 0;
    unsigned m_request = 0;
    unsigned m_extents = 0;
    unsigned m_mark = 0;
    int m_wakePipe[2] = {-1, -1};
    std::mutex m_mutex;
    std::condition_variable m_heard;
    int m_asks = 0;
    QMargins m_lastAnswer;
    int m_marksHeard = 0;
    int m_marksSent = 0;
    std::thread m_thread;
};
