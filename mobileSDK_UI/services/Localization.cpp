/*
 * Chooses the texts the UI shows, from the provider's translations and the SDK's bundle. Functions
 * that need translations ask currentTranslationsManager on each call, so a manager registered
 * later is used from the next call on; getOverriddenString reads the bundle alone.
 */
#include "mobileSDK_UI/services/Localization.h"

#include <QString>

#include "mobileSDK_UI/services/LazyServiceLocator.h"
#include "mobileSDK_UI/services/TranslationsManager.h"

namespace mobileSDK_UI {
namespace {

// The registered manager, or a fresh one for this one call when none is registered.
std::shared_ptr<TranslationsManager> currentTranslationsManager() {
    if (auto registered = serviceLocator().resolve<TranslationsManager>()) return registered;
    return std::make_shared<TranslationsManager>();
}

constexpr std::string_view kOverridesTable = "Overrides";

}  // namespace

std::optional<std::string> getTranslation(const std::string& key) {
    return currentTranslationsManager()->getTranslation(key);
}

std::string getString(const Bundle& bundle, std::string_view key) {
    if (auto translation = currentTranslationsManager()->getTranslation(std::string(key))) return *translation;
    return bundle.localizedString(key, {});
}

std::string getOverriddenString(std::string_view key, const std::optional<std::string>& variant) {
    const Bundle& bundle = sdkBundle();
    if (variant) {
        const std::string lowerVariant = QString::fromStdString(*variant).toLower().toStdString();
        const std::string composed = std::string(key) + "_" + lowerVariant;
        // A miss returns the composed key itself, so comparing with it tells a miss from a hit.
        // Key "button_pay" with variant "EN" asks for "button_pay_en"; without that entry the
        // plain key is looked up below.
        std::string answer = bundle.localizedString(composed, {}, kOverridesTable);
        if (answer != composed) return answer;
    }
    return bundle.localizedString(key, {});
}

std::shared_ptr<const TranslationWithLink> getStringWithLinks(L key) {
    // The local pointer keeps the manager alive while `service` refers to its member; a fresh
    // manager has no other owner.
    const auto manager = currentTranslationsManager();
    const auto& service = manager->resourceManager.wrappedValue();
    if (!service) return nullptr;
    return service->getLinkMessageByKey(std::string(rawValue(key)));
}

std::optional<std::string> payButtonTitle(const PaymentMethod& method) {
    if (method.methodType() == PaymentMethodType::Card) return getString(sdkBundle(), rawValue(L::ButtonPayWithCard));
    if (auto name = method.name()) return name;
    // There is no fallback here: code "abc" asks for "abc_title", and without a translation the
    // caller gets nothing.
    return currentTranslationsManager()->getTranslation(method.code() + "_title");
}

}  // namespace mobileSDK_UI
