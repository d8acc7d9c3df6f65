#pragma once
// UDP receiver of one driver: the data and device sockets, and a receive thread that hands
// every datagram to the registered listeners (the engine).
#include "LidarTypes.h"

#include <UdpSocket.h>

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class Listener {
public:
    virtual ~Listener() = default;
    // type is a _LidarDataType value; data holds length bytes, valid during the call only.
    virtual void ReceiveLidarData(int type, const unsigned char* data, int length) = 0;
};

class CollectionDataObserver {
public:
    virtual ~CollectionDataObserver() = default;
    virtual void AddListener(Listener* listener) = 0;
    virtual void RemoveListener(Listener* listener) = 0;
};

class LidarData : public CollectionDataObserver {
public:
    static constexpr size_t kReceiveBufferSize = 56280;     // the largest datagram of any model
    static constexpr size_t kDeviceDatagramLimit = 1216;    // longer device-port datagrams are dropped
    static constexpr int kDataSocketBuffer = 10 * 1024 * 1024;

    LidarData();
    ~LidarData() override;
    LidarData(const LidarData&) = delete;
    LidarData& operator=(const LidarData&) = delete;

    void AddListener(Listener* listener) override;
    void RemoveListener(Listener* listener) override;

    // Opens and binds both sockets and starts the receive thread; false (after its
    // message) when the sockets cannot be set up.
    bool Start(unsigned dataPort, unsigned devPort, std::string bindIP);
    bool CreateSocket(unsigned dataPort, unsigned devPort, std::string bindIP);
    // Asks the receive thread to end and wakes it from its wait at once.
    void RequestStop();
    // Waits until the receive thread has ended.
    void Join();
    bool IsRunning() const { return m_bThreadActive; }

    // Why the last Start could not set up its sockets (None after a good start), so the
    // host can tell the user more than the bind message says.
    enum class SocketFailure { None, AddressNotLocal, DataPortInUse, DevicePortInUse, Other };
    SocketFailure LastSocketFailure() const { return m_LastFailure; }

    void SetGroupIp(std::string group);
    void SetMessageCallback(LidarMessageCallback* callback) { m_pMessageCallback = callback; }
    void NotifyMessage(std::string text, int code);

    // Wait limit of one receive cycle (3 s); a "timeout" message follows each empty one.
    void SetWaitLimit(std::chrono::milliseconds limit) { m_WaitLimit = limit; }
    // Datagrams not handed on: too long for their socket, or sent to another address.
    uint64_t DroppedDatagrams() const { return m_Dropped; }
    // Datagrams the kernel dropped because a socket's receive buffer was full, over every
    // start of this receiver. The kernel tells the count with the next datagram it delivers.
    uint64_t KernelDroppedDatagrams() const { return m_KernelDropsBefore + m_KernelDrops[0] + m_KernelDrops[1]; }

    // Kind of a datagram from its first bytes alone (device header or point data).
    static int DatagramKind(const unsigned char* data, size_t length);

private:
    void RecvThread();
    void CloseSockets();
    // True when a datagram sent to this destination is meant for this receiver.
    bool IsForUs(in_addr_t destination) const;
    void Deliver(size_t length);
    // Takes the waiting datagrams of one socket (at most kBurst); false on a receive error.
    bool ReceiveBurst(cw::UdpSocket& socket, bool fromData);
    // Receives from the device socket first: it carries about one datagram a second and
    // must not wait behind any amount of point data. false (after the message) on an error.
    bool ServeReadableSockets(const bool readable[2]);

    static constexpr int kBurst = 64;

    cw::UdpSocket m_SockData;
    cw::UdpSocket m_SockDev;
    cw::SocketWaiter m_Waiter;
    std::string m_GroupIP = "224.1.1.1";
    std::mutex m_GroupMutex;
    in_addr_t m_BindAddress = INADDR_ANY;
    in_addr_t m_GroupAddress = 0;
    in_addr_t m_BroadcastAddress = 0;

    std::set<Listener*> m_Listeners;
    std::mutex m_ListenerMutex;

    std::atomic<bool> m_bRecvStop{false};
    std::atomic<bool> m_bThreadActive{false};
    std::atomic<LidarMessageCallback*> m_pMessageCallback{nullptr};
    std::chrono::milliseconds m_WaitLimit{3000};
    std::atomic<uint64_t> m_Dropped{0};
    std::atomic<SocketFailure> m_LastFailure{SocketFailure::None};
    std::atomic<uint64_t> m_KernelDropsBefore{0};     // counts of sockets closed since
    std::array<std::atomic<uint32_t>, 2> m_KernelDrops{};  // data and device socket, as open now
    std::vector<unsigned char> m_Buffer;
    std::thread m_Thread;
};
