#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TazuCore/network/HttpPipeline.h"
#include "TazuCore/network/features/Prepared.h"

namespace tazu::core {

// The server writes an empty "translations" or "cardTypes" map as an empty list; the answers of
// the listed paths get `"translations":[]` and `"cardTypes":[]` rewritten to `{}` before they are
// read, literally and only in that spelling.
class JsonFixTranslationsAsMapPlugin final : public ResponseHook {
public:
    struct Config {
        std::optional<std::vector<std::string>> urls;
    };

    static constexpr std::string_view key = "JsonFixTranslationsAsMapPlugin";
    static Prepared<JsonFixTranslationsAsMapPlugin> prepare(Config config);
    static void install(std::shared_ptr<const JsonFixTranslationsAsMapPlugin> plugin, HttpPipeline& pipeline);

    explicit JsonFixTranslationsAsMapPlugin(std::vector<std::string> urls) : urls(std::move(urls)) {}

    std::optional<HttpFailure> onResponse(const HttpRequest& request, HttpResponse& response) const override;

    const std::vector<std::string> urls;
};

}  // namespace tazu::core
