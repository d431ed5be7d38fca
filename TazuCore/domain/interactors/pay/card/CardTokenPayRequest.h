#pragma once

#include <memory>
#include <string>

#include "TazuCore/domain/entities/RecipientInfo.h"
#include "TazuCore/domain/interactors/pay/card/CardPayRequest.h"

namespace tazu::core {

// Fields and check shared by the sale and the authorisation with the card token that the
// merchant put into the payment info; the request itself carries only the CVV. The two stay
// distinct types: the pay use case picks the call by the concrete class.
class CardTokenPayRequest : public CardPayRequest {
public:
    // cvv at most 4 characters.
    bool validate() const override;

    const std::string cvv;
    // Payout recipient; none until the host sets it.
    std::shared_ptr<const RecipientInfo> recipientInfo;

protected:
    explicit CardTokenPayRequest(std::string cvv);

    std::string textForm(std::string_view typeName) const;
};

}  // namespace tazu::core
