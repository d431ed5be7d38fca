/*
 * Hands the security code to ApiBaseCard and copies the saved account's id.
 */
#include "TazuCore/data/source/network/entities/card/ApiSavedCardSale.h"

#include <utility>

namespace tazu::core {

ApiSavedCardSale::ApiSavedCardSale(std::optional<std::string> cvv, std::optional<std::int64_t> id)
    : ApiBaseCard(std::move(cvv)), id(id) {}

}  // namespace tazu::core
