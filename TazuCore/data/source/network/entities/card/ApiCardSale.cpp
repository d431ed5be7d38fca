/*
 * Fills the card of a new-card sale: five values go up to ApiBaseNewCard, two stay here.
 */
#include "TazuCore/data/source/network/entities/card/ApiCardSale.h"

#include <utility>

namespace tazu::core {

// The base part is built first, then save and storedCardType; these two are small values and are
// copied.
ApiCardSale::ApiCardSale(std::optional<std::string> cvv, std::optional<std::string> pan,
                         std::optional<std::int32_t> year, std::optional<std::int32_t> month,
                         std::optional<std::string> cardHolder, std::optional<bool> save,
                         std::optional<std::int32_t> storedCardType)
    : ApiBaseNewCard(std::move(cvv), std::move(pan), year, month, std::move(cardHolder)),
      save(save),
      storedCardType(storedCardType) {}

}  // namespace tazu::core
