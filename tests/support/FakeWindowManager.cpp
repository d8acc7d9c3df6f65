/*
 * Runs a minimal window manager inside the test process, on its own XCB connection. The
 * constructor announces it on the root window, subscribes to root substructure events, then starts
 * a thread that drains events and hears client messages. A frame request is counted and, under
 * Conduct::Answers, answered with _NET_FRAME_EXTENTS chosen from the window's size hints. The test
 * thread reads the results through asks() and lastAnswer(). These first post a mark to the check
 * window and wait for the thread to hear it, so every earlier event has been seen. A byte on the
 * wake pipe stops the thread before the connection closes.
 */
#include "FakeWindowManager.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// only_if_exists is 0, so the atom is created when missing, and a failed request gives
// XCB_ATOM_NONE. XCB mallocs the reply and the caller frees it.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return atom;
}

void setValues(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
               const std::vector<uint32_t>& values)
{
    // Replaces the whole property with 32-bit values, the format atoms, windows and cardinals use.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                        static_cast<uint32_t>(values.size()), values.data());
}

// Every request before it done by the X server.
void roundTrip(xcb_connection_t* connection)
{
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// WM_NORMAL_HINTS (WM_SIZE_HINTS): its flags first, the minimum size at 5 and 6, the maximum
// at 7 and 8.
bool fixedHeight(xcb_connection_t* connection, xcb_window_t window)
{
    // Asks for up to 18 32-bit values. A reply with fewer than 9 cannot hold the maximum height
    // and counts as not fixed.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18),
        nullptr);
    bool fixed = false;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 9 * 4) {
        const auto* hints = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        const uint32_t minAndMax = (1 << 4) | (1 << 5);  // PMinSize, PMaxSize
        // Fixed needs both flags set and the minimum height equal to the maximum height. Widths
        // are not compared, so min 200x100 with max 800x100 is fixed height.
        fixed = (hints[0] & minAndMax) == minAndMax && hints[6] == hints[8];
    }
    std::free(reply);
    return fixed;
}

}  // namespace

FakeWindowManager::FakeWindowManager(const QByteArray& display, Conduct conduct) : m_conduct(conduct)
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display.constData(), &screenNumber);
    // On failure m_connection stays null, so quit(), asks() and lastAnswer() return at once.
    if (xcb_connection_has_error(connection) || pipe(m_wakePipe) != 0) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps to the screen the display name chose.
    for (int i = 0; i < screenNumber && screen.rem; ++i)
        xcb_screen_next(&screen);
    m_root = screen.data->root;
    m_request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    m_extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    m_mark = internAtom(connection, "CW_FAKE_WINDOW_MANAGER_MARK");
    const xcb_atom_t checkProperty = internAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    m_check = xcb_generate_id(connection);
    // A 1x1 input-only window placed off-screen. It carries _NET_SUPPORTING_WM_CHECK naming
    // itself, and the root carries the same.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, m_check, m_root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    setValues(connection, m_check, checkProperty, XCB_ATOM_WINDOW, {m_check});
    const char name[] = "cw-fake";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, m_check, internAtom(connection, "_NET_WM_NAME"),
                        internAtom(connection, "UTF8_STRING"), 8, sizeof name - 1, name);
    setValues(connection, m_root, checkProperty, XCB_ATOM_WINDOW, {m_check});
    std::vector<uint32_t> supported{m_extents, checkProperty};
    // Under ListsNoRequest the request atom is left out of the supported list.
    if (conduct != Conduct::ListsNoRequest)
        supported.push_back(m_request);
    setValues(connection, m_root, internAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, supported);
    // Asks reach the window manager as events sent to the root window for those that hear
    // its substructure.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, m_root, XCB_CW_EVENT_MASK, &mask);
    // Ensures the properties and the event mask are in force before the constructor returns and
    // the thread starts reading.
    roundTrip(connection);
    m_thread = std::thread([this] { run(); });
}

FakeWindowManager::~FakeWindowManager()
{
    quit(true);
}

void FakeWindowManager::quitLeavingItsProperties()
{
    quit(false);
}

void FakeWindowManager::quit(bool clearingRoot)
{
    if (!m_connection)
        return;
    const char stop = 0;
    // The byte makes poll in run() return, so the join below does not hang.
    [[maybe_unused]] const ssize_t written = write(m_wakePipe[1], &stop, 1);
    m_thread.join();
    // Skipped by quitLeavingItsProperties, so the root keeps naming a check window that the
    // disconnect destroys.
    if (clearingRoot) {
        xcb_delete_property(m_connection, m_root, internAtom(m_connection, "_NET_SUPPORTED"));
        xcb_delete_property(m_connection, m_root, internAtom(m_connection, "_NET_SUPPORTING_WM_CHECK"));
    }
    // Makes the deletions reach the server before the connection closes.
    roundTrip(m_connection);
    xcb_disconnect(m_connection);  // its check window goes with its connection
    // Null marks it as quit, so the destructor after quitLeavingItsProperties does nothing more.
    m_connection = nullptr;
    close(m_wakePipe[0]);
    close(m_wakePipe[1]);
}

int FakeWindowManager::asks()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Waits with the lock released, so the thread can update the counts meanwhile.
    hearAllSent(lock);
    return m_asks;
}

QMargins FakeWindowManager::lastAnswer()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    hearAllSent(lock);
    return m_lastAnswer;
}

void FakeWindowManager::hearAllSent(std::unique_lock<std::mutex>& lock)
{
    if (!m_connection)
        return;
    // A mark sent to its own check window reaches it after every event the X server delivered
    // to it before.
    const int mark = ++m_marksSent;
    // With an empty event mask, the message goes to the client that created m_check, which is this
    // connection.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = m_check;
    event.type = m_mark;
    xcb_send_event(m_connection, 0, m_check, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(m_connection);
    // After a minute it gives up, and the counts are returned as they stand.
    m_heard.wait_for(lock, std::chrono::minutes(1), [&] { return m_marksHeard >= mark; });
}

void FakeWindowManager::run()
{
    for (;;) {
        // Events XCB has already read sit in its queue and do not make its descriptor readable
        // again, so they are drained before each poll.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            hear(event);
            std::free(event);
        }
        if (xcb_connection_has_error(m_connection))
            return;
        pollfd readable[2] = {{xcb_get_file_descriptor(m_connection), POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        // Blocks with no timeout until the server sends something or quit() writes to the wake
        // pipe.
        poll(readable, 2, -1);
        if (readable[1].revents)
            return;
    }
}

void FakeWindowManager::hear(const void* received)
{
    const auto* event = static_cast<const xcb_generic_event_t*>(received);
    // The top bit marks events sent by another client, as these requests are, so it is masked off.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return;
    const auto* message = static_cast<const xcb_client_message_event_t*>(received);
    if (message->type == m_request) {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            ++m_asks;
        }
        // The ask is counted under the lock, and the answer is sent outside it. NeverAnswers and
        // ListsNoRequest only count.
        if (m_conduct == Conduct::Answers)
            answer(message->window);
    } else if (message->type == m_mark) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        ++m_marksHeard;
        m_heard.notify_all();
    }
}

void FakeWindowManager::answer(unsigned window)
{
    const QMargins frame = fixedHeight(m_connection, window) ? kFixedHeightFrame : kResizableFrame;
    // _NET_FRAME_EXTENTS lists left, right, top, bottom: a resizable window gets 2, 2, 24, 6.
    setValues(m_connection, window, m_extents, XCB_ATOM_CARDINAL,
              {static_cast<uint32_t>(frame.left()), static_cast<uint32_t>(frame.right()),
               static_cast<uint32_t>(frame.top()), static_cast<uint32_t>(frame.bottom())});
    // Flushed so the client sees the property without waiting for other traffic.
    xcb_flush(m_connection);
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_lastAnswer = frame;
}
