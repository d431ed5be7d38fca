/*
 * Adds the stored session id to JSON request bodies as a body step of the HTTP pipeline. `prepare`
 * checks the configuration and builds the plugin, `install` registers it, and `onRequest` then
 * runs on each request, where a returned failure stands for a refusal.
 */
#include "TazuCore/network/features/AddSidToJsonBodyPlugin.h"

#include <algorithm>

#include "TazuCore/network/features/SessionIdFailure.h"

namespace tazu::core {

Prepared<AddSidToJsonBodyPlugin> AddSidToJsonBodyPlugin::prepare(Config config) {
    if (!config.serializer) return Prepared<AddSidToJsonBodyPlugin>::refused("serializer should be passed");
    if (!config.sessionStorage) return Prepared<AddSidToJsonBodyPlugin>::refused("sessionStorage should be passed");
    return Prepared<AddSidToJsonBodyPlugin>::of(std::make_shared<const AddSidToJsonBodyPlugin>(
        std::move(config.serializer), std::move(config.urls), std::move(config.sessionStorage)));
}

void AddSidToJsonBodyPlugin::install(std::shared_ptr<const AddSidToJsonBodyPlugin> plugin, HttpPipeline& pipeline) {
    pipeline.addBodyStep(std::move(plugin));
}

std::optional<HttpFailure> AddSidToJsonBodyPlugin::onRequest(HttpRequest& request) const {
    // Asked anew for each request, so a changed id is used from the next one on.
    auto sid = sessionStorage();
    // An exact match on the encoded path; exempt paths pass even without a session id.
    if (urls && std::find(urls->begin(), urls->end(), request.url.encodedPath) != urls->end()) return std::nullopt;
    if (!sid || sid->empty()) return sessionNotInitialized();

    auto read = serializer->readObject(request.body);
    if (!read.ok()) {
        return HttpFailure{HttpFailureKind::RequestBodyNotJson,
                           "Request body is not a JSON object: " + read.error().message, {}};
    }
    read.value().put("sid", nlohmann::ordered_json(*sid));  // an existing key keeps its place
    // Replaced only after a successful read, so a refused request keeps its original body.
    request.body = serializer->writeObject(read.value());
    return std::nullopt;
}

}  // namespace tazu::core
