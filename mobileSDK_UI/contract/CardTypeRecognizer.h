#pragma once

#include <memory>
#include <string>

#include "mobileSDK_UI/contract/PaymentMethodCard.h"

namespace mobileSDK_UI {

// Finds the card brand of a typed, possibly incomplete, card number. Each payment method
// carries its own; none is registered in the service locator.
class CardTypeRecognizer {
public:
    virtual ~CardTypeRecognizer() = default;

    // Null when no brand's pattern matches.
    virtual std::shared_ptr<const PaymentMethodCard> getCardType(const std::string& cardNumber) const = 0;
};

}  // namespace mobileSDK_UI
