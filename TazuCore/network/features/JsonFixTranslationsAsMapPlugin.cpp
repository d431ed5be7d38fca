#include "TazuCore/network/features/JsonFixTranslationsAsMapPlugin.h"

#include <algorithm>

namespace tazu::core {
namespace {

// Rewrites `"translations":[]` and `"cardTypes":[]` to `{}` in place, in one pass. It looks for
// the rare "[]" and checks the key in front of it: searching for the keys themselves would stop
// at every quote of a large answer.
void rewriteEmptyMaps(std::string& text) {
    static constexpr std::string_view keys[] = {R"("translations":)", R"("cardTypes":)"};
    const std::string_view view(text);
    for (auto pos = view.find("[]"); pos != std::string_view::npos; pos = view.find("[]", pos + 2)) {
        const std::string_view before = view.substr(0, pos);
        for (const auto key : keys) {
            if (before.ends_with(key)) {
                text[pos] = '{';
                text[pos + 1] = '}';
                break;
            }
        }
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
    rewriteEmptyMaps(response.body);
    return std::nullopt;
}

}  // namespace tazu::core
