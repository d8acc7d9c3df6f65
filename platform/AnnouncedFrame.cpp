#include "AnnouncedFrame.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace cw {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Answer>
using Reply = std::unique_ptr<Answer, FreeReply>;

// A display the process asks, its connection opened at the first question and kept. A
// connection of its own: events read on the toolkit's would be lost to the toolkit.
struct AskedDisplay {
    AskedDisplay() = default;
    ~AskedDisplay()
    {
        if (connection)
            xcb_disconnect(connection);
    }
    AskedDisplay(const AskedDisplay&) = delete;
    AskedDisplay& operator=(const AskedDisplay&) = delete;

    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t supported = XCB_ATOM_NONE;
    xcb_atom_t managerCheck = XCB_ATOM_NONE;
    xcb_atom_t request = XCB_ATOM_NONE;
    xcb_atom_t extents = XCB_ATOM_NONE;
    // The window managers' check windows whose end this connection hears, and those of them
    // that left an ask unanswered.
    std::vector<xcb_window_t> watched;
    std::vector<xcb_window_t> silent;
};

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// The display's connection, or none when it cannot be opened (asked once).
AskedDisplay* displayNamed(const std::string& name)
{
    static std::map<std::string, std::unique_ptr<AskedDisplay>> displays;
    std::unique_ptr<AskedDisplay>& display = displays[name];
    if (!display) {
        display = std::make_unique<AskedDisplay>();
        int screenNumber = 0;
        xcb_connection_t* connection = xcb_connect(name.c_str(), &screenNumber);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            return nullptr;
        }
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && screen.rem; ++i)
            xcb_screen_next(&screen);
        display->connection = connection;
        display->root = screen.data->root;
        display->supported = internAtom(connection, "_NET_SUPPORTED");
        display->managerCheck = internAtom(connection, "_NET_SUPPORTING_WM_CHECK");
        display->request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
        display->extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    }
    return display->connection ? display.get() : nullptr;
}

std::mutex& displaysLock()
{
    static std::mutex lock;
    return lock;
}

// The property's 32-bit values (as many as asked at most); none when it is not there, is of
// another type, or the window is gone.
std::vector<uint32_t> values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                             uint32_t count)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, count), nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

bool selectEvents(xcb_connection_t* connection, xcb_window_t window, uint32_t mask)
{
    xcb_generic_error_t* error =
        xcb_request_check(connection, xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &mask));
    const bool selected = !error;
    std::free(error);
    return selected;
}

// An event this connection heard: a window manager's check window gone ends what it knows
// of that window manager (the X server may give a later one's window the same id).
void hear(AskedDisplay& display, const xcb_generic_event_t* event)
{
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return;
    const xcb_window_t gone = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
    display.watched.erase(std::remove(display.watched.begin(), display.watched.end(), gone), display.watched.end());
    display.silent.erase(std::remove(display.silent.begin(), display.silent.end(), gone), display.silent.end());
}

// The window manager running on the display, by its check window (the root's
// _NET_SUPPORTING_WM_CHECK), or none. Its end is heard from then on; a window that is gone
// (a window manager that quit may leave the root's property behind) is none.
xcb_window_t runningManager(AskedDisplay& display)
{
    xcb_connection_t* connection = display.connection;
    const std::vector<uint32_t> check = values(connection, display.root, display.managerCheck, XCB_ATOM_WINDOW, 1);
    // That reply came after every event before it: what ended meanwhile is heard now.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        hear(display, event);
        std::free(event);
    }
    if (check.empty() || check.front() == XCB_NONE)
        return XCB_NONE;
    const xcb_window_t manager = check.front();
    if (std::find(display.watched.begin(), display.watched.end(), manager) == display.watched.end()) {
        if (!selectEvents(connection, manager, XCB_EVENT_MASK_STRUCTURE_NOTIFY))
            return XCB_NONE;
        display.watched.push_back(manager);
    }
    return manager;
}

// True when the window manager lists the request among what it supports.
bool listsRequest(const AskedDisplay& display)
{
    const std::vector<uint32_t> atoms = values(display.connection, display.root, display.supported, XCB_ATOM_ATOM, 4096);
    return std::find(atoms.begin(), atoms.end(), display.request) != atoms.end();
}

// Until the window's frame extents are written or the deadline has passed.
bool awaitExtents(AskedDisplay& display, xcb_window_t window, std::chrono::steady_clock::time_point deadline)
{
    xcb_connection_t* connection = display.connection;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            const bool written = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && change->window == window &&
                                 change->atom == display.extents && change->state == XCB_PROPERTY_NEW_VALUE;
            hear(display, event);
            std::free(event);
            if (written)
                return true;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection))
            return false;
        pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left.count()));
    }
}

}  // namespace

std::optional<FrameExtents> announcedFrame(const std::string& displayName, unsigned long window,
                                           std::chrono::milliseconds bound, PastSilence pastSilence)
{
    const std::lock_guard<std::mutex> hold(displaysLock());
    AskedDisplay* display = displayNamed(displayName);
    if (!display || !window)
        return std::nullopt;
    xcb_connection_t* connection = display->connection;
    const xcb_window_t manager = runningManager(*display);
    if (manager == XCB_NONE)
        return std::nullopt;
    const bool remembered = pastSilence == PastSilence::Skipped;
    if (remembered && std::find(display->silent.begin(), display->silent.end(), manager) != display->silent.end())
        return std::nullopt;
    if (!listsRequest(*display) || !selectEvents(connection, window, XCB_EVENT_MASK_PROPERTY_CHANGE))
        return std::nullopt;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(window);
    request.type = display->request;
    xcb_send_event(connection, 0, display->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    const bool answered = awaitExtents(*display, static_cast<xcb_window_t>(window), std::chrono::steady_clock::now() + bound);
    selectEvents(connection, window, XCB_EVENT_MASK_NO_EVENT);
    if (!answered) {
        if (remembered)
            display->silent.push_back(manager);
        return std::nullopt;
    }
    const std::vector<uint32_t> extents = values(connection, window, display->extents, XCB_ATOM_CARDINAL, 4);
    if (extents.size() != 4)
        return std::nullopt;
    // The order is left, right, top, bottom.
    return FrameExtents{static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                        static_cast<int>(extents[3])};
}

}  // namespace cw
