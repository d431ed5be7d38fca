/*
 * Chooses the handler for a pay request by comparing the request's runtime class with each
 * supported class. Every match builds a new handler around the shared pay repository, so the
 * factory caches no handlers. A class that is not listed gets null, so a new request class needs
 * its own line here as well as a handler.
 */
#include "TazuCore/domain/interactors/pay/handlers/SaleResponseHandlersFactory.h"

#include <typeindex>
#include <typeinfo>
#include <utility>

#include "TazuCore/domain/interactors/pay/handlers/applePay/ApplePayRequestHandlers.h"
#include "TazuCore/domain/interactors/pay/handlers/card/CardTokenRequestHandlers.h"
#include "TazuCore/domain/interactors/pay/handlers/card/CardTokenizeRequestHandler.h"
#include "TazuCore/domain/interactors/pay/handlers/card/CardVerifyRequestHandler.h"
#include "TazuCore/domain/interactors/pay/handlers/card/NewCardRequestHandlers.h"
#include "TazuCore/domain/interactors/pay/handlers/card/SavedCardRequestHandlers.h"
#include "TazuCore/domain/interactors/pay/handlers/googlePay/GooglePayRequestHandlers.h"

namespace tazu::core {

SaleResponseHandlersFactory::SaleResponseHandlersFactory(std::shared_ptr<PayRepository> payRepository,
                                                         std::shared_ptr<SessionRepository> sessionRepository)
    : payRepository_(std::move(payRepository)), sessionRepository_(std::move(sessionRepository)) {}

std::shared_ptr<PayRequestHandler> SaleResponseHandlersFactory::getHandler(const PayRequest* request) const {
    // Must come before typeid, which throws std::bad_typeid when it is given a dereferenced null
    // pointer.
    if (!request) return nullptr;
    // The exact class decides, never a base: every request class is a final leaf.
    const std::type_index type(typeid(*request));
    // Equality of type_index is exact, so at most one test below can match and their order does
    // not affect the result.
    const auto is = [&type](const std::type_info& candidate) { return type == std::type_index(candidate); };

    if (is(typeid(NewCardSaleRequest))) return std::make_shared<NewCardSaleRequestHandler>(payRepository_);
    if (is(typeid(CardAuthRequest))) return std::make_shared<CardAuthRequestHandler>(payRepository_);
    if (is(typeid(SavedCardSaleRequest))) return std::make_shared<SavedCardSaleRequestHandler>(payRepository_);
    if (is(typeid(SavedCardAuthRequest))) return std::make_shared<SavedCardAuthRequestHandler>(payRepository_);
    if (is(typeid(CardVerifyRequest))) return std::make_shared<CardVerifyRequestHandler>(payRepository_);
    // The two handlers for the merchant's card token also take the session repository; the others
    // built here need only the pay repository.
    if (is(typeid(CardSaleTokenizeRequest)))
        return std::make_shared<CardSaleTokenizeRequestHandler>(payRepository_, sessionRepository_);
    if (is(typeid(CardAuthTokenizeRequest)))
        return std::make_shared<CardAuthTokenizeRequestHandler>(payRepository_, sessionRepository_);
    if (is(typeid(CardTokenizeRequest))) return std::make_shared<CardTokenizeRequestHandler>(payRepository_);
    if (is(typeid(GooglePaySaleRequest))) return std::make_shared<GooglePaySaleRequestHandler>(payRepository_);
    if (is(typeid(GooglePayAuthRequest))) return std::make_shared<GooglePayAuthRequestHandler>(payRepository_);
    if (is(typeid(GooglePayVerifyRequest))) return std::make_shared<GooglePayVerifyRequestHandler>(payRepository_);
    if (is(typeid(ApplePaySaleRequest))) return std::make_shared<ApplePaySaleRequestHandler>(payRepository_);
    if (is(typeid(ApplePayAuthRequest))) return std::make_shared<ApplePayAuthRequestHandler>(payRepository_);
    if (is(typeid(ApplePayVerifyRequest))) return std::make_shared<ApplePayVerifyRequestHandler>(payRepository_);
    // An ApsSaleRequest ends here, for example, because no test above names it. The caller must
    // check for null before using the result.
    return nullptr;
}

}  // namespace tazu::core
