#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "TazuCore/domain/entities/CardDate.h"
#include "TazuCore/domain/interactors/pay/PayRequest.h"
#include "TazuCore/domain/interactors/pay/card/StoredCardType.h"

namespace tazu::core {

class PanValidator;

// Base of the card requests; they all pay with the card method ("card").
class CardPayRequest : public PayRequest {
public:
    // Longest CVV accepted, counted in characters as the host counts them. There is no lower
    // bound: a card without a CVV sends an empty one.
    static constexpr std::int64_t kMaxCvvLength = 4;

protected:
    CardPayRequest();

    static bool isCvvAcceptable(std::string_view cvv);
    // The number passes the card-number check, a holder is given and month and year are positive.
    // The month has no upper bound and the date is not compared with today: the provider judges.
    static bool isCardAcceptable(const PanValidator& panValidator, std::string_view pan, std::string_view cardHolder,
                                 const std::shared_ptr<const CardDate>& expiryDate);
    static bool isStoredCardTypeAcceptable(const std::optional<StoredCardType>& storedCardType);
};

}  // namespace tazu::core
