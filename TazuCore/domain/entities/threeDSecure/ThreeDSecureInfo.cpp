/*
 * Flattens the 3-D Secure tree into a list of "prefix:value" strings for the request signature.
 * getParamsForSignature walks the tree; the helpers list the fields of the account, customer,
 * shipping and earlier-authentication records, while the purchase-risk part lists its own. A
 * parent puts its prefix in front of the items of its child, so the text of an item spells the
 * path to its value.
 */
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureInfo.h"

#include <utility>

#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureInfoItems.h"

namespace tazu::core {

using namespace threeDSecureItems;

namespace {

// The prefixes are relative to the account, and customerItems puts "customer:account:" in front.
// The four numbers go through addNumber, so a purchaseNumber of 0 still gives "purchase_number:0",
// while an empty text gives no item.
std::vector<std::string> accountItems(const ThreeDSecureAccountInfo& account) {
    std::vector<std::string> items;
    addText(items, "additional:", account.additional);
    addText(items, "age_indicator:", account.ageIndicator);
    addText(items, "date:", account.date);
    addText(items, "change_indicator:", account.changeIndicator);
    addText(items, "change_date:", account.changeDate);
    addText(items, "pass_change_indicator:", account.passChangeIndicator);
    addText(items, "pass_change_date:", account.passChangeDate);
    addNumber(items, "purchase_number:", account.purchaseNumber);
    addNumber(items, "provision_attempts:", account.provisionAttempts);
    addNumber(items, "activity_day:", account.activityDay);
    addNumber(items, "activity_year:", account.activityYear);
    addText(items, "payment_age_indicator:", account.paymentAgeIndicator);
    addText(items, "payment_age:", account.paymentAge);
    addText(items, "suspicious_activity:", account.suspiciousActivity);
    addText(items, "auth_method:", account.authMethod);
    addText(items, "auth_time:", account.authTime);
    addText(items, "auth_data:", account.authData);
    return items;
}

// Leaves out billingRegionCode, shippingInfo and mpiResultInfo, which getParamsForSignature signs
// under prefixes of their own; adding them here would sign them twice.
std::vector<std::string> customerItems(const ThreeDSecureCustomerInfo& customer) {
    std::vector<std::string> items;
    addText(items, "customer:address_match:", customer.addressMatch);
    addText(items, "customer:home_phone:", customer.homePhone);
    addText(items, "customer:work_phone:", customer.workPhone);
    // The account items gain their prefixes in turn: an authTime of "0930" is "auth_time:0930",
    // then "customer:account:auth_time:0930", and the caller adds "customer_account_info:" in
    // front.
    if (customer.accountInfo) addNested(items, "customer:account:", accountItems(*customer.accountInfo));
    return items;
}

std::vector<std::string> shippingItems(const ThreeDSecureShippingInfo& shipping) {
    std::vector<std::string> items;
    addText(items, "type:", shipping.type);
    addText(items, "delivery_time:", shipping.deliveryTime);
    addText(items, "delivery_email:", shipping.deliveryEmail);
    addText(items, "address_usage_indicator:", shipping.addressUsageIndicator);
    addText(items, "address_usage:", shipping.addressUsage);
    addText(items, "city:", shipping.city);
    addText(items, "country:", shipping.country);
    addText(items, "address:", shipping.address);
    addText(items, "postal:", shipping.postal);
    addText(items, "region_code:", shipping.regionCode);
    addText(items, "name_indicator:", shipping.nameIndicator);
    return items;
}

std::vector<std::string> mpiResultItems(const ThreeDSecureMpiResultInfo& mpiResult) {
    std::vector<std::string> items;
    addText(items, "acs_operation_id:", mpiResult.acsOperationId);
    addText(items, "authentication_flow:", mpiResult.authenticationFlow);
    addText(items, "authentication_timestamp:", mpiResult.authenticationTimestamp);
    return items;
}

}  // namespace

ThreeDSecureInfo::ThreeDSecureInfo(std::shared_ptr<const ThreeDSecureCustomerInfo> threeDSecureCustomerInfo,
                                   std::shared_ptr<const ThreeDSecurePaymentInfo> threeDSecurePaymentInfo)
    : threeDSecureCustomerInfo(std::move(threeDSecureCustomerInfo)),
      threeDSecurePaymentInfo(std::move(threeDSecurePaymentInfo)) {}

std::shared_ptr<const ThreeDSecureInfo> ThreeDSecureInfo::makeDefault() {
    return std::make_shared<const ThreeDSecureInfo>();
}

// A null part and a part with nothing set sign the same, since neither adds an item. A tree
// without values gives an empty list.
std::vector<std::string> ThreeDSecureInfo::getParamsForSignature() const {
    std::vector<std::string> items;
    const auto& customer = threeDSecureCustomerInfo;
    // The billing region is a field of the customer but gets a top-level prefix, without
    // "customer:" in its path.
    if (customer) addText(items, "billing_region_code:", customer->billingRegionCode);
    if (threeDSecurePaymentInfo) {
        addNested(items, "payment_merchant_risk:", threeDSecurePaymentInfo->getParamsForPaymentRiskSignature());
    }
    if (customer) {
        addNested(items, "customer_account_info:", customerItems(*customer));
        if (customer->shippingInfo) {
            // A city of "Oslo" ends up as "customer_shipping:customer:shipping:city:Oslo".
            addNested(items, "customer_shipping:customer:shipping:", shippingItems(*customer->shippingInfo));
        }
        if (customer->mpiResultInfo) {
            addNested(items, "customer_mpi_result:customer:mpi_result:", mpiResultItems(*customer->mpiResultInfo));
        }
    }
    return items;
}

}  // namespace tazu::core
