/*
 * Translates the core's callbacks into UI events, with core objects wrapped in adapters on the
 * way. Payment and init callbacks hand ordinary events to deliver, which passes them on while the
 * core is still inside its call, and errors to deliverFailure, which ends the stream. Both drop
 * what arrives before a subscriber is attached, after it cancels or after a failure. Card removal
 * has no stream and settles a promise instead.
 */
#include "zelvoSDK/proxies/DelegateProxies.h"

#include "zelvoSDK/adapters/CoreEnumConversions.h"
#include "zelvoSDK/adapters/CoreObjectAdapters.h"

namespace zelvoSDK {
namespace {

using mobileSDK_UI::InitEvent;
using mobileSDK_UI::PayEvent;

// A null payment stays null instead of becoming an adapter around nothing, so the UI can test the
// event's payment directly.
std::shared_ptr<const mobileSDK_UI::Payment> wrap(std::shared_ptr<tazu::core::Payment> payment) {
    if (!payment) return nullptr;
    return std::make_shared<const TazuCorePaymentWrapper>(std::move(payment));
}

// Each core object of a list in its adapter, in order.
template <typename Adapter, typename Ui, typename Core>
std::vector<std::shared_ptr<const Ui>> wrapAll(const std::vector<std::shared_ptr<const Core>>& list) {
    // Callers name the adapter and the UI type, while the core type is deduced from the list. The
    // result has one entry for each item, so positions match the core's list.
    std::vector<std::shared_ptr<const Ui>> wrapped;
    wrapped.reserve(list.size());
    for (const auto& item : list) wrapped.push_back(std::make_shared<const Adapter>(item));
    return wrapped;
}

}  // namespace

// The code is mapped to the UI's own set while the message goes through unchanged.
mobileSDK_UI::CoreError coreErrorFrom(tazu::core::ErrorCode code, const std::string& message) {
    return mobileSDK_UI::CoreError(mapCoreErrorCode(code), message);
}

void PayDelegateProxy::onPaymentCreated() { deliver(PayEvent{PayEvent::OnPaymentCreated{}}); }

void PayDelegateProxy::onCustomerFields(CustomerFields customerFields) {
    deliver(PayEvent{PayEvent::OnCustomerFields{
        wrapAll<TazuCoreCustomerFieldWrapper, mobileSDK_UI::CustomerField>(customerFields)}});
}

void PayDelegateProxy::onThreeDSecure(std::shared_ptr<const tazu::core::ThreeDSecurePage> threeDSecurePage,
                                      bool isCascading, std::shared_ptr<tazu::core::Payment> payment) {
    std::shared_ptr<const mobileSDK_UI::ThreeDSecurePage> page;
    // The page is wrapped only when there is one; otherwise the event carries a null page along
    // with the cascading flag and the payment.
    if (threeDSecurePage) page = std::make_shared<const TazuCoreThreeDSecurePageWrapper>(std::move(threeDSecurePage));
    deliver(PayEvent{PayEvent::OnThreeDSecure{std::move(page), isCascading, wrap(std::move(payment))}});
}

void PayDelegateProxy::onThreeDSecureRedirectComplete() {
    deliver(PayEvent{PayEvent::OnThreeDSecureRedirectComplete{}});
}

void PayDelegateProxy::onClarificationFields(ClarificationFields clarificationFields,
                                             std::shared_ptr<tazu::core::Payment> payment) {
    deliver(PayEvent{PayEvent::OnClarificationFields{
        wrapAll<TazuCoreClarificationFieldWrapper, mobileSDK_UI::ClarificationField>(clarificationFields),
        wrap(std::move(payment))}});
}

void PayDelegateProxy::onStatusChanged(tazu::core::PaymentStatus status,
                                       std::shared_ptr<tazu::core::Payment> payment) {
    // The status adapter is created for every report, so it is never null, whereas the payment
    // beside it can be.
    deliver(PayEvent{PayEvent::OnStatusChanged{std::make_shared<const TazuCorePaymentStatusWrapper>(status),
                                               wrap(std::move(payment))}});
}

void PayDelegateProxy::onCompleteWithSuccess(std::shared_ptr<tazu::core::Payment> payment) {
    // Success is delivered as a plain value and does not close the stream, so a later callback
    // would still reach the subscriber.
    deliver(PayEvent{PayEvent::OnCompleteWithSuccess{wrap(std::move(payment))}});
}

void PayDelegateProxy::onCompleteWithDecline(bool isTryAgain, std::optional<std::string> paymentMessage,
                                             std::shared_ptr<tazu::core::Payment> payment) {
    // A decline is an outcome and not a failure: it travels as a value, and the stream stays open
    // for what follows, such as another try.
    deliver(PayEvent{PayEvent::OnCompleteWithDecline{isTryAgain, std::move(paymentMessage), wrap(std::move(payment))}});
}

void PayDelegateProxy::onError(tazu::core::ErrorCode code, const std::string& message) {
    deliverFailure(coreErrorFrom(code, message));
}

void PayDelegateProxy::onThreeDSecurePageError(tazu::core::ErrorCode code, const std::string& message) {
    // Shares the single failure slot with onError: whichever comes first ends the stream, and the
    // second is dropped.
    deliverFailure(mobileSDK_UI::CoreError::bankPage(mapCoreErrorCode(code), message));
}

void InitDelegateProxy::onInitReceived(PaymentMethods paymentMethods, SavedAccounts savedAccounts) {
    // Methods and saved accounts travel in one event, so the UI never sees one list without the
    // other.
    deliver(InitEvent{InitEvent::OnInitReceived{
        wrapAll<TazuCorePaymentMethodWrapper, mobileSDK_UI::PaymentMethod>(paymentMethods),
        wrapAll<TazuCoreSavedAccountWrapper, mobileSDK_UI::SavedAccount>(savedAccounts)}});
}

void InitDelegateProxy::onPaymentRestored(std::shared_ptr<tazu::core::Payment> payment) {
    deliver(InitEvent{InitEvent::OnPaymentRestored{wrap(std::move(payment))}});
}

void InitDelegateProxy::onError(tazu::core::ErrorCode code, const std::string& message) {
    deliverFailure(coreErrorFrom(code, message));
}

void CardRemoveDelegateProxy::onError(tazu::core::ErrorCode code, const std::string& message) {
    // The error fills the failure side of the outcome, which keeps it apart from a removal
    // answered with false, delivered as a value. Nothing happens if no promise was attached.
    fulfil(coreErrorFrom(code, message));
}

}  // namespace zelvoSDK
