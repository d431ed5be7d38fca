#pragma once

#include <atomic>
#include <memory>

#include "TazuCore/network/connectivity/ConnectivityStatusState.h"
#include "TazuCore/network/connectivity/PathMonitor.h"

namespace tazu::core {

// Whether the device has a usable network path right now, as the failure mapping reads it when
// an exchange fails. UNKNOWN until the monitor's first report, then CONNECTED or DISCONNECTED.
// The monitor runs from construction until this object goes, so a session that ends leaves
// nothing running behind.
class ConnectivityStatus {
public:
    explicit ConnectivityStatus(std::unique_ptr<PathMonitor> monitor);
    ~ConnectivityStatus();
    ConnectivityStatus(const ConnectivityStatus&) = delete;
    ConnectivityStatus& operator=(const ConnectivityStatus&) = delete;

    ConnectivityStatusState state() const { return state_.load(); }

    static constexpr const char* tag = "ConnectivityStatus";

private:
    void onUpdate(PathStatus status);

    std::atomic<ConnectivityStatusState> state_{ConnectivityStatusState::Unknown};
    std::unique_ptr<PathMonitor> monitor_;
};

}  // namespace tazu::core
