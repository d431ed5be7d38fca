#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tazu::core {

// Sends connections for one host and port to another address while the URL, the TLS server
// name and the certificate check keep the original host. Tests use it to reach a local server
// under the production host names; an empty `host` or no `port` matches any.
struct ConnectTo {
    std::string host;
    std::optional<std::uint16_t> port;
    std::string toHost;
    std::uint16_t toPort = 0;

    bool matches(const std::string& urlHost, std::uint16_t urlPort) const {
        return (host.empty() || host == urlHost) && (!port || *port == urlPort);
    }
};

}  // namespace tazu::core
