#pragma once

#include <optional>
#include <string>
#include <vector>

#include "TazuCore/network/transport/ConnectTo.h"
#include "TazuCore/network/transport/HttpTransport.h"

namespace tazu::core {

class HttpEngine;

// The production transport: one request, one answer, over the process-wide engine.
class CurlTransport final : public HttpTransport {
public:
    struct Options {
        // PEM certificates to trust instead of the system store (tests). Never a way to trust
        // anything: verification of the peer and of its host name stays on.
        std::optional<std::string> caPem;
        std::vector<ConnectTo> connectTo;
    };

    CurlTransport();
    explicit CurlTransport(Options options);
    CurlTransport(Options options, HttpEngine& engine);

    boost::asio::awaitable<HttpResult> send(HttpRequest request, HttpTimeouts timeouts) const override;

private:
    Options options_;
    HttpEngine& engine_;
};

}  // namespace tazu::core
