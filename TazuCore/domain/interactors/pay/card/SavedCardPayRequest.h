#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TazuCore/domain/entities/RecipientInfo.h"
#include "TazuCore/domain/interactors/pay/card/CardPayRequest.h"

namespace tazu::core {

// Fields and check shared by the sale and the authorisation with a card the provider keeps for
// the customer. The two stay distinct types: the pay use case picks the call by the concrete class.
class SavedCardPayRequest : public CardPayRequest {
public:
    // cvv at most 4 characters and a positive account id.
    bool validate() const override;

    const std::string cvv;
    // The saved card's id, as "/init" listed it.
    const std::int64_t accountId;
    // Payout recipient; none until the host sets it.
    std::shared_ptr<const RecipientInfo> recipientInfo;

protected:
    SavedCardPayRequest(std::string cvv, std::int64_t accountId);

    std::string textForm(std::string_view typeName) const;
};

}  // namespace tazu::core
