#pragma once

#include "TazuCore/domain/interactors/pay/card/CardTokenPayRequest.h"

namespace tazu::core {

// A sale with the merchant's card token ("/card/sale-token").
class CardSaleTokenizeRequest final : public CardTokenPayRequest {
public:
    explicit CardSaleTokenizeRequest(std::string cvv);

    std::string toString() const override;
};

}  // namespace tazu::core
