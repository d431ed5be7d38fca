/*
 * Repeats an exchange for as long as the device is offline, reading the connectivity state anew
 * after each failed attempt.
 */
#include "TazuCore/network/OfflineRetry.h"

namespace tazu::core {

boost::asio::awaitable<NetworkCallResult> callWithOfflineRetry(
    std::function<boost::asio::awaitable<HttpResult>()> attempt, const ConnectivityStatus& connectivity,
    FailureRules rules, RetryPolicy policy, SleepFunction sleep) {
    for (int retries = 0;; ++retries) {
        HttpResult result = co_await attempt();
        std::optional<NetworkFailureClass> failureClass;
        if (!result.isSuccess()) failureClass = classifyFailure(result.failure(), connectivity.state(), rules);
        // A success leaves failureClass empty, which also differs from NetworkIsNotAvailable. With
        // maxRetries 7, the eighth failure returns without another wait.
        if (failureClass != NetworkFailureClass::NetworkIsNotAvailable || retries >= policy.maxRetries) {
            NetworkCallResult last{std::move(result), failureClass};
            co_return last;
        }
        co_await sleep(policy.delay);
    }
}

}  // namespace tazu::core
