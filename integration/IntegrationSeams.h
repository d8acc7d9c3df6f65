#pragma once
// Seams through which the integration library meets the user and the outside world:
// message boxes, the wall clock and the UDP sends of configuration packets. Tests install
// hooks to answer a box, move the clock or catch a datagram before it leaves.
#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace cw::seam {

enum class BoxKind { Warning, Information };

// A box without parent and with one OK button, as every box of this library is.
using MessageBoxHook = std::function<void(BoxKind kind, const QString& title, const QString& text)>;
void showMessageBox(BoxKind kind, const QString& title, const QString& text);
MessageBoxHook setMessageBoxHook(MessageBoxHook hook);

using ClockHook = std::function<QDateTime()>;
QDateTime currentDateTime();
ClockHook setClockHook(ClockHook hook);

// One datagram to a dotted IPv4 address; true when all bytes were handed to the network.
using UdpSendHook = std::function<bool(const std::string& address, uint16_t port, const uint8_t* data, size_t length)>;
bool sendDatagram(const std::string& address, uint16_t port, const uint8_t* data, size_t length);
UdpSendHook setUdpSendHook(UdpSendHook hook);

}  // namespace cw::seam
