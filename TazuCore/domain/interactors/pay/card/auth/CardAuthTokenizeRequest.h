#pragma once

#include "TazuCore/domain/interactors/pay/card/CardTokenPayRequest.h"

namespace tazu::core {

// An authorisation with the merchant's card token ("/card/auth-token").
class CardAuthTokenizeRequest final : public CardTokenPayRequest {
public:
    explicit CardAuthTokenizeRequest(std::string cvv);

    std::string toString() const override;
};

}  // namespace tazu::core
