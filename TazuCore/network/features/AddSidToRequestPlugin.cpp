/*
 * Adds the stored session id to the query of selected requests. prepare refuses a configuration
 * without a provider, install registers the plug-in as a URL step, and onRequest asks the provider
 * at each request and returns a failure when the id is missing or empty.
 */
#include "TazuCore/network/features/AddSidToRequestPlugin.h"

#include <algorithm>

#include "TazuCore/network/features/SessionIdFailure.h"

namespace tazu::core {

Prepared<AddSidToRequestPlugin> AddSidToRequestPlugin::prepare(Config config) {
    if (!config.sessionStorage) return Prepared<AddSidToRequestPlugin>::refused("sessionStorage should be passed");
    return Prepared<AddSidToRequestPlugin>::of(
        std::make_shared<const AddSidToRequestPlugin>(std::move(config.urls), std::move(config.sessionStorage)));
}

void AddSidToRequestPlugin::install(std::shared_ptr<const AddSidToRequestPlugin> plugin, HttpPipeline& pipeline) {
    pipeline.addUrlStep(std::move(plugin));
}

std::optional<HttpFailure> AddSidToRequestPlugin::onRequest(HttpRequest& request) const {
    const auto& path = request.url.encodedPath;
    auto sid = sessionStorage();
    // The whole encoded path must equal an entry; an empty list matches nothing, whereas an absent
    // one matches every path.
    if (urls && std::find(urls->begin(), urls->end(), path) == urls->end()) return std::nullopt;
    if (!sid || sid->empty()) return sessionNotInitialized();
    request.url.appendQueryParameter("sid", *sid);
    return std::nullopt;
}

}  // namespace tazu::core
