/*
 * Sends the security code up to ApiBaseCard and keeps the number, expiry and holder at this level.
 */
#include "TazuCore/data/source/network/entities/card/ApiBaseNewCard.h"

#include <utility>

namespace tazu::core {

// Year comes before month; both are optional 32-bit numbers, so a swap would compile.
ApiBaseNewCard::ApiBaseNewCard(std::optional<std::string> cvv, std::optional<std::string> pan,
                               std::optional<std::int32_t> year, std::optional<std::int32_t> month,
                               std::optional<std::string> cardHolder)
    : ApiBaseCard(std::move(cvv)), pan(std::move(pan)), year(year), month(month), cardHolder(std::move(cardHolder)) {}

}  // namespace tazu::core
