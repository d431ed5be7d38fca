#pragma once

#include "TazuCore/domain/interactors/pay/card/NewCardPayRequest.h"

namespace tazu::core {

// An authorisation (funds held, captured later) with a card typed in now ("/card/auth").
class CardAuthRequest final : public NewCardPayRequest {
public:
    CardAuthRequest(std::string cvv, std::string pan, std::shared_ptr<const CardDate> expiryDate,
                    std::string cardHolder, bool saveCard, std::optional<StoredCardType> storedCardType);

    std::string toString() const override;
};

}  // namespace tazu::core
