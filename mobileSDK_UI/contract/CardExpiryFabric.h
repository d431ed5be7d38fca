#pragma once

#include <memory>
#include <string>

#include "mobileSDK_UI/contract/CardExpiry.h"

namespace mobileSDK_UI {

// Turns a typed expiry (month and two-digit year, with or without "/") into a CardExpiry.
class CardExpiryFabric {
public:
    virtual ~CardExpiryFabric() = default;

    // Always an expiry object; whether it is usable is its isValid().
    virtual std::shared_ptr<const CardExpiry> createCardExpiry(const std::string& text) const = 0;
};

}  // namespace mobileSDK_UI
