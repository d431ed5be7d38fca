#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tazu::core {

// A payment method's policy for saving the customer's card after paying.
enum class WalletSaveMode {
    NeverSaveCustomerPaymentData,
    AskCustomerBeforeSave,
    AlwaysSaveCustomerPaymentData,
};

inline constexpr std::array<WalletSaveMode, 3> kAllWalletSaveMode{
    WalletSaveMode::NeverSaveCustomerPaymentData,
    WalletSaveMode::AskCustomerBeforeSave,
    WalletSaveMode::AlwaysSaveCustomerPaymentData,
};

// Entry name ("ASK_CUSTOMER_BEFORE_SAVE").
std::string_view name(WalletSaveMode mode);
// The provider's number for the mode (0, 1, 2).
std::int32_t value(WalletSaveMode mode);

struct WalletSaveModeCompanion {
    // The entry with this number; AskCustomerBeforeSave for any other number and for none.
    static WalletSaveMode from(std::optional<std::int32_t> value);
};

}  // namespace tazu::core
