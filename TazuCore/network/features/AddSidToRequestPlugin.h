#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TazuCore/network/HttpPipeline.h"
#include "TazuCore/network/features/Prepared.h"
#include "TazuCore/network/features/SessionIdProvider.h"

namespace tazu::core {

// Appends the session id as the query parameter "sid" to requests for the paths in `urls`
// (every path without `urls`). Runs in the URL step, before any body is written.
class AddSidToRequestPlugin final : public RequestHook {
public:
    struct Config {
        std::optional<std::vector<std::string>> urls;
        SessionIdProvider sessionStorage;
    };

    static constexpr std::string_view key = "AddSidToRequestPlugin";
    static Prepared<AddSidToRequestPlugin> prepare(Config config);
    static void install(std::shared_ptr<const AddSidToRequestPlugin> plugin, HttpPipeline& pipeline);

    AddSidToRequestPlugin(std::optional<std::vector<std::string>> urls, SessionIdProvider sessionStorage)
        : urls(std::move(urls)), sessionStorage(std::move(sessionStorage)) {}

    std::optional<HttpFailure> onRequest(HttpRequest& request) const override;

    const std::optional<std::vector<std::string>> urls;
    const SessionIdProvider sessionStorage;
};

}  // namespace tazu::core
