#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "TazuCore/domain/entities/CardDate.h"
#include "TazuCore/domain/entities/RecipientInfo.h"
#include "TazuCore/domain/interactors/pay/card/CardPayRequest.h"
#include "TazuCore/domain/interactors/pay/card/StoredCardType.h"
#include "TazuCore/validators/custom/PanValidator.h"

namespace tazu::core {

// Fields and check shared by the sale and the authorisation with a card typed in now. The two
// stay distinct types: the pay use case picks the call by the concrete class.
class NewCardPayRequest : public CardPayRequest {
public:
    // cvv at most 4 characters, an accepted card number, a holder, positive month and year, and
    // a stored-card type with a value in 0..6 when one is given.
    bool validate() const override;

    const std::string cvv;
    const std::string pan;
    const std::shared_ptr<const CardDate> expiryDate;
    const std::string cardHolder;
    // Whether the customer asked to keep the card.
    const bool saveCard;
    const std::optional<StoredCardType> storedCardType;
    // Payout recipient; none until the host sets it.
    std::shared_ptr<const RecipientInfo> recipientInfo;

protected:
    NewCardPayRequest(std::string cvv, std::string pan, std::shared_ptr<const CardDate> expiryDate,
                      std::string cardHolder, bool saveCard, std::optional<StoredCardType> storedCardType);

    std::string textForm(std::string_view typeName) const;

private:
    PanValidator panValidator_;
};

}  // namespace tazu::core
