/*
 * Builds the "secure_info" object branch by branch; each helper takes one part of the merchant's
 * data and returns nothing when that part holds no value that counts. The `carries` overloads
 * define what counts and `carriesAny` joins them. The fields tested in a helper must match the
 * fields it copies: one that is copied but not tested would be lost whenever it comes alone.
 * Account data and gift card are judged twice, by pointer in the parent's test and by content in
 * their own helper, so a parent can be sent without its child.
 */
#include "TazuCore/mappers/init/threeDSecure/ApiInit3DSecureRequestObjectMapper.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tazu::core {
namespace {

// An empty text does not count as a value, whereas a number counts as soon as it is present, 0
// included.
bool carries(const std::optional<std::string>& text) { return text && !text->empty(); }
bool carries(const std::optional<std::int32_t>& number) { return number.has_value(); }
// Looks at the pointer alone: a child part that exists but holds nothing still counts for its
// parent.
template <typename T>
bool carries(const std::shared_ptr<const T>& part) {
    return part != nullptr;
}
// Each argument picks its `carries` overload by type, so texts, numbers and child parts can be
// mixed in one call. The fold stops at the first value that counts.
template <typename... V>
bool carriesAny(const V&... values) {
    return (carries(values) || ...);
}

// A card whose currency is "" and whose other values are absent is therefore sent, while a card
// with all three absent is not.
std::optional<ApiInit3DSecureGiftCardRequest> giftCard(const std::shared_ptr<const ThreeDSecureGiftCardInfo>& card) {
    // Unlike elsewhere, an empty currency counts: the gift card is sent with it.
    if (!card || (!card->amount && !card->currency && !card->count)) return std::nullopt;
    return ApiInit3DSecureGiftCardRequest(card->amount, card->currency, card->count);
}

// The gift card's pointer is enough to build this branch. With a gift card that holds no values
// and nothing else set, the test passes, `giftCard` returns nothing, and the payment object goes
// out without a gift card.
std::optional<ApiInit3DSecurePaymentRequest> paymentBranch(const std::shared_ptr<const ThreeDSecurePaymentInfo>& p) {
    if (!p || !carriesAny(p->reorder, p->preorderPurchase, p->preorderDate, p->challengeIndicator, p->challengeWindow,
                          p->giftCard)) {
        return std::nullopt;
    }
    return ApiInit3DSecurePaymentRequest(
        ApiInit3DSecurePaymentRequestPayment(p->reorder, p->preorderPurchase, p->preorderDate, p->challengeIndicator,
                                             p->challengeWindow, giftCard(p->giftCard)));
}

// Accepts null, because `accountBranch` also calls it when the account data are missing and a
// phone or the address match alone keeps the branch alive.
std::optional<ApiInit3DSecureAccountRequest> account(const std::shared_ptr<const ThreeDSecureAccountInfo>& a) {
    if (!a || !carriesAny(a->additional, a->ageIndicator, a->date, a->changeIndicator, a->changeDate,
                          a->passChangeIndicator, a->passChangeDate, a->purchaseNumber, a->provisionAttempts,
                          a->activityDay, a->activityYear, a->paymentAgeIndicator, a->paymentAge, a->suspiciousActivity,
                          a->authMethod, a->authTime, a->authData)) {
        return std::nullopt;
    }
    return ApiInit3DSecureAccountRequest(a->additional, a->ageIndicator, a->date, a->changeIndicator, a->changeDate,
                                         a->passChangeIndicator, a->passChangeDate, a->purchaseNumber,
                                         a->provisionAttempts, a->activityDay, a->activityYear, a->paymentAgeIndicator,
                                         a->paymentAge, a->suspiciousActivity, a->authMethod, a->authTime, a->authData);
}

// Takes a reference because `transform` has already checked the customer for null. The account
// data are passed as a child part: if their pointer is set but they hold nothing, the customer
// object is still built, without an account.
std::optional<ApiInit3DSecureCustomerAccountRequest> accountBranch(const ThreeDSecureCustomerInfo& c) {
    if (!carriesAny(c.addressMatch, c.homePhone, c.workPhone, c.accountInfo)) return std::nullopt;
    return ApiInit3DSecureCustomerAccountRequest(ApiInit3DSecureCustomerAccountRequestCustomer(
        c.addressMatch, c.homePhone, c.workPhone, account(c.accountInfo)));
}

// The values sit inside two wrappers, customer and then shipping, which exist only together with
// them; when nothing counts, the whole nest is left out.
std::optional<ApiInit3DSecureShippingRequest> shippingBranch(const std::shared_ptr<const ThreeDSecureShippingInfo>& s) {
    if (!s || !carriesAny(s->type, s->deliveryTime, s->deliveryEmail, s->addressUsageIndicator, s->addressUsage,
                          s->city, s->country, s->address, s->postal, s->regionCode, s->nameIndicator)) {
        return std::nullopt;
    }
    return ApiInit3DSecureShippingRequest(ApiInit3DSecureShippingRequestCustomer(ApiInit3DSecureShippingRequestShipping(
        s->type, s->deliveryTime, s->deliveryEmail, s->addressUsageIndicator, s->addressUsage, s->city, s->country,
        s->address, s->postal, s->regionCode, s->nameIndicator)));
}

std::optional<ApiInit3DSecureMpiResultRequest> mpiResultBranch(
    const std::shared_ptr<const ThreeDSecureMpiResultInfo>& m) {
    if (!m || !carriesAny(m->acsOperationId, m->authenticationFlow, m->authenticationTimestamp)) return std::nullopt;
    return ApiInit3DSecureMpiResultRequest(
        ApiInit3DSecureMpiResultRequestCustomer(ApiInit3DSecureMpiResultRequestMpiResult(
            m->acsOperationId, m->authenticationFlow, m->authenticationTimestamp)));
}

}  // namespace

ApiInit3DSecureRequestObject ApiInit3DSecureRequestObjectMapper::transform(const ThreeDSecureInfo& info) const {
    ApiInit3DSecureRequestObject object;
    // Independent of the customer data, so the payment branch is built even when there is no
    // customer info.
    object.paymentMerchantRisk = paymentBranch(info.threeDSecurePaymentInfo);
    if (const auto& customer = info.threeDSecureCustomerInfo) {
        // Copied without the `carries` test, so an empty region code is passed on as "" and not
        // dropped.
        object.billingRegionCode = customer->billingRegionCode;
        object.customerAccountInfo = accountBranch(*customer);
        object.customerShipping = shippingBranch(customer->shippingInfo);
        object.customerMpiResult = mpiResultBranch(customer->mpiResultInfo);
    }
    return object;
}

}  // namespace tazu::core
