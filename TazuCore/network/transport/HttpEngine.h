#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/network/transport/ConnectTo.h"
#include "TazuCore/network/transport/HttpFailure.h"
#include "TazuCore/network/transport/HttpMessage.h"
#include "TazuCore/network/transport/HttpTimeouts.h"

namespace tazu::core {

// The process-wide HTTP engine: one thread drives every transfer of every client with libcurl's
// multi interface, so sessions share connections and no caller blocks. Completions are posted
// back to the awaiting coroutine's executor; cancelling that coroutine aborts its transfer. A
// caller on a session's main loop is handed back, cancelled, when the session closes that loop
// (see LoopGate): the engine then keeps nothing of a loop that the host may destroy.
// Certificates are always verified: against the system store, or against `caPem` alone when
// given (tests bring their own authority; verification is never switched off).
class HttpEngine {
public:
    struct Exchange {
        HttpRequest request;
        HttpTimeouts timeouts;
        std::optional<std::string> caPem;
        std::vector<ConnectTo> connectTo;
    };

    HttpEngine();
    ~HttpEngine();
    HttpEngine(const HttpEngine&) = delete;
    HttpEngine& operator=(const HttpEngine&) = delete;

    boost::asio::awaitable<HttpResult> perform(Exchange exchange);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// The engine every client of the process uses; created on first use, never closed while the
// process runs.
HttpEngine& defaultPlatformEngine();

}  // namespace tazu::core
