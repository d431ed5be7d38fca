#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TazuCore/network/HttpPipeline.h"
#include "TazuCore/network/features/ContentTypeMatcher.h"
#include "TazuCore/network/features/JsonBodySerializer.h"
#include "TazuCore/network/features/Prepared.h"

namespace tazu::core {

// JSON content handling of a client: an answer whose content type one of `acceptContentTypes`
// matches, or one of `receiveContentTypeMatchers` contains, goes on to be read as JSON; any
// other answer ends the call with `UnexpectedContentType` (carrying the answer), since its body
// cannot be read into the expected record.
class JsonPlugin final : public ResponseHook {
public:
    class Config {
    public:
        Config();

        std::shared_ptr<const JsonBodySerializer> serializer;

        const std::vector<std::string>& acceptContentTypes() const { return acceptContentTypes_; }
        const std::vector<std::shared_ptr<const ContentTypeMatcher>>& receiveContentTypeMatchers() const {
            return receiveContentTypeMatchers_;
        }

        void accept(std::initializer_list<std::string> contentTypes);
        void receive(std::shared_ptr<const ContentTypeMatcher> matcher);
        // Replace the lists; an empty list is refused (an error message) and the list stays.
        std::optional<std::string> setAcceptContentTypes(std::vector<std::string> contentTypes);
        std::optional<std::string> setReceiveContentTypeMatchers(
            std::vector<std::shared_ptr<const ContentTypeMatcher>> matchers);

    private:
        std::vector<std::string> acceptContentTypes_;
        std::vector<std::shared_ptr<const ContentTypeMatcher>> receiveContentTypeMatchers_;
    };

    static constexpr std::string_view key = "JsonPlugin";
    // Without a serializer the plug-in takes one over a JSON configuration of its own.
    static Prepared<JsonPlugin> prepare(Config config);
    static void install(std::shared_ptr<const JsonPlugin> plugin, HttpPipeline& pipeline);

    explicit JsonPlugin(Config config) : config_(std::move(config)) {}

    const std::shared_ptr<const JsonBodySerializer>& serializer() const { return config_.serializer; }
    bool accepts(std::string_view contentType) const;

    std::optional<HttpFailure> onResponse(const HttpRequest& request, HttpResponse& response) const override;

private:
    Config config_;
};

}  // namespace tazu::core
