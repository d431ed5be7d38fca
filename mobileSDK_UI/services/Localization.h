#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "mobileSDK_UI/contract/PaymentMethod.h"
#include "mobileSDK_UI/contract/TranslationWithLink.h"
#include "mobileSDK_UI/services/Bundle.h"
#include "mobileSDK_UI/services/L.h"

// The UI's text lookups. Views call them whenever they build a text; nothing is cached, so a
// new session's translations show at once. Main thread only.
namespace mobileSDK_UI {

// The provider's translation of the key alone (no built-in text, no bundle), through the
// registered translations manager or a fresh one; nothing when the provider sent none.
std::optional<std::string> getTranslation(const std::string& key);

// The text to show for a key: the provider's translation (an empty one included), else the
// bundle's default table (for the SDK's bundle: its built-in English texts), else the key.
std::string getString(const Bundle& bundle, std::string_view key);

// A text whose wording a build may change per variant (the payment's language code): the
// entry key + "_" + lower-case variant of the SDK bundle's "Overrides" table, else the plain
// key's entry in the default table, else the key itself. Never the provider's translations.
std::string getOverriddenString(std::string_view key, const std::optional<std::string>& variant);

// The provider's text with links for the key; null without a string-resources service.
std::shared_ptr<const TranslationWithLink> getStringWithLinks(L key);

// The title a payment method is offered under: the pay-with-card text for a card method, else
// the method's name, else the provider's translation of code + "_title"; may be nothing.
std::optional<std::string> payButtonTitle(const PaymentMethod& method);

}  // namespace mobileSDK_UI
