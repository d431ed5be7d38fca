/*
 * Maps wallet save modes to integers and to case names through two tables that must cover the same
 * modes; only integers are converted back.
 */
#include "mobileSDK_UI/contract/WalletSaveMode.h"

#include "mobileSDK_UI/contract/EnumTable.h"

namespace mobileSDK_UI {
namespace {

// Zero is a real mode, Never, so callers test the optional from walletSaveModeFromRawValue and not
// the number.
constexpr EnumTable<WalletSaveMode, int, 3> kWalletSaveModeRawValues{{{
    {WalletSaveMode::Never, 0},
    {WalletSaveMode::AskCustomer, 1},
    {WalletSaveMode::Always, 2},
}}};

constexpr EnumTable<WalletSaveMode, std::string_view, 3> kWalletSaveModeNames{{{
    {WalletSaveMode::Never, "never"},
    {WalletSaveMode::AskCustomer, "askCustomer"},
    {WalletSaveMode::Always, "always"},
}}};

}  // namespace

int rawValue(WalletSaveMode mode) { return kWalletSaveModeRawValues.rawValue(mode); }
std::optional<WalletSaveMode> walletSaveModeFromRawValue(int raw) { return kWalletSaveModeRawValues.fromRawValue(raw); }
std::string_view name(WalletSaveMode mode) { return kWalletSaveModeNames.rawValue(mode); }

}  // namespace mobileSDK_UI
