/*
 * Supplies the card method code and the static field checks that the concrete card requests
 * combine in their own validate().
 */
#include "TazuCore/domain/interactors/pay/card/CardPayRequest.h"

#include "TazuCore/domain/entities/init/PaymentMethodType.h"
#include "TazuCore/validators/Utf8Text.h"
#include "TazuCore/validators/custom/PanValidator.h"

namespace tazu::core {

CardPayRequest::CardPayRequest() : PayRequest(std::string(value(PaymentMethodType::Card))) {}

// The limit is in UTF-16 units, not bytes, and an empty CVV passes.
bool CardPayRequest::isCvvAcceptable(std::string_view cvv) { return utf8::utf16LengthAtMost(cvv, kMaxCvvLength); }

bool CardPayRequest::isCardAcceptable(const PanValidator& panValidator, std::string_view pan,
                                      std::string_view cardHolder, const std::shared_ptr<const CardDate>& expiryDate) {
    // A missing date cannot be sent; it is refused like a zero one instead of being dereferenced.
    return panValidator.isValid(pan) && !cardHolder.empty() && expiryDate && expiryDate->year > 0 &&
           expiryDate->month > 0;
}

bool CardPayRequest::isStoredCardTypeAcceptable(const std::optional<StoredCardType>& storedCardType) {
    if (!storedCardType) return true;
    // StoredCardType::None has no number and passes like a missing type; Type0 gives 0 and Type6
    // gives 6, the two ends of the accepted range.
    const auto number = value(*storedCardType);
    return !number || (*number >= 0 && *number <= 6);
}

}  // namespace tazu::core
