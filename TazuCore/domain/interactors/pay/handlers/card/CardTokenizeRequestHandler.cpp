/*
 * Sends a card to be tokenized with its expiry split into year and month, or refuses without
 * calling the repository when there is no expiry.
 */
#include "TazuCore/domain/interactors/pay/handlers/card/CardTokenizeRequestHandler.h"

#include "TazuCore/base/exceptions/StandardExceptions.h"

namespace tazu::core {

PayRequestHandler::Sale CardTokenizeRequestHandler::send(const CardTokenizeRequest& request,
                                                         CustomerFields customerFields) {
    if (!request.expiryDate) return refuse(std::make_shared<IllegalArgumentException>());
    // The check above must come first, because expiryDate is dereferenced here.
    return payRepository().cardTokenize(request.pan, request.expiryDate->year, request.expiryDate->month,
                                        request.cardHolder, std::move(customerFields));
}

}  // namespace tazu::core
