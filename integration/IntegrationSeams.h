#pragma once
// Seams through which the integration library meets the user and the outside world:
// message boxes, the wall clock, the UDP sends of configuration packets, the screen room
// a window opens in and the frame the window manager gives it (or announces it will give). Tests install hooks to
// answer a box, move the clock, catch a datagram before it leaves, give every window a
// screen of a chosen size or frame windows late.
#include <QDateTime>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class QWidget;
class QWindow;

namespace cw::seam {

enum class BoxKind { Warning, Information };

// A modal box with one OK button, over its window when a parent is given.
using MessageBoxHook = std::function<void(BoxKind kind, const QString& title, const QString& text)>;
void showMessageBox(BoxKind kind, const QString& title, const QString& text, QWidget* parent = nullptr);
MessageBoxHook setMessageBoxHook(MessageBoxHook hook);
// A hook that is also told the box's parent. Either hook answers the box; with both
// installed, both are told.
using MessageBoxParentHook =
    std::function<void(BoxKind kind, const QString& title, const QString& text, QWidget* parent)>;
MessageBoxParentHook setMessageBoxParentHook(MessageBoxParentHook hook);

// What a file dialog asks for; filter is empty when the dialog offers every file.
enum class PathKind { OpenFile, OpenFiles, SaveFile, ExistingFolder };
struct PathQuestion {
    PathKind kind = PathKind::OpenFile;
    QString caption;
    QString proposed;  // start folder, or the proposed file name of a save dialog
    QString filter;
    bool qtDialog = false;  // the toolkit's own dialog instead of the platform's
};
// The chosen paths (several only for OpenFiles); empty when the user cancelled.
using PathHook = std::function<QStringList(QWidget* parent, const PathQuestion& question)>;
QStringList askPaths(QWidget* parent, const PathQuestion& question);
QString askPath(QWidget* parent, const PathQuestion& question);  // the first path, or empty
PathHook setPathHook(PathHook hook);

using ClockHook = std::function<QDateTime()>;
QDateTime currentDateTime();
ClockHook setClockHook(ClockHook hook);

// One datagram to a dotted IPv4 address; true when all bytes were handed to the network.
using UdpSendHook = std::function<bool(const std::string& address, uint16_t port, const uint8_t* data, size_t length)>;
bool sendDatagram(const std::string& address, uint16_t port, const uint8_t* data, size_t length);
UdpSendHook setUdpSendHook(UdpSendHook hook);

// The part of the screen a window may take (its screen's available geometry: the desktop
// less panels and docks), in global coordinates. A hook stands in for the screen.
using AvailableAreaHook = std::function<QRect(const QWidget* window)>;
QRect availableArea(const QWidget* window);
AvailableAreaHook setAvailableAreaHook(AvailableAreaHook hook);

// The frame the window manager put around a window, as the window system has it now: none
// while the window is not framed yet, or where no window manager frames windows. A hook
// stands in for the window manager.
using FrameMarginsHook = std::function<QMargins(const QWindow* window)>;
QMargins frameMargins(const QWindow* window);
FrameMarginsHook setFrameMarginsHook(FrameMarginsHook hook);

// The frame the window manager announces for a window it has not framed yet, asked of it
// before the window maps: none where no window manager announces frames, it does not answer
// within the time answering ones take, or it left an ask unanswered before (it is not asked
// again). A hook stands in for the window manager.
using AnnouncedFrameHook = std::function<QMargins(const QWindow* window)>;
QMargins announcedFrame(const QWindow* window);
AnnouncedFrameHook setAnnouncedFrameHook(AnnouncedFrameHook hook);

}  // namespace cw::seam
