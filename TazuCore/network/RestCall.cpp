/*
 * Sends one POST to the API host through the offline retry loop and returns the raw body or an
 * error value. The typed calls in the class build on this exchange and decode its text afterwards,
 * so an answer that cannot be decoded is not requested again.
 */
#include "TazuCore/network/RestCall.h"

#include <functional>

#include "TazuCore/network/NetworkError.h"

namespace tazu::core {

RestCall::RestCall(std::shared_ptr<const ApiNetworkClient> apiNetworkClient, std::shared_ptr<const Json> json,
                   SleepFunction sleep)
    : apiNetworkClient_(std::move(apiNetworkClient)), json_(std::move(json)), sleep_(std::move(sleep)) {}

boost::asio::awaitable<Response<std::string>> RestCall::exchange(std::string path, RestBody body,
                                                                 RetryPolicy retry) const {
    // The host is used as configured, with https and its default port; the path is already encoded.
    auto url = Url::parse("https://" + apiNetworkClient_->apiHost);
    // The setting must hold nothing but a host: one written as "host/v1" has the path "/v1" and is
    // refused before anything is sent.
    if (!url || url->encodedPath != "/" || url->encodedQuery) {
        HttpFailure invalid{HttpFailureKind::InvalidRequest, "Invalid API host", {}};
        Response<std::string> refused(failedExchangeError(invalid, NetworkFailureClass::Network, path));
        co_return refused;
    }
    // Copied, not moved, because the error values below still need the path.
    url->encodedPath = path;
    HttpRequest request{HttpMethod::Post, std::move(*url), {{"Content-Type", std::move(body.contentType)}},
                        std::move(body.text)};
    std::shared_ptr<const HttpClient> client = apiNetworkClient_->client;
    // The request is captured by reference: it lives in this coroutine's frame, which stays until
    // the awaited retry loop ends. The client is captured as a shared owner.
    std::function<boost::asio::awaitable<HttpResult>()> attempt = [client, &request]() { return client->send(request); };
    NetworkCallResult last = co_await callWithOfflineRetry(std::move(attempt), *apiNetworkClient_->connectivityStatus,
                                                           FailureRules::Rest, retry, sleep_);
    if (!last.result.isSuccess()) {
        // The retry loop sets failureClass for every failed result, so the dereference holds here.
        Response<std::string> failed(failedExchangeError(last.result.failure(), *last.failureClass, path));
        co_return failed;
    }
    Response<std::string> answer = Response<std::string>::success(std::move(last.result.response().body));
    co_return answer;
}

ResponseError RestCall::unreadableAnswer(const std::string& path, const JsonError& error) {
    HttpFailure unreadable{HttpFailureKind::AnswerNotReadable, error.message, {}};
    return failedExchangeError(unreadable, NetworkFailureClass::ServerContentParsing, path);
}

}  // namespace tazu::core
