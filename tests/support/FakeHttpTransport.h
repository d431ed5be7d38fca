#pragma once

#include <algorithm>
#include <vector>

#include "TazuCore/network/transport/HttpTransport.h"

namespace tazu::test {

// A transport that answers from a script, in turn (the last entry repeats), and keeps every
// request it was given.
class FakeHttpTransport final : public core::HttpTransport {
public:
    explicit FakeHttpTransport(std::vector<core::HttpResult> script) : script_(std::move(script)) {}

    boost::asio::awaitable<core::HttpResult> send(core::HttpRequest request, core::HttpTimeouts) const override {
        sent_.push_back(std::move(request));
        auto index = std::min(sent_.size(), script_.size()) - 1;
        co_return script_[index];
    }

    const std::vector<core::HttpRequest>& sent() const { return sent_; }

private:
    std::vector<core::HttpResult> script_;
    mutable std::vector<core::HttpRequest> sent_;
};

inline core::HttpResponse jsonResponse(std::string body, int status = 200) {
    return core::HttpResponse{status, {{"Content-Type", "application/json"}}, std::move(body)};
}

inline core::HttpFailure connectFailure() {
    return core::HttpFailure{core::HttpFailureKind::ConnectFailed, "Could not connect", {}};
}

}  // namespace tazu::test
