/*
 * Builds the adapter rows for the capture window. listCaptureAdapters walks libpcap's device list
 * and keeps only devices the kernel knows by index. It reads the interface addresses via
 * getifaddrs and the /proc/net/route text once, before the loop, then reads each device's sysfs
 * type and driver link. Every row's display texts come from the small formatting helpers: type
 * text, MAC text, joined address lists and gateway. The tooltip helpers pair the eight captions
 * with the AdapterInfo fields by position.
 */
#include "CaptureAdapters.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if_arp.h>
#include <netpacket/packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <pcap/pcap.h>

#include <UserText.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>
#include <fstream>
#include <map>
#include <sstream>

namespace cw {
namespace {

// Placed between entries of the address, mask and gateway lists, and never after the last one.
const char* const ListSeparator = "、";

// A file that cannot be opened inserts nothing, so the result is an empty string.
std::string readFileText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only trailing newlines and spaces go, so sysfs's "1\n" becomes "1".
std::string trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

std::string dotted(const sockaddr* address)
{
    // Non-IPv4 addresses and a null netmask give an empty string.
    if (!address || address->sa_family != AF_INET)
        return {};
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    return text;
}

// Hardware addresses and IPv4 addresses of every interface, by name.
struct InterfaceAddresses {
    std::vector<uint8_t> mac;
    std::vector<AdapterAddress> ipv4;
};

// getifaddrs reports one entry per address per interface, and the entries are merged here by name.
// If the call fails, the map is empty and every adapter ends without MAC or addresses.
std::map<std::string, InterfaceAddresses> interfaceAddresses()
{
    std::map<std::string, InterfaceAddresses> result;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return result;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || !entry->ifa_name)
            continue;
        // operator[] creates the entry on first sight, so an interface with only other families
        // still appears with empty lists.
        InterfaceAddresses& addresses = result[entry->ifa_name];
        if (entry->ifa_addr->sa_family == AF_PACKET) {
            const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
            // The reported length is clamped to the 8-byte sll_addr array, so the copy never reads
            // past it.
            const size_t length = std::min<size_t>(link->sll_halen, sizeof link->sll_addr);
            addresses.mac.assign(link->sll_addr, link->sll_addr + length);
        } else if (entry->ifa_addr->sa_family == AF_INET) {
            addresses.ipv4.push_back({dotted(entry->ifa_addr), dotted(entry->ifa_netmask)});
        }
    }
    freeifaddrs(list);
    return result;
}

// The kernel driver's name, when the interface sits on a device (none for lo, bridges...).
std::string driverName(const std::string& interfaceName)
{
    char target[512];
    const std::string link = "/sys/class/net/" + interfaceName + "/device/driver";
    // readlink does not add a terminator, so the returned length builds the string. A failure or
    // an empty target gives no name.
    const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
    if (length <= 0)
        return {};
    const std::string path(target, size_t(length));
    // When there is no slash, rfind's npos plus 1 wraps to 0 and the whole target is kept.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

// The type texts and the tooltip's captions are marked for the program's catalogue (this
// library has no Qt of its own): the adapter window shows them translated.

std::string adapterTypeText(int kind)
{
    switch (kind) {
    case KindEthernet: return QT_TRANSLATE_NOOP("NetWorkAdapterView", "以太网适配器");
    case KindTokenRing: return QT_TRANSLATE_NOOP("NetWorkAdapterView", "令牌环适配器");
    case KindFddi: return QT_TRANSLATE_NOOP("NetWorkAdapterView", "光纤分布数据接口适配器");
    case KindPpp: return QT_TRANSLATE_NOOP("NetWorkAdapterView", "PPP适配器");
    case KindLoopback: return QT_TRANSLATE_NOOP("NetWorkAdapterView", "Loopback适配器");
    case KindSlip: return QT_TRANSLATE_NOOP("NetWorkAdapterView", "Slip适配器");
    // Kinds outside the table, KindOther included, read as the "other" text.
    default: return QT_TRANSLATE_NOOP("NetWorkAdapterView", "其他类型适配器");
    }
}

int adapterKindFromHardwareType(int arphrd)
{
    switch (arphrd) {
    case ARPHRD_ETHER: return KindEthernet;
    case ARPHRD_IEEE802: // token ring, in both of its numbers
    case ARPHRD_IEEE802_TR: return KindTokenRing;
    case ARPHRD_FDDI: return KindFddi;
    case ARPHRD_PPP: return KindPpp;
    case ARPHRD_LOOPBACK: return KindLoopback;
    case ARPHRD_SLIP: return KindSlip;
    // Unlisted types, and the -1 used for an unreadable type file, become KindOther.
    default: return KindOther;
    }
}

// Each byte is printed with "%x" and no padding, so {0x00, 0x1a, 0xff} gives "0-1a-ff". Four
// characters hold two digits and the terminator, and a length of 0 gives an empty string.
std::string formatMacText(const uint8_t* bytes, size_t length)
{
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%x", unsigned(bytes[i]));
        if (i > 0)
            text += '-';
        text += digits;
    }
    return text;
}

void setAdapterAddresses(AdapterInfo& info, const std::vector<AdapterAddress>& addresses,
                         const std::string& firstGateway)
{
    // An empty list gives "0" and three empty strings.
    info.ipCount = std::to_string(addresses.size());
    info.ipAddresses.clear();
    info.ipMasks.clear();
    info.gateways.clear();
    for (size_t i = 0; i < addresses.size(); ++i) {
        if (i > 0) {
            info.ipAddresses += ListSeparator;
            info.ipMasks += ListSeparator;
            info.gateways += ListSeparator;
        }
        info.ipAddresses += addresses[i].address;
        info.ipMasks += addresses[i].mask;
        // The gateway is repeated once per address so the three lists line up by position: two
        // addresses with gateway g give "g、g".
        info.gateways += firstGateway;
    }
}

const AdapterTooltipCaptions& adapterTooltipCaptions()
{
    // Built once on first use, and C++ static initialisation is thread-safe. The order must match
    // the indices used in adapterTooltip.
    static const AdapterTooltipCaptions captions{
        QT_TRANSLATE_NOOP("NetWorkAdapterView", "网卡名称："), QT_TRANSLATE_NOOP("NetWorkAdapterView", "网卡描述："),
        QT_TRANSLATE_NOOP("NetWorkAdapterView", "网卡类型："), QT_TRANSLATE_NOOP("NetWorkAdapterView", "MAC地址："),
        QT_TRANSLATE_NOOP("NetWorkAdapterView", "IP数量："),   QT_TRANSLATE_NOOP("NetWorkAdapterView", "IP地址："),
        QT_TRANSLATE_NOOP("NetWorkAdapterView", "子关掩码："), QT_TRANSLATE_NOOP("NetWorkAdapterView", "网关：")};
    return captions;
}

std::string adapterTooltip(const AdapterInfo& info, const AdapterTooltipCaptions& captions)
{
    // There is no newline after the last line.
    return captions[0] + info.friendlyName + "\n" +
           captions[1] + info.description + "\n" +
           captions[2] + info.typeText + "\n" +
           captions[3] + info.macText + "\n" +
           captions[4] + info.ipCount + "\n" +
           captions[5] + info.ipAddresses + "\n" +
           captions[6] + info.ipMasks + "\n" +
           captions[7] + info.gateways;
}

std::string firstGatewayFromRouteTable(const std::string& routeTable, const std::string& interfaceName)
{
    constexpr unsigned long RouteUsesGateway = 0x2; // RTF_GATEWAY
    std::istringstream lines(routeTable);
    std::string line;
    std::getline(lines, line); // column titles
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name, destination, gateway, flags;
        // Rows of other interfaces, or rows with fewer than four fields, are skipped.
        if (!(fields >> name >> destination >> gateway >> flags) || name != interfaceName)
            continue;
        unsigned long flagBits = 0, gatewayBits = 0;
        try {
            // The fields are parsed in base 16, and text that is not hexadecimal throws, skipping
            // the row.
            flagBits = std::stoul(flags, nullptr, 16);
            gatewayBits = std::stoul(gateway, nullptr, 16);
        } catch (const std::exception&) {
            continue;
        }
        // Routes without the gateway flag or with a zero gateway are skipped. The first remaining
        // row wins, so the table's order decides.
        if (!(flagBits & RouteUsesGateway) || gatewayBits == 0)
            continue;
        in_addr address{};
        // Storing the printed value back into s_addr restores the network byte order. On a
        // little-endian host, "0101A8C0" gives 192.168.1.1.
        address.s_addr = uint32_t(gatewayBits); // the kernel prints the address as it lies in memory
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &address, text, sizeof text);
        return text;
    }
    return "0.0.0.0";
}

std::vector<AdapterRow> listCaptureAdapters(std::string* error)
{
    std::vector<AdapterRow> rows;
    char errorText[PCAP_ERRBUF_SIZE] = {};
    pcap_if_t* devices = nullptr;
    // On failure, libpcap's error text is handed back and no rows are made.
    if (pcap_findalldevs(&devices, errorText) != 0) {
        if (error)
            *error = errorText;
        return rows;
    }
    const auto addresses = interfaceAddresses();
    const std::string routeTable = readFileText("/proc/net/route");
    for (const pcap_if_t* device = devices; device; device = device->next) {
        const std::string name = device->name ? device->name : "";
        // An index of 0 means the kernel has no interface of that name.
        if (name.empty() || if_nametoindex(name.c_str()) == 0)
            continue;
        AdapterRow row;
        row.deviceName = name;
        AdapterInfo& info = row.info;
        info.friendlyName = name;
        // A non-empty libpcap description wins. Otherwise the driver name is used, which may be
        // empty.
        info.description = device->description && *device->description ? device->description : driverName(name);
        const std::string hardwareType = trimmed(readFileText("/sys/class/net/" + name + "/type"));
        // A missing type file gives -1, which maps to KindOther.
        info.typeText = adapterTypeText(adapterKindFromHardwareType(hardwareType.empty() ? -1 : std::atoi(hardwareType.c_str())));
        const auto found = addresses.find(name);
        if (found != addresses.end()) {
            info.macText = formatMacText(found->second.mac.data(), found->second.mac.size());
            setAdapterAddresses(info, found->second.ipv4, firstGatewayFromRouteTable(routeTable, name));
        } else {
            // An interface absent from getifaddrs gets an empty MAC and an address count of "0".
            setAdapterAddresses(info, {}, {});
        }
        rows.push_back(std::move(row));
    }
    pcap_freealldevs(devices);
    return rows;
}

}  // namespace cw
