#pragma once

#include <memory>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/network/HttpPipeline.h"
#include "TazuCore/network/transport/HttpTimeouts.h"
#include "TazuCore/network/transport/HttpTransport.h"

namespace tazu::core {

struct HttpClientConfig {
    HttpTimeouts timeouts;
    // Longest chain of redirects followed; a longer one fails rather than loops.
    int maxRedirects = 20;
};

// An HTTP client: the ordered plug-ins of its pipeline over a transport that only sends bytes.
// It sends https only, follows redirects by the rule of `followableRedirect` (whatever the
// method: a POST is sent again with its body) and never judges an answer by its status.
class HttpClient {
public:
    HttpClient(std::shared_ptr<const HttpTransport> transport, HttpPipeline pipeline, HttpClientConfig config = {});

    boost::asio::awaitable<HttpResult> send(HttpRequest request) const;

    const HttpClientConfig& config() const { return config_; }

private:
    std::shared_ptr<const HttpTransport> transport_;
    HttpPipeline pipeline_;
    HttpClientConfig config_;
};

}  // namespace tazu::core
