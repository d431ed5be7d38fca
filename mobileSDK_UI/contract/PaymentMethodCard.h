#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "mobileSDK_UI/fields/CardType.h"

namespace mobileSDK_UI {

// One card brand a payment method accepts, with its number rules.
class PaymentMethodCard {
public:
    virtual ~PaymentMethodCard() = default;

    virtual std::optional<std::string> code() const = 0;
    virtual std::optional<std::string> regExp() const = 0;
    virtual std::optional<std::int64_t> cardNumberMinLength() const = 0;
    virtual std::optional<std::int64_t> cardNumberMaxLength() const = 0;
    // Unknown when the brand text matches no case.
    virtual CardType cardType() const = 0;
};

}  // namespace mobileSDK_UI
