#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tazu::core {

// The card a payment was made with, as the provider's payment record describes it.
class Account {
public:
    explicit Account(std::int64_t id = 0, std::optional<std::string> number = std::nullopt,
                     std::optional<std::string> type = std::nullopt,
                     std::optional<std::string> cardHolder = std::nullopt,
                     std::optional<std::string> expiryMonth = std::nullopt,
                     std::optional<std::string> expiryYear = std::nullopt);

    struct Factory {
        // `id` 0 and every text absent.
        static std::shared_ptr<const Account> default_();
    };

    const std::int64_t id;
    // As the provider shows it (masked).
    const std::optional<std::string> number;
    const std::optional<std::string> type;
    const std::optional<std::string> cardHolder;
    const std::optional<std::string> expiryMonth;
    const std::optional<std::string> expiryYear;
};

}  // namespace tazu::core
