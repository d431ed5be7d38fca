/*
 * Builds the core request for each way of paying and hands it to the UI inside a
 * PayRequestWrapper, which PayInteractorWrapper::execute later opens again. Creating a request
 * starts nothing. Sale and auth requests for cards and Apple Pay carry a recipient, converted here
 * to the core's type; the APS sale, restore, plain tokenize and verify requests have none.
 * Customer fields are not creation arguments: they are set through the wrapper, and that has to
 * happen before the request is run.
 */
#include "zelvoSDK/adapters/PayRequestFactory.h"

#include "TazuCore/domain/entities/CardDate.h"
#include "TazuCore/domain/entities/RecipientInfo.h"
#include "TazuCore/domain/interactors/pay/applePay/ApplePayAuthRequest.h"
#include "TazuCore/domain/interactors/pay/applePay/ApplePaySaleRequest.h"
#include "TazuCore/domain/interactors/pay/applePay/ApplePayVerifyRequest.h"
#include "TazuCore/domain/interactors/pay/aps/ApsSaleRequest.h"
#include "TazuCore/domain/interactors/pay/card/auth/CardAuthRequest.h"
#include "TazuCore/domain/interactors/pay/card/auth/CardAuthTokenizeRequest.h"
#include "TazuCore/domain/interactors/pay/card/auth/SavedCardAuthRequest.h"
#include "TazuCore/domain/interactors/pay/card/sale/CardSaleTokenizeRequest.h"
#include "TazuCore/domain/interactors/pay/card/sale/NewCardSaleRequest.h"
#include "TazuCore/domain/interactors/pay/card/sale/SavedCardSaleRequest.h"
#include "TazuCore/domain/interactors/pay/card/tokenize/CardTokenizeRequest.h"
#include "TazuCore/domain/interactors/pay/card/verify/CardVerifyRequest.h"
#include "TazuCore/domain/interactors/pay/restore/PaymentRestoreRequest.h"
#include "zelvoSDK/records/RecipientInfo.h"

namespace zelvoSDK {
namespace {

using tazu::core::CardDate;
using Recipient = mobileSDK_UI::PayRequestFactory::Recipient;

// Without a recipient the result is null and not a record of empty values, so the two cases stay
// distinct in the request.
std::shared_ptr<const tazu::core::RecipientInfo> coreRecipient(const Recipient& recipient) {
    if (!recipient) return nullptr;
    // Each getter is read once, now. The request therefore holds the recipient as it was at
    // creation, and a change the host makes afterwards does not reach it. The designated names
    // must keep the order in which the record declares them, or this does not compile.
    return makeCoreRecipientInfo(zelvoSDK::RecipientInfo{
        .walletId = recipient->walletId(),
        .walletOwner = recipient->walletOwner(),
        .pan = recipient->pan(),
        .cardHolder = recipient->cardHolder(),
        .country = recipient->country(),
        .stateCode = recipient->stateCode(),
        .city = recipient->city(),
        .address = recipient->address(),
    });
}

// Accepts the base type, so a pointer to any concrete core request converts on the way in, and its
// ownership moves on into the wrapper.
std::shared_ptr<mobileSDK_UI::PayRequest> wrap(std::shared_ptr<tazu::core::PayRequest> request) {
    return std::make_shared<PayRequestWrapper>(std::move(request));
}

// The request types that carry a recipient.
template <typename Request, typename... Args>
std::shared_ptr<mobileSDK_UI::PayRequest> withRecipient(const Recipient& recipient, Args&&... args) {
    // The request is made as its concrete type and gets its recipient before wrap() reduces it to
    // the base. The remaining arguments go to the core's constructor in the order given, so
    // callers must follow that order.
    auto request = std::make_shared<Request>(std::forward<Args>(args)...);
    request->recipientInfo = coreRecipient(recipient);
    return wrap(std::move(request));
}

// Month comes first here, although several factory methods below receive the year first. Both are
// plain integers, so a swap would compile: for year 2030 and month 12 the call has to be
// cardDate(12, 2030).
std::shared_ptr<const CardDate> cardDate(std::int32_t month, std::int32_t year) {
    return std::make_shared<const CardDate>(month, year);
}

}  // namespace

// Replaces the whole list and does not add to it: three fields followed by a call with one field
// leave one. An empty list clears what was set.
void PayRequestWrapper::fillCustomerFields(const std::vector<mobileSDK_UI::FieldValue>& customerFields) {
    coreRequest->customerFields = coreFieldValues<tazu::core::CustomerFieldValue>(customerFields);
}

// The recipient is the last parameter here but the first of withRecipient, which sets it on the
// request separately; the core's constructor sees just the cvv and the account id.
std::shared_ptr<mobileSDK_UI::PayRequest> PayRequestFactory::createSavedCardSaleRequest(const std::string& cvv,
                                                                                        std::int64_t accountId,
                                                                                        Recipient recipientInfo) {
    return withRecipient<tazu::core::SavedCardSaleRequest>(recipientInfo, cvv, accountId);
}

// Takes the same input as the sale above. The core request type alone decides that this is an
// authorization, so the two methods must not share a type.
std::shared_ptr<mobileSDK_UI::PayRequest> PayRequestFactory::createSavedCardAuthRequest(const std::string& cvv,
                                                                                        std::int64_t accountId,
                                                                                        Recipient recipientInfo) {
    return withRecipient<tazu::core::SavedCardAuthRequest>(recipientInfo, cvv, accountId);
}

std::shared_ptr<mobileSDK_UI::PayRequest> PayRequestFactory::createNewCardSaleRequest(
    const std::string& cvv, const std::string& pan, std::int32_t year, std::int32_t month,
    const std::string& cardHolder, bool saveCard, Recipient recipientInfo) {
    // The closing nullopt fills a constructor parameter for which the UI's call has no value.
    // saveCard is passed on as it is and no decision about it is made here.
    return withRecipient<tazu::core::NewCardSaleRequest>(recipientInfo, cvv, pan, cardDate(month, year), cardHolder,
                                                         saveCard, std::nullopt);
}

std::shared_ptr<mobileSDK_UI::PayRequest> PayRequestFactory::createNewCardAuthRequest(
    const std::string& cvv, const std::string& pan, std::int32_t year, std::int32_t month,
    const std::string& cardHolder, bool saveCard, Recipient recipientInfo) {
    return withRecipient<tazu::core::CardAuthRequest>(recipientInfo, cvv, pan, cardDate(month, year), cardHolder,
                                                      saveCard, std::nullopt);
}

// The request gets the cvv and the recipient, but no card number, expiry or account id, so those
// cannot be taken from it later.
std::shared_ptr<mobileSDK_UI::PayRequest> PayRequestFactory::createTokenizeSaleRequest(const std::string& cvv,
                                                                                       Recipient recipientInfo) {
    return withRecipient<tazu::core::CardSaleTokenizeRequest>(recipientInfo, cvv);
}

std::shared_ptr<mobileSDK_UI::PayRequest> PayRequestFactory::createTokenizeAuthRequest(const std::string& cvv,
                                                                                       Recipient recipientInfo) {
    return withRecipient<tazu::core::CardAuthTokenizeRequest>(recipientInfo, cvv);
}

// The token is passed on as received; it is neither parsed nor checked for being empty here.
std::shared_ptr<mobileSDK_UI::PayRequest> PayRequestFactory::createApplePaySaleRequest(const std::string& token,
                                                                                       Recipient recipientInfo) {
    return withRecipient<tazu::core::ApplePaySaleRequest>(recipientInfo, token);
}

std::shared_ptr<mobileSDK_UI::PayRequest> PayRequestFactory::createApplePayAuthRequest(const std::string& token,
                                                                                       Recipient recipientInfo) {
    return withRecipient<tazu::core::ApplePayAuthRequest>(recipientInfo, token);
}

// Uses wrap directly because this request is given no recipient; the method code is its sole
// input.
std::shared_ptr<mobileSDK_UI::PayRequest> PayRequestFactory::createAPSSaleRequest(const std::string& methodCode) {
    return wrap(std::make_shared<tazu::core::ApsSaleRequest>(methodCode));
}

std::shared_ptr<mobileSDK_UI::PayRequest> PayRequestFactory::createPaymentRestoreRequest(const std::string&) {
    // The core restores the payment its opening answer reported; no method code is needed.
    return wrap(std::make_shared<tazu::core::PaymentRestoreRequest>());
}

// Here the month parameter comes before the year, the reverse of the card sale, auth and verify
// methods, so arguments cannot be copied over from those calls unchanged. There is no cvv either.
std::shared_ptr<mobileSDK_UI::PayRequest> PayRequestFactory::createTokenizeRequest(const std::string& pan,
                                                                                   std::int32_t month,
                                                                                   std::int32_t year,
                                                                                   const std::string& cardHolder) {
    return wrap(std::make_shared<tazu::core::CardTokenizeRequest>(pan, cardDate(month, year), cardHolder));
}

// Year comes before month again, and cardDate turns them round. Compared with a new card sale
// there is no recipient and no saveCard, and the core's last parameter is likewise left without a
// value.
std::shared_ptr<mobileSDK_UI::PayRequest> PayRequestFactory::createVerifyCardRequest(const std::string& cvv,
                                                                                     const std::string& pan,
                                                                                     std::int32_t year,
                                                                                     std::int32_t month,
                                                                                     const std::string& cardHolder) {
    return wrap(
        std::make_shared<tazu::core::CardVerifyRequest>(cvv, pan, cardDate(month, year), cardHolder, std::nullopt));
}

std::shared_ptr<mobileSDK_UI::PayRequest> PayRequestFactory::createVerifyApplePayRequest(const std::string& token) {
    return wrap(std::make_shared<tazu::core::ApplePayVerifyRequest>(token));
}

}  // namespace zelvoSDK
