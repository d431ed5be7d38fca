/*
 * Builds the token card: the security code goes up to ApiBaseCard, the token stays here.
 */
#include "TazuCore/data/source/network/entities/card/ApiCardSaleToken.h"

#include <utility>

namespace tazu::core {

ApiCardSaleToken::ApiCardSaleToken(std::optional<std::string> cvv, std::optional<std::string> accountToken)
    : ApiBaseCard(std::move(cvv)), accountToken(std::move(accountToken)) {}

}  // namespace tazu::core
