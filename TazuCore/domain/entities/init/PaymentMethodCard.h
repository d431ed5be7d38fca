#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tazu::core {

// One card brand that a payment method accepts, as the "/init" answer lists it. Compared by
// identity; held as std::shared_ptr<const PaymentMethodCard>.
struct PaymentMethodCard {
    PaymentMethodCard(std::optional<std::string> code, std::optional<std::string> regExp,
                      std::optional<std::int32_t> minLength, std::optional<std::int32_t> maxLength)
        : code(std::move(code)), regExp(std::move(regExp)), minLength(minLength), maxLength(maxLength) {}

    // The brand's code ("visa"); the UI derives its card brand from it.
    std::optional<std::string> code;
    // Pattern that a card number of this brand matches somewhere.
    std::optional<std::string> regExp;
    // Shortest and longest card number of the brand.
    std::optional<std::int32_t> minLength;
    std::optional<std::int32_t> maxLength;
};

}  // namespace tazu::core
