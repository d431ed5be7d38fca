#pragma once

#include <memory>

#include <boost/asio/any_io_executor.hpp>

#include "TazuCore/network/connectivity/PathMonitor.h"

namespace tazu::core {

// Linux path monitor: listens to the kernel's link and route changes over a netlink socket and,
// after each, asks the kernel for its links and routes and reports whether a usable default
// route exists (see `hasUsableDefaultRoute`). Reports run on the given executor, only when the
// verdict changes, and a path that cannot be evaluated is reported unsatisfied.
class NetlinkPathMonitor final : public PathMonitor {
public:
    explicit NetlinkPathMonitor(boost::asio::any_io_executor executor);
    ~NetlinkPathMonitor() override;

    void start(UpdateHandler onUpdate) override;
    void stop() override;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace tazu::core
