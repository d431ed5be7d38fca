#pragma once

#include "TazuCore/domain/interactors/pay/card/tokenize/CardTokenizeRequest.h"
#include "TazuCore/domain/interactors/pay/handlers/PayRequestHandler.h"

namespace tazu::core {

// "/card/tokenize": card number, expiry and holder with the customer fields; no CVV.
class CardTokenizeRequestHandler final : public PayRequestHandlerOf<CardTokenizeRequest> {
public:
    using PayRequestHandlerOf::PayRequestHandlerOf;

protected:
    Sale send(const CardTokenizeRequest& request, CustomerFields customerFields) override;
};

}  // namespace tazu::core
