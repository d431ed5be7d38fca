#pragma once

#include <chrono>

namespace tazu::core {

// The three time-outs of a client. Request: the whole exchange, redirects not included (each
// hop has its own). Connect: until the TLS connection stands. Socket: the longest silence
// allowed on an open connection.
struct HttpTimeouts {
    std::chrono::milliseconds request{20000};
    std::chrono::milliseconds connect{20000};
    std::chrono::milliseconds socket{20000};
};

}  // namespace tazu::core
