/*
 * Converts the host's mutable 3-D Secure records into the core's immutable tree, children before
 * parents. One CoreInt32Fields is passed by reference down the branches that hold numbers and
 * remembers a refusal while the conversion carries on. makeCoreThreeDSecureInfo looks at it once,
 * after both branches, and returns either the first refusal or the finished tree. The customer
 * branch runs before the payment branch, so when both hold a refused number the customer's is
 * reported.
 */
#include "zelvoSDK/records/ThreeDSecureInfo.h"

#include <string>
#include <utility>

#include "zelvoSDK/records/CoreInt32.h"

namespace zelvoSDK {

namespace core = tazu::core;

namespace {

std::shared_ptr<const core::ThreeDSecureAccountInfo> coreAccount(const ThreeDSecureAccountInfo& a,
                                                                 CoreInt32Fields& int32) {
    // Read one by one so that the first refused number is the first in field order.
    const std::string path = "threeDSecureInfo.threeDSecureCustomerInfo.accountInfo.";
    // C++ fixes no evaluation order for function arguments, so these calls must stay separate
    // statements and not move into the make_shared call below.
    auto purchaseNumber = int32(a.purchaseNumber, path + "purchaseNumber");
    auto provisionAttempts = int32(a.provisionAttempts, path + "provisionAttempts");
    auto activityDay = int32(a.activityDay, path + "activityDay");
    auto activityYear = int32(a.activityYear, path + "activityYear");
    // Arguments match by position alone: two neighbours of the same type could be swapped without
    // a compile error.
    return std::make_shared<const core::ThreeDSecureAccountInfo>(
        a.additional, a.ageIndicator, a.date, a.changeIndicator, a.changeDate, a.passChangeIndicator,
        a.passChangeDate, purchaseNumber, provisionAttempts, activityDay, activityYear, a.paymentAgeIndicator,
        a.paymentAge, a.suspiciousActivity, a.authMethod, a.authTime, a.authData);
}

// Text fields only, so it takes no CoreInt32Fields and cannot add a refusal.
std::shared_ptr<const core::ThreeDSecureShippingInfo> coreShipping(const ThreeDSecureShippingInfo& s) {
    return std::make_shared<const core::ThreeDSecureShippingInfo>(s.type, s.deliveryTime, s.deliveryEmail,
                                                                  s.addressUsageIndicator, s.addressUsage, s.city,
                                                                  s.country, s.address, s.postal, s.regionCode,
                                                                  s.nameIndicator);
}

std::shared_ptr<const core::ThreeDSecureMpiResultInfo> coreMpiResult(const ThreeDSecureMpiResultInfo& m) {
    return std::make_shared<const core::ThreeDSecureMpiResultInfo>(m.acsOperationId, m.authenticationFlow,
                                                                   m.authenticationTimestamp);
}

std::shared_ptr<const core::ThreeDSecureCustomerInfo> coreCustomer(const ThreeDSecureCustomerInfo& c,
                                                                   CoreInt32Fields& int32) {
    // A null child stays null in the core tree, while a child with no field set still becomes a
    // core record. Of the three, only the account holds numbers and needs int32.
    auto account = c.accountInfo ? coreAccount(*c.accountInfo, int32) : nullptr;
    auto shipping = c.shippingInfo ? coreShipping(*c.shippingInfo) : nullptr;
    auto mpiResult = c.mpiResultInfo ? coreMpiResult(*c.mpiResultInfo) : nullptr;
    return std::make_shared<const core::ThreeDSecureCustomerInfo>(c.addressMatch, c.homePhone, c.workPhone,
                                                                  c.billingRegionCode, std::move(account),
                                                                  std::move(shipping), std::move(mpiResult));
}

std::shared_ptr<const core::ThreeDSecureGiftCardInfo> coreGiftCard(const ThreeDSecureGiftCardInfo& g,
                                                                   CoreInt32Fields& int32) {
    // Amount goes before count: with amount 3000000000 and count 5000000000, both beyond 32 bits,
    // the amount's path is reported, provided no customer number was refused earlier.
    auto amount = int32(g.amount, "threeDSecureInfo.threeDSecurePaymentInfo.giftCard.amount");
    auto count = int32(g.count, "threeDSecureInfo.threeDSecurePaymentInfo.giftCard.count");
    return std::make_shared<const core::ThreeDSecureGiftCardInfo>(amount, g.currency, count);
}

std::shared_ptr<const core::ThreeDSecurePaymentInfo> corePayment(const ThreeDSecurePaymentInfo& p,
                                                                 CoreInt32Fields& int32) {
    auto giftCard = p.giftCard ? coreGiftCard(*p.giftCard, int32) : nullptr;
    return std::make_shared<const core::ThreeDSecurePaymentInfo>(p.reorder, p.preorderPurchase, p.preorderDate,
                                                                 p.challengeIndicator, p.challengeWindow,
                                                                 std::move(giftCard));
}

}  // namespace

Result<std::shared_ptr<const core::ThreeDSecureInfo>, PaymentError> makeCoreThreeDSecureInfo(
    const ThreeDSecureInfo& info) {
    // Made afresh for each call, so a refusal from one conversion cannot leak into the next.
    CoreInt32Fields int32;
    auto customer = info.threeDSecureCustomerInfo ? coreCustomer(*info.threeDSecureCustomerInfo, int32) : nullptr;
    auto payment = info.threeDSecurePaymentInfo ? corePayment(*info.threeDSecurePaymentInfo, int32) : nullptr;
    // This test must follow both branches, since the helpers return records even after a refusal.
    // Returning here releases whatever was built.
    if (int32.firstRefusal()) return *int32.firstRefusal();
    // The core takes the customer part first, the reverse of the public record's order.
    return std::shared_ptr<const core::ThreeDSecureInfo>(
        std::make_shared<const core::ThreeDSecureInfo>(std::move(customer), std::move(payment)));
}

}  // namespace zelvoSDK
