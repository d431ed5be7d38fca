/*
 * Defines the constructors for the purchase risk data, from the gift card through the payment to
 * the outer wrapper. Each one moves its texts and nested objects into place without looking at
 * them.
 */
#include "TazuCore/data/source/network/entities/init/threeDSecure/ApiInit3DSecurePaymentRequest.h"

#include <utility>

namespace tazu::core {

// The amount and count are optional integers and are simply copied; the currency text is the one
// argument worth moving.
ApiInit3DSecureGiftCardRequest::ApiInit3DSecureGiftCardRequest(std::optional<std::int32_t> amount,
                                                               std::optional<std::string> currency,
                                                               std::optional<std::int32_t> count)
    : amount(amount), currency(std::move(currency)), count(count) {}

// The gift card comes last, as in the member list, and is moved in whole with its currency text.
ApiInit3DSecurePaymentRequestPayment::ApiInit3DSecurePaymentRequestPayment(
    std::optional<std::string> reorder, std::optional<std::string> preorderPurchase,
    std::optional<std::string> preorderDate, std::optional<std::string> challengeIndicator,
    std::optional<std::string> challengeWindow, std::optional<ApiInit3DSecureGiftCardRequest> giftCard)
    : reorder(std::move(reorder)),
      preorderPurchase(std::move(preorderPurchase)),
      preorderDate(std::move(preorderDate)),
      challengeIndicator(std::move(challengeIndicator)),
      challengeWindow(std::move(challengeWindow)),
      giftCard(std::move(giftCard)) {}

// Passing std::nullopt gives the same content as the default constructor.
ApiInit3DSecurePaymentRequest::ApiInit3DSecurePaymentRequest(
    std::optional<ApiInit3DSecurePaymentRequestPayment> payment)
    : payment(std::move(payment)) {}

}  // namespace tazu::core
