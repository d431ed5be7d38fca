/*
 * Resolves a key through the injected service, plain text first and the link message second, so a
 * key held as both yields the plain text.
 */
#include "mobileSDK_UI/services/TranslationsManager.h"

namespace mobileSDK_UI {

std::optional<std::string> TranslationsManager::getTranslation(const std::string& key) const {
    const auto& service = resourceManager.wrappedValue();
    if (!service) return std::nullopt;
    if (auto text = service->getStringByKey(key)) return text;
    if (const auto withLinks = service->getLinkMessageByKey(key)) return withLinks->message();
    return std::nullopt;
}

}  // namespace mobileSDK_UI
