/*
 * Watches the kernel's link and route changes and turns them into path verdicts. A change message
 * serves only as a signal: its content is not read, and both kernel tables are fetched again over
 * a separate, short-lived socket. The shared State carries the long-lived socket, the handler and
 * the last verdict, and pending callbacks keep it alive after the monitor itself is gone. Socket
 * work is posted to the executor, while the handler is guarded by a mutex.
 */
#include "TazuCore/network/connectivity/NetlinkPathMonitor.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <mutex>
#include <optional>

#include <boost/asio/buffer.hpp>
#include <boost/asio/generic/raw_protocol.hpp>
#include <boost/asio/post.hpp>

#include "TazuCore/network/connectivity/NetlinkRoutes.h"

namespace tazu::core {
namespace {

namespace asio = boost::asio;

// A blocking request of one kernel table; the kernel answers at once, the receive time-out only
// guards against a kernel that does not.
bool dumpTable(int fd, std::uint16_t type, std::uint32_t sequence, NetlinkDump& dump) {
    struct {
        nlmsghdr header;
        rtgenmsg body;
    } request{};
    // The length counts the 16-byte header and the 1-byte body, 17 in all, without the padding at
    // the end of the struct.
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(rtgenmsg));
    request.header.nlmsg_type = type;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = sequence;
    request.body.rtgen_family = AF_UNSPEC;
    if (::send(fd, &request, request.header.nlmsg_len, 0) < 0) return false;

    std::array<char, 32768> buffer{};
    // A fresh dump for each table: the `done` flag left by the first would otherwise end the
    // second one's loop before it received anything.
    NetlinkDump part;
    while (!part.done && !part.failed) {
        auto received = ::recv(fd, buffer.data(), buffer.size(), 0);
        // Covers an error and an expired time-out alike; what was read so far is dropped with
        // `part`.
        if (received <= 0) return false;
        readNetlinkDatagram(std::string_view(buffer.data(), static_cast<std::size_t>(received)), part);
    }
    if (part.failed) return false;
    dump.links.insert(dump.links.end(), part.links.begin(), part.links.end());
    dump.routes.insert(dump.routes.end(), part.routes.begin(), part.routes.end());
    return true;
}

PathStatus evaluatePath() {
    int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0) return PathStatus::Unsatisfied;
    // One second for each receive, not for the whole dump.
    timeval timeout{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    NetlinkDump dump;
    bool ok = dumpTable(fd, RTM_GETLINK, 1, dump) && dumpTable(fd, RTM_GETROUTE, 2, dump);
    ::close(fd);
    // Both tables must be complete, since a route counts only together with the state of its
    // interface.
    return ok && hasUsableDefaultRoute(dump) ? PathStatus::Satisfied : PathStatus::Unsatisfied;
}

}  // namespace

struct NetlinkPathMonitor::State : std::enable_shared_from_this<NetlinkPathMonitor::State> {
    explicit State(asio::any_io_executor executor) : executor(executor), socket(executor) {}

    asio::any_io_executor executor;
    asio::basic_raw_socket<asio::generic::raw_protocol> socket;  // used on the executor only
    std::array<char, 8192> buffer{};

    std::mutex mutex;  // guards the handler against `stop` from another thread
    UpdateHandler handler;
    std::optional<PathStatus> lastReported;

    // Runs on the executor. The kernel is asked before the lock is taken, so `stop` does not wait
    // for the dumps. The handler is called under the lock: once `stop` has the mutex, no report is
    // running and none can follow. For the same reason the handler must not call `start` or
    // `stop`, as the mutex is not recursive.
    void report() {
        auto status = evaluatePath();
        std::lock_guard lock(mutex);
        // lastReported starts empty and equals no verdict, so the first one is passed on whatever
        // it is.
        if (!handler || status == lastReported) return;
        lastReported = status;
        handler(status);
    }

    void listen() {
        // The captured owner keeps the socket and buffer alive while the receive is pending.
        // Closing the socket aborts the receive, the chain ends and that reference is released.
        socket.async_receive(asio::buffer(buffer), [self = shared_from_this()](boost::system::error_code ec, std::size_t) {
            if (ec == asio::error::operation_aborted || !self->socket.is_open()) return;
            // Any change (or a lost one, on a full receive queue) means: look again.
            self->report();
            self->listen();
        });
    }

    void open() {
        boost::system::error_code ec;
        socket.open(asio::generic::raw_protocol(AF_NETLINK, NETLINK_ROUTE), ec);
        sockaddr_nl address{};
        address.nl_family = AF_NETLINK;
        // Subscribed before the first report, so a change during the evaluation waits in the
        // socket's queue and leads to another look.
        address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE;
        if (!ec) socket.bind(asio::generic::raw_protocol::endpoint(&address, sizeof(address), NETLINK_ROUTE), ec);
        // Reported even if the socket could not be opened or bound; there is then one verdict and
        // no listening.
        report();
        if (!ec) listen();
    }
};

NetlinkPathMonitor::NetlinkPathMonitor(boost::asio::any_io_executor executor)
    : state_(std::make_shared<State>(std::move(executor))) {}

NetlinkPathMonitor::~NetlinkPathMonitor() { stop(); }

void NetlinkPathMonitor::start(UpdateHandler onUpdate) {
    {
        // The handler is stored before `open` is posted, because the first report would be dropped
        // without one.
        std::lock_guard lock(state_->mutex);
        state_->handler = std::move(onUpdate);
    }
    asio::post(state_->executor, [state = state_] { state->open(); });
}

void NetlinkPathMonitor::stop() {
    {
        std::lock_guard lock(state_->mutex);
        // Makes a second call harmless, as when the destructor follows an explicit `stop`.
        if (!state_->handler) return;
        state_->handler = nullptr;
    }
    // The socket belongs to the executor, so it is closed there; the captured state outlives the
    // monitor until that has run.
    asio::post(state_->executor, [state = state_] {
        boost::system::error_code ignored;
        state->socket.close(ignored);
    });
}

}  // namespace tazu::core
