#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mobileSDK_UI {

// A card expiry parsed from text. A valid expiry always has both month and year.
class CardExpiry {
public:
    virtual ~CardExpiry() = default;

    // Month 1 to 12 and a year above 0; no comparison with today.
    virtual bool isValid() const = 0;
    virtual std::optional<std::int32_t> expiryMonth() const = 0;
    // Display text: two-digit month, "/", year.
    virtual std::string stringValue() const = 0;
    // Two-digit year.
    virtual std::optional<std::int32_t> expiryYear() const = 0;
};

}  // namespace mobileSDK_UI
