#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "mobileSDK_UI/contract/CardExpiry.h"
#include "mobileSDK_UI/fields/CardType.h"

namespace mobileSDK_UI {

// A card saved for the customer.
class SavedAccount {
public:
    virtual ~SavedAccount() = default;

    // The provider's account id: what saved-card requests and removal name.
    virtual std::int64_t id() const = 0;
    virtual std::optional<std::string> number() const = 0;
    virtual std::optional<std::string> token() const = 0;
    // Brand text.
    virtual std::optional<std::string> type() const = 0;
    virtual std::shared_ptr<const CardExpiry> savedCardExpiry() const = 0;
    // Unknown when the brand is absent or unmatched, never nothing.
    virtual CardType savedAccountCardType() const = 0;
};

}  // namespace mobileSDK_UI
