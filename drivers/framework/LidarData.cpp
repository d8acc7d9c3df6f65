/*
 * Receives UDP datagrams on a data port and a device port, and hands each one to the registered
 * listeners from a single receive thread. Start resets the failure state, CreateSocket opens both
 * sockets and binds them to the wildcard address, and then RecvThread waits on both through
 * m_Waiter. On each wake-up it serves the device socket before the data socket and drops datagrams
 * addressed elsewhere. RequestStop sets the stop flag and wakes the waiter, Join waits for the
 * thread, and the thread closes the sockets itself when it ends.
 */
#include "LidarData.h"

#include "DevicePacketLayout.h"

#include <cerrno>
#include <iostream>

LidarData::LidarData() : m_Buffer(kReceiveBufferSize) {}

LidarData::~LidarData()
{
    RequestStop();
    Join();
    CloseSockets();
}

void LidarData::AddListener(Listener* listener)
{
    if (!listener)
        return;
    std::lock_guard<std::mutex> lock(m_ListenerMutex);
    m_Listeners.insert(listener);
}

void LidarData::RemoveListener(Listener* listener)
{
    if (!listener)
        return;
    std::lock_guard<std::mutex> lock(m_ListenerMutex);
    m_Listeners.erase(listener);
}

void LidarData::SetGroupIp(std::string group)
{
    std::lock_guard<std::mutex> lock(m_GroupMutex);
    m_GroupIP = std::move(group);
}

void LidarData::NotifyMessage(std::string text, int code)
{
    std::cout << text << std::flush;
    if (LidarMessageCallback* callback = m_pMessageCallback.load(); callback && *callback)
        (*callback)(text, code);
}

int LidarData::DatagramKind(const unsigned char* data, size_t length)
{
    return cw::devpkt::hasDeviceHeader(data, length) ? LIDAR_DATA_DEVICE : LIDAR_DATA_POINT;
}

bool LidarData::Start(unsigned dataPort, unsigned devPort, std::string bindIP)
{
    // A receiver that is already running reports success without reopening anything, so new ports
    // or a new bind address are ignored until it stops.
    if (m_bThreadActive)
        return true;
    // m_Thread is assigned below, and assigning to a still-joinable std::thread calls
    // std::terminate.
    Join();  // a thread that ended by itself (wait or receive failure)
    m_bRecvStop = false;
    m_LastFailure = SocketFailure::None;
    m_Waiter.clear();
    if (!CreateSocket(dataPort, devPort, bindIP)) {
        NotifyMessage(cw::msg::kCreateSockFail, LIDAR_MSG_SOCKET);
        CloseSockets();
        return false;
    }
    if (!m_SockData.isOpen() || !m_SockDev.isOpen()) {
        m_LastFailure = SocketFailure::Other;
        NotifyMessage(cw::msg::kSockNotCreated, LIDAR_MSG_SOCKET);
        CloseSockets();
        return false;
    }
    m_bThreadActive = true;
    m_Thread = std::thread(&LidarData::RecvThread, this);
    return true;
}

bool LidarData::CreateSocket(unsigned dataPort, unsigned devPort, std::string bindIP)
{
    // Only the first 19 characters of the bind text are parsed.
    bindIP = bindIP.substr(0, 19);
    if (!m_Waiter.isValid()) {
        m_LastFailure = SocketFailure::Other;
        NotifyMessage(cw::msg::kSocketLibrary, LIDAR_MSG_SOCKET);
        return false;
    }
    // A text that is no IPv4 address binds every local address, as the lidar tools always did.
    m_BindAddress = cw::parseIPv4(bindIP).value_or(INADDR_ANY);
    std::string group;
    {
        std::lock_guard<std::mutex> lock(m_GroupMutex);
        group = m_GroupIP;
    }
    const auto groupAddress = cw::parseIPv4(group);
    m_GroupAddress = groupAddress.value_or(0);
    // The subnet broadcast address is accepted only when a specific local address is bound.
    m_BroadcastAddress = m_BindAddress == INADDR_ANY ? 0 : cw::broadcastAddressOf(m_BindAddress).value_or(0);
    // Linux hands a joined group's datagrams only to sockets bound to the wildcard (or the
    // group) address, so both sockets bind the wildcard and the receive loop drops what was
    // sent to other addresses. An address that is not this computer's fails like a bind.
    const bool bindAddressIsLocal = m_BindAddress == INADDR_ANY || cw::isLocalAddress(m_BindAddress);

    auto setUp = [&](cw::UdpSocket& socket, unsigned port, const char* openFailure, const char* bindFailure,
                     int bindCode, int receiveBuffer, SocketFailure portInUse) {
        if (!socket.open()) {
            m_LastFailure = SocketFailure::Other;
            NotifyMessage(openFailure, LIDAR_MSG_SOCKET);
            return false;
        }
        socket.setBlocking(true);
        if (receiveBuffer > 0)
            socket.setReceiveBufferSize(receiveBuffer);
        socket.enableDestinationInfo();
        socket.enableDropCount();
        // The port range is checked before the cast, so a port such as 65536 fails instead of
        // wrapping to 0.
        if (!bindAddressIsLocal || port > 0xFFFF || !socket.bind(INADDR_ANY, static_cast<uint16_t>(port))) {
            if (!bindAddressIsLocal)
                m_LastFailure = SocketFailure::AddressNotLocal;
            else
                m_LastFailure = port <= 0xFFFF && errno == EADDRINUSE ? portInUse : SocketFailure::Other;
            NotifyMessage(bindFailure, bindCode);
            return false;
        }
        if (groupAddress)
            socket.joinGroup(*groupAddress, m_BindAddress);  // a failed join leaves unicast working
        return true;
    };
    // The && short-circuits, so the device socket is never opened when the data socket fails.
    // Start then closes whichever socket did open.
    return setUp(m_SockData, dataPort, cw::msg::kDataSocket, cw::msg::kBindData, LIDAR_MSG_BIND_DATA,
                 kDataSocketBuffer, SocketFailure::DataPortInUse)
        && setUp(m_SockDev, devPort, cw::msg::kDevSocket, cw::msg::kBindDev, LIDAR_MSG_BIND_DEV, 0,
                 SocketFailure::DevicePortInUse);
}

void LidarData::RequestStop()
{
    m_bRecvStop = true;
    m_Waiter.wake();
}

void LidarData::Join()
{
    // The thread's own id is skipped because joining oneself throws std::system_error.
    if (m_Thread.joinable() && m_Thread.get_id() != std::this_thread::get_id())
        m_Thread.join();
}

void LidarData::CloseSockets()
{
    // A new socket counts its drops from 0 again.
    m_KernelDropsBefore += m_KernelDrops[0].exchange(0) + m_KernelDrops[1].exchange(0);
    m_SockData.close();
    m_SockDev.close();
}

bool LidarData::IsForUs(in_addr_t destination) const
{
    // With a wildcard bind, every destination counts as meant for this receiver.
    if (m_BindAddress == INADDR_ANY || destination == m_BindAddress)
        return true;
    return destination == m_GroupAddress || destination == INADDR_BROADCAST
        || (m_BroadcastAddress != 0 && destination == m_BroadcastAddress);
}

void LidarData::Deliver(size_t length)
{
    const int kind = DatagramKind(m_Buffer.data(), length);
    // Listeners run under m_ListenerMutex. A listener that calls AddListener or RemoveListener
    // from ReceiveLidarData deadlocks, and RemoveListener waits until any delivery in progress has
    // finished.
    std::lock_guard<std::mutex> lock(m_ListenerMutex);
    for (Listener* listener : m_Listeners)
        listener->ReceiveLidarData(kind, m_Buffer.data(), static_cast<int>(length));
}

bool LidarData::ReceiveBurst(cw::UdpSocket& socket, bool fromData)
{
    const size_t limit = fromData ? kReceiveBufferSize : kDeviceDatagramLimit;
    const int burst = fromData ? kBurst : 1;
    for (int taken = 0; taken < burst; ++taken) {
        bool error = false;
        const auto datagram = socket.tryReceive(m_Buffer.data(), m_Buffer.size(), error);
        // An empty socket ends the burst early, and false is returned only when the receive
        // reported an error.
        if (!datagram)
            return !error;
        if (datagram->droppedBefore)
            m_KernelDrops[fromData ? 0 : 1] = *datagram->droppedBefore;
        // Truncated, oversized and foreign datagrams are only counted in m_Dropped and never reach
        // listeners.
        if (datagram->truncated || datagram->length > limit || !IsForUs(datagram->destination))
            ++m_Dropped;
        else
            Deliver(datagram->length);
    }
    return true;
}

bool LidarData::ServeReadableSockets(const bool readable[2])
{
    if (readable[1] && !ReceiveBurst(m_SockDev, false)) {
        NotifyMessage(cw::msg::kRecvDev, LIDAR_MSG_RECV_DEV);
        return false;
    }
    // Up to kBurst point datagrams per wake-up, so the device socket is looked at again
    // at least that often under any data load.
    if (readable[0] && !ReceiveBurst(m_SockData, true)) {
        NotifyMessage(cw::msg::kRecvData, LIDAR_MSG_RECV_DATA);
        return false;
    }
    return true;
}

void LidarData::RecvThread()
{
    // The descriptors are taken once, because the sockets stay open until this thread itself
    // closes them.
    const int fds[2] = {m_SockData.fd(), m_SockDev.fd()};
    while (!m_bRecvStop) {
        bool readable[2];
        const auto result = m_Waiter.wait(fds, readable, static_cast<int>(m_WaitLimit.count()));
        if (result == cw::SocketWaiter::Result::Error) {
            NotifyMessage(cw::msg::kSelectFail, LIDAR_MSG_SELECT);
            break;
        }
        if (result == cw::SocketWaiter::Result::Timeout) {
            NotifyMessage(cw::msg::kTimeout, LIDAR_MSG_TIMEOUT);
            // A timeout only reports a message and keeps waiting. Only a wait error or a receive
            // error ends the loop.
            continue;
        }
        if (result == cw::SocketWaiter::Result::Woken)
            continue;
        if (!ServeReadableSockets(readable))
            break;
    }
    // The thread resets its own flags on exit, so a later Start sees it as inactive and can start
    // it again.
    CloseSockets();
    m_bRecvStop = false;
    m_bThreadActive = false;
}
