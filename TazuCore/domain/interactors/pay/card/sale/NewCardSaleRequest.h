#pragma once

#include "TazuCore/domain/interactors/pay/card/NewCardPayRequest.h"

namespace tazu::core {

// A sale with a card typed in now ("/card/sale").
class NewCardSaleRequest final : public NewCardPayRequest {
public:
    NewCardSaleRequest(std::string cvv, std::string pan, std::shared_ptr<const CardDate> expiryDate,
                       std::string cardHolder, bool saveCard, std::optional<StoredCardType> storedCardType);

    std::string toString() const override;
};

}  // namespace tazu::core
