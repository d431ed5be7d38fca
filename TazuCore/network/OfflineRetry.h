#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/network/NetworkFailureClass.h"
#include "TazuCore/network/Sleep.h"
#include "TazuCore/network/connectivity/ConnectivityStatus.h"
#include "TazuCore/network/transport/HttpFailure.h"

namespace tazu::core {

// How often a call is tried again while the network is not available.
struct RetryPolicy {
    std::chrono::milliseconds delay{5000};
    int maxRetries = 7;  // retries after the first attempt: 8 attempts at most

    static RetryPolicy none() { return {std::chrono::milliseconds(0), 0}; }
    static RetryPolicy whileOffline() { return {}; }
};

// The last attempt's result, and for a failure its class, judged when it failed.
struct NetworkCallResult {
    HttpResult result;
    std::optional<NetworkFailureClass> failureClass;
};

// Runs `attempt` and, while it fails as NetworkIsNotAvailable and retries are left, waits the
// policy's delay and runs it again. Any success or other failure ends the loop at once. A
// cancellation, during an attempt or a wait, ends the call as a cancellation.
boost::asio::awaitable<NetworkCallResult> callWithOfflineRetry(
    std::function<boost::asio::awaitable<HttpResult>()> attempt, const ConnectivityStatus& connectivity,
    FailureRules rules, RetryPolicy policy, SleepFunction sleep);

}  // namespace tazu::core
