#include "LiveCapture.h"

#include <RegularFile.h>

#include <pcap/pcap.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace cw {
namespace {

// The capture's texts, in its context of the program's catalogue.
UserText captureText(const char* source, std::vector<std::string> values = {})
{
    return {"LiveCapture", source, std::move(values)};
}

UserText cannotOpenAdapter(const std::string& device, const std::string& reason)
{
    return captureText(QT_TRANSLATE_NOOP("LiveCapture", "Cannot open the network adapter %1 for capturing: %2"),
                       {device, reason});
}

UserText activationError(pcap_t* handle, int status, const std::string& device)
{
    switch (status) {
    case PCAP_ERROR_PERM_DENIED:
        return captureText(QT_TRANSLATE_NOOP("LiveCapture",
                                             "No permission to capture on %1. Capturing needs the CAP_NET_RAW and "
                                             "CAP_NET_ADMIN capabilities: give them to the program (setcap "
                                             "cap_net_raw,cap_net_admin=eip <program>) instead of running it as "
                                             "root."),
                           {device});
    case PCAP_ERROR_NO_SUCH_DEVICE:
        return captureText(QT_TRANSLATE_NOOP("LiveCapture", "The network adapter %1 does not exist."), {device});
    case PCAP_ERROR_IFACE_NOT_UP:
        return captureText(QT_TRANSLATE_NOOP("LiveCapture", "The network adapter %1 is not up."), {device});
    default:
        return cannotOpenAdapter(device, pcap_geterr(handle));
    }
}

}  // namespace

std::string captureFilterExpression(int packetFormatFamily, CaptureFilterChoice choice, int dataPort, int devPort)
{
    if (packetFormatFamily == HvwPacketFormatFamily)
        return "host 192.168.10.102 and (udp and !icmp) ";
    if (choice == CaptureFilterChoice::CurrentDisplayOnly)
        return "udp dst port " + std::to_string(dataPort) + " or udp dst port " + std::to_string(devPort) + " ";
    return "udp src port 2368 or udp src port 2369 ";
}

LiveCapture::~LiveCapture()
{
    requestStop();
    wait();
}

UserText LiveCapture::start(const CaptureSettings& settings)
{
    if (m_running)
        return captureText(QT_TRANSLATE_NOOP("LiveCapture", "A capture is already running"));
    wait(); // a capture that has ended is joined before the next one
    char errorText[PCAP_ERRBUF_SIZE] = {};
    bpf_u_int32 network = 0, netmask = 0;
    if (pcap_lookupnet(settings.deviceName.c_str(), &network, &netmask, errorText) != 0)
        netmask = PCAP_NETMASK_UNKNOWN; // none of the expressions depends on it

    m_handle = pcap_create(settings.deviceName.c_str(), errorText);
    if (!m_handle)
        return cannotOpenAdapter(settings.deviceName, errorText);
    // libpcap caps the snapshot length at its own maximum, which still keeps whole frames.
    pcap_set_snaplen(m_handle, BufferBytes);
    pcap_set_promisc(m_handle, 1);
    pcap_set_timeout(m_handle, ReadTimeoutMs);
    pcap_set_buffer_size(m_handle, BufferBytes);
    const int status = pcap_activate(m_handle);
    if (status < 0) {
        const UserText error = activationError(m_handle, status, settings.deviceName);
        release();
        return error;
    }

    bpf_program program{};
    if (pcap_compile(m_handle, &program, settings.filter.c_str(), 0, netmask) != 0) {
        const UserText error = captureText(
            QT_TRANSLATE_NOOP("LiveCapture", "Cannot compile the capture filter \"%1\": %2"),
            {settings.filter, pcap_geterr(m_handle)});
        release();
        return error;
    }
    const bool installed = pcap_setfilter(m_handle, &program) == 0;
    pcap_freecode(&program);
    if (!installed) {
        const UserText error = captureText(QT_TRANSLATE_NOOP("LiveCapture", "Cannot install the capture filter: %1"),
                                           {pcap_geterr(m_handle)});
        release();
        return error;
    }

    // The file was chosen before the adapter: a path swapped since for a pipe or a device
    // is refused at once, never waited on or written into.
    const RegularFileOpen opened = openRegularFile(settings.savePath, O_WRONLY | O_CREAT | O_TRUNC);
    if (opened.notRegular || opened.danglingLink) {
        release();
        return opened.notRegular ? notRegularFileText(settings.savePath) : danglingLinkText(settings.savePath);
    }
    const auto cannotCreate = [this, &settings](const std::string& reason) {
        release();
        return captureText(QT_TRANSLATE_NOOP("LiveCapture", "Cannot create the capture file %1: %2"),
                           {settings.savePath, reason});
    };
    if (opened.fd < 0)
        return cannotCreate(std::strerror(opened.error));
    std::FILE* file = ::fdopen(opened.fd, "wb");
    m_dumper = file ? pcap_dump_fopen(m_handle, file) : nullptr;
    if (!m_dumper) {
        const std::string reason = file ? pcap_geterr(m_handle) : std::strerror(errno);
        if (file)
            std::fclose(file);
        else
            ::close(opened.fd);
        std::remove(settings.savePath.c_str());
        return cannotCreate(reason);
    }
    // The file header is on disk at once, or the capture does not start.
    if (pcap_dump_flush(m_dumper) != 0) {
        const UserText error = captureText(QT_TRANSLATE_NOOP("LiveCapture", "Cannot write the capture file %1: %2"),
                                           {settings.savePath, std::strerror(errno)});
        release();
        std::remove(settings.savePath.c_str());
        return error;
    }

    m_savePath = settings.savePath;
    m_completeSize = pcap_dump_ftell64(m_dumper);
    m_writeError = 0;
    m_stop = false;
    m_framesWritten = 0;
    m_running = true;
    m_thread = std::thread(&LiveCapture::captureLoop, this);
    return {};
}

void LiveCapture::requestStop()
{
    m_stop = true;
    std::lock_guard<std::mutex> lock(m_handleMutex);
    if (m_handle)
        pcap_breakloop(m_handle); // wakes a wait for traffic at once
}

void LiveCapture::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

void LiveCapture::dumpFrame(unsigned char* user, const pcap_pkthdr* header, const unsigned char* bytes)
{
    auto* capture = reinterpret_cast<LiveCapture*>(user);
    if (capture->m_writeError != 0)
        return;
    // Each frame is on disk before the next one: a file is whole up to its last frame at
    // any moment, and a failed write costs that one frame only. pcap_dump reports nothing
    // itself: its stream's error flag and the flush tell.
    pcap_dumper* dumper = capture->m_dumper;
    errno = 0;
    pcap_dump(reinterpret_cast<unsigned char*>(dumper), header, bytes);
    if (std::ferror(pcap_dump_file(dumper)) || pcap_dump_flush(dumper) != 0) {
        capture->m_writeError = errno != 0 ? errno : EIO;
        pcap_breakloop(capture->m_handle);
        return;
    }
    capture->m_completeSize = pcap_dump_ftell64(dumper);
    ++capture->m_framesWritten;
}

void LiveCapture::captureLoop()
{
    while (!m_stop) {
        const int result = pcap_dispatch(m_handle, -1, &LiveCapture::dumpFrame, reinterpret_cast<unsigned char*>(this));
        if (m_writeError != 0) {
            if (m_onError)
                m_onError(captureText(QT_TRANSLATE_NOOP("LiveCapture",
                                                        "Capturing stopped: cannot write the capture file %1: %2. "
                                                        "The file keeps the %3 frames captured before."),
                                      {m_savePath, std::strerror(m_writeError), std::to_string(m_framesWritten)}));
            break;
        }
        if (result == PCAP_ERROR) {
            if (m_onError)
                m_onError(captureText(QT_TRANSLATE_NOOP("LiveCapture", "Capturing stopped: %1"),
                                      {pcap_geterr(m_handle)}));
            break;
        }
    }
    release();
    // Closing may have pushed part of a frame out after all: the file ends with the last
    // frame known to be whole.
    if (m_writeError != 0 && ::truncate(m_savePath.c_str(), off_t(m_completeSize)) != 0)
        std::perror(("[LiveCapture] cannot cut back " + m_savePath).c_str());
    m_running = false;
}

void LiveCapture::release()
{
    std::lock_guard<std::mutex> lock(m_handleMutex);
    if (m_dumper)
        pcap_dump_close(m_dumper);
    m_dumper = nullptr;
    if (m_handle)
        pcap_close(m_handle);
    m_handle = nullptr;
}

}  // namespace cw
