#pragma once
// The capture adapters offered for a live capture: the devices libpcap can capture on
// that are network interfaces of this computer, with the details the adapter table and
// its tooltip show. No widgets here: the window turns the rows into table cells.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace cw {

// One adapter's details as eight display texts (UTF-8).
struct AdapterInfo {
    std::string friendlyName; // connection name: the interface name here ("eth0", "lo")
    std::string description;
    std::string typeText;     // from adapterTypeText()
    std::string macText;      // bytes in lowercase hex without leading zero, joined by "-"
    std::string ipCount;      // decimal
    std::string ipAddresses;  // dotted, joined by "、"
    std::string ipMasks;      // joined by "、"
    std::string gateways;     // the first gateway, once per address, joined by "、"
};

// Interface type numbers of the adapter type table (the IANA ifType values).
enum AdapterKind : int {
    KindOther = 1,
    KindEthernet = 6,
    KindTokenRing = 9,
    KindFddi = 15,
    KindPpp = 23,
    KindLoopback = 24,
    KindSlip = 28,
};

std::string adapterTypeText(int kind);
// Maps a Linux hardware type (ARPHRD_*, /sys/class/net/<if>/type) onto the table's kinds.
int adapterKindFromHardwareType(int arphrd);
std::string formatMacText(const uint8_t* bytes, size_t length);

struct AdapterAddress {
    std::string address; // dotted IPv4
    std::string mask;
};
// Fills the address, mask, count and gateway fields from the adapter's IPv4 addresses.
void setAdapterAddresses(AdapterInfo& info, const std::vector<AdapterAddress>& addresses,
                         const std::string& firstGateway);

// The captions of the tooltip's eight lines (UTF-8), in the order of AdapterInfo's fields.
using AdapterTooltipCaptions = std::array<std::string, 8>;
// The captions as the program's source texts ("网卡名称：" ...); the window shows them translated.
const AdapterTooltipCaptions& adapterTooltipCaptions();

// The tooltip of every cell of an adapter's row: eight lines, caption then value.
std::string adapterTooltip(const AdapterInfo& info, const AdapterTooltipCaptions& captions = adapterTooltipCaptions());

// The first gateway of an interface in the text of /proc/net/route (hexadecimal,
// host byte order); "0.0.0.0" when it has none.
std::string firstGatewayFromRouteTable(const std::string& routeTable, const std::string& interfaceName);

struct AdapterRow {
    std::string deviceName; // what the capture library opens (kept with the row, not shown)
    AdapterInfo info;
};

// The adapters of this computer in libpcap's order. Devices that are no network
// interface of the system (pseudo-devices such as "any", "nflog", "dbus-system") are left
// out, as are devices without a name. An error of libpcap gives an empty list and its text.
std::vector<AdapterRow> listCaptureAdapters(std::string* error = nullptr);

}  // namespace cw
