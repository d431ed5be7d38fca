#pragma once

#include <memory>
#include <string>

#include "TazuCore/domain/entities/CardDate.h"
#include "TazuCore/domain/interactors/pay/card/CardPayRequest.h"
#include "TazuCore/validators/custom/PanValidator.h"

namespace tazu::core {

// Saves a card for the merchant's customer without paying ("/card/tokenize"); no CVV is needed.
class CardTokenizeRequest final : public CardPayRequest {
public:
    CardTokenizeRequest(std::string pan, std::shared_ptr<const CardDate> expiryDate, std::string cardHolder);

    // An accepted card number, a holder, positive month and year.
    bool validate() const override;
    std::string toString() const override;

    const std::string pan;
    const std::shared_ptr<const CardDate> expiryDate;
    const std::string cardHolder;

private:
    PanValidator panValidator_;
};

}  // namespace tazu::core
