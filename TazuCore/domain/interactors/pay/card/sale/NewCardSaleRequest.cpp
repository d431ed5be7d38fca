/*
 * Hands the card data to NewCardPayRequest, whose validate() it inherits unchanged, and adds only
 * its own class name to the text form.
 */
#include "TazuCore/domain/interactors/pay/card/sale/NewCardSaleRequest.h"

#include <utility>

namespace tazu::core {

NewCardSaleRequest::NewCardSaleRequest(std::string cvv, std::string pan, std::shared_ptr<const CardDate> expiryDate,
                                       std::string cardHolder, bool saveCard,
                                       std::optional<StoredCardType> storedCardType)
    : NewCardPayRequest(std::move(cvv), std::move(pan), std::move(expiryDate), std::move(cardHolder), saveCard,
                        storedCardType) {}

// The name is a literal, so it must be changed by hand if the class is renamed.
std::string NewCardSaleRequest::toString() const { return textForm("NewCardSaleRequest"); }

}  // namespace tazu::core
