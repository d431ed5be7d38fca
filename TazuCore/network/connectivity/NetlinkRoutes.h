#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tazu::core {

// What the kernel's routing tables say, as far as "is there a usable network path" needs.
struct NetlinkLink {
    int index = 0;
    unsigned flags = 0;  // IFF_UP, IFF_RUNNING, IFF_LOOPBACK, ...
};

struct NetlinkRoute {
    unsigned char destinationLength = 0;  // 0: a default route
    unsigned char type = 0;               // RTN_UNICAST, RTN_UNREACHABLE, ...
    std::uint32_t table = 0;
    std::vector<int> outputInterfaces;    // RTA_OIF, or each next hop of a multipath route
};

struct NetlinkDump {
    std::vector<NetlinkLink> links;
    std::vector<NetlinkRoute> routes;
    bool done = false;    // NLMSG_DONE seen
    bool failed = false;  // NLMSG_ERROR or a malformed message
};

// Reads one datagram of a RTM_GETLINK or RTM_GETROUTE dump into `dump`.
void readNetlinkDatagram(std::string_view datagram, NetlinkDump& dump);

// Usable: a unicast default route (IPv4 or IPv6, any table but the local one) through an
// interface that is up and running and is not the loopback.
bool hasUsableDefaultRoute(const NetlinkDump& dump);

}  // namespace tazu::core
