#pragma once

#include <boost/asio/awaitable.hpp>

#include "TazuCore/network/transport/HttpFailure.h"
#include "TazuCore/network/transport/HttpMessage.h"
#include "TazuCore/network/transport/HttpTimeouts.h"

namespace tazu::core {

// Sends one request as it is and hands back the one answer: no redirects, no plug-ins.
// The coroutine resumes on the caller's executor; cancelling it aborts the exchange.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual boost::asio::awaitable<HttpResult> send(HttpRequest request, HttpTimeouts timeouts) const = 0;
};

}  // namespace tazu::core
