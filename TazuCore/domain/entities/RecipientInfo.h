#pragma once

#include <optional>
#include <string>

namespace tazu::core {

// The recipient of the funds, given per pay request. Immutable; compared by identity and shared
// as std::shared_ptr<const RecipientInfo>. It has no text form: it holds a card number.
struct RecipientInfo {
    explicit RecipientInfo(std::optional<std::string> walletOwner = std::nullopt,
                           std::optional<std::string> walletId = std::nullopt,
                           std::optional<std::string> country = std::nullopt,
                           std::optional<std::string> pan = std::nullopt,
                           std::optional<std::string> cardHolder = std::nullopt,
                           std::optional<std::string> address = std::nullopt,
                           std::optional<std::string> city = std::nullopt,
                           std::optional<std::string> stateCode = std::nullopt,
                           std::optional<std::string> firstName = std::nullopt,
                           std::optional<std::string> lastName = std::nullopt);

    std::optional<std::string> walletOwner;
    std::optional<std::string> walletId;
    std::optional<std::string> country;
    std::optional<std::string> pan;
    std::optional<std::string> cardHolder;
    std::optional<std::string> address;
    std::optional<std::string> city;
    std::optional<std::string> stateCode;
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
};

}  // namespace tazu::core
