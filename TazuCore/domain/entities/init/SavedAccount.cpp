/*
 * Builds saved card records, either from given fields, which are stored unchanged, or as a blank
 * default.
 */
#include "TazuCore/domain/entities/init/SavedAccount.h"

#include <utility>

namespace tazu::core {

SavedAccount::SavedAccount(std::int64_t id, std::optional<std::string> number, std::optional<std::string> type,
                           std::optional<std::string> token, std::shared_ptr<const SdkExpiry> cardExpiry,
                           std::optional<std::string> cardType)
    : id(id),
      number(std::move(number)),
      type(std::move(type)),
      token(std::move(token)),
      cardExpiry(std::move(cardExpiry)),
      cardType(std::move(cardType)) {}

// Each call makes a new object, so two defaults are equal in content but differ as pointers. The
// null `cardExpiry` must be checked before use.
std::shared_ptr<const SavedAccount> SavedAccount::default_() {
    return std::make_shared<const SavedAccount>(0, std::nullopt, std::nullopt, std::nullopt, nullptr, std::nullopt);
}

}  // namespace tazu::core
