#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tazu::core {

struct SdkExpiry;

// A card that the provider keeps for the customer; saved-card payments and removal name it
// by `id`.
class SavedAccount {
public:
    SavedAccount(std::int64_t id, std::optional<std::string> number, std::optional<std::string> type,
                 std::optional<std::string> token, std::shared_ptr<const SdkExpiry> cardExpiry,
                 std::optional<std::string> cardType);

    // `id` 0 and everything else absent.
    static std::shared_ptr<const SavedAccount> default_();

    const std::int64_t id;
    // As the provider shows it (masked).
    const std::optional<std::string> number;
    const std::optional<std::string> type;
    const std::optional<std::string> token;
    const std::shared_ptr<const SdkExpiry> cardExpiry;
    // The card brand.
    const std::optional<std::string> cardType;
};

}  // namespace tazu::core
