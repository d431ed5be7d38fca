/*
 * Packs each request with the transport's certificate and address overrides into one exchange and
 * awaits the engine's result.
 */
#include "TazuCore/network/transport/CurlTransport.h"

#include "TazuCore/network/transport/HttpEngine.h"

namespace tazu::core {

CurlTransport::CurlTransport() : CurlTransport(Options{}) {}
CurlTransport::CurlTransport(Options options) : CurlTransport(std::move(options), defaultPlatformEngine()) {}
// The engine is held by reference, not owned, so it must outlive the transport and its running
// sends.
CurlTransport::CurlTransport(Options options, HttpEngine& engine) : options_(std::move(options)), engine_(engine) {}

boost::asio::awaitable<HttpResult> CurlTransport::send(HttpRequest request, HttpTimeouts timeouts) const {
    // A named value: GCC 12 miscompiles aggregate temporaries inside a co_await expression.
    HttpEngine::Exchange exchange{std::move(request), timeouts, options_.caPem, options_.connectTo};
    co_return co_await engine_.perform(std::move(exchange));
}

}  // namespace tazu::core
