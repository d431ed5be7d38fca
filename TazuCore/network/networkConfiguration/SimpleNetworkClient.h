#pragma once

#include <memory>
#include <string>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Response.h"
#include "TazuCore/network/HttpClient.h"
#include "TazuCore/network/OfflineRetry.h"
#include "TazuCore/network/Sleep.h"
#include "TazuCore/network/connectivity/ConnectivityStatus.h"
#include "TazuCore/utils/OrderedMap.h"

namespace tazu::core {

// Posts HTML forms to pages outside the provider's API (the issuer's 3-D Secure pages) through
// the external client: no session id, no custom headers, https only.
class SimpleNetworkClient {
public:
    SimpleNetworkClient(std::shared_ptr<const HttpClient> client, std::shared_ptr<const ConnectivityStatus> connectivity,
                        SleepFunction sleep = steadyTimerSleep());

    // Posts `fields`, form-encoded in the map's order, to `url` taken whole (query included),
    // and returns the answer's body whatever its content type: it is the page. An answer with an
    // error status (400 and up) is the server's own error page, not the page asked for: it fails
    // like an exchange that broke, as a REST answer that cannot be read does. Tried again while
    // the network is not available, as `retry` says. Every failure is a network error value:
    // NetworkIsNotAvailableException while the device is offline, otherwise NetworkException (an
    // address that is not https among them); a cancellation ends the call as a cancellation.
    boost::asio::awaitable<Response<std::string>> submitForm(std::string url,
                                                             OrderedMap<std::string, std::string> fields,
                                                             RetryPolicy retry = RetryPolicy::whileOffline()) const;

private:
    boost::asio::awaitable<HttpResult> submit(const HttpRequest& request) const;

    std::shared_ptr<const HttpClient> client_;
    std::shared_ptr<const ConnectivityStatus> connectivity_;
    SleepFunction sleep_;
};

}  // namespace tazu::core
