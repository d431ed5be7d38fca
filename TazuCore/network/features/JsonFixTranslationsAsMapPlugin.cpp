#include "TazuCore/network/features/JsonFixTranslationsAsMapPlugin.h"

#include <algorithm>

namespace tazu::core {
namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
}

}  // namespace

Prepared<JsonFixTranslationsAsMapPlugin> JsonFixTranslationsAsMapPlugin::prepare(Config config) {
    if (!config.urls) return Prepared<JsonFixTranslationsAsMapPlugin>::refused("urls should be passed");
    return Prepared<JsonFixTranslationsAsMapPlugin>::of(
        std::make_shared<const JsonFixTranslationsAsMapPlugin>(std::move(*config.urls)));
}

void JsonFixTranslationsAsMapPlugin::install(std::shared_ptr<const JsonFixTranslationsAsMapPlugin> plugin,
                                             HttpPipeline& pipeline) {
    pipeline.addRawBodyStep(std::move(plugin));
}

std::optional<HttpFailure> JsonFixTranslationsAsMapPlugin::onResponse(const HttpRequest& request,
                                                                      HttpResponse& response) const {
    if (std::find(urls.begin(), urls.end(), request.url.encodedPath) == urls.end()) return std::nullopt;
    replaceAll(response.body, R"("translations":[])", R"("translations":{})");
    replaceAll(response.body, R"("cardTypes":[])", R"("cardTypes":{})");
    return std::nullopt;
}

}  // namespace tazu::core
