#pragma once

#include "TazuCore/domain/interactors/pay/card/verify/CardVerifyRequest.h"
#include "TazuCore/domain/interactors/pay/handlers/PayRequestHandler.h"

namespace tazu::core {

// "/card/verify": the card data, the customer fields and the stored-card number; never a
// recipient.
class CardVerifyRequestHandler final : public PayRequestHandlerOf<CardVerifyRequest> {
public:
    using PayRequestHandlerOf::PayRequestHandlerOf;

protected:
    Sale send(const CardVerifyRequest& request, CustomerFields customerFields) override;
};

}  // namespace tazu::core
