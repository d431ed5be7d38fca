/*
 * Checks both halves of reading the routing tables: readNetlinkDatagram fills a NetlinkDump from
 * raw bytes, and hasUsableDefaultRoute judges a filled one. The first test writes its dumps by
 * hand, while the others build datagrams with appendMessage, bytesOf and attribute, which use the
 * kernel's own size and alignment macros. One dump can be passed to several reads, and an
 * NLMSG_DONE message marks it as done.
 */
#include "TazuCore/network/connectivity/NetlinkRoutes.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>

#include <cstring>

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

// A link needs both flags: IFF_UP is the administrative setting, IFF_RUNNING says that the link is
// operational. Rows whose route has a single interface with just one of them expect false.
constexpr unsigned kUp = IFF_UP | IFF_RUNNING;

TEST(NetlinkRoutesTest, UsableMeansADefaultRouteThroughAnInterfaceThatIsUpAndNotLoopback) {
    struct Row {
        std::string name;
        std::vector<NetlinkLink> links;
        std::vector<NetlinkRoute> routes;
        bool expected;
    };
    // Prefix length 0 makes this a default route; the last member lists the output interface
    // indexes, here interface 2.
    NetlinkRoute defaultViaEth{0, RTN_UNICAST, RT_TABLE_MAIN, {2}};
    // A default route may sit outside the main table: 51820 passes, the local table doesn't. With
    // several hops one good interface is enough, as in the last row, where 2 lacks IFF_RUNNING and
    // 3 has both flags.
    std::vector<Row> rows{
        {"default route via a running interface", {{1, kUp | IFF_LOOPBACK}, {2, kUp}}, {defaultViaEth}, true},
        {"no routes at all", {{2, kUp}}, {}, false},
        {"only a subnet route", {{2, kUp}}, {{24, RTN_UNICAST, RT_TABLE_MAIN, {2}}}, false},
        {"interface administratively down", {{2, IFF_RUNNING}}, {defaultViaEth}, false},
        {"interface up without carrier", {{2, IFF_UP}}, {defaultViaEth}, false},
        {"default route via loopback", {{2, kUp | IFF_LOOPBACK}}, {defaultViaEth}, false},
        {"unreachable default (IPv6 placeholder)", {{2, kUp}}, {{0, RTN_UNREACHABLE, RT_TABLE_MAIN, {2}}}, false},
        {"default in the local table", {{2, kUp}}, {{0, RTN_UNICAST, RT_TABLE_LOCAL, {2}}}, false},
        {"default in a policy table", {{2, kUp}}, {{0, RTN_UNICAST, 51820, {2}}}, true},
        {"route via an unknown interface", {{3, kUp}}, {defaultViaEth}, false},
        {"multipath with one usable hop", {{2, IFF_UP}, {3, kUp}}, {{0, RTN_UNICAST, RT_TABLE_MAIN, {2, 3}}}, true},
    };
    for (const auto& row : rows) {
        NetlinkDump dump;
        dump.links = row.links;
        dump.routes = row.routes;
        EXPECT_EQ(hasUsableDefaultRoute(dump), row.expected) << row.name;
    }
}

// Appends one netlink message with the given payload parts to `datagram`.
void appendMessage(std::string& datagram, std::uint16_t type, const std::string& payload) {
    nlmsghdr header{};
    // nlmsg_len covers header and payload without the padding, while the buffer is rounded up to 4
    // bytes so that the next message starts aligned. A 5-byte payload gives a length of 21 in a
    // buffer of 24.
    header.nlmsg_len = NLMSG_LENGTH(payload.size());
    header.nlmsg_type = type;
    std::string message(NLMSG_ALIGN(header.nlmsg_len), '\0');
    std::memcpy(message.data(), &header, sizeof(header));
    std::memcpy(message.data() + NLMSG_HDRLEN, payload.data(), payload.size());
    datagram += message;
}

// Copies the raw memory of the object, so T must be trivially copyable, as the kernel's message
// structs are.
template <typename T>
std::string bytesOf(const T& value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof(value));
}

std::string attribute(unsigned short type, std::uint32_t value) {
    rtattr header{};
    header.rta_len = RTA_LENGTH(sizeof(value));
    header.rta_type = type;
    // RTA_SPACE counts padding and RTA_LENGTH doesn't; for a 4-byte value both are 8, with the
    // value at RTA_LENGTH(0) = 4, right after the header.
    std::string out(RTA_SPACE(sizeof(value)), '\0');
    std::memcpy(out.data(), &header, sizeof(header));
    std::memcpy(out.data() + RTA_LENGTH(0), &value, sizeof(value));
    return out;
}

TEST(NetlinkRoutesTest, ReadsLinksAndRoutesFromKernelMessages) {
    ifinfomsg link{};
    link.ifi_index = 2;
    link.ifi_flags = kUp;
    rtmsg route{};
    route.rtm_family = AF_INET;
    route.rtm_dst_len = 0;
    route.rtm_table = RT_TABLE_MAIN;
    route.rtm_type = RTN_UNICAST;

    std::string datagram;
    appendMessage(datagram, RTM_NEWLINK, bytesOf(link));
    // The attributes follow the fixed rtmsg directly. No padding is needed between them, because
    // rtmsg is 12 bytes long, already a multiple of 4.
    appendMessage(datagram, RTM_NEWROUTE, bytesOf(route) + attribute(RTA_TABLE, 254) + attribute(RTA_OIF, 2));
    NetlinkDump dump;
    readNetlinkDatagram(datagram, dump);
    // No NLMSG_DONE has been read yet. What was collected so far stays in the dump while the next
    // datagram is read into it.
    EXPECT_FALSE(dump.done);
    std::string done;
    appendMessage(done, NLMSG_DONE, std::string(4, '\0'));
    readNetlinkDatagram(done, dump);

    EXPECT_TRUE(dump.done);
    EXPECT_FALSE(dump.failed);
    ASSERT_EQ(dump.links.size(), 1u);
    EXPECT_EQ(dump.links[0].index, 2);
    ASSERT_EQ(dump.routes.size(), 1u);
    EXPECT_EQ(dump.routes[0].outputInterfaces, std::vector<int>{2});
    EXPECT_TRUE(hasUsableDefaultRoute(dump));
}

TEST(NetlinkRoutesTest, TruncatedOrFailedDumpsAreMarkedFailed) {
    std::string truncated;
    appendMessage(truncated, RTM_NEWLINK, std::string(sizeof(ifinfomsg), '\0'));
    // Cuts 8 bytes off while nlmsg_len still claims 32, so the message runs past the end of the
    // datagram.
    truncated.resize(truncated.size() - 8);
    NetlinkDump dump;
    readNetlinkDatagram(truncated, dump);
    EXPECT_TRUE(dump.failed);

    std::string error;
    // The nlmsgerr is all zero, so its error code is 0, and the dump still counts as failed.
    appendMessage(error, NLMSG_ERROR, std::string(sizeof(nlmsgerr), '\0'));
    NetlinkDump failed;
    readNetlinkDatagram(error, failed);
    EXPECT_TRUE(failed.failed);
}

}  // namespace
}  // namespace tazu::core
