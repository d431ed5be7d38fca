/*
 * Builds the card details of a payment. Month and year of expiry are kept as the texts given, with
 * no parsing or range check, and an account made by `default_` carries `id` 0 rather than an
 * absent one.
 */
#include "TazuCore/domain/entities/customer/account/Account.h"

#include <utility>

namespace tazu::core {

Account::Account(std::int64_t id, std::optional<std::string> number, std::optional<std::string> type,
                 std::optional<std::string> cardHolder, std::optional<std::string> expiryMonth,
                 std::optional<std::string> expiryYear)
    : id(id),
      number(std::move(number)),
      type(std::move(type)),
      cardHolder(std::move(cardHolder)),
      expiryMonth(std::move(expiryMonth)),
      expiryYear(std::move(expiryYear)) {}

std::shared_ptr<const Account> Account::Factory::default_() { return std::make_shared<const Account>(); }

}  // namespace tazu::core
