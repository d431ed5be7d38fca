/*
 * Looks up the merchant's card token for the token payment handlers, folding a missing repository,
 * payment info or token into one empty result.
 */
#include "TazuCore/domain/interactors/pay/handlers/card/CardTokenRequestHandlers.h"

#include "TazuCore/domain/entities/PaymentInfo.h"

namespace tazu::core {

std::optional<std::string> merchantCardToken(const SessionRepository* sessionRepository) {
    if (!sessionRepository) return std::nullopt;
    auto paymentInfo = sessionRepository->getPaymentInfo();
    if (!paymentInfo || !paymentInfo->token || paymentInfo->token->empty()) return std::nullopt;
    return paymentInfo->token;
}

}  // namespace tazu::core
