/*
 * Flattens a saved account: id, number, type and token come from the account itself, expiry and
 * card type from the optional card inside `additional`.
 */
#include "TazuCore/mappers/init/InitPaymentSavedAccountsMapper.h"

#include <optional>
#include <string>
#include <utility>

#include "TazuCore/domain/entities/SdkExpiry.h"

namespace tazu::core {

std::shared_ptr<const SavedAccount> InitPaymentSavedAccountsMapper::transform(const ApiSavedAccount& account) const {
    // Points into `account`, so it must not outlive this call; null when `additional` or its card
    // is absent.
    const ApiSavedAccountAdditionalCard* card =
        account.additional && account.additional->card ? &*account.additional->card : nullptr;
    std::shared_ptr<const SdkExpiry> cardExpiry;
    if (card && card->expiry) {
        auto expiry = std::make_shared<const SdkExpiry>(*card->expiry);
        // Both parts are required, so an expiry with just a month or just a year is dropped.
        if (expiry->month && expiry->year) cardExpiry = std::move(expiry);
    }
    return std::make_shared<const SavedAccount>(account.id.value_or(0), account.number, account.type, account.token,
                                                std::move(cardExpiry),
                                                card ? card->type : std::optional<std::string>());
}

}  // namespace tazu::core
