/*
 * Keeps the monitor's latest verdict in an atomic, so that any thread can read it without a lock.
 */
#include "TazuCore/network/connectivity/ConnectivityStatus.h"

#include "TazuCore/utils/Log.h"

namespace tazu::core {

ConnectivityStatus::ConnectivityStatus(std::unique_ptr<PathMonitor> monitor) : monitor_(std::move(monitor)) {
    monitor_->start([this](PathStatus status) { onUpdate(status); });
}

// The callback holds a bare `this`, so the reports must end before the members are destroyed.
ConnectivityStatus::~ConnectivityStatus() { monitor_->stop(); }

void ConnectivityStatus::onUpdate(PathStatus status) {
    if (status == PathStatus::Satisfied) {
        Log::debug(tag, "Connected");
        state_.store(ConnectivityStatusState::Connected);
    } else {
        Log::debug(tag, "Disconnected");
        state_.store(ConnectivityStatusState::Disconnected);
    }
}

}  // namespace tazu::core
