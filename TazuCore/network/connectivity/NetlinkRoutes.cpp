/*
 * Parses the kernel's answers to link and route dumps and judges whether they contain a usable
 * default route. Each datagram is walked message by message, and each route message attribute by
 * attribute, with the lengths checked against the bytes at hand before use. The results gather in
 * one NetlinkDump, whose `done` and `failed` flags tell the receiving loop when to end. The
 * verdict joins routes to links by interface index, so it needs both tables.
 */
#include "TazuCore/network/connectivity/NetlinkRoutes.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>

#include <algorithm>
#include <cstring>

namespace tazu::core {
namespace {

// Copies a kernel structure out of the byte stream: the datagram carries no alignment promise
// for our buffer.
template <typename T>
bool readAt(std::string_view bytes, std::size_t offset, T& out) {
    // Subtracting after the first check avoids an overflow in offset + sizeof(T). With 10 bytes
    // and offset 8, 2 remain, too few for a 4-byte value.
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) return false;
    std::memcpy(&out, bytes.data() + offset, sizeof(T));
    return true;
}

// Calls `visit(type, payload)` for each attribute in `bytes`; false on a malformed one.
template <typename Visit>
bool forEachAttribute(std::string_view bytes, Visit visit) {
    std::size_t offset = 0;
    while (offset + sizeof(rtattr) <= bytes.size()) {
        rtattr attribute{};
        readAt(bytes, offset, attribute);
        // A length below the attribute's own header would give a negative payload size, and a
        // length of 0 would keep the loop in place for ever.
        if (attribute.rta_len < sizeof(rtattr) || offset + attribute.rta_len > bytes.size()) return false;
        visit(attribute.rta_type, bytes.substr(offset + RTA_LENGTH(0), attribute.rta_len - RTA_LENGTH(0)));
        // Attributes start on 4-byte boundaries: one of length 6 has 2 value bytes, and the next
        // begins 8 bytes on.
        offset += RTA_ALIGN(attribute.rta_len);
    }
    return true;
}

// Fills `route` from the fixed header, then from the attributes. On false the caller leaves the
// route out and goes on with the dump.
bool readRoute(std::string_view payload, NetlinkRoute& route) {
    rtmsg header{};
    if (!readAt(payload, 0, header)) return false;
    route.destinationLength = header.rtm_dst_len;
    route.type = header.rtm_type;
    route.table = header.rtm_table;
    return forEachAttribute(payload.substr(std::min(payload.size(), static_cast<std::size_t>(NLMSG_ALIGN(sizeof(rtmsg))))),
                            [&](unsigned short type, std::string_view value) {
                                std::uint32_t number = 0;
                                // The header's table field has only 8 bits; the attribute carries
                                // 32, so it replaces the header's value. Table 1000, for example,
                                // fits only here.
                                if (type == RTA_TABLE && readAt(value, 0, number)) route.table = number;
                                if (type == RTA_OIF && readAt(value, 0, number)) {
                                    route.outputInterfaces.push_back(static_cast<int>(number));
                                }
                                if (type == RTA_MULTIPATH) {
                                    std::size_t offset = 0;
                                    rtnexthop hop{};
                                    // Each hop's length includes its nested attributes, which are
                                    // skipped. The minimum length guarantees that the offset moves
                                    // on.
                                    while (readAt(value, offset, hop) && hop.rtnh_len >= sizeof(rtnexthop)) {
                                        route.outputInterfaces.push_back(hop.rtnh_ifindex);
                                        offset += RTNH_ALIGN(hop.rtnh_len);
                                    }
                                }
                            });
}

}  // namespace

void readNetlinkDatagram(std::string_view datagram, NetlinkDump& dump) {
    std::size_t offset = 0;
    while (offset + sizeof(nlmsghdr) <= datagram.size()) {
        nlmsghdr header{};
        readAt(datagram, offset, header);
        // Checked before the payload is cut out: a message shorter than its header or running past
        // the datagram spoils the whole dump, as the next boundary is unknown.
        if (header.nlmsg_len < sizeof(nlmsghdr) || offset + header.nlmsg_len > datagram.size()) {
            dump.failed = true;
            return;
        }
        auto payload = datagram.substr(offset + NLMSG_HDRLEN, header.nlmsg_len - NLMSG_HDRLEN);
        switch (header.nlmsg_type) {
            case NLMSG_DONE:
                dump.done = true;
                return;
            case NLMSG_ERROR:
                dump.failed = true;
                return;
            case RTM_NEWLINK: {
                ifinfomsg info{};
                if (readAt(payload, 0, info)) dump.links.push_back({info.ifi_index, info.ifi_flags});
                break;
            }
            case RTM_NEWROUTE: {
                NetlinkRoute route;
                if (readRoute(payload, route)) dump.routes.push_back(std::move(route));
                break;
            }
            default:
                break;
        }
        // The next message starts on a 4-byte boundary: after a length of 17 it lies 20 bytes on.
        offset += NLMSG_ALIGN(header.nlmsg_len);
    }
}

bool hasUsableDefaultRoute(const NetlinkDump& dump) {
    auto usableInterface = [&](int index) {
        // An index without a link in the dump is not usable. Up alone is not enough, since an
        // interface can be enabled without being operational.
        return std::any_of(dump.links.begin(), dump.links.end(), [&](const NetlinkLink& link) {
            return link.index == index && (link.flags & IFF_UP) && (link.flags & IFF_RUNNING) && !(link.flags & IFF_LOOPBACK);
        });
    };
    return std::any_of(dump.routes.begin(), dump.routes.end(), [&](const NetlinkRoute& route) {
        // Length 0 matches every destination, but such a route may also be of a rejecting type,
        // hence the unicast check. A route without an output interface fails the inner test.
        return route.destinationLength == 0 && route.type == RTN_UNICAST && route.table != RT_TABLE_LOCAL &&
               std::any_of(route.outputInterfaces.begin(), route.outputInterfaces.end(), usableInterface);
    });
}

}  // namespace tazu::core
