#include "IntegrationSeams.h"

#include <AnnouncedFrame.h>
#include <UdpSocket.h>

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QX11Info>

#include <xcb/xcb.h>
// Last: Xlib's macros clash with Qt's headers.
#include <X11/Xlib.h>

#include <cstdlib>

#include <mutex>
#include <utility>

namespace cw::seam {
namespace {

// The send hook is read from the GUI thread only; the lock keeps a test's swap safe anyway.
std::mutex g_hookMutex;
MessageBoxHook g_messageBoxHook;
MessageBoxParentHook g_messageBoxParentHook;
ClockHook g_clockHook;
UdpSendHook g_udpSendHook;
PathHook g_pathHook;
AvailableAreaHook g_availableAreaHook;
FrameMarginsHook g_frameMarginsHook;
AnnouncedFrameHook g_announcedFrameHook;

// How long a window manager's announcement of a frame is awaited: what answering ones take,
// on a loaded machine too.
constexpr std::chrono::milliseconds kFrameAnswerBound(50);

template <typename Hook>
Hook current(const Hook& hook)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    return hook;
}

template <typename Hook>
Hook exchange(Hook& slot, Hook hook)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    return std::exchange(slot, std::move(hook));
}

}  // namespace

void showMessageBox(BoxKind kind, const QString& title, const QString& text, QWidget* parent)
{
    const auto hook = current(g_messageBoxHook);
    const auto parentHook = current(g_messageBoxParentHook);
    if (hook || parentHook) {
        if (hook)
            hook(kind, title, text);
        if (parentHook)
            parentHook(kind, title, text, parent);
        return;
    }
    const auto icon = kind == BoxKind::Warning ? QMessageBox::Warning : QMessageBox::Information;
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

MessageBoxHook setMessageBoxHook(MessageBoxHook hook)
{
    return exchange(g_messageBoxHook, std::move(hook));
}

MessageBoxParentHook setMessageBoxParentHook(MessageBoxParentHook hook)
{
    return exchange(g_messageBoxParentHook, std::move(hook));
}

QDateTime currentDateTime()
{
    if (auto hook = current(g_clockHook))
        return hook();
    return QDateTime::currentDateTime();
}

ClockHook setClockHook(ClockHook hook)
{
    return exchange(g_clockHook, std::move(hook));
}

bool sendDatagram(const std::string& address, uint16_t port, const uint8_t* data, size_t length)
{
    if (auto hook = current(g_udpSendHook))
        return hook(address, port, data, length);
    const auto destination = cw::parseIPv4(address);
    if (!destination)
        return false;
    cw::UdpSocket socket;  // closed when it goes out of scope
    return socket.open() && socket.sendTo(*destination, port, data, length) == static_cast<long>(length);
}

UdpSendHook setUdpSendHook(UdpSendHook hook)
{
    return exchange(g_udpSendHook, std::move(hook));
}

QStringList askPaths(QWidget* parent, const PathQuestion& question)
{
    if (auto hook = current(g_pathHook))
        return hook(parent, question);
    const QFileDialog::Options options = question.qtDialog ? QFileDialog::DontUseNativeDialog : QFileDialog::Options();
    QString chosen;
    switch (question.kind) {
    case PathKind::OpenFiles:
        return QFileDialog::getOpenFileNames(parent, question.caption, question.proposed, question.filter, nullptr,
                                             options);
    case PathKind::ExistingFolder:
        chosen = QFileDialog::getExistingDirectory(parent, question.caption, question.proposed,
                                                   options | QFileDialog::ShowDirsOnly);
        break;
    case PathKind::SaveFile:
        chosen = QFileDialog::getSaveFileName(parent, question.caption, question.proposed, question.filter, nullptr,
                                              options);
        break;
    case PathKind::OpenFile:
        chosen = QFileDialog::getOpenFileName(parent, question.caption, question.proposed, question.filter, nullptr,
                                              options);
        break;
    }
    return chosen.isEmpty() ? QStringList() : QStringList{chosen};
}

QString askPath(QWidget* parent, const PathQuestion& question)
{
    return askPaths(parent, question).value(0);
}

PathHook setPathHook(PathHook hook)
{
    return exchange(g_pathHook, std::move(hook));
}

QRect availableArea(const QWidget* window)
{
    if (auto hook = current(g_availableAreaHook))
        return hook(window);
    // The screen the window opens on: where its middle is, else the one Qt gave it.
    QScreen* screen = window ? QGuiApplication::screenAt(window->geometry().center()) : nullptr;
    if (!screen && window)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

AvailableAreaHook setAvailableAreaHook(AvailableAreaHook hook)
{
    return exchange(g_availableAreaHook, std::move(hook));
}

QMargins frameMargins(const QWindow* window)
{
    if (auto hook = current(g_frameMarginsHook))
        return hook(window);
    return window ? window->frameMargins() : QMargins();
}

FrameMarginsHook setFrameMarginsHook(FrameMarginsHook hook)
{
    return exchange(g_frameMarginsHook, std::move(hook));
}

QMargins announcedFrame(const QWindow* window)
{
    if (auto hook = current(g_announcedFrameHook))
        return hook(window);
    Display* display = QX11Info::isPlatformX11() ? QX11Info::display() : nullptr;
    if (!window || !display)
        return QMargins();
    // The window and the size hints it has now reach the X server before the question: the
    // toolkit's requests are sent and done (one round trip; no event is handled meanwhile).
    if (xcb_connection_t* connection = QX11Info::connection())
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    // Asked of the X server the toolkit uses (a program started with -display uses another
    // than $DISPLAY names). Window managers answer within a few milliseconds, tens on a
    // loaded machine; the fit estimates the frame where none came by then, and a window
    // manager that left an ask unanswered is not asked again.
    const std::optional<FrameExtents> frame =
        cw::announcedFrame(XDisplayString(display), window->winId(), kFrameAnswerBound);
    return frame ? QMargins(frame->left, frame->top, frame->right, frame->bottom) : QMargins();
}

AnnouncedFrameHook setAnnouncedFrameHook(AnnouncedFrameHook hook)
{
    return exchange(g_announcedFrameHook, std::move(hook));
}

}  // namespace cw::seam
