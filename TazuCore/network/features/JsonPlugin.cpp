/*
 * Lets an answer through only if its content type is one the client takes for JSON. Config
 * collects plain types and matchers, prepare fills in a missing serializer and fixes the
 * configuration in a const plug-in, and install registers it as a value step. onResponse then asks
 * accepts, and either passes the answer on untouched or ends with a failure that holds it.
 */
#include "TazuCore/network/features/JsonPlugin.h"

#include <algorithm>

#include "TazuCore/network/features/JsonContentTypeMatcher.h"

namespace tazu::core {

JsonPlugin::Config::Config()
    : acceptContentTypes_{"application/json"},
      receiveContentTypeMatchers_{std::make_shared<const JsonContentTypeMatcher>()} {}

// Adds to the defaults from the constructor, while setAcceptContentTypes replaces them.
void JsonPlugin::Config::accept(std::initializer_list<std::string> contentTypes) {
    acceptContentTypes_.insert(acceptContentTypes_.end(), contentTypes.begin(), contentTypes.end());
}

// The matcher must not be null: accepts calls each one through its pointer unchecked.
void JsonPlugin::Config::receive(std::shared_ptr<const ContentTypeMatcher> matcher) {
    receiveContentTypeMatchers_.push_back(std::move(matcher));
}

std::optional<std::string> JsonPlugin::Config::setAcceptContentTypes(std::vector<std::string> contentTypes) {
    if (contentTypes.empty()) return "At least one content type should be provided to acceptContentTypes";
    acceptContentTypes_ = std::move(contentTypes);
    return std::nullopt;
}

std::optional<std::string> JsonPlugin::Config::setReceiveContentTypeMatchers(
    std::vector<std::shared_ptr<const ContentTypeMatcher>> matchers) {
    if (matchers.empty()) return "At least one matcher should be provided to receiveContentTypeMatchers";
    receiveContentTypeMatchers_ = std::move(matchers);
    return std::nullopt;
}

Prepared<JsonPlugin> JsonPlugin::prepare(Config config) {
    if (!config.serializer) {
        config.serializer = std::make_shared<const JsonBodySerializer>(std::make_shared<const Json>());
    }
    return Prepared<JsonPlugin>::of(std::make_shared<const JsonPlugin>(std::move(config)));
}

void JsonPlugin::install(std::shared_ptr<const JsonPlugin> plugin, HttpPipeline& pipeline) {
    pipeline.addValueStep(std::move(plugin));
}

bool JsonPlugin::accepts(std::string_view contentType) const {
    const auto& types = config_.acceptContentTypes();
    const auto& matchers = config_.receiveContentTypeMatchers();
    // One hit in either list is enough, so narrowing acceptContentTypes alone still lets through
    // what a matcher takes: "application/problem+json" passes by the default
    // JsonContentTypeMatcher.
    return std::any_of(types.begin(), types.end(), [&](const auto& t) { return contentTypeMatches(contentType, t); }) ||
           std::any_of(matchers.begin(), matchers.end(), [&](const auto& m) { return m->contains(contentType); });
}

std::optional<HttpFailure> JsonPlugin::onResponse(const HttpRequest&, HttpResponse& response) const {
    if (accepts(response.contentType())) return std::nullopt;
    // An answer without a content type matches neither default and is reported as "none".
    std::string shown = response.contentType().empty() ? "none" : std::string(response.contentType());
    return HttpFailure{HttpFailureKind::UnexpectedContentType,
                       "No JSON content in the answer (status " + std::to_string(response.status) +
                           ", content type " + shown + ")",
                       response};
}

}  // namespace tazu::core
