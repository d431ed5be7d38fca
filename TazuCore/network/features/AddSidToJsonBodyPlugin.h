#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TazuCore/network/HttpPipeline.h"
#include "TazuCore/network/features/JsonBodySerializer.h"
#include "TazuCore/network/features/Prepared.h"
#include "TazuCore/network/features/SessionIdProvider.h"

namespace tazu::core {

// Puts the session id into the JSON body as the key "sid": in place when the body has the key,
// otherwise as its last key. The paths in `urls` are left alone; without `urls` every path gets
// it. A request that needs the id while none is stored fails before anything is sent.
class AddSidToJsonBodyPlugin final : public RequestHook {
public:
    struct Config {
        std::shared_ptr<const JsonBodySerializer> serializer;
        std::optional<std::vector<std::string>> urls;
        SessionIdProvider sessionStorage;
    };

    static constexpr std::string_view key = "AddSidToJsonBodyPlugin";
    static Prepared<AddSidToJsonBodyPlugin> prepare(Config config);
    static void install(std::shared_ptr<const AddSidToJsonBodyPlugin> plugin, HttpPipeline& pipeline);

    AddSidToJsonBodyPlugin(std::shared_ptr<const JsonBodySerializer> serializer,
                           std::optional<std::vector<std::string>> urls, SessionIdProvider sessionStorage)
        : serializer(std::move(serializer)), urls(std::move(urls)), sessionStorage(std::move(sessionStorage)) {}

    std::optional<HttpFailure> onRequest(HttpRequest& request) const override;

    const std::shared_ptr<const JsonBodySerializer> serializer;
    const std::optional<std::vector<std::string>> urls;
    const SessionIdProvider sessionStorage;
};

}  // namespace tazu::core
