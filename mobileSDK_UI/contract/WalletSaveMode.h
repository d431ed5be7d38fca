#pragma once

#include <optional>
#include <string_view>

namespace mobileSDK_UI {

// Whether a new card may be kept by the provider: never, after asking the customer, always.
enum class WalletSaveMode {
    Never = 0,
    AskCustomer = 1,
    Always = 2,
};

int rawValue(WalletSaveMode mode);
// Nothing for any integer outside 0 to 2.
std::optional<WalletSaveMode> walletSaveModeFromRawValue(int raw);
// Case name: "never", "askCustomer", "always".
std::string_view name(WalletSaveMode mode);

}  // namespace mobileSDK_UI
