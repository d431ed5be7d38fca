/*
 * Builds one form POST and sends it through a retry helper, giving back the page's raw body.
 * submitForm parses the address first, then hands the helper a callable that runs submit once per
 * attempt. submit turns error statuses into failures, so the retry rules and the final error
 * mapping treat them like broken exchanges.
 */
#include "TazuCore/network/networkConfiguration/SimpleNetworkClient.h"

#include <string>

#include "TazuCore/network/NetworkError.h"
#include "TazuCore/network/transport/UrlEncoding.h"

namespace tazu::core {
namespace {

// Client and server errors; redirects that are not followed are handed on as they are.
constexpr int kFirstErrorStatus = 400;

}  // namespace

SimpleNetworkClient::SimpleNetworkClient(std::shared_ptr<const HttpClient> client,
                                         std::shared_ptr<const ConnectivityStatus> connectivity, SleepFunction sleep)
    : client_(std::move(client)), connectivity_(std::move(connectivity)), sleep_(std::move(sleep)) {}

boost::asio::awaitable<HttpResult> SimpleNetworkClient::submit(const HttpRequest& request) const {
    HttpResult result = co_await client_->send(request);
    // A 302 or 399 stays a success with its body, while a 404 becomes a failure that still carries
    // the response.
    if (result.isSuccess() && result.response().status >= kFirstErrorStatus) {
        HttpFailure errorPage{HttpFailureKind::ErrorStatus,
                              "The page answered with HTTP status " + std::to_string(result.response().status),
                              std::move(result.response())};
        co_return errorPage;
    }
    co_return result;
}

boost::asio::awaitable<Response<std::string>> SimpleNetworkClient::submitForm(
    std::string url, OrderedMap<std::string, std::string> fields, RetryPolicy retry) const {
    auto target = Url::parse(url);
    // Returns before target is dereferenced and before the first attempt, so a bad address is not
    // retried.
    if (!target) {
        HttpFailure invalid{HttpFailureKind::InvalidRequest, "Invalid address", {}};
        Response<std::string> refused(failedExchangeError(invalid, NetworkFailureClass::Network, std::string()));
        co_return refused;
    }
    HttpRequest request{HttpMethod::Post,
                        std::move(*target),
                        {{"Content-Type", "application/x-www-form-urlencoded; charset=UTF-8"}},
                        formUrlEncode(fields)};
    // The closure owns a copy of the request, so request.url stays readable for the error below.
    // submit only borrows that copy, so the closure must live until the attempt ends.
    std::function<boost::asio::awaitable<HttpResult>()> attempt = [this, request]() { return submit(request); };
    NetworkCallResult last =
        co_await callWithOfflineRetry(std::move(attempt), *connectivity_, FailureRules::FormPost, retry, sleep_);
    if (!last.result.isSuccess()) {
        Response<std::string> failed(
            failedExchangeError(last.result.failure(), *last.failureClass, request.url.encodedPath));
        co_return failed;
    }
    Response<std::string> page = Response<std::string>::success(std::move(last.result.response().body));
    co_return page;
}

}  // namespace tazu::core
