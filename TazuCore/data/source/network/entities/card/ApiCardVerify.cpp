/*
 * Fills the card of a verification: five values go up to ApiBaseNewCard and the stored-card type
 * stays here.
 */
#include "TazuCore/data/source/network/entities/card/ApiCardVerify.h"

#include <utility>

namespace tazu::core {

// Year, month and storedCardType share one type, so only their position tells them apart.
ApiCardVerify::ApiCardVerify(std::optional<std::string> cvv, std::optional<std::string> pan,
                             std::optional<std::int32_t> year, std::optional<std::int32_t> month,
                             std::optional<std::string> cardHolder, std::optional<std::int32_t> storedCardType)
    : ApiBaseNewCard(std::move(cvv), std::move(pan), year, month, std::move(cardHolder)),
      storedCardType(storedCardType) {}

}  // namespace tazu::core
