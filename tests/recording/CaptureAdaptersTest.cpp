// The adapter rows and their tooltip, from fake adapter records and from this machine.
#include <CaptureAdapters.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Builds the row through the same formatting helpers the code uses, so the tooltip test also
// checks their output.
cw::AdapterInfo ethernet2()
{
    cw::AdapterInfo info;
    info.friendlyName = "Ethernet 2";
    info.description = "Intel(R) Ethernet Connection";
    info.typeText = cw::adapterTypeText(cw::KindEthernet);
    const uint8_t mac[6] = {0x00, 0x1C, 0x42, 0x0A, 0x0B, 0x0C};
    // Each byte is printed in lowercase hex without leading zeros and joined by dashes: 0x00
    // becomes 0, 0x0A becomes a.
    info.macText = cw::formatMacText(mac, 6);
    cw::setAdapterAddresses(info, {{"192.168.1.102", "255.255.255.0"}}, "192.168.1.1");
    return info;
}

}  // namespace

TEST(CaptureAdapters, TooltipHasEightCaptionedLines)
{
    EXPECT_EQ(cw::adapterTooltip(ethernet2()),
              "网卡名称：Ethernet 2\n"
              "网卡描述：Intel(R) Ethernet Connection\n"
              "网卡类型：以太网适配器\n"
              "MAC地址：0-1c-42-a-b-c\n"
              "IP数量：1\n"
              "IP地址：192.168.1.102\n"
              "子关掩码：255.255.255.0\n"
              "网关：192.168.1.1");
}

// Several addresses and masks are joined with the ideographic comma, and the single gateway is
// repeated once per address. A second call with no addresses overwrites the fields: count 0 and no
// gateways.
TEST(CaptureAdapters, TwoAddressesRepeatTheGateway)
{
    cw::AdapterInfo info;
    cw::setAdapterAddresses(info, {{"192.168.1.102", "255.255.255.0"}, {"10.0.0.5", "255.0.0.0"}}, "192.168.1.1");
    EXPECT_EQ(info.ipCount, "2");
    EXPECT_EQ(info.ipAddresses, "192.168.1.102、10.0.0.5");
    EXPECT_EQ(info.ipMasks, "255.255.255.0、255.0.0.0");
    EXPECT_EQ(info.gateways, "192.168.1.1、192.168.1.1");
    cw::setAdapterAddresses(info, {}, "192.168.1.1");
    EXPECT_EQ(info.ipCount, "0");
    EXPECT_EQ(info.gateways, "");
}

// Codes 1 and 71 both fall to the generic text. The second half maps Linux hardware types: 65534
// gives KindOther.
TEST(CaptureAdapters, TypeTexts)
{
    const std::pair<int, const char*> cases[] = {
        {1, "其他类型适配器"}, {6, "以太网适配器"}, {9, "令牌环适配器"}, {15, "光纤分布数据接口适配器"},
        {23, "PPP适配器"}, {24, "Loopback适配器"}, {28, "Slip适配器"}, {71, "其他类型适配器"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cw::adapterTypeText(c.first), c.second) << c.first;
    EXPECT_EQ(cw::adapterKindFromHardwareType(1), cw::KindEthernet);     // ARPHRD_ETHER
    EXPECT_EQ(cw::adapterKindFromHardwareType(772), cw::KindLoopback);   // ARPHRD_LOOPBACK
    EXPECT_EQ(cw::adapterKindFromHardwareType(512), cw::KindPpp);        // ARPHRD_PPP
    EXPECT_EQ(cw::adapterKindFromHardwareType(65534), cw::KindOther);    // ARPHRD_NONE (tun)
}

TEST(CaptureAdapters, GatewayFromTheRouteTable)
{
    // /proc/net/route prints addresses as they lie in memory: 0101A8C0 is 192.168.1.1.
    const std::string table =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        "eth1\t0000A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
        "eth1\t00000000\t0101A8C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
        "eth1\t00000000\t0201A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
        "eth0\t0000000A\t00000000\t0001\t0\t0\t0\t000000FF\t0\t0\t0\n";
    EXPECT_EQ(cw::firstGatewayFromRouteTable(table, "eth1"), "192.168.1.1");
    // An interface with only zero-gateway rows, an unknown interface and unparsable text all give
    // 0.0.0.0.
    EXPECT_EQ(cw::firstGatewayFromRouteTable(table, "eth0"), "0.0.0.0");
    EXPECT_EQ(cw::firstGatewayFromRouteTable(table, "eth9"), "0.0.0.0");
    EXPECT_EQ(cw::firstGatewayFromRouteTable("garbage", "eth1"), "0.0.0.0");
}

// Runs against this machine's real adapters and needs the loopback interface lo. Its all-zero MAC
// still prints six zeros joined by dashes.
TEST(CaptureAdapters, ThisMachineListsTheLoopbackInterface)
{
    std::string error;
    const auto rows = cw::listCaptureAdapters(&error);
    ASSERT_TRUE(error.empty()) << error;
    const auto lo = std::find_if(rows.begin(), rows.end(), [](const cw::AdapterRow& r) { return r.deviceName == "lo"; });
    ASSERT_NE(lo, rows.end());
    EXPECT_EQ(lo->info.friendlyName, "lo");
    EXPECT_EQ(lo->info.typeText, "Loopback适配器");
    EXPECT_NE(lo->info.ipAddresses.find("127.0.0.1"), std::string::npos) << lo->info.ipAddresses;
    EXPECT_EQ(lo->info.macText, "0-0-0-0-0-0");
    // Pseudo-devices of libpcap are no adapters of this computer.
    for (const auto& row : rows)
        EXPECT_NE(row.deviceName, "any");
}
