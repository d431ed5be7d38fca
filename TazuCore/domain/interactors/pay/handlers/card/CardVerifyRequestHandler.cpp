/*
 * Sends a card for verification, or refuses without calling the repository when the request has no
 * expiry date.
 */
#include "TazuCore/domain/interactors/pay/handlers/card/CardVerifyRequestHandler.h"

#include "TazuCore/base/exceptions/StandardExceptions.h"
#include "TazuCore/domain/interactors/pay/handlers/card/NewCardRequestHandlers.h"

namespace tazu::core {

PayRequestHandler::Sale CardVerifyRequestHandler::send(const CardVerifyRequest& request, CustomerFields customerFields) {
    if (!request.expiryDate) return refuse(std::make_shared<IllegalArgumentException>());
    // The order is CVV before card number and year before month. expiryDate is dereferenced here,
    // so it must have passed the check above.
    return payRepository().cardVerify(request.cvv, request.pan, request.expiryDate->year, request.expiryDate->month,
                                      request.cardHolder, std::move(customerFields),
                                      storedCardValue(request.storedCardType));
}

}  // namespace tazu::core
