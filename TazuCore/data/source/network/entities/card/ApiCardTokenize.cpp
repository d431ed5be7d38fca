/*
 * Forwards all five card values to ApiBaseNewCard, since a tokenisation card has no fields of its
 * own.
 */
#include "TazuCore/data/source/network/entities/card/ApiCardTokenize.h"

#include <utility>

namespace tazu::core {

// An empty cvv passes through the base constructors as empty.
ApiCardTokenize::ApiCardTokenize(std::optional<std::string> cvv, std::optional<std::string> pan,
                                 std::optional<std::int32_t> year, std::optional<std::int32_t> month,
                                 std::optional<std::string> cardHolder)
    : ApiBaseNewCard(std::move(cvv), std::move(pan), year, month, std::move(cardHolder)) {}

}  // namespace tazu::core
