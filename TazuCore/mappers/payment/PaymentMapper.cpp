/*
 * Turns a wire payment into a Payment: the status is parsed and the lists are converted first, one
 * constructor call then builds the object, and its own JSON text is added last. The status text is
 * kept as received beside the parsed status, and the flow is derived from the parsed one, so an
 * unknown text leaves both status and flow absent without failing the mapping. `json_` is used on
 * every call and `validatorMapper_` when a clarification field names a validator, so neither may
 * be null.
 */
#include "TazuCore/mappers/payment/PaymentMapper.h"

#include <optional>
#include <string>
#include <utility>

#include "TazuCore/utils/OptionalList.h"
#include "TazuCore/domain/entities/payment/PaymentSerial.h"
#include "TazuCore/utils/Log.h"

namespace tazu::core {
namespace {

constexpr std::string_view kMapperTag = "PaymentMapper";

// An absent text and an unknown one both give an empty result, and only the unknown one is logged.
// The raw text stored in the payment still tells them apart.
std::optional<PaymentStatus> statusOf(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    auto status = PaymentStatusCompanion::from(*text);
    if (!status) {
        // A status text is no secret; a new one shows up here before anyone wonders why a
        // payment keeps polling.
        TAZU_LOG_DEBUG(kMapperTag, "unknown payment status \"" + *text + "\"; the payment counts as processing");
    }
    return status;
}

// An absent id becomes 0, which cannot be told from an id of 0 that the server sent.
std::shared_ptr<const Account> accountOf(const ApiAccount& a) {
    return std::make_shared<const Account>(a.id.value_or(0), a.number, a.type, a.cardHolder, a.expiryMonth,
                                           a.expiryYear);
}

// Both parts are optional on their own; when neither has a "url", the result is still an object,
// with a null iframe and no redirect. `returnUrl` comes from the payment, not from the 3-D Secure
// part, and is attached to the redirect alone.
std::shared_ptr<const Threeds2> threeds2Of(const ApiThreeds2& wire, const std::optional<ApiAcsReturnUrl>& returnUrl) {
    // A part without "url" cannot be shown, so it is left out.
    std::shared_ptr<const Threeds2Iframe> iframe;
    if (wire.iframe && wire.iframe->url) {
        iframe = std::make_shared<const Threeds2Iframe>(*wire.iframe->url,
                                                        wire.iframe->params.value_or(Threeds2Iframe::Params{}));
    }
    std::optional<Threeds2Redirect> redirect;
    if (wire.redirect && wire.redirect->url) {
        redirect.emplace(*wire.redirect->url, wire.redirect->params.value_or(Threeds2Redirect::Params{}),
                         returnUrl ? returnUrl->returnUrl : std::nullopt);
    }
    return std::make_shared<const Threeds2>(std::move(iframe), std::move(redirect));
}

}  // namespace

PaymentMapper::PaymentMapper(std::shared_ptr<const Json> json, std::shared_ptr<const ValidatorMapper> validatorMapper)
    : json_(std::move(json)), validatorMapper_(std::move(validatorMapper)) {}

// Returns a pointer to a non-const Payment, since the JSON text is written into the object after
// it has been built.
std::shared_ptr<Payment> PaymentMapper::transform(const ApiPayment& p) const {
    const std::optional<PaymentStatus> status = statusOf(p.status);

    // A field that names no validator gets a null one; the validator mapper is not asked for a
    // default.
    auto clarificationFields = mapOptionalList<Payment::ClarificationFields>(p.clarificationFields, [&](const auto& f) {
        return std::make_shared<const ClarificationField>(
            f.name, f.validator, f.validator ? validatorMapper_->transform(*f.validator) : nullptr, f.defaultLabel,
            f.defaultHint, f.defaultPlaceholder, f.defaultErrorMessage);
    });
    auto completeFields = mapOptionalList<Payment::CompleteFields>(p.completeFields, [](const auto& f) {
        return std::make_shared<CompleteField>(f.name, f.defaultLabel, f.value);
    });
    auto consentData = mapOptionalList<Payment::ConsentDataList>(p.consentData, [](const auto& c) {
        return std::make_shared<const ConsentData>(c.name, c.message, c.list);
    });

    // Child parts that the answer lacks become null, and an absent sum becomes 0. `groupStatus` is
    // called only for a known status, so the flow is absent exactly when the status is. The
    // converted lists are moved in and must not be used after this call.
    auto payment = std::make_shared<Payment>(
        p.id, p.status, status, p.purchase, p.date, p.method, PaymentMethodTypeCompanion::from(p.method),
        p.methodName, p.description, p.account ? accountOf(*p.account) : nullptr, p.sum.value_or(0),
        p.acs ? std::make_shared<const Acs>(p.acs->paReq, p.acs->acsUrl, p.acs->md, p.acs->termUrl) : nullptr,
        p.threeds2 ? threeds2Of(*p.threeds2, p.acsReturnUrl) : nullptr, p.type, p.token,
        std::move(clarificationFields), std::move(completeFields), p.currency, p.cascadingWithRedirect,
        p.projectName, p.recurringId, p.redirectInfo, std::move(consentData),
        p.redirectInfoObject
            ? std::make_shared<const RedirectInfo>(p.redirectInfoObject->url, p.redirectInfoObject->method)
            : nullptr,
        p.paymentMassage, status ? std::optional<PaymentFlow>(groupStatus(*status)) : std::nullopt);

    // Written while `json` is still absent, so the text never holds a "json" key.
    payment->json = json_->encodeToString(PaymentSerial::from(*payment));
    return payment;
}

}  // namespace tazu::core
