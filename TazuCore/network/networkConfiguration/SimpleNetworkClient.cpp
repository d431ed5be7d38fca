#include "TazuCore/network/networkConfiguration/SimpleNetworkClient.h"

#include "TazuCore/network/transport/UrlEncoding.h"

namespace tazu::core {

SimpleNetworkClient::SimpleNetworkClient(std::shared_ptr<const HttpClient> client,
                                         std::shared_ptr<const ConnectivityStatus> connectivity, SleepFunction sleep)
    : client_(std::move(client)), connectivity_(std::move(connectivity)), sleep_(std::move(sleep)) {}

boost::asio::awaitable<HttpResult> SimpleNetworkClient::submit(const HttpRequest& request) const {
    co_return co_await client_->send(request);
}

boost::asio::awaitable<NetworkCallResult> SimpleNetworkClient::submitForm(std::string url,
                                                                          OrderedMap<std::string, std::string> fields,
                                                                          RetryPolicy retry) const {
    auto target = Url::parse(url);
    if (!target) {
        NetworkCallResult refused{HttpFailure{HttpFailureKind::InvalidRequest, "Invalid address", {}},
                                  NetworkFailureClass::Network};
        co_return refused;
    }
    HttpRequest request{HttpMethod::Post,
                        std::move(*target),
                        {{"Content-Type", "application/x-www-form-urlencoded; charset=UTF-8"}},
                        formUrlEncode(fields)};
    std::function<boost::asio::awaitable<HttpResult>()> attempt = [this, request]() { return submit(request); };
    co_return co_await callWithOfflineRetry(std::move(attempt), *connectivity_, FailureRules::FormPost, retry, sleep_);
}

}  // namespace tazu::core
