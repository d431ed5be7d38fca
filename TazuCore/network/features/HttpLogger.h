#pragma once

#include <functional>
#include <string_view>

#include "TazuCore/network/HttpPipeline.h"

namespace tazu::core {

// The traffic log of a debug session: request line, headers and body of every exchange and of
// its answer, with every secret masked (see TazuCore/utils/Redaction.h). Installed only on debug sessions.
class HttpLogger final : public ExchangeObserver {
public:
    using Sink = std::function<void(std::string_view record)>;

    static constexpr std::string_view tag = "HttpClient";

    struct Config {
        Sink sink;  // default: a debug record of the core log with the tag above
    };

    static void install(Config config, HttpPipeline& pipeline);

    explicit HttpLogger(Config config);

    void onExchange(const HttpRequest& request, const HttpResult& result) const override;

private:
    Sink sink_;
};

}  // namespace tazu::core
