#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tazu::core {

// One bank of a payment method, for the host; the payment flow neither builds nor reads it.
class PaymentMethodBanks {
public:
    PaymentMethodBanks(std::optional<std::int32_t> id, std::optional<std::string> name, std::optional<std::string> logo,
                       std::optional<std::string> nativeName);

    const std::optional<std::int32_t> id;
    const std::optional<std::string> name;
    // Address of the bank's logo.
    const std::optional<std::string> logo;
    // The bank's name in its own language.
    const std::optional<std::string> nativeName;
};

}  // namespace tazu::core
