#pragma once

#include <optional>
#include <string>

namespace zelvoSDK {

// What the wallet sheet needs to ask for a wallet payment: the merchant id, the summary label and
// the merchant's country. Every field is optional.
struct ApplePayOptions {
    std::optional<std::string> applePayMerchantID{};
    std::optional<std::string> applePayDescription{};
    std::optional<std::string> countryCode{};

    bool operator==(const ApplePayOptions&) const = default;
};

}  // namespace zelvoSDK
