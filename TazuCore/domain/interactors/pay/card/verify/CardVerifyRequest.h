#pragma once

#include <memory>
#include <optional>
#include <string>

#include "TazuCore/domain/entities/CardDate.h"
#include "TazuCore/domain/interactors/pay/card/CardPayRequest.h"
#include "TazuCore/domain/interactors/pay/card/StoredCardType.h"
#include "TazuCore/validators/custom/PanValidator.h"

namespace tazu::core {

// Checks a card with the provider without taking money ("/card/verify").
class CardVerifyRequest final : public CardPayRequest {
public:
    CardVerifyRequest(std::string cvv, std::string pan, std::shared_ptr<const CardDate> expiryDate,
                      std::string cardHolder, std::optional<StoredCardType> storedCardType);

    // cvv at most 4 characters, an accepted card number, a holder, positive month and year, and
    // a stored-card type with a value in 0..6 when one is given.
    bool validate() const override;
    std::string toString() const override;

    const std::string cvv;
    const std::string pan;
    const std::shared_ptr<const CardDate> expiryDate;
    const std::string cardHolder;
    const std::optional<StoredCardType> storedCardType;

private:
    PanValidator panValidator_;
};

}  // namespace tazu::core
