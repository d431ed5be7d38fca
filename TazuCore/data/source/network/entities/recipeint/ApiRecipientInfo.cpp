/*
 * Builds the recipient object of a pay request, either from ten separate texts or from the domain
 * RecipientInfo, whose full definition is needed only here because the header just declares it.
 */
#include "TazuCore/data/source/network/entities/recipeint/ApiRecipientInfo.h"

#include <utility>

#include "TazuCore/domain/entities/RecipientInfo.h"

namespace tazu::core {

// Inside the parentheses each name means the parameter, not the member, so the moves empty the
// by-value arguments.
ApiRecipientInfo::ApiRecipientInfo(std::optional<std::string> walletOwner, std::optional<std::string> walletId,
                                   std::optional<std::string> country, std::optional<std::string> pan,
                                   std::optional<std::string> cardHolder, std::optional<std::string> address,
                                   std::optional<std::string> city, std::optional<std::string> stateCode,
                                   std::optional<std::string> firstName, std::optional<std::string> lastName)
    : walletOwner(std::move(walletOwner)),
      walletId(std::move(walletId)),
      country(std::move(country)),
      pan(std::move(pan)),
      cardHolder(std::move(cardHolder)),
      address(std::move(address)),
      city(std::move(city)),
      stateCode(std::move(stateCode)),
      firstName(std::move(firstName)),
      lastName(std::move(lastName)) {}

ApiRecipientInfo ApiRecipientInfo::from(const RecipientInfo& recipient) {
    // The arguments follow the constructor's order exactly; all ten share one type, so a swapped
    // pair would still compile. The source is const and keeps its texts.
    return ApiRecipientInfo(recipient.walletOwner, recipient.walletId, recipient.country, recipient.pan,
                            recipient.cardHolder, recipient.address, recipient.city, recipient.stateCode,
                            recipient.firstName, recipient.lastName);
}

}  // namespace tazu::core
