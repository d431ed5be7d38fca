/*
 * Takes a pay request through its checks, the sale call and the hand-over to status polling. run()
 * resets what the previous attempt left, fills the map of customer values, and then restores,
 * polls straight away or sells; missing fields end it early with a report to the delegate.
 * startSale() is reached from run() and from sendCustomerFields(), and in the second case it
 * builds on the map and the try-again flag that run() left behind.
 */
#include "TazuCore/domain/interactors/pay/PayInteractorImpl.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "TazuCore/base/exceptions/PaymentExceptions.h"
#include "TazuCore/base/runtime/Dispatch.h"
#include "TazuCore/domain/entities/PaymentInfo.h"
#include "TazuCore/domain/entities/payment/Payment.h"
#include "TazuCore/domain/interactors/pay/aps/ApsSaleRequest.h"
#include "TazuCore/domain/interactors/pay/card/auth/CardAuthRequest.h"
#include "TazuCore/domain/interactors/pay/card/sale/NewCardSaleRequest.h"
#include "TazuCore/domain/interactors/pay/card/tokenize/CardTokenizeRequest.h"
#include "TazuCore/domain/interactors/pay/card/verify/CardVerifyRequest.h"
#include "TazuCore/domain/interactors/pay/restore/PaymentRestoreRequest.h"
#include "TazuCore/mappers/card/CardSaveFlag.h"

namespace tazu::core {
namespace {

// A null request is of no type, since dynamic_cast turns null into null.
template <typename R>
bool isA(const PayRequest* request) {
    return dynamic_cast<const R*>(request) != nullptr;
}

bool hasCustomerId(const PaymentInfo* paymentInfo) {
    return paymentInfo && paymentInfo->customerId && !paymentInfo->customerId->empty();
}

// The method's customer fields that go with the request: for a tokenisation only those
// marked for it.
PaymentMethod::CustomerFields fieldsFor(const PaymentMethod* method, const PayRequest* request) {
    PaymentMethod::CustomerFields fields;
    if (!method) return fields;
    const bool tokenize = isA<CardTokenizeRequest>(request);
    for (const auto& field : method->customerFields) {
        // Outside a tokenisation every non-null field passes. Null entries are dropped here, which
        // lets missingCustomerFields() and valuesToSend() dereference each field unchecked.
        if (field && (!tokenize || field->isTokenize)) fields.push_back(field);
    }
    return fields;
}

// A copy of a new-card request that sends `save`; the request itself stays as the host made it.
template <typename R>
std::shared_ptr<const PayRequest> withSave(const std::shared_ptr<const R>& request, bool save) {
    // With the flag already right, the host's own object is passed on without a copy.
    if (request->saveCard == save) return request;
    auto copy = std::make_shared<R>(request->cvv, request->pan, request->expiryDate, request->cardHolder, save,
                                    request->storedCardType);
    // The constructor does not take these two, so they are carried over by hand; another settable
    // member would need its own line here or the copy would lose it.
    copy->customerFields = request->customerFields;
    copy->recipientInfo = request->recipientInfo;
    return copy;
}

// The request as it is sent: a new-card payment carries the save flag that the wallet-save
// rule gives. A merchant who never saves cards gets "save" false from every request type.
std::shared_ptr<const PayRequest> withSaveDecision(const std::shared_ptr<const PayRequest>& request,
                                                   const PaymentMethod* method) {
    // Without a known method there is no mode, and cardSaveFlag() is told so instead of being
    // given a default.
    const auto mode = method ? std::optional(method->walletSaveMode) : std::nullopt;
    if (auto sale = std::dynamic_pointer_cast<const NewCardSaleRequest>(request)) {
        return withSave(sale, cardSaveFlag(CardSaveRequestKind::NewCardSale, mode, sale->saveCard));
    }
    if (auto auth = std::dynamic_pointer_cast<const CardAuthRequest>(request)) {
        return withSave(auth, cardSaveFlag(CardSaveRequestKind::CardAuth, mode, auth->saveCard));
    }
    return request;
}

}  // namespace

PayInteractorImpl::PayInteractorImpl(Executor bgDispatcher, Executor mainDispatcher,
                                     std::shared_ptr<PaymentStatusInteractor> statusInteractor,
                                     std::shared_ptr<PaymentRestoreInteractor> restoreInteractor,
                                     std::shared_ptr<SaleResponseHandlersFactory> handlersFactory,
                                     std::shared_ptr<SessionRepository> sessionRepository)
    : PayInteractor(std::move(bgDispatcher), std::move(mainDispatcher), std::move(statusInteractor)),
      restoreInteractor_(std::move(restoreInteractor)),
      handlersFactory_(std::move(handlersFactory)),
      sessionRepository_(std::move(sessionRepository)) {}

boost::asio::awaitable<void> PayInteractorImpl::run(RequestPtr request, CallbackPtr delegate) {
    // Stops the polling and the restore of the previous attempt (the restore use case stops its
    // own polling too) and makes the status use case drop its current 3-D Secure page.
    statusInteractor()->cancel();
    restoreInteractor_->cancel();

    customerFieldValues_.clear();
    const auto stored = sessionRepository_->getPayment();
    // Fixed at the start of the run, so startSale() sees the same answer however late
    // sendCustomerFields() resumes it.
    isTryAgain_.store(stored && stored->paymentFlow == PaymentFlow::TryAgain);

    if (isA<CardTokenizeRequest>(request.get()) || isA<CardVerifyRequest>(request.get())) {
        const auto paymentInfo = sessionRepository_->getPaymentInfo();
        // Tokenising and verifying need a customer id that is present and not empty; otherwise the
        // run ends here, before any sale call.
        if (!hasCustomerId(paymentInfo.get())) raiseFailure(std::make_shared<CustomerIdNotExistException>());
    }

    // The merchant's values first, so that the customer's value of the same name wins.
    if (const auto additional = sessionRepository_->getAdditionalFields()) customerFieldValues_.put(*additional);
    // A name already stored keeps its place and takes the new value: a=1, b=2 followed by a=3
    // gives a=3, b=2.
    if (request->customerFields) customerFieldValues_.put(*request->customerFields);

    // A restore and an alternative method both leave before the field check, so neither asks for
    // customer fields nor reaches a sale handler.
    if (isA<PaymentRestoreRequest>(request.get())) {
        auto restoreRequest = std::make_shared<const RestorePaymentRequest>();
        restoreInteractor_->execute(std::move(restoreRequest), delegate);
        co_return;
    }
    if (const auto* aps = dynamic_cast<const ApsSaleRequest*>(request.get())) {
        // No sale call was made, so there is no return address to pass on; the method code is
        // given instead.
        auto statusRequest = std::make_shared<const PaymentStatusRequest>(PaymentStatusDelayType::After, nullptr,
                                                                          aps->methodCode, true);
        statusInteractor()->execute(std::move(statusRequest), delegate);
        co_return;
    }

    // An unknown method code gives no method, hence no fields and nothing missing, and the run
    // goes on to the sale.
    const auto method = findPaymentMethod(request.get());
    const auto missing = missingCustomerFields(fieldsFor(method.get(), request.get()));
    if (!missing.empty()) {
        std::function<void()> report = [delegate, missing] {
            if (delegate) delegate->onCustomerFields(missing);
        };
        co_await onMain(mainDispatcher(), std::move(report));
        // The run ends, but the request and the collected values stay in place for startSale()
        // when the host answers.
        co_return;
    }
    // These values are already in the map, so startSale() changes nothing by putting them in
    // again; new ones arrive only through sendCustomerFields().
    auto collected = customerFieldValues_.values();
    co_await startSale(std::move(collected));
}

boost::asio::awaitable<void> PayInteractorImpl::startSale(CustomerFieldValues values) {
    // Taken once, so that the method, the fields and the request sent all belong together even if
    // the held request changes during the call.
    const auto held = request();
    const auto method = findPaymentMethod(held.get());
    const auto saleRequest = held ? withSaveDecision(held, method.get()) : nullptr;
    const auto fields = fieldsFor(method.get(), held.get());
    // Merged before the selection below, so that the values just handed in replace older ones of
    // the same name and are the ones sent.
    customerFieldValues_.put(values);
    auto toSend = valuesToSend(fields);

    const auto handler = handlersFactory_->getHandler(saleRequest.get());
    // A request class without a handler fails here, before anything is sent.
    if (!handler) raiseFailure(std::make_shared<PaymentRequestTypeNotExistException>());
    PayRequestHandler::CustomerFields customerFields(std::move(toSend));
    auto response = co_await handler->execute(saleRequest, std::move(customerFields));
    // Past this check the response holds data, from which the return address is read below.
    if (const auto* error = response.errorOrNull()) raiseFailure(error->exception());

    // Read after the call: a clear() meanwhile leaves the rest of the step without a delegate.
    const auto delegate = callback();
    std::function<void()> created = [delegate] {
        if (delegate) delegate->onPaymentCreated();
    };
    // Awaited, so the host hears that the payment exists before polling can report on it.
    co_await onMain(mainDispatcher(), std::move(created));

    const auto delay = isTryAgain_.load() ? PaymentStatusDelayType::Before : PaymentStatusDelayType::After;
    // The return address comes from the sale's answer and the method code stays unset, the reverse
    // of the alternative-method request in run().
    auto statusRequest =
        std::make_shared<const PaymentStatusRequest>(delay, response.data().acsReturnUrl, std::nullopt, false);
    statusInteractor()->execute(std::move(statusRequest), delegate);
}

void PayInteractorImpl::onError(const ThrowablePtr& exception) { reportError(exception); }

// A null request, a session without methods and an unknown code all give null, which fieldsFor()
// treats as a method without fields. If a code occurs twice, the first entry wins.
std::shared_ptr<const PaymentMethod> PayInteractorImpl::findPaymentMethod(const PayRequest* request) const {
    if (!request) return nullptr;
    const auto methods = sessionRepository_->getPaymentMethods();
    if (!methods) return nullptr;
    const auto found = std::find_if(methods->begin(), methods->end(), [request](const auto& method) {
        return method && method->code == request->paymentMethodCode;
    });
    return found == methods->end() ? nullptr : *found;
}

// Judges each field by its collected value, or by none when the name is not in the map, so a field
// is reported for a rejected value as well as for an absent one.
PayDelegate::CustomerFields PayInteractorImpl::missingCustomerFields(const PaymentMethod::CustomerFields& fields) const {
    PayDelegate::CustomerFields missing;
    for (const auto& field : fields) {
        if (field->isMissingOrRejected(customerFieldValues_.valueOf(field->name))) {
            // Shown to the customer as a plain input: never hidden, no choices.
            missing.push_back(copyWith(*field, CustomerFieldChanges{.isHidden = false}));
        }
    }
    return missing;
}

// Walks the map and not the fields, so the result keeps map order and drops names the method does
// not ask for: values a, b, c against fields c, a give a, c. With no fields nothing is sent.
PayInteractor::CustomerFieldValues PayInteractorImpl::valuesToSend(const PaymentMethod::CustomerFields& fields) const {
    CustomerFieldValues toSend;
    for (const auto& value : customerFieldValues_.values()) {
        const bool isMethodField = std::any_of(fields.begin(), fields.end(),
                                               [&value](const auto& field) { return field->name == value->name; });
        if (isMethodField) toSend.push_back(value);
    }
    return toSend;
}

}  // namespace tazu::core
