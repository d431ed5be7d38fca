/*
 * Runs one call to its final answer: the request hooks once, then a loop of exchange, observers
 * and redirect check, then the response hooks on the last answer alone.
 */
#include "TazuCore/network/HttpClient.h"

#include "TazuCore/network/Redirects.h"

namespace tazu::core {

HttpClient::HttpClient(std::shared_ptr<const HttpTransport> transport, HttpPipeline pipeline, HttpClientConfig config)
    : transport_(std::move(transport)), pipeline_(std::move(pipeline)), config_(config) {}

boost::asio::awaitable<HttpResult> HttpClient::send(HttpRequest request) const {
    if (auto failure = pipeline_.prepare(request)) co_return std::move(*failure);
    // Tested after the hooks, because they may change the address.
    if (request.url.scheme != "https") {
        HttpFailure refused{HttpFailureKind::InvalidRequest, "Only https addresses are allowed", {}};
        co_return refused;
    }
    for (int redirects = 0;; ++redirects) {
        HttpResult result = co_await transport_->send(request, config_.timeouts);
        // Observers run before the response hooks, so they see the answer as it arrived, and they
        // also see redirects and failed exchanges.
        pipeline_.observe(request, result);
        if (!result.isSuccess()) co_return result;

        auto target = followableRedirect(request.url, result.response());
        if (!target) {
            if (auto failure = pipeline_.receive(request, result.response())) co_return std::move(*failure);
            co_return result;
        }
        // With a limit of 20, twenty redirects are followed and the twenty-first fails, so at most
        // 21 requests are sent.
        if (redirects == config_.maxRedirects) {
            HttpFailure loop{HttpFailureKind::TooManyRedirects,
                             "Too many redirects (more than " + std::to_string(config_.maxRedirects) + ")",
                             std::move(result.response())};
            co_return loop;
        }
        // Only the address changes; the request hooks do not run again.
        request.url = std::move(*target);
    }
}

}  // namespace tazu::core
