/*
 * Adds a fixed set of headers to each request. prepare has nothing to refuse, install registers
 * the plug-in as a body step, and onRequest appends without looking at names and reports no
 * failure.
 */
#include "TazuCore/network/features/CustomHeadersPlugin.h"

namespace tazu::core {

Prepared<CustomHeadersPlugin> CustomHeadersPlugin::prepare(Config config) {
    return Prepared<CustomHeadersPlugin>::of(std::make_shared<const CustomHeadersPlugin>(std::move(config.headers)));
}

void CustomHeadersPlugin::install(std::shared_ptr<const CustomHeadersPlugin> plugin, HttpPipeline& pipeline) {
    pipeline.addBodyStep(std::move(plugin));
}

std::optional<HttpFailure> CustomHeadersPlugin::onRequest(HttpRequest& request) const {
    for (const auto& [name, value] : headers) request.headers.push_back({name, value});
    return std::nullopt;
}

}  // namespace tazu::core
